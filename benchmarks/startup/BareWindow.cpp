// The yardstick of the start-up benchmark: a bare Qt window, one label shown.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("KORVALIS"));
    label.show();
    return app.exec();
}

// KORVALIS: start-up.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("KORVALIS");
    window.show();
    return app.exec();
}

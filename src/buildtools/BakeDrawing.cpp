// korvalis_bake_drawing: draws a drawing while the program is built, as the
// program would draw it on an ordinary screen over the standard window
// background, and writes it as C++ source (screens/drawings/BakedDrawing.h).
//
//   korvalis_bake_drawing SVG-FILE RESOURCE WIDTH VARIABLE OUTPUT.cpp
//
// Runs on Qt's offscreen platform: no display is needed.
#include "screens/drawings/DrawingRaster.h"

#include <QApplication>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool widthOk = false;
    const int width = args.size() == 6 ? args[3].toInt(&widthOk) : 0;
    if (!widthOk || width <= 0) {
        std::fprintf(stderr, "usage: korvalis_bake_drawing SVG-FILE RESOURCE WIDTH VARIABLE OUTPUT.cpp\n");
        return 2;
    }
    const QString& file = args[1];
    const QString& resource = args[2];
    const QString& variable = args[4];

    QSvgRenderer renderer;
    korvalis::loadDrawing(renderer, file);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "korvalis_bake_drawing: %s is not a drawing\n", qPrintable(file));
        return 1;
    }
    // The background a widget of the program gets when the desktop sets no
    // colours of its own.
    const QColor background = QWidget().palette().color(QPalette::Window);
    const QSize natural = renderer.defaultSize();
    const QSize size(width, korvalis::drawingHeight(width, natural, 0));
    const QImage image = korvalis::rasterizeDrawing(renderer, size, 1.0, QPointF(), background);

    QByteArray out;
    out += "// Written by korvalis_bake_drawing from " + file.toUtf8() + "; not edited by hand.\n";
    out += "#include \"screens/drawings/BakedDrawing.h\"\n\nnamespace korvalis {\nnamespace {\n";
    out += "const unsigned int kPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out += "\n";
        for (int x = 0; x < image.width(); ++x)
            out += "0x" + QByteArray::number(line[x], 16) + "u,";
    }
    out += "\n};\n} // namespace\n\n";
    out += QStringLiteral("extern const BakedDrawing %1;\nconst BakedDrawing %1{\"%2\", %3, QSize(%4, %5), "
                          "0x%6u, QSize(%7, %8), kPixels};\n")
               .arg(variable, resource)
               .arg(width)
               .arg(natural.width())
               .arg(natural.height())
               .arg(background.rgb(), 0, 16)
               .arg(image.width())
               .arg(image.height())
               .toUtf8();
    out += "\n} // namespace korvalis\n";

    // Unbuffered: a write that fails (a full disk) fails here, not unnoticed in commit().
    QSaveFile output(args[5]);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || output.write(out) != out.size() ||
        !output.commit()) {
        std::fprintf(stderr, "korvalis_bake_drawing: cannot write %s\n", qPrintable(args[5]));
        return 1;
    }
    return 0;
}

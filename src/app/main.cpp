// KORVALIS: start-up. Creates the calculation with its design record, shows
// the splash screen (or the results of a design file named on the command
// line) and ends when the last screen closes with no other opened.
#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "printing/DefaultPrinter.h"
#include "screens/dialogs/QtMessageBoxes.h"
#include "screens/dialogs/QtReportDialogs.h"
#include "screens/dialogs/QtTranslation.h"
#include "screens/navigation/DesignFiles.h"
#include "screens/navigation/Navigator.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

int main(int argc, char** argv) {
    // Fontconfig reads its configuration and the font lists when the first
    // window lays out its texts, some 25 million instructions that need
    // nothing from Qt: read on a thread of their own while Qt connects to the
    // display instead.
    std::thread fonts;
    try {
        fonts = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt sets fontconfig up itself.
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("KORVALIS"));
    // Ties the windows to the installed desktop entry (its icon and name in
    // the task bar; the Wayland app id).
    app.setDesktopFileName(QStringLiteral(KORVALIS_APP_ID));
    app.setQuitOnLastWindowClosed(false);
    // Qt's own dialogs and buttons speak Serbian like the screens; without
    // the translation beside the program they stay English.
    QTranslator qtTexts;
    korvalis::installQtTranslation(qtTexts);

    // Numbers are read and written with the decimal separator of the user's locale.
    korvalis::Calculation calculation(QLocale::system().decimalPoint().toStdString());
    korvalis::QtMessageBoxes messages;
    korvalis::DefaultPrinter printer;
    korvalis::QtReportDialogs dialogs;
    // KORVALIS_KATALOG, the user's, the site's or the shipped catalogue (catalogue/CatalogueLocation.h).
    const korvalis::CatalogueLocation catalogue =
        korvalis::findCatalogue(korvalis::CatalogueSearch::fromEnvironment()).location;

    korvalis::Navigator navigator(calculation, catalogue, messages, printer, dialogs);
    QObject::connect(&navigator, &korvalis::Navigator::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (fonts.joinable()) fonts.join();
    // "korvalis FILE.korvalis": the saved design's results, as the desktop opens it.
    korvalis::startProgram(navigator, app.arguments());
    return app.exec();
}

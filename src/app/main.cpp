// KORVALIS: start-up. Creates the design record, shows the splash screen and
// ends when the last screen closes with no other opened.
#include "catalogue/CatalogueLocation.h"
#include "record/DesignRecord.h"
#include "reports/printing/DefaultPrinter.h"
#include "screens/Navigator.h"
#include "screens/QtMessageBoxes.h"
#include "screens/QtReportDialogs.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("KORVALIS"));
    // Ties the windows to the installed desktop entry (its icon and name in
    // the task bar; the Wayland app id).
    app.setDesktopFileName(QStringLiteral(KORVALIS_APP_ID));
    app.setQuitOnLastWindowClosed(false);

    korvalis::DesignRecord record;
    korvalis::QtMessageBoxes messages;
    korvalis::DefaultPrinter printer;
    korvalis::QtReportDialogs dialogs;
    auto catalogue = korvalis::CatalogueLocation::besideExecutable(QLocale::system().decimalPoint().toStdString());

    korvalis::Navigator navigator(record, catalogue, messages, printer, dialogs);
    QObject::connect(&navigator, &korvalis::Navigator::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    navigator.start();
    return app.exec();
}

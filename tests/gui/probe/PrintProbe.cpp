// Prints one report through DefaultPrinter and writes what came of it
// (Printed, NoPrinter or Failed). Linked as the program is: libcups only
// comes in with Qt's CUPS support, while printing.
#include "reports/printing/DefaultPrinter.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const korvalis::Report report{{"KORVALIS", 12.0}, {"Postoji problem sa štampacem.", std::nullopt}};
    switch (korvalis::DefaultPrinter().print(report)) {
    case korvalis::PrintResult::Printed: std::puts("Printed"); break;
    case korvalis::PrintResult::NoPrinter: std::puts("NoPrinter"); break;
    case korvalis::PrintResult::Failed: std::puts("Failed"); break;
    }
    return 0;
}

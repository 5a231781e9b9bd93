// Does one thing the way the program does it, from an executable linked as
// the program is, and writes what came of it:
//   print                 prints one report through DefaultPrinter: Printed,
//                         NoPrinter or Failed (libcups comes in only with Qt's
//                         CUPS support, while printing)
//   catalogue FILE TABLE  reads a catalogue table: whether SQLite was loaded
//                         before the catalogue was opened, and the row count
#include "catalogue/CatalogueTable.h"
#include "printing/DefaultPrinter.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

bool sqliteLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libsqlite3") != std::string::npos) return true;
    return false;
}

int print() {
    const korvalis::Report report{{"KORVALIS", 12.0}, {"Postoji problem sa štampacem.", std::nullopt}};
    switch (korvalis::DefaultPrinter().print(report)) {
    case korvalis::PrintResult::Printed:
        std::puts("Printed");
        break;
    case korvalis::PrintResult::NoPrinter:
        std::puts("NoPrinter");
        break;
    case korvalis::PrintResult::Failed:
        std::puts("Failed");
        break;
    }
    return 0;
}

int catalogue(const char* file, const char* table) {
    std::printf("sqlite before opening: %s\n", sqliteLoaded() ? "loaded" : "not loaded");
    try {
        const auto rows =
            korvalis::openCatalogueTable(korvalis::CatalogueLocation{file}, table, ".").rowCount();
        std::printf("rows: %zu\n", rows);
    } catch (const korvalis::CatalogueError& e) {
        std::printf("error: %s\n", e.what());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "print") == 0) return print();
    if (argc == 4 && std::strcmp(argv[1], "catalogue") == 0) return catalogue(argv[2], argv[3]);
    std::fputs("usage: korvalis_program_probe print | catalogue FILE TABLE\n", stderr);
    return 2;
}

// The program does not load SQLite with itself: src/catalogue/Sqlite.cpp
// loads it when the catalogue is first opened. An executable linked as the
// program is reads every table as the core does, and the library is not
// there before the first opening.
#include "catalogue/CatalogueTable.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace korvalis::testing {
namespace {

struct ProbeTable {
    const char* name;
    const char* file; // nullptr: the shipped catalogue
    const char* table;
};
void PrintTo(const ProbeTable& c, std::ostream* os) {
    *os << c.name;
}

// What the core itself reads: "rows: N" or the error's message.
std::string readInProcess(const std::string& file, const std::string& table) {
    try {
        return "rows: " + std::to_string(openCatalogueTable(CatalogueLocation{file}, table, ".").rowCount());
    } catch (const CatalogueError& e) {
        return std::string("error: ") + e.what();
    }
}

class CatalogueOnDemand : public ::testing::TestWithParam<ProbeTable> {};

TEST_P(CatalogueOnDemand, TheProgramReadsWhatTheCoreReads) {
    const ProbeTable& c = GetParam();
    const std::string file = c.file ? c.file : KORVALIS_SHIPPED_CATALOGUE;
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvalis_program_probe"),
                {QStringLiteral("catalogue"), QString::fromStdString(file), QString::fromUtf8(c.table)});
    ASSERT_TRUE(probe.waitForFinished(60000)) << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(QChar('\n'));
    ASSERT_EQ(lines.size(), 2) << lines.join(QChar('|')).toStdString();
    EXPECT_EQ(lines[0].toStdString(), "sqlite before opening: not loaded");
    EXPECT_EQ(lines[1].toStdString(), readInProcess(file, c.table));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CatalogueOnDemand,
    ::testing::Values(ProbeTable{"Screws", nullptr, "vretena"}, ProbeTable{"Nuts", nullptr, "Navrtke"},
                      ProbeTable{"Bearings", nullptr, "NIPPON"}, ProbeTable{"NoSuchTable", nullptr, "nema"},
                      ProbeTable{"NoCatalogue", "/nonexistent/vretena.sqlite", "vretena"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvalis::testing

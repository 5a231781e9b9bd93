// Golden cases: each design file of tests/golden opened and taken through its
// road on the shipped catalogue gives, line for line, the calculation sheet
// text saved beside it (NAME.korvalis, NAME.txt). A difference is printed as
// a diff; a change of a number that is meant is written into the texts by
// scripts/golden-rewrite (KORVALIS_GOLDEN_REWRITE=1) and reviewed with git diff.
#include "common/AtomicFile.h"
#include "designfile/DesignFileStorage.h"
#include "designfile/DesignReplay.h"
#include "reports/CalculationSheet.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = fs::path(KORVALIS_SOURCE_DIR) / "tests" / "golden";

std::vector<std::string> goldenCases() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kGoldenFolder))
        if (entry.path().extension() == ".korvalis") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The sheet as printed, a line of text each; the catalogue is not named, so
// that the text is the same wherever the tests run.
std::string sheetText(const fs::path& designFile) {
    const DesignFileOutcome read = openDesignFile(designFile);
    if (!read.done()) return "design file refused: " + read.message + "\n";
    const ReplayOutcome replay = replayDesignFile(read.file, testing::shippedCatalogue());
    if (!replay.done()) return "road refused: " + replay.message + "\n";
    std::string text;
    for (const ReportLine& line :
         buildCalculationSheetReport(buildCalculationSheet(replay.calculation, read.file.decimalSeparator)))
        text += line.text + "\n";
    return text;
}

// `diff -u` of the expected text and the text computed now.
std::string differences(const fs::path& expected, const std::string& actual) {
    const fs::path folder = testing::makeTempDirectory();
    const fs::path computed = folder / expected.filename();
    testing::writeFile(computed, actual);
    std::string out;
    const std::string command = "diff -u '" + expected.string() + "' '" + computed.string() + "'";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    fs::remove_all(folder);
    return out;
}

bool rewriting() {
    const char* value = std::getenv("KORVALIS_GOLDEN_REWRITE");
    return value && std::string(value) == "1";
}

class GoldenSheetTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenSheetTest, GivesTheSheetSavedBesideIt) {
    const fs::path expected = kGoldenFolder / (GetParam() + ".txt");
    const std::string actual = sheetText(kGoldenFolder / (GetParam() + ".korvalis"));
    if (rewriting()) {
        AtomicFile file(expected);
        ASSERT_TRUE(file.write(actual) && file.commit()) << file.error();
        return;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected << " is missing: run scripts/golden-rewrite";
    if (testing::readFile(expected) != actual)
        ADD_FAILURE() << "the sheet of " << GetParam() << ".korvalis differs from " << expected.filename()
                      << " (scripts/golden-rewrite writes it anew when the change is meant):\n"
                      << differences(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenSheetTest, ::testing::ValuesIn(goldenCases()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace korvalis

// The number parse and format under a process locale whose decimal separator
// is a comma, as the toolkit sets it from a Serbian user's settings.
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocaleName = "sr_RS.UTF-8@latin";

// Compiles the Serbian (Latin) locale once per machine into the temporary
// directory; glibc finds it through LOCPATH.
fs::path serbianLocaleDirectory() {
    const fs::path directory = fs::temp_directory_path() / "korvalis-locale-sr";
    if (fs::exists(directory / kLocaleName / "LC_NUMERIC")) return directory;
    const fs::path building =
        fs::temp_directory_path() / ("korvalis-locale-sr-" + std::to_string(::getpid()));
    fs::create_directories(building);
    const std::string command =
        "localedef -i sr_RS@latin -f UTF-8 '" + (building / kLocaleName).string() + "' >/dev/null 2>&1";
    const int rc = std::system(command.c_str());
    std::error_code ec;
    if (rc == 0) fs::rename(building, directory, ec); // another test may have won the race
    fs::remove_all(building, ec);
    return directory;
}

class CommaLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path directory = serbianLocaleDirectory();
        ::setenv("LOCPATH", directory.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, kLocaleName), nullptr)
            << "localedef could not build " << kLocaleName;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
    }
};

TEST_F(CommaLocaleTest, TypedNumbersFollowTheSeparatorGivenNotTheProcessLocale) {
    EXPECT_EQ(readCompleteNumber("1.5", "."), 1.5);
    EXPECT_EQ(readCompleteNumber("2.5E1", "."), 25);
    EXPECT_EQ(readCompleteNumber("1,5", "."), std::nullopt);
    EXPECT_EQ(readCompleteNumber("1,5", ","), 1.5);
    EXPECT_EQ(readCompleteNumber("2,5E1", ","), 25);
    EXPECT_EQ(readCompleteNumber("1.5", ","), std::nullopt);
}

TEST_F(CommaLocaleTest, FormattedNumbersCarryOnlyTheGivenSeparator) {
    EXPECT_EQ(formatNumber(178.33, "."), "178.33");
    EXPECT_EQ(formatNumber(178.33, ","), "178,33");
    EXPECT_EQ(formatNumber(0.00001, "."), "1E-05");
}

} // namespace
} // namespace korvalis

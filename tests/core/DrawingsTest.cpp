// The DXF drawings of the screw's ends and nut made from a finished
// calculation: none without dimensions, none from a row that holds no sizes,
// a catalogue's text that cannot break the file, and files written whole or
// not at all. What the drawings show is checked by reading them back with a
// CAD reader (tests/cad).
#include "cad/ScrewDrawings.h"
#include "calculation/Calculation.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvalis {
namespace {

using testing::FixtureCatalogue;

// A finished existing-screw road up to "Mere" on the results screen.
Calculation finished(const CatalogueLocation& catalogue, const char* d0, const char* hzv,
                     bool lookUp = true) {
    Calculation c;
    EXPECT_TRUE(c.enterExistingScrew({{d0, hzv, "1500", "1000"}, "oba"}, catalogue).done());
    EXPECT_TRUE(c.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue).done());
    if (lookUp) (void)c.lookUpDimensions(catalogue);
    return c;
}

// The shipped catalogue with some of its rows changed.
std::string shippedWith(const std::string& changes) {
    return testing::readFile(std::filesystem::path(KORVALIS_SOURCE_DIR) / "data" / "vretena.sql") + changes;
}

// The file as its groups: a code line, a value line; nothing else.
std::vector<std::pair<int, std::string>> groups(const std::string& dxf) {
    std::vector<std::pair<int, std::string>> out;
    std::size_t at = 0;
    auto nextLine = [&](std::string& line) {
        const std::size_t end = dxf.find("\r\n", at);
        if (end == std::string::npos) return false;
        line = dxf.substr(at, end - at);
        at = end + 2;
        return true;
    };
    std::string code, value;
    while (nextLine(code)) {
        EXPECT_TRUE(nextLine(value)) << "a code without its value";
        const std::size_t digits = code.find_first_not_of(' ');
        int number = -1;
        const auto [end, error] = std::from_chars(code.data() + digits, code.data() + code.size(), number);
        EXPECT_TRUE(error == std::errc() && end == code.data() + code.size()) << "no group code: " << code;
        out.emplace_back(number, value);
    }
    EXPECT_EQ(at, dxf.size()) << "bytes after the last line";
    return out;
}

TEST(ScrewDrawingsTest, NoneWithoutDimensions) {
    const CatalogueLocation shipped = testing::shippedCatalogue();
    // Before "Mere", and for a screw outside the diameters with end dimensions.
    for (const Calculation& c : {finished(shipped, "40", "10", false), finished(shipped, "80", "10")}) {
        for (const DrawingOutcome& drawing : {screwEndDrawing(c, shipped), nutDrawing(c, shipped)}) {
            EXPECT_EQ(drawing.reason, DrawingResult::NoDimensions);
            EXPECT_EQ(drawing.message, "U bazi ne postoje podaci za proracunato vreteno");
            EXPECT_TRUE(drawing.dxf.empty());
        }
    }
}

struct RowWithoutSizes {
    const char* name;
    const char* change;
    bool endDrawn, nutDrawn;
    const char* message;
};

class DrawingFromRowWithoutSizes : public ::testing::TestWithParam<RowWithoutSizes> {};

// The screens show such a row as the catalogue gives it; only its drawing is refused.
TEST_P(DrawingFromRowWithoutSizes, IsRefusedWithTheField) {
    const RowWithoutSizes& c = GetParam();
    FixtureCatalogue catalogue(shippedWith(c.change));
    const Calculation calculation = finished(catalogue.location(), "40", "10");
    ASSERT_TRUE(calculation.dimensions());
    const DrawingOutcome end = screwEndDrawing(calculation, catalogue.location());
    const DrawingOutcome nut = nutDrawing(calculation, catalogue.location());
    EXPECT_EQ(end.done(), c.endDrawn) << end.message;
    EXPECT_EQ(nut.done(), c.nutDrawn) << nut.message;
    const DrawingOutcome& refused = c.endDrawn ? nut : end;
    EXPECT_EQ(refused.reason, DrawingResult::NoMeasures);
    EXPECT_EQ(refused.message, std::string("Crtež ne može da se napravi: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingFromRowWithoutSizes,
    ::testing::Values(
        RowWithoutSizes{"ThreadAsText", "UPDATE krajv SET d11 = 'M30x1.5' WHERE d0 = 40 AND hzv = 10;", false,
                        true, "U tabeli krajv kataloga polje d11 ne sadrži broj."},
        RowWithoutSizes{"LengthZero", "UPDATE krajv SET L2 = 0 WHERE d0 = 40 AND hzv = 10;", false, true,
                        "U tabeli krajv kataloga polje L2 nije mera veća od nule."},
        RowWithoutSizes{"UnknownFlange", "UPDATE Navrtke SET tip = '3' WHERE d0 = 40 AND hzv = 10;", true,
                        false, "U tabeli Navrtke kataloga polje tip nije oblik prirubnice 1 ni 2."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrewDrawingsTest, ACatalogueTextCannotBreakTheFile) {
    // A model name with line breaks that would read as the file's end, and a Serbian letter.
    FixtureCatalogue catalogue(shippedWith("UPDATE Navrtke SET model = 'Š' || char(13, 10) || '  0' || "
                                           "char(10) || 'EOF' WHERE d0 = 40 AND hzv = 10;"));
    const Calculation calculation = finished(catalogue.location(), "40", "10");
    const DrawingOutcome nut = nutDrawing(calculation, catalogue.location());
    ASSERT_TRUE(nut.done()) << nut.message;
    const auto all = groups(nut.dxf);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), (std::pair<int, std::string>{0, "EOF"}));
    int ends = 0;
    bool named = false;
    for (const auto& [code, value] : all) {
        ends += code == 0 && value == "EOF";
        // Š is 0x8A in code page 1250; each control character a blank.
        named = named || (code == 1 && value == "Navrtka \x8A    0 EOF prema DIN 69051-5");
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(named) << "the model in the title block";
}

TEST(ScrewDrawingsTest, SavedWholeOrNotAtAll) {
    const std::filesystem::path folder = testing::makeTempDirectory();
    const std::filesystem::path file = folder / "KORVALIS-kraj-40x10.dxf";
    testing::writeFile(file, "old");
    const std::string dxf = "  0\r\nEOF\r\n";
    ASSERT_TRUE(saveDrawing(file, dxf).done());
    EXPECT_EQ(testing::readFile(file), dxf);

    const std::filesystem::path nowhere = folder / "missing" / "KORVALIS-kraj-40x10.dxf";
    const auto refused = saveDrawing(nowhere, dxf);
    EXPECT_EQ(refused.reason, DrawingResult::NotWritten);
    EXPECT_EQ(
        refused.message.rfind("Crtež nije sačuvan: datoteka " + nowhere.string() + " ne može da se upiše", 0),
        0u)
        << refused.message;
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace korvalis

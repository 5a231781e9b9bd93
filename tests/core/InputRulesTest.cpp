// The drop-down choices: exact item texts set the record, any other text leaves it.
#include "design/InputRules.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

TEST(InputChoicesTest, EachItemSetsItsFields) {
    DesignRecord r;
    const double factors[] = {1.2, 1.5, 2.0};
    for (std::size_t k = 0; k < kOperatingConditions.size(); ++k) {
        ASSERT_TRUE(chooseOperatingConditions(r, kOperatingConditions[k]));
        EXPECT_EQ(r.fw, factors[k]);
    }
    const char* codes[] = {"uu", "uo", "oo", "us"};
    for (std::size_t k = 0; k < kMountingTypes.size(); ++k) {
        ASSERT_TRUE(chooseMountingType(r, kMountingTypes[k]));
        EXPECT_EQ(r.tipOslonca, codes[k]);
    }
    ASSERT_TRUE(chooseAxialFixing(r, "jedan"));
    EXPECT_EQ(r.kFiks, 1);
    EXPECT_EQ(r.fiksniTekst, "jedan");
    ASSERT_TRUE(chooseAxialFixing(r, "oba"));
    EXPECT_EQ(r.kFiks, 4);
    EXPECT_EQ(r.fiksniTekst, "oba");
}

TEST(InputChoicesTest, OtherTextsLeaveTheRecordAsItWas) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {{"Empty", ""},
                          {"LetterCase", "Oba"},
                          {"TrailingBlank", "oba "},
                          {"LetterCaseOfMounting", "Uklještenje-uklještenje"},
                          {"WithoutDiacritics", "ukljestenje-oslonac"},
                          {"Conditions", "miran rad bez udara"}};
    for (const Case& c : cases) {
        DesignRecord r;
        r.fw = 1.5;
        r.tipOslonca = "oo";
        r.kFiks = 1;
        r.fiksniTekst = "jedan";
        const DesignRecord before = r;
        EXPECT_FALSE(chooseOperatingConditions(r, c.text)) << c.name;
        EXPECT_FALSE(chooseMountingType(r, c.text)) << c.name;
        EXPECT_FALSE(chooseAxialFixing(r, c.text)) << c.name;
        EXPECT_EQ(r, before) << c.name;
    }
}

} // namespace
} // namespace korvalis

// The drop-down choices: exact item texts set the record, any other text leaves it.
#include "design/InputRules.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace korvalis {
namespace {

// Walks each drop-down list in order and checks the record field its item sets. The expected
// factor and code arrays are matched to kOperatingConditions and kMountingTypes by position, so
// reordering a list means reordering its array here. ASSERT_TRUE stops the test before a field is
// read if a chooser refuses an exact item text.
TEST(InputChoicesTest, EachItemSetsItsFields) {
    DesignRecord r;
    // The k-th factor belongs to the k-th operating-conditions item; for example, the second item
    // must leave r.fw at 1.5.
    const double factors[] = {1.2, 1.5, 2.0};
    // One record is reused across all items, so each choice must overwrite fw and not only set it
    // once.
    for (std::size_t k = 0; k < kOperatingConditions.size(); ++k) {
        ASSERT_TRUE(chooseOperatingConditions(r, kOperatingConditions[k]));
        EXPECT_EQ(r.fw, factors[k]);
    }
    // Mounting codes, matched to kMountingTypes items by position.
    const char* codes[] = {"uu", "uo", "oo", "us"};
    for (std::size_t k = 0; k < kMountingTypes.size(); ++k) {
        ASSERT_TRUE(chooseMountingType(r, kMountingTypes[k]));
        EXPECT_EQ(r.tipOslonca, codes[k]);
    }
    // Axial fixing is chosen by its literal text: "jedan" gives kFiks 1 and "oba" gives kFiks 4,
    // and the chosen text itself is copied into fiksniTekst.
    ASSERT_TRUE(chooseAxialFixing(r, "jedan"));
    EXPECT_EQ(r.kFiks, 1);
    EXPECT_EQ(r.fiksniTekst, "jedan");
    // Choosing "oba" after "jedan" on the same record shows that a later choice replaces both
    // fields.
    ASSERT_TRUE(chooseAxialFixing(r, "oba"));
    EXPECT_EQ(r.kFiks, 4);
    EXPECT_EQ(r.fiksniTekst, "oba");
}

// A text that differs from every item only by letter case, a trailing blank or missing diacritics,
// or that is empty, must be refused by all three choosers and leave the record equal to its
// earlier state.
TEST(InputChoicesTest, OtherTextsLeaveTheRecordAsItWas) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each text sits close to a real item without matching it; "Oba" differs from "oba" only in
    // case, so matching must be exact and case-sensitive, with no trimming.
    const Case cases[] = {{"Empty", ""},
                          {"LetterCase", "Oba"},
                          {"TrailingBlank", "oba "},
                          {"LetterCaseOfMounting", "Uklještenje-uklještenje"},
                          {"WithoutDiacritics", "ukljestenje-oslonac"},
                          {"Conditions", "miran rad bez udara"}};
    for (const Case& c : cases) {
        // A fresh record for each case, preset to values that are not the defaults, so a chooser
        // that reset a field on refusal would show up in the comparison below.
        DesignRecord r;
        r.fw = 1.5;
        r.tipOslonca = "oo";
        r.kFiks = 1;
        r.fiksniTekst = "jedan";
        // Snapshot taken before any call; the final EXPECT_EQ needs DesignRecord to support ==.
        const DesignRecord before = r;
        // Every text goes to all three choosers, so it must be refused by each of them; the case
        // name is streamed so a failure names its row.
        EXPECT_FALSE(chooseOperatingConditions(r, c.text)) << c.name;
        EXPECT_FALSE(chooseMountingType(r, c.text)) << c.name;
        EXPECT_FALSE(chooseAxialFixing(r, c.text)) << c.name;
        // The three refusals together must leave every field untouched, not only the field each
        // chooser owns.
        EXPECT_EQ(r, before) << c.name;
    }
}

// The field check over the existing-screw entries (d0, hzv, Qmax, Ln): the
// first entry that is empty, no complete number, 0 or negative stops it; the
// entries before it are stored.
struct FieldCheckCase {
    // Printed by PrintTo and used as the suffix of the generated test name.
    const char* name;
    // The typed texts, in the order of kExistingScrewNumbers: d0, hzv, Qmax, Ln.
    std::array<std::string, 4> texts;
    // The decimal separator the texts are read with, either "." or ",".
    const char* separator;
    // The reason the store call must report.
    NumberEntriesResult result;
    InputEntry entry;   // where it stopped
    std::size_t stored; // entries stored before it
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const FieldCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldCheck : public ::testing::TestWithParam<FieldCheckCase> {};

TEST_P(FieldCheck, StopsAtTheFirstEntryThatIsNoPositiveNumber) {
    const FieldCheckCase& c = GetParam();
    DesignRecord r;
    // Every target field starts at 7, a value none of the typed texts stand for, so a field still
    // at 7 proves it was not stored.
    r.d0 = r.hzv = r.Qmax = r.Ln = 7;
    // storeNumberEntries walks the descriptor table in order, reads each text with the separator,
    // and stops at the first refusal, reporting its reason and entry.
    const auto outcome = storeNumberEntries(r, kExistingScrewNumbers, c.texts, c.separator);
    EXPECT_EQ(outcome.reason, c.result);
    EXPECT_EQ(outcome.entry, c.entry);
    // Only Done and Empty come back without a message; NotPositive and OutOfRange must carry one,
    // and it is printed if this check fails.
    EXPECT_EQ(outcome.message.empty(),
              c.result == NumberEntriesResult::Done || c.result == NumberEntriesResult::Empty)
        << outcome.message;
    // The numbers the valid texts stand for, by position: " 1E1" reads as 10, and "1500,5" with
    // "," or "1500.5" with "." both read as 1500.5, so the point and comma rows share this array.
    const double typed[] = {40, 10, 1500.5, 1000};
    // field is a pointer to a DesignRecord member, applied with .*. Entries before the stop hold
    // their typed value, while the stop entry and those after it keep 7. For LetterOForZero, which
    // stops at index 2, this means d0 = 40, hzv = 10, and Qmax and Ln stay at 7.
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(r.*kExistingScrewNumbers[k].field, k < c.stored ? typed[k] : 7) << k;
}

// Notable rows: EmptyBeforeATypo stops at the empty hzv with reason Empty, so the bad "x" after it
// is never read. "10," with "," is accepted as 10. 2001 for d0 is positive but refused as
// OutOfRange, and so is "1e-300" for Qmax. A unit after the number or a separator not matching the
// locale gives NotPositive. Case names become test names, so they must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, FieldCheck,
                         ::testing::Values(FieldCheckCase{"AllNumbers",
                                                          {"40", " 1E1", "1500.5", "1000 "},
                                                          ".",
                                                          NumberEntriesResult::Done,
                                                          InputEntry::None,
                                                          4},
                                           FieldCheckCase{"AllNumbersWithComma",
                                                          {"40", "10,", "1500,5", "1000"},
                                                          ",",
                                                          NumberEntriesResult::Done,
                                                          InputEntry::None,
                                                          4},
                                           FieldCheckCase{"LetterOForZero",
                                                          {"40", "10", "15o0", "1000"},
                                                          ".",
                                                          NumberEntriesResult::NotPositive,
                                                          InputEntry::AxialForce,
                                                          2},
                                           FieldCheckCase{"CommaWhereTheLocaleHasAPoint",
                                                          {"40", "10", "1500,5", "1000"},
                                                          ".",
                                                          NumberEntriesResult::NotPositive,
                                                          InputEntry::AxialForce,
                                                          2},
                                           FieldCheckCase{"PointWhereTheLocaleHasAComma",
                                                          {"40", "10", "1500.5", "1000"},
                                                          ",",
                                                          NumberEntriesResult::NotPositive,
                                                          InputEntry::AxialForce,
                                                          2},
                                           FieldCheckCase{"UnitAfterTheNumber",
                                                          {"40 mm", "10", "1500.5", "1000"},
                                                          ".",
                                                          NumberEntriesResult::NotPositive,
                                                          InputEntry::NominalDiameter,
                                                          0},
                                           FieldCheckCase{"EmptyBeforeATypo",
                                                          {"40", "", "x", "1000"},
                                                          ".",
                                                          NumberEntriesResult::Empty,
                                                          InputEntry::Lead,
                                                          1},
                                           FieldCheckCase{"DiameterBeyondTheCatalogues",
                                                          {"2001", "10", "1500.5", "1000"},
                                                          ".",
                                                          NumberEntriesResult::OutOfRange,
                                                          InputEntry::NominalDiameter,
                                                          0},
                                           FieldCheckCase{"AbsurdlySmallForce",
                                                          {"40", "10", "1e-300", "1000"},
                                                          ".",
                                                          NumberEntriesResult::OutOfRange,
                                                          InputEntry::AxialForce,
                                                          2},
                                           FieldCheckCase{"Zero",
                                                          {"40", "10", "1500.5", "0"},
                                                          ".",
                                                          NumberEntriesResult::NotPositive,
                                                          InputEntry::SupportDistance,
                                                          3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The input screen's entries within their plausible ranges, the bounds
// included; beyond them refused, naming the entry and its range.
TEST(EntryRangeTest, NewDesignEntriesBeyondTheirRangeAreRefusedByName) {
    using Texts = std::array<std::string, 7>;
    // The smallest accepted text for each of the seven new-design entries. The messages below show
    // that index 0 is Hmax, 1 is Vs(bh), 2 is Qmax, 4 is Ln, 5 is Lh and 6 is S.
    const Texts least = {"1", "1", "0.1", "1", "1", "1", "1"};
    // The largest accepted texts. Both bounds are inclusive, so this row and the one above must
    // each store with Done.
    const Texts most = {"20000", "200000", "1000000", "20000", "20000", "1000000", "10"};
    for (const Texts& texts : {least, most}) {
        DesignRecord r;
        EXPECT_EQ(storeNumberEntries(r, kNewDesignNumbers, texts, ".").reason, NumberEntriesResult::Done);
    }
    // Each case puts one out-of-range text into an otherwise smallest-valued set. The separator
    // changes only how the bounds are written in the message, so the Qmax lower bound appears as
    // 0.1 or 0,1.
    const struct {
        std::size_t field;
        const char* text;
        const char* separator;
        const char* message;
    } cases[] = {
        {0, "20001", ".",
         "Maksimalni hod klizača Hmax [mm]: vrednost mora biti od 1 do 20000. Ponoviti upis !"},
        {1, "0.5", ".",
         "Brzina klizača u brzom hodu Vs(bh) [mm/min]: vrednost mora biti od 1 do 200000. Ponoviti upis !"},
        {2, "1e-300", ".",
         "Maksimalna aksijalna sila Qmax [daN]: vrednost mora biti od 0.1 do 1000000. Ponoviti upis !"},
        {2, "1e308", ",",
         "Maksimalna aksijalna sila Qmax [daN]: vrednost mora biti od 0,1 do 1000000. Ponoviti upis !"},
        {4, "25000", ".",
         "Rastojanje između oslonaca Ln [mm]: vrednost mora biti od 1 do 20000. Ponoviti upis !"},
        {5, "2e6", ".", "Željeni radni vek Lh [h]: vrednost mora biti od 1 do 1000000. Ponoviti upis !"},
        {6, "0.99", ".", "Željeni stepen sigurnosti S: vrednost mora biti od 1 do 10. Ponoviti upis !"},
        {6, "11", ".", "Željeni stepen sigurnosti S: vrednost mora biti od 1 do 10. Ponoviti upis !"},
    };
    for (const auto& c : cases) {
        // Labels any failure in this loop with the offending text.
        SCOPED_TRACE(c.text);
        // Starting from the smallest valid texts makes the entries before the bad one pass, so the
        // refusal lands on c.field.
        Texts texts = least;
        texts[c.field] = c.text;
        DesignRecord r;
        const auto outcome = storeNumberEntries(r, kNewDesignNumbers, texts, c.separator);
        EXPECT_EQ(outcome.reason, NumberEntriesResult::OutOfRange);
        EXPECT_EQ(outcome.entry, kNewDesignNumbers[c.field].entry);
        EXPECT_EQ(outcome.message, c.message);
        // A refused entry is not stored; the field keeps its initial value, which this check
        // expects to be 0.
        EXPECT_EQ(r.*kNewDesignNumbers[c.field].field, 0);
    }
}

} // namespace
} // namespace korvalis

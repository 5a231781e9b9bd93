// The Serbian plural after a count, across the tens and hundreds where the
// rule turns (11 to 14 take the many form, 21 to 24 do not).
#include "common/Plural.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace korvalis {
namespace {

TEST(Plural, FormOfEachCount) {
    const struct {
        std::uint64_t count;
        PluralForm form;
    } cases[] = {
        {0, PluralForm::Many},   {1, PluralForm::One},   {2, PluralForm::Few},    {4, PluralForm::Few},
        {5, PluralForm::Many},   {10, PluralForm::Many}, {11, PluralForm::Many},  {12, PluralForm::Many},
        {14, PluralForm::Many},  {15, PluralForm::Many}, {21, PluralForm::One},   {22, PluralForm::Few},
        {24, PluralForm::Few},   {25, PluralForm::Many}, {101, PluralForm::One},  {111, PluralForm::Many},
        {112, PluralForm::Many}, {122, PluralForm::Few}, {1001, PluralForm::One}, {1013, PluralForm::Many},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pluralForm(c.count), c.form) << c.count;
}

TEST(Plural, PicksTheWordOfTheForm) {
    EXPECT_EQ(plural(1, "red", "reda", "redova"), "red");
    EXPECT_EQ(plural(3, "red", "reda", "redova"), "reda");
    EXPECT_EQ(plural(13, "red", "reda", "redova"), "redova");
}

} // namespace
} // namespace korvalis

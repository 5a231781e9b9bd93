// The design record starts with every number 0 and every text empty.
#include "record/DesignRecord.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace korvalis {
namespace {

TEST(DesignRecordTest, StartsEmpty) {
    DesignRecord r;
    EXPECT_EQ(r.fw, 0);
    EXPECT_EQ(r.Rsis, 0);
    EXPECT_EQ(r.kFiks, 0);
    EXPECT_TRUE(r.tipOslonca.empty());
    EXPECT_TRUE(r.kriterijum.empty());
    EXPECT_TRUE(r.fiksniTekst.empty());
    // A value-initialised record and a default one agree field for field.
    EXPECT_EQ(r, DesignRecord{});
}

TEST(DesignRecordTest, AxialFixingIsASixteenBitSignedInteger) {
    static_assert(std::is_same_v<decltype(DesignRecord::kFiks), std::int16_t>);
    static_assert(std::is_same_v<decltype(DesignRecord::kriterijum), std::string>);
    SUCCEED();
}

} // namespace
} // namespace korvalis

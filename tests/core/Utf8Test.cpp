// The one UTF-8 rule: characters decoded, bytes that are no UTF-8 found, and
// characters counted for paper.
#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvalis {
namespace {

// One decoding case: the bytes fed to the decoder and the code point expected, or no value when
// the bytes must be refused.
struct Sequence {
    const char* name;
    std::string bytes;
    std::optional<char32_t> code; // none: no character
};

// Valid cases span one to four bytes and the range limits NUL and U+10FFFF; refused ones are a
// lone continuation, a missing or cut-short continuation, overlong forms, a surrogate, a code
// point past U+10FFFF and a byte that cannot lead.
const Sequence kSequences[] = {
    {"Ascii", "a", U'a'},
    {"Nul", std::string(1, '\0'), U'\0'},
    {"TwoBytes", "\xC4\x8D", U'č'},
    {"ThreeBytes", "\xE2\x9C\x94", U'✔'},
    {"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600'},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
    {"LoneContinuation", "\x80", std::nullopt},
    {"LeadWithoutContinuation",
     "\xE8"
     "a",
     std::nullopt},
    {"CutShort", "\xE2\x9C", std::nullopt},
    {"OverlongTwoBytes", "\xC0\xAF", std::nullopt},
    {"OverlongThreeBytes", "\xE0\x80\xAF", std::nullopt},
    {"OverlongFourBytes", "\xF0\x80\x80\xAF", std::nullopt},
    {"Surrogate", "\xED\xA0\x80", std::nullopt},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", std::nullopt},
    {"NoLeadByte", "\xFF", std::nullopt},
};

class Utf8SequenceTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(Utf8SequenceTest, DecodesOnlyTheShortestFormOfACodePoint) {
    const Sequence& s = GetParam();
    const std::optional<Utf8Char> c = decodeUtf8(s.bytes, 0);
    // A decoded character must take up every byte of its case. Behind the three-byte prefix "ok ",
    // a refused case is reported at offset 3, its first byte.
    ASSERT_EQ(c.has_value(), s.code.has_value());
    if (c) {
        EXPECT_EQ(c->code, *s.code);
        EXPECT_EQ(c->length, s.bytes.size());
        EXPECT_EQ(firstNotUtf8("ok " + s.bytes), std::nullopt);
    } else {
        EXPECT_EQ(firstNotUtf8("ok " + s.bytes), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8SequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Test, CountsCharactersAndTheirBytesForPaper) {
    const std::string text = "Ležaj ✔ d0·n";
    // L, e, ž, a, j, space, ✔, space, d, 0, ·, n make 12 characters in 16 bytes, since ž and ·
    // take two bytes each and ✔ takes three.
    EXPECT_EQ(charCount(text), 12u);
    EXPECT_EQ(byteLengthOf(text, 3), 4u);  // "Lež"
    EXPECT_EQ(byteLengthOf(text, 7), 10u); // "Ležaj ✔"
    EXPECT_EQ(byteLengthOf(text, 100), text.size());
    // A byte that is no UTF-8 prints as one mark: it counts as one character.
    EXPECT_EQ(charCount("a\x80"
                        "b"),
              3u);
    // The literal is split so that 'a' is not read as a further hex digit of the escape. The stray
    // 0xE8 counts as one character of one byte, so two characters take 2 bytes.
    EXPECT_EQ(byteLengthOf("\xE8"
                           "ab",
                           2),
              2u);
}

} // namespace
} // namespace korvalis

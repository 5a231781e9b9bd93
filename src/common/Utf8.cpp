// Taking UTF-8 apart.
#include "common/Utf8.h"

namespace korvalis {

// Decodes one character at a byte offset from its lead byte and continuation bytes, and refuses
// truncated, overlong, surrogate and out-of-range forms. The other three functions walk a text
// from its start with it. firstNotUtf8 stops at the first failure. charCount and byteLengthOf
// instead step one byte past a failure and count that byte as a character, so the two always count
// alike.
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at) {
    if (at >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    // A continuation byte (0x80 to 0xBF) or a byte of 0xF8 and above as lead gives length 0. For
    // example, 0xC3 >> 5 is 6, so that is two bytes.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || text.size() - at < length) return std::nullopt;
    char32_t code = length == 1   ? lead
                    : length == 2 ? (lead & 0x1F)
                    : length == 3 ? (lead & 0x0F)
                                  : (lead & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // The least code point of each length: anything below it is an overlong form.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0, which is below 0x80, so it is refused as overlong.
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return Utf8Char{code, length};
}

std::optional<std::size_t> firstNotUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Char> c = decodeUtf8(text, at);
        if (!c) return at;
        at += c->length;
    }
    return std::nullopt;
}

std::size_t byteLengthOf(std::string_view text, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < text.size() && n < chars; ++n) {
        const std::optional<Utf8Char> c = decodeUtf8(text, at);
        at += c ? c->length : 1;
    }
    return at;
}

std::size_t charCount(std::string_view text) {
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size(); ++chars) {
        const std::optional<Utf8Char> c = decodeUtf8(text, at);
        at += c ? c->length : 1;
    }
    return chars;
}

} // namespace korvalis

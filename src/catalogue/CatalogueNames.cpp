// Name comparison and the look-up of a table's description.
#include "catalogue/CatalogueNames.h"

#include <algorithm>

namespace korvalis::tables {

// Lengths must match before any byte is compared. Only A to Z are folded to lower case, so
// "Navrtke" matches "navrtke", while bytes above 127, such as the halves of a UTF-8 letter, must
// be equal as they stand.
bool sameName(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool TableSpec::isText(std::string_view field) const {
    return std::any_of(texts.begin(), texts.end(), [&](std::string_view t) { return sameName(t, field); });
}

// Required fields are searched before optional ones. The spelling returned is the spec's own, not
// the caller's: asking for "ca" in Navrtke gives "Ca". An empty view means no match.
std::string_view TableSpec::known(std::string_view field) const {
    for (auto list : {fields, optional})
        for (std::string_view f : list)
            if (sameName(f, field)) return f;
    return {};
}

// Returns the first match in the order of `all`.
const TableSpec* findSpec(std::string_view tableName) {
    for (const TableSpec& tableSpec : all)
        if (sameName(tableSpec.name, tableName)) return &tableSpec;
    return nullptr;
}

} // namespace korvalis::tables

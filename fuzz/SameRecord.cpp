// Whole-record comparison and description.
#include "SameRecord.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace korvalis::fuzz {
namespace {

using Number = double DesignRecord::*;
using Text = std::string DesignRecord::*;

// Each number field is paired with its name, so one loop can read every field through a member
// pointer; the names appear in nonFiniteFields and describe.
const std::array<std::pair<const char*, Number>, 32> kNumbers = {{
    {"fw", &DesignRecord::fw},     {"Hmax", &DesignRecord::Hmax},
    {"Vsbh", &DesignRecord::Vsbh}, {"Qmax", &DesignRecord::Qmax},
    {"Lf", &DesignRecord::Lf},     {"djF", &DesignRecord::djF},
    {"djN", &DesignRecord::djN},   {"djC", &DesignRecord::djC},
    {"d0", &DesignRecord::d0},     {"hzv", &DesignRecord::hzv},
    {"ki", &DesignRecord::ki},     {"i", &DesignRecord::i},
    {"C", &DesignRecord::C},       {"Ln", &DesignRecord::Ln},
    {"nbh", &DesignRecord::nbh},   {"Cp", &DesignRecord::Cp},
    {"Lh", &DesignRecord::Lh},     {"dj", &DesignRecord::dj},
    {"Rnt", &DesignRecord::Rnt},   {"Rn", &DesignRecord::Rn},
    {"Rs", &DesignRecord::Rs},     {"d", &DesignRecord::d},
    {"De", &DesignRecord::De},     {"B", &DesignRecord::B},
    {"d1", &DesignRecord::d1},     {"d2", &DesignRecord::d2},
    {"De1", &DesignRecord::De1},   {"De2", &DesignRecord::De2},
    {"ngr", &DesignRecord::ngr},   {"Rl", &DesignRecord::Rl},
    {"Rsis", &DesignRecord::Rsis}, {"stepenSig", &DesignRecord::stepenSig},
}};

// The text fields, compared as strings and printed in quotes by describe.
const std::array<std::pair<const char*, Text>, 6> kTexts = {{
    {"tipOslonca", &DesignRecord::tipOslonca},
    {"podmazivanje", &DesignRecord::podmazivanje},
    {"brojLezaja", &DesignRecord::brojLezaja},
    {"oznaka", &DesignRecord::oznaka},
    {"kriterijum", &DesignRecord::kriterijum},
    {"fiksniTekst", &DesignRecord::fiksniTekst},
}};

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename Visit> void forEachNumber(Visit visit) {
    for (const auto& [name, member] : kNumbers)
        visit(name, member);
}

} // namespace

bool sameRecord(const DesignRecord& a, const DesignRecord& b) {
    bool same = true;
    bool anyNaN = false;
    // anyNaN looks only at a; a NaN in b with the same bits would also be in a whenever same is
    // still true.
    forEachNumber([&](const char*, Number m) {
        same = same && sameBits(a.*m, b.*m);
        anyNaN = anyNaN || std::isnan(a.*m);
    });
    for (const auto& [name, member] : kTexts)
        same = same && a.*member == b.*member;
    // kFiks is in neither list, so it is compared on its own.
    same = same && a.kFiks == b.kFiks;
    // A field added to the record but not to the lists above still counts,
    // through the record's own comparison (exact whenever no NaN is present).
    if (same && !anyNaN) same = a == b;
    return same;
}

// Joins the names with ", ", so a record with fw NaN and Hmax infinite gives "fw, Hmax".
std::string nonFiniteFields(const DesignRecord& record) {
    std::string names;
    forEachNumber([&](const char* name, Number m) {
        if (!std::isfinite(record.*m)) names += std::string(names.empty() ? "" : ", ") + name;
    });
    return names;
}

// %.17g prints 17 significant digits, enough to tell any two different doubles apart in a failure
// report.
std::string describe(const DesignRecord& record) {
    std::string out;
    char buf[96];
    forEachNumber([&](const char* name, Number m) {
        std::snprintf(buf, sizeof buf, "%s=%.17g ", name, record.*m);
        out += buf;
    });
    for (const auto& [name, member] : kTexts)
        out += std::string(name) + "=\"" + record.*member + "\" ";
    out += "kFiks=" + std::to_string(record.kFiks);
    return out;
}

} // namespace korvalis::fuzz

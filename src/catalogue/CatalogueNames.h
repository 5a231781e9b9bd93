// The catalogue's five tables and the fields the program reads from them,
// spelled once. Tables and fields are matched without regard to letter case;
// these are the spellings the program asks for and names in its messages.
// Adding a table: one struct here with its name, the fields it is read by and
// which of them hold text, and its entry in `all` below.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace korvalis::tables {

// Coefficients of the four mounting types. Row order: any.
struct tiposlon {
    static constexpr std::string_view name = "tiposlon";
    static constexpr std::string_view oslonci = "oslonci"; // mounting code uu, uo, oo, us (text)
    static constexpr std::string_view lambdaf = "lambdaf"; // buckling coefficient
    static constexpr std::string_view lambdan = "lambdan"; // critical-speed coefficient
    static constexpr std::array fields{oslonci, lambdaf, lambdan};
    static constexpr std::array texts{oslonci};
    // The codes the input screen's four mounting types look up, one row each.
    static constexpr std::array<std::string_view, 4> codes{"uu", "uo", "oo", "us"};
};

// Ball screws. Row order: ascending dj.
struct vretena {
    static constexpr std::string_view name = "vretena";
    static constexpr std::string_view d0 = "d0";   // nominal diameter [mm]
    static constexpr std::string_view hzv = "hzv"; // lead [mm]
    static constexpr std::string_view dj = "dj";   // root diameter [mm]
    static constexpr std::string_view C = "C";     // dynamic load rating [N]
    static constexpr std::string_view i = "i";     // count entering the nut stiffness
    static constexpr std::string_view ki = "ki";   // coefficient entering the nut stiffness
    static constexpr std::string_view d = "d";     // diameter at the bearing seat [mm]
    static constexpr std::array fields{d0, hzv, dj, C, i, ki, d};
    static constexpr std::array<std::string_view, 0> texts{};
};

// Ball nuts after DIN 69051-5. Row order: ascending Ca.
struct navrtke {
    static constexpr std::string_view name = "Navrtke";
    static constexpr std::string_view Ca = "Ca";   // dynamic load rating of the nut [N]
    static constexpr std::string_view dj = "dj";   // root diameter of the screw it fits [mm]
    static constexpr std::string_view d0 = "d0";   // nominal diameter of that screw [mm]
    static constexpr std::string_view hzv = "hzv"; // lead of that screw [mm]
    static constexpr std::string_view model = "model";
    static constexpr std::string_view d4max = "d4max";
    static constexpr std::string_view D1 = "d1"; // D1 of the drawing
    static constexpr std::string_view D3 = "D3";
    static constexpr std::string_view D4 = "D4";
    static constexpr std::string_view D5 = "d5"; // D5 of the drawing, the flange holes
    static constexpr std::string_view D6 = "D6";
    static constexpr std::string_view D7 = "D7";
    static constexpr std::string_view L = "L";
    static constexpr std::string_view L1 = "L1";
    static constexpr std::string_view L2 = "L2";
    static constexpr std::string_view L7 = "L7";
    static constexpr std::string_view L8 = "L8";
    static constexpr std::string_view L10 = "L10";
    static constexpr std::string_view L11 = "L11";
    static constexpr std::string_view L12 = "L12";
    static constexpr std::string_view tip = "tip"; // flange shape, one of the two below
    static constexpr std::string_view sixHoleFlange = "1";
    static constexpr std::string_view eightHoleFlange = "2";
    static constexpr std::array fields{Ca, dj, d0, hzv, model, d4max, D1,  D3,  D4,  D5, D6,
                                       D7, L,  L1, L2,  L7,    L8,    L10, L11, L12, tip};
    static constexpr std::array texts{model, tip};
    // Guide limit of the speed-diameter value d0 · n of the nut's ball return
    // [mm·o/min]; read by the calculation sheet only, so a catalogue without
    // it still serves every step.
    static constexpr std::string_view DNmax = "DNmax";
    // Basic static load rating of the nut [N]; a catalogue without it serves
    // every step, the selection then goes without the static criterion.
    static constexpr std::string_view C0a = "C0a";
    static constexpr std::array optionalFields{DNmax, C0a};
};

// Recommended dimensions of the two screw ends, d0 25 to 63. Row order: ascending d0.
struct krajv {
    static constexpr std::string_view name = "krajv";
    static constexpr std::string_view d0 = "d0";
    static constexpr std::string_view hzv = "hzv";
    // end at the fixed support
    static constexpr std::string_view dm = "dm"; // diameter at the bearing seat, shown as d
    static constexpr std::string_view d1 = "d1";
    static constexpr std::string_view d11 = "d11"; // at the lock nut, shown as d5 in the browser
    static constexpr std::string_view d12 = "d12"; // at the belt pulley
    static constexpr std::string_view L = "L";
    static constexpr std::string_view L1 = "L1";
    static constexpr std::string_view L2 = "L2";
    static constexpr std::string_view L3 = "L3";
    static constexpr std::string_view L5 = "L5";
    static constexpr std::string_view L11 = "L11";
    static constexpr std::string_view L12 = "L12"; // total length of the end
    static constexpr std::string_view L13 = "L13";
    // end at the simple support
    static constexpr std::string_view d14 = "d14"; // diameter at the bearing seat
    static constexpr std::string_view d15 = "d15";
    static constexpr std::string_view L4 = "L4";
    static constexpr std::string_view L14 = "L14"; // total length of the end
    static constexpr std::string_view L15 = "L15";
    static constexpr std::array fields{d0, hzv, dm,  d1,  d11, d12, L,  L1,  L2, L3,
                                       L5, L11, L12, L13, d14, d15, L4, L14, L15};
    static constexpr std::array<std::string_view, 0> texts{};
    // The nominal diameters d0 [mm] whose ends have dimensions: from, to (both included).
    static constexpr double d0From = 25;
    static constexpr double d0To = 63;
};

// Support bearings. Row order: ascending d.
struct nippon {
    static constexpr std::string_view name = "NIPPON";
    static constexpr std::string_view d = "d"; // bore [mm]
    static constexpr std::string_view De = "De";
    static constexpr std::string_view B = "B";
    static constexpr std::string_view d1 = "d1";
    static constexpr std::string_view d2 = "d2";
    static constexpr std::string_view De1 = "De1";
    static constexpr std::string_view De2 = "De2";
    static constexpr std::string_view oznaka = "oznaka"; // designation (text)
    static constexpr std::string_view ngu = "ngu";       // limiting speed with oil [o/min]
    static constexpr std::string_view ngm = "ngm";       // limiting speed with grease [o/min]
    static constexpr std::string_view CB2 = "CB2";       // stiffness of two, three, four bearings [N/um]
    static constexpr std::string_view CB3 = "CB3";
    static constexpr std::string_view CB4 = "CB4";
    static constexpr std::array fields{d, De, B, d1, d2, De1, De2, oznaka, ngu, ngm, CB2, CB3, CB4};
    static constexpr std::array texts{oznaka};
    // Axial dynamic and static load rating of one bearing [N]; a catalogue
    // without them serves every step, the bearings' life and static safety
    // are then not checked.
    static constexpr std::string_view Ca = "Ca";
    static constexpr std::string_view C0a = "C0a";
    static constexpr std::array optionalFields{Ca, C0a};
};

// One table as the checks, the export and the import see it: every field
// that the program reads, those of them that hold text (the others hold
// numbers), and the numbers it reads where a catalogue has them.
struct TableSpec {
    std::string_view name;
    std::span<const std::string_view> fields;
    std::span<const std::string_view> texts;
    std::span<const std::string_view> optional;

    bool isText(std::string_view field) const;
    // The spelling of a field the program reads, required or optional; empty for any other.
    std::string_view known(std::string_view field) const;
};

template <typename Table> constexpr TableSpec specOf() {
    if constexpr (requires { Table::optionalFields; })
        return {Table::name, Table::fields, Table::texts, Table::optionalFields};
    else
        return {Table::name, Table::fields, Table::texts, {}};
}

// The five tables, in the order in which the tool lists and exports them.
inline constexpr std::array<TableSpec, 5> all{specOf<tiposlon>(), specOf<vretena>(), specOf<navrtke>(),
                                              specOf<krajv>(), specOf<nippon>()};

// Table and field names are compared without regard to letter case (ASCII).
bool sameName(std::string_view a, std::string_view b);

// The table of that name, or nullptr.
const TableSpec* findSpec(std::string_view tableName);

} // namespace korvalis::tables

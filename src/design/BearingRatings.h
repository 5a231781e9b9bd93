// The load ratings of the support bearings' package, and what the duty
// cycle asks of them.
//
// The package of 60° angular-contact thrust bearings at the fixed support
// carries the axial load of each direction on some of its bearings only:
//   two bearings (back to back)        1 each way
//   three (a pair in tandem + one)     2 in the loaded direction
//   four (two pairs in tandem)         2 each way
// k bearings in tandem rate together as (bearing makers' catalogues of
// thrust bearings for screw supports, rating of bearing sets):
//   Ca,set  = k^0.7 · Ca      axial dynamic rating [N]
//   C0a,set = k · C0a         axial static rating [N]
// with Ca, C0a the ratings of one bearing (NIPPON Ca, C0a). Then
//   L10h = (Ca,set / (fw · 10 · Qm))³ · 10⁶ / (60 · nm)   nominal life [h]
//   fs,l = C0a,set / Fmax                                static safety
// with the duty cycle's mean equivalent load Qm [daN] and mean speed nm
// [o/min] at the screw's own lead, as the screw's life takes them, fw the
// operating-conditions factor, and Fmax [N] the largest axial load.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvalis {

// Exponent of the number of bearings in the dynamic rating of a set.
inline constexpr double kPackageRatingExponent = 0.7;

// The package keyword of the bearing step, the bearings in the package and
// how many of them carry the axial load in one direction.
struct PackageLoadSharing {
    std::string_view keyword; // brojLezaja
    int inPackage;
    int carrying;
};

inline constexpr std::array<PackageLoadSharing, 3> kPackageLoadSharing{{
    {"dva", 2, 1},
    {"tri", 3, 2},
    {"cetiri", 4, 2},
}};

// k for the package keyword; any other keyword counts as four bearings, as
// the package stiffness then does (CB4).
int loadCarryingBearings(std::string_view brojLezaja);

// The ratings of one bearing and of the k bearings that carry the load.
struct PackageRatings {
    int k = 0;
    std::optional<double> Ca, C0a;       // one bearing [N]; none: not in the catalogue
    std::optional<double> CaSet, C0aSet; // the k bearings together [N]
};

PackageRatings packageRatings(std::string_view brojLezaja, std::optional<double> Ca,
                              std::optional<double> C0a);

// L10h [h] of the set: Ca,set [N], fw, Qm [daN], nm [o/min].
double bearingLife(double CaSet, double fw, double Qm, double nm);

// fs,l = C0a,set / Fmax, both in N.
double bearingStaticSafety(double C0aSet, double Fmax);

} // namespace korvalis

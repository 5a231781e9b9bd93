// Ratings of the bearing package, its life and its static safety.
#include "design/BearingRatings.h"

#include "design/Constants.h"

#include <cmath>

namespace korvalis {

// Turns the package keyword into k, the bearings carrying one direction's axial load, scales one
// bearing's ratings into set ratings, and gives the set's life and static safety from them. An
// unknown keyword takes the last table entry, four bearings.
int loadCarryingBearings(std::string_view brojLezaja) {
    for (const PackageLoadSharing& p : kPackageLoadSharing)
        if (p.keyword == brojLezaja) return p.carrying;
    return kPackageLoadSharing.back().carrying;
}

PackageRatings packageRatings(std::string_view brojLezaja, std::optional<double> Ca,
                              std::optional<double> C0a) {
    PackageRatings p;
    p.k = loadCarryingBearings(brojLezaja);
    p.Ca = Ca;
    p.C0a = C0a;
    // For example, k = 2 and Ca = 10000 N: 2^0.7 ≈ 1.624, so CaSet ≈ 16245 N.
    if (Ca) p.CaSet = std::pow(p.k, kPackageRatingExponent) * *Ca;
    if (C0a) p.C0aSet = p.k * *C0a;
    return p;
}

double bearingLife(double CaSet, double fw, double Qm, double nm) {
    return std::pow(CaSet / (fw * kNewtonsPerDecanewton * Qm), 3) * kRevolutionsPerLifeUnit /
           (kMinutesPerHour * nm);
}

double bearingStaticSafety(double C0aSet, double Fmax) {
    return C0aSet / Fmax;
}

} // namespace korvalis

// The lead accuracy classes' table.
#include "accuracy/LeadAccuracy.h"

#include <algorithm>
#include <cmath>

namespace korvalis {
namespace {

// ep / vup [µm] of the positioning classes by useful travel, DIN 69051-3 /
// ISO 3408-3 as the screw makers' catalogues print it; NAN: no vup printed.
struct TravelRow {
    double upTo; // lu up to this [mm], above the row before
    double ep1, vup1, ep3, vup3, ep5, vup5;
};

constexpr std::array<TravelRow, 14> kLeadAccuracyTable = {{
    {315, 6, 6, 12, 12, 23, 23},
    {400, 7, 6, 13, 12, 25, 25},
    {500, 8, 7, 15, 13, 27, 26},
    {630, 9, 7, 16, 14, 32, 29},
    {800, 10, 8, 18, 16, 36, 31},
    {1000, 11, 9, 21, 17, 40, 34},
    {1250, 13, 10, 24, 19, 47, 39},
    {1600, 15, 11, 29, 22, 55, 44},
    {2000, 18, 13, 35, 25, 65, 51},
    {2500, 22, 15, 41, 29, 78, 59},
    {3150, 26, 17, 50, 34, 96, 69},
    {4000, 32, 21, 62, 41, 115, 82},
    {5000, 39, NAN, 76, 49, 140, 99},
    {6300, 48, NAN, 92, NAN, 170, 119},
}};

// Per class: v300p and v2πp [µm]; NAN: not printed.
struct ClassFigures {
    int accuracyClass;
    double v300p, v2pip;
};

constexpr std::array<ClassFigures, 6> kClassFigures = {{
    {1, 6, 4},
    {3, 12, 6},
    {5, 23, 8},
    {7, 52, 10},
    {9, 130, 10},
    {10, 210, NAN},
}};

std::optional<double> printed(double value) {
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

} // namespace

bool isAccuracyClass(int accuracyClass) {
    return std::find(kAccuracyClasses.begin(), kAccuracyClasses.end(), accuracyClass) !=
           kAccuracyClasses.end();
}

std::optional<LeadAccuracy> leadAccuracy(int accuracyClass, double lu) {
    const auto figures = std::find_if(kClassFigures.begin(), kClassFigures.end(), [&](const ClassFigures& f) {
        return f.accuracyClass == accuracyClass;
    });
    if (figures == kClassFigures.end() || !(lu > 0)) return std::nullopt;
    LeadAccuracy out;
    out.v300p = figures->v300p;
    out.v2pip = printed(figures->v2pip);
    out.positioning = accuracyClass <= 5;
    if (!out.positioning) {
        out.ep = lu / kTravelOfV300 * out.v300p;
        return out;
    }
    const auto row = std::find_if(kLeadAccuracyTable.begin(), kLeadAccuracyTable.end(),
                                  [&](const TravelRow& r) { return lu <= r.upTo; });
    if (row == kLeadAccuracyTable.end()) return std::nullopt;
    out.rowUpTo = row->upTo;
    switch (accuracyClass) {
    case 1:
        out.ep = row->ep1, out.vup = printed(row->vup1);
        break;
    case 3:
        out.ep = row->ep3, out.vup = printed(row->vup3);
        break;
    default:
        out.ep = row->ep5, out.vup = printed(row->vup5);
        break;
    }
    return out;
}

} // namespace korvalis

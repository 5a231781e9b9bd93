// Buckling, critical speed, static rating and yield limit of a ball screw.
#include "design/ScrewCriteria.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "design/Constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvalis {
namespace {

using Result = Outcome<MountingResult>;

constexpr const char* kNoMountingType = "U katalogu nema podataka za izabrani tip uležištenja vretena. "
                                        "Izabrati Tip uležištenja zavojnog vretena !";
constexpr const char* kZeroCoefficient = "Koeficijent izabranog tipa uležištenja u katalogu jednak je nuli. "
                                         "Izabrati drugi Tip uležištenja zavojnog vretena !";

} // namespace

// Returns the row's lambdaf and lambdan with a default (Done) outcome; either refusal returns zero
// coefficients, so callers must test outcome.reason before using the numbers, as sizeNewScrew
// does.
MountingCoefficients readMountingCoefficients(const CatalogueLocation& catalogue, std::string_view code,
                                              std::string_view decimalSeparator) {
    using T = tables::tiposlon;
    auto tiposlon = openCatalogueTable(catalogue, T::name, decimalSeparator);
    // findText leaves the cursor on the matching row, which the two readNumber calls below then
    // read; a missing code refuses before anything is read.
    if (!tiposlon.findText(T::oslonci, code))
        return {Result::refused(MountingResult::NoMountingType, kNoMountingType)};
    MountingCoefficients m;
    m.lambdaf = tiposlon.readNumber(T::lambdaf);
    m.lambdan = tiposlon.readNumber(T::lambdan);
    // Both coefficients divide later (lambdaf in permissibleAxialForce and under the buckling
    // root, lambdan² in criticalSpeedRootDiameter), so a zero in either one refuses the whole
    // mounting type.
    if (m.lambdaf == 0 || m.lambdan == 0)
        return {Result::refused(MountingResult::ZeroCoefficient, kZeroCoefficient)};
    return m;
}

// Evaluated as written: Lf squared, times Qmax, over lambdaf, to the power
// 0.25, times the factor (0.1306 at S = 3).
double bucklingRootArgument(double Lf, double Qmax, double lambdaf) {
    return std::pow(Lf, 2) * Qmax / lambdaf;
}

// pow with kFourthRoot gives the fourth root: at S = 6 the factor is 0.1306 · 2^(1/4) ≈ 0.1553, so
// doubling the safety factor widens the least diameter by about 19 %.
double bucklingFactor(double S) {
    return kBucklingFactor * std::pow(S / kSafetyOfBucklingFactor, kFourthRoot);
}

// Example: Lf 1000, Qmax 500, lambdaf 1, S 3 gives (5·10⁸)^(1/4) ≈ 149.5, times 0.1306 ≈ 19.5 mm.
double bucklingRootDiameter(double Lf, double Qmax, double lambdaf, double S) {
    return std::pow(bucklingRootArgument(Lf, Qmax, lambdaf), kFourthRoot) * bucklingFactor(S);
}

// Inverse of bucklingRootDiameter: raising dj over the factor to 1/kFourthRoot is the fourth
// power, so djminF fed back in returns Qmax again.
double permissibleAxialForce(double dj, double Lf, double lambdaf, double S) {
    return std::pow(dj / bucklingFactor(S), 1 / kFourthRoot) * lambdaf / std::pow(Lf, 2);
}

double eulerBucklingForce(double dj, double Lf, double lambdaf) {
    constexpr double pi = std::numbers::pi;
    const double I = pi * std::pow(dj, 4) / kCircleInertiaDivisor;
    return lambdaf * pi * pi * kModulusOfElasticity * I / std::pow(Lf, 2);
}

// Starts from Qmax, so regimes left at their zero default never raise the result; Qmax 500 with a
// largest Qj of 800 gives 8000 N.
double maximumAxialLoad(double Qmax, const Regimes& regimes) {
    double largest = Qmax;
    for (const Regime& g : regimes)
        largest = std::max(largest, g.Q);
    return kNewtonsPerDecanewton * largest;
}

double permissibleShaftLoad(double dj) {
    return kPermissibleShaftStressArea * std::pow(dj, 2);
}

double staticSafety(double C0a, double Fmax) {
    return C0a / Fmax;
}

// fw is compared exactly with kFwWithImpacts, so only the value set by the impact item gives the
// stricter guide; the other two items fall to the lower one.
double staticSafetyGuide(double fw) {
    return fw == kFwWithImpacts ? kStaticSafetyWithImpact : kStaticSafetyWithoutImpact;
}

// The non-finite and non-positive tests come first, so a NaN or zero limit fails the check instead
// of passing by a comparison that cannot hold.
bool keepsAtLeast(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && limit > 0 &&
           value >= limit * (1 - kLimitRoundingMargin);
}

bool keepsAtMost(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && limit > 0 &&
           value <= limit * (1 + kLimitRoundingMargin);
}

std::optional<double> nutStaticRating(CatalogueTable& navrtke, double d0, double hzv) {
    using N = tables::navrtke;
    // The column is checked before the search, so a table without C0a yields none rather than a
    // read error; an empty cell comes back as none from readOptionalNumber.
    if (!navrtke.column(N::C0a) || !navrtke.findD0Hzv(d0, hzv)) return std::nullopt;
    return navrtke.readOptionalNumber(N::C0a);
}

namespace {

// A positive number in the column of the nut (d0, hzv), none otherwise.
std::optional<double> nutFigure(CatalogueTable& navrtke, double d0, double hzv, std::string_view column) {
    try {
        // NaN or a zero or negative cell fails value > 0 below and ends as none, like a missing
        // nut.
        if (!navrtke.column(column) || !navrtke.findD0Hzv(d0, hzv)) return std::nullopt;
        const double value = navrtke.readNumber(column);
        if (value > 0) return value;
    } catch (const CatalogueError&) {
        // an empty cell or no number: the figure is not in the catalogue
    }
    return std::nullopt;
}

} // namespace

std::optional<double> nutSpeedDiameterLimit(CatalogueTable& navrtke, double d0, double hzv) {
    return nutFigure(navrtke, d0, hzv, tables::navrtke::DNmax);
}

std::optional<double> nutLength(CatalogueTable& navrtke, double d0, double hzv) {
    return nutFigure(navrtke, d0, hzv, tables::navrtke::L);
}

// Inverse of criticalSpeedRootDiameter: Ln 1000, lambdan 2 and dj 97.5 give 97.5 · 4 / (1 · 0.195)
// = 2000 o/min.
double permissibleScrewSpeed(double dj, double Ln, double lambdan) {
    return dj * std::pow(lambdan, 2) / (std::pow(Ln / kMillimetresPerMetre, 2) * kCriticalSpeedFactor);
}

// Evaluated as written: Ln in metres squared, times (n · 0.195), over lambdan squared.
double criticalSpeedRootDiameter(double Ln, double n, double lambdan) {
    // Example: Ln 1000 mm is 1 m, n 2000 and lambdan 2 give 1 · 390 / 4 = 97.5 mm.
    return std::pow(Ln / kMillimetresPerMetre, 2) * (n * kCriticalSpeedFactor) / std::pow(lambdan, 2);
}

} // namespace korvalis

// Buckling and critical speed of a ball screw.
#include "design/ScrewCriteria.h"

#include "catalogue/CatalogueTable.h"
#include "design/Constants.h"
#include "catalogue/CatalogueNames.h"

#include <cmath>

namespace korvalis {
namespace {

using Result = Outcome<MountingResult>;

constexpr const char* kNoMountingType =
    "U katalogu nema podataka za izabrani tip uležištenja vretena. "
    "Izabrati Tip uležištenja zavojnog vretena !";
constexpr const char* kZeroCoefficient =
    "Koeficijent izabranog tipa uležištenja u katalogu jednak je nuli. "
    "Izabrati drugi Tip uležištenja zavojnog vretena !";

} // namespace

MountingCoefficients readMountingCoefficients(const CatalogueLocation& catalogue, std::string_view code) {
    using T = tables::tiposlon;
    auto tiposlon = openCatalogueTable(catalogue, T::name);
    if (!tiposlon.findText(T::oslonci, code))
        return {Result::refused(MountingResult::NoMountingType, kNoMountingType)};
    MountingCoefficients m;
    m.lambdaf = tiposlon.readNumber(T::lambdaf);
    m.lambdan = tiposlon.readNumber(T::lambdan);
    if (m.lambdaf == 0 || m.lambdan == 0)
        return {Result::refused(MountingResult::ZeroCoefficient, kZeroCoefficient)};
    return m;
}

// Evaluated as written: Lf squared, times Qmax, over lambdaf, to the power
// 0.25, times 0.1306.
double bucklingRootArgument(double Lf, double Qmax, double lambdaf) { return std::pow(Lf, 2) * Qmax / lambdaf; }

double bucklingRootDiameter(double Lf, double Qmax, double lambdaf) {
    return std::pow(bucklingRootArgument(Lf, Qmax, lambdaf), kFourthRoot) * kBucklingFactor;
}

double screwSpeed(double Vs, double hzv) { return Vs / hzv; }

double permissibleAxialForce(double dj, double Lf, double lambdaf) {
    return std::pow(dj / kBucklingFactor, 1 / kFourthRoot) * lambdaf / std::pow(Lf, 2);
}

double permissibleScrewSpeed(double dj, double Ln, double lambdan) {
    return dj * std::pow(lambdan, 2) / (std::pow(Ln / kMillimetresPerMetre, 2) * kCriticalSpeedFactor);
}

// Evaluated as written: Ln in metres squared, times (n · 0.195), over lambdan squared.
double criticalSpeedRootDiameter(double Ln, double n, double lambdan) {
    return std::pow(Ln / kMillimetresPerMetre, 2) * (n * kCriticalSpeedFactor) / std::pow(lambdan, 2);
}

} // namespace korvalis

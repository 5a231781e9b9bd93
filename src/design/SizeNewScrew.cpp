// First choice of the screw: the smallest catalogue screw that withstands
// buckling, replaced by a larger one only when the critical speed needs it.
#include "design/SizeNewScrew.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "design/Constants.h"
#include "design/ScrewCriteria.h"
#include "design/ScrewRow.h"

#include <cmath>

namespace korvalis {
namespace {

using Result = Outcome<SizingResult>;

constexpr const char* kSafetyFactorBelowOne =
    "Željeni stepen sigurnosti manji je od 1: dozvoljena sila izvijanja bila bi veća od teorijske "
    "Ojlerove sile. Uneti stepen sigurnosti od 1 naviše (preporuka 2 - 3) !";
constexpr const char* kNegativeRootArgument =
    "Proračun na izvijanje nije moguć: veličina pod korenom je negativna. "
    "Uneti pozitivnu maksimalnu aksijalnu silu Qmax !";
constexpr const char* kNoScrewForBuckling =
    "U katalogu nema vretena dovoljno velikog za zadatu silu i dužinu izvijanja. "
    "Smanjiti silu ili dužinu Lf.";
constexpr const char* kZeroLead =
    "Korak vretena izabranog na izvijanje u katalogu jednak je nuli. Proveriti katalog vretena !";
constexpr const char* kNoScrewForCriticalSpeed =
    "U katalogu nema vretena dovoljno velikog za zadatu brzinu brzog hoda i rastojanje oslonaca. "
    "Smanjiti brzinu Vs(bh) ili rastojanje Ln.";
constexpr const char* kNotFinite = "Proračun vretena nije dao konačan rezultat. Proveriti unete podatke !";

} // namespace

SizingOutcome sizeNewScrew(DesignRecord& record, const CatalogueLocation& catalogue,
                           std::string_view decimalSeparator) {
    const double S = record.stepenSig;
    // The negated test also refuses a NaN safety factor; below 1 the permissible force would
    // exceed the Euler force.
    if (!(S >= kLeastSafetyFactor))
        return Result::refused(SizingResult::SafetyFactorBelowOne, kSafetyFactorBelowOne,
                               InputEntry::SafetyFactor);
    // Every CatalogueError from opening or reading a table lands in the catch at the end, and all
    // record writes come after the last catalogue read, so such a failure leaves the record
    // unchanged.
    try {
        // Support coefficients of the mounting type.
        const MountingCoefficients mounting =
            readMountingCoefficients(catalogue, record.tipOslonca, decimalSeparator);
        // Both mounting refusals are reported against the mounting drop-down, since the code read
        // from the catalogue came from it.
        if (mounting.outcome.reason == MountingResult::NoMountingType)
            return Result::refused(SizingResult::NoMountingType, mounting.outcome.message,
                                   InputEntry::MountingType);
        if (mounting.outcome.reason == MountingResult::ZeroCoefficient)
            return Result::refused(SizingResult::ZeroCoefficient, mounting.outcome.message,
                                   InputEntry::MountingType);

        // Least root diameter against buckling.
        if (bucklingRootArgument(record.Lf, record.Qmax, mounting.lambdaf) < 0)
            return Result::refused(SizingResult::NegativeRootArgument, kNegativeRootArgument,
                                   InputEntry::AxialForce);
        // Example: Lf 1000, Qmax 500, lambdaf 1, S 3 give djminF ≈ 19.5 mm; the root-argument test
        // above keeps pow from receiving a negative base.
        const double djminF = bucklingRootDiameter(record.Lf, record.Qmax, mounting.lambdaf, S);
        if (!std::isfinite(djminF)) return Result::refused(SizingResult::NotFinite, kNotFinite);

        // The buckling screw.
        auto vretena = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
        // findAtLeast takes the first catalogue row whose dj reaches djminF, so the catalogue's
        // row order decides which screw is smallest.
        if (!vretena.findAtLeast(tables::vretena::dj, djminF))
            return Result::refused(SizingResult::NoScrewForBuckling, kNoScrewForBuckling);
        // Copied out by value, so the cursor of the second search further down cannot change the
        // buckling screw.
        const ScrewRow bucklingScrew = ScrewRow::read(vretena);
        const double djF = bucklingScrew.dj;

        // Rapid-traverse speed of the screw, from the buckling screw's lead only.
        if (bucklingScrew.hzv == 0) return Result::refused(SizingResult::ZeroLead, kZeroLead);
        // Example: Vsbh 10000 mm/min with a lead of 10 mm gives nbh = 1000 o/min.
        const double nbh = screwSpeed(record.Vsbh, bucklingScrew.hzv);

        // Least root diameter against the critical speed.
        const double djminN = criticalSpeedRootDiameter(record.Ln, nbh, mounting.lambdan);
        // nbh is tested as well because an infinite Vsbh would pass through the division
        // unchecked.
        if (!std::isfinite(nbh) || !std::isfinite(djminN))
            return Result::refused(SizingResult::NotFinite, kNotFinite);

        // A fresh table starts the critical-speed search from the catalogue's beginning,
        // independently of where the first cursor stopped.
        auto vretenaAgain = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
        if (!vretenaAgain.findAtLeast(tables::vretena::dj, djminN))
            return Result::refused(SizingResult::NoScrewForCriticalSpeed, kNoScrewForCriticalSpeed);
        // Only dj is read at first; the whole row is read below only when this screw is chosen.
        const double djN = vretenaAgain.readNumber(tables::vretena::dj);

        // The critical-speed screw replaces the buckling screw only when strictly larger.
        const bool criticalSpeedGoverns = djN > djF;
        // On equal dj the buckling screw is kept, together with its lead.
        const ScrewRow chosen = criticalSpeedGoverns ? ScrewRow::read(vretenaAgain) : bucklingScrew;

        record.djF = djF;
        record.djN = djN;
        // '1' records that buckling chose the screw, '2' that the critical speed did.
        record.kriterijum.assign(1, criticalSpeedGoverns ? '2' : '1');
        record.nbh = nbh;
        chosen.copyInto(record);
        SizingOutcome done;
        // The trace holds the coefficients, both least diameters, both candidate screws and the
        // governing criterion, listed in the order of the steps above.
        done.trace = {mounting.lambdaf,
                      mounting.lambdan,
                      S,
                      djminF,
                      bucklingScrew,
                      nbh,
                      djminN,
                      djN,
                      criticalSpeedGoverns,
                      chosen};
        return done;
    } catch (const CatalogueError& e) {
        // Catalogue faults become CatalogueFault with the reader's message, and no entry is named
        // because the fault lies in the catalogue rather than in an input.
        return Result::refused(SizingResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

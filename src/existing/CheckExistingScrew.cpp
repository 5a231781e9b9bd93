// Stiffness of nut and shaft of a screw named by its nominal diameter and lead.
#include "existing/CheckExistingScrew.h"

#include "catalogue/CatalogueTable.h"
#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/ModulusOfElasticity.h"
#include "design/ScrewRow.h"

#include <cmath>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<ExistingScrewResult>;

constexpr const char* kNoAxialFixing =
    "Nije izabran broj aksijalno fiksnih ležajeva. Izabrati Broj aksijalno fiksnih ležajeva !";
constexpr const char* kNegativeForce =
    "Maksimalna aksijalna sila ne sme biti negativna. Ponoviti upis !";
constexpr const char* kNotFinite =
    "Proračun krutosti vretena nije dao konačan rezultat. Proveriti unete podatke !";

std::string notInCatalogueMessage(double d0, double hzv, const std::string& separator) {
    return "U katalogu nema vretena nazivnog prečnika d0 = " + formatNumber(d0, separator) +
           " mm i koraka hzv = " + formatNumber(hzv, separator) + " mm. Ponoviti upis !";
}

} // namespace

Result checkExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue) {
    if (record.kFiks == 0) return Result::refused(ExistingScrewResult::NoAxialFixing, kNoAxialFixing);
    if (record.Qmax < 0) return Result::refused(ExistingScrewResult::NegativeForce, kNegativeForce);

    try {
        auto vretena = openCatalogueTable(catalogue, tables::vretena::name);
        if (!vretena.findD0Hzv(record.d0, record.hzv))
            return Result::refused(ExistingScrewResult::NotInCatalogue,
                                   notInCatalogueMessage(record.d0, record.hzv, catalogue.decimalSeparator));
        const ScrewRow screw = ScrewRow::read(vretena);

        // Nut stiffness, force in N.
        const double Rnt = 2 * std::pow(std::pow(screw.ki * screw.i, 2) * (record.Qmax * 10), 1.0 / 3.0);
        const double Rn = 0.6 * Rnt;

        // Shaft stiffness: the cross-section of the mean of nominal and root diameter.
        const double A = std::pow(screw.d0 + screw.dj, 2) * (3.14 / 4) / 4;
        const double Rs = ((record.kFiks * A) * kModulusOfElasticity) / (1e3 * record.Ln);
        if (!std::isfinite(Rnt) || !std::isfinite(Rn) || !std::isfinite(Rs))
            return Result::refused(ExistingScrewResult::NotFinite, kNotFinite);

        screw.copyInto(record);
        record.Rnt = Rnt;
        record.Rn = Rn;
        record.Rs = Rs;
        return Result::success();
    } catch (const CatalogueError& e) {
        return Result::refused(ExistingScrewResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

// Stiffness of nut and shaft of a screw named by its nominal diameter and lead.
#include "existing/CheckExistingScrew.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"
#include "design/InputRules.h"
#include "design/ScrewRow.h"
#include "design/ScrewStiffness.h"

#include <cmath>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<ExistingScrewResult>;

// Each refusal pairs one of these messages with the input entry the user should correct.
constexpr const char* kNoAxialFixing =
    "Nije izabran broj aksijalno fiksnih ležajeva. Izabrati Broj aksijalno fiksnih ležajeva !";
constexpr const char* kNegativeForce = "Maksimalna aksijalna sila ne sme biti negativna. Ponoviti upis !";
constexpr const char* kNotFinite =
    "Proračun krutosti vretena nije dao konačan rezultat. Proveriti unete podatke !";

std::string notInCatalogueMessage(double d0, double hzv, std::string_view separator) {
    return "U katalogu nema vretena nazivnog prečnika d0 = " + formatNumber(d0, separator) +
           " mm i koraka hzv = " + formatNumber(hzv, separator) + " mm. Ponoviti upis !";
}

} // namespace

ExistingScrewOutcome checkExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue,
                                        std::string_view decimalSeparator) {
    // The order of the checks decides which refusal is reported when several apply. All of them
    // return before the record is touched.
    if (!axialFixingChosen(record))
        return Result::refused(ExistingScrewResult::NoAxialFixing, kNoAxialFixing, InputEntry::AxialFixing);
    // Qmax = 0 passes; only a negative force is refused.
    if (record.Qmax < 0)
        return Result::refused(ExistingScrewResult::NegativeForce, kNegativeForce, InputEntry::AxialForce);

    // The try block covers opening, lookup and row reading, so a CatalogueError from any of them
    // becomes CatalogueFault with the reader's own message.
    try {
        auto vretena = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
        // The row is read from the table only after this lookup has found the pair (d0, hzv).
        if (!vretena.findD0Hzv(record.d0, record.hzv))
            return Result::refused(ExistingScrewResult::NotInCatalogue,
                                   notInCatalogueMessage(record.d0, record.hzv, decimalSeparator),
                                   InputEntry::NominalDiameter);
        // The row is used twice: its values are written into the record, and the row itself goes
        // into the trace.
        const ScrewRow screw = ScrewRow::read(vretena);

        const ScrewStiffness k =
            screwStiffness(screw, record.Qmax, record.kFiks, record.Ln, StiffnessOrder::ExistingScrew);
        // The finiteness check comes before any write, so a stiffness that cannot be computed (for
        // example when Ln is 0) leaves the record exactly as it was.
        if (!std::isfinite(k.Rnt) || !std::isfinite(k.Rn) || !std::isfinite(k.Rs))
            return Result::refused(ExistingScrewResult::NotFinite, kNotFinite);

        // The catalogue values are written first, then the three stiffnesses. The shaft area A
        // stays only in the trace.
        screw.copyInto(record);
        record.Rnt = k.Rnt;
        record.Rn = k.Rn;
        record.Rs = k.Rs;
        ExistingScrewOutcome done;
        // The trace carries the row and every stiffness value so that a report can show how they
        // were obtained.
        done.trace = {screw, k};
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(ExistingScrewResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

// Support bearing from NIPPON and the series stiffness of shaft, nut and
// bearing package, cut down to two decimals.
#include "design/SelectSupportBearing.h"

#include "design/Constants.h"
#include "design/InputRules.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"

#include <cmath>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<BearingResult>;

constexpr const char* kNoLubrication = "Nije izabran način podmazivanja ležaja. Izabrati ga sa liste !";
constexpr const char* kNoPackage = "Nije izabran broj ležaja u paketu. Izabrati ga sa liste !";
constexpr const char* kNotFinite =
    "Proračun krutosti sistema nije dao konačan rezultat. Proveriti unete podatke !";

// The seat diameter is printed with the user's decimal separator so that it reads like the entries
// on the screens.
std::string noBearingMessage(double d, const std::string& separator) {
    return "U katalogu nema ležaja čiji provrt dostiže prečnik vretena na mestu ležaja d = " +
           formatNumber(d, separator) + " mm. Proveriti katalog ležajeva !";
}

std::string notPositiveMessage(double Rs, double Rn, double Rl, const std::string& separator) {
    return "Krutost zavojnog vretena, navrtke ili paketa ležajeva nije veća od nule (Rs = " +
           formatNumber(Rs, separator) + ", Rn = " + formatNumber(Rn, separator) +
           ", Rl = " + formatNumber(Rl, separator) +
           " N/micro m). Izabrati Broj aksijalno fiksnih ležajeva i ponoviti proračun.";
}

} // namespace

BearingOutcome selectSupportBearing(DesignRecord& record, std::string_view lubrication,
                                    std::string_view package, const CatalogueLocation& catalogue,
                                    const std::string& decimalSeparator) {
    // Keywords: the drop-downs are read afresh in every calculation. A text
    // that is no item (empty or typed over) is refused; an earlier design's
    // keyword is never reused, since the results would show the text as typed
    // while the calculation took the earlier choice.
    std::string podmazivanje;
    // Exact matches only; any other text leaves the keyword empty, and the keyword, not the
    // drop-down text, is what findSupportBearing and the record use.
    if (lubrication == kLubrications[0])
        podmazivanje = "ulje";
    else if (lubrication == kLubrications[1])
        podmazivanje = "mast";

    std::string brojLezaja;
    if (package == kBearingPackages[0])
        brojLezaja = "dva";
    else if (package == kBearingPackages[1])
        brojLezaja = "tri";
    else if (package == kBearingPackages[2])
        brojLezaja = "cetiri";

    // Lubrication is tested before the package, so when both drop-downs are unset the refusal
    // names the lubrication.
    if (podmazivanje.empty())
        return Result::refused(BearingResult::NoLubrication, kNoLubrication, InputEntry::Lubrication);
    if (brojLezaja.empty())
        return Result::refused(BearingResult::NoPackage, kNoPackage, InputEntry::BearingPackage);

    try {
        auto nippon = openCatalogueTable(catalogue, tables::nippon::name, decimalSeparator);
        // Uses the screw's d, Rs and Rn already in the record, so the screw and its stiffness must
        // be written before this step runs.
        const SupportBearingOutcome found = findSupportBearing(nippon, record.d, podmazivanje, brojLezaja,
                                                               record.Rs, record.Rn, decimalSeparator);
        // Returning here, before the assignments below, is what keeps a refusal from writing
        // anything to the record.
        if (!found.done()) return Result::refused(found.reason, found.message);

        record.podmazivanje = podmazivanje;
        record.brojLezaja = brojLezaja;
        const SupportBearing& bearing = found.trace;
        // Overwrites record.d with the bearing's bore, so after this step record.d holds the bore
        // rather than the screw's seat it was searched with.
        bearing.copyInto(record);
        BearingOutcome done;
        done.trace = bearing.trace;
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(BearingResult::CatalogueFault, e.what());
    }
}

SupportBearingOutcome findSupportBearing(CatalogueTable& nippon, double seat, std::string_view podmazivanje,
                                         std::string_view brojLezaja, double Rs, double Rn,
                                         const std::string& decimalSeparator) {
    try {
        using N = tables::nippon;
        // findAtLeast leaves the cursor on the found row, which every read below relies on.
        if (!nippon.findAtLeast(N::d, seat))
            return Result::refused(BearingResult::NoBearing, noBearingMessage(seat, decimalSeparator));
        SupportBearing b;
        b.d = nippon.readNumber(N::d);
        b.De = nippon.readNumber(N::De);
        b.B = nippon.readNumber(N::B);
        b.d1 = nippon.readNumber(N::d1);
        b.d2 = nippon.readNumber(N::d2);
        b.De1 = nippon.readNumber(N::De1);
        b.De2 = nippon.readNumber(N::De2);
        b.oznaka = nippon.readText(N::oznaka);
        // Any podmazivanje other than "ulje" selects ngm, and any brojLezaja other than "dva" or
        // "tri" selects CB4, so callers must pass only the validated keywords.
        b.trace.speedColumn = podmazivanje == "ulje" ? N::ngu : N::ngm;
        b.trace.stiffnessColumn = brojLezaja == "dva" ? N::CB2 : brojLezaja == "tri" ? N::CB3 : N::CB4;
        // A missing or non-numeric cell throws CatalogueError here and becomes CatalogueFault in
        // the catch below.
        b.ngr = nippon.readNumber(b.trace.speedColumn);
        b.Rl = nippon.readNumber(b.trace.stiffnessColumn);
        b.trace.ratings =
            packageRatings(brojLezaja, nippon.readOptionalNumber(N::Ca), nippon.readOptionalNumber(N::C0a));
        const double Rl = b.Rl;
        // The negated comparisons also catch NaN, which would pass a plain <= 0 test.
        if (!(Rs > 0) || !(Rn > 0) || !(Rl > 0))
            return Result::refused(BearingResult::StiffnessNotPositive,
                                   notPositiveMessage(Rs, Rn, Rl, decimalSeparator));

        // Compliance of the three in series, then the stiffness cut (never rounded) to 0.01.
        const double c = (Rs * Rn + Rl * Rn + Rl * Rs) / (Rl * Rs * Rn);
        // Example: Rs 100, Rn 50, Rl 200 give c = 35000 / 10⁶ = 0.035 µm/N; 100 / c = 2857.14 is
        // cut to 2857, so Rsis = 28.57 N/µm.
        b.Rsis = std::floor(kHundredths / c) / kHundredths;
        // Checked after the cut because the inputs were only tested for being above zero; an
        // infinite stiffness would still pass that test and leave Rsis infinite or NaN.
        if (!std::isfinite(b.Rsis)) return Result::refused(BearingResult::NotFinite, kNotFinite);
        b.trace.compliance = c;
        SupportBearingOutcome done;
        done.trace = std::move(b);
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(BearingResult::CatalogueFault, e.what());
    }
}

// Writes the bearing's numbers only; the keywords are stored by selectSupportBearing, and the
// trace stays in the outcome.
void SupportBearing::copyInto(DesignRecord& record) const {
    record.d = d;
    record.De = De;
    record.B = B;
    record.d1 = d1;
    record.d2 = d2;
    record.De1 = De1;
    record.De2 = De2;
    record.oznaka = oznaka;
    record.ngr = ngr;
    record.Rl = Rl;
    record.Rsis = Rsis;
}

} // namespace korvalis

// Support bearing from NIPPON and the series stiffness of shaft, nut and
// bearing package, cut down to two decimals.
#include "design/SelectSupportBearing.h"

#include "design/Constants.h"
#include "design/InputRules.h"

#include "catalogue/CatalogueTable.h"
#include "catalogue/CatalogueNames.h"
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

std::string noBearingMessage(double d, const std::string& separator) {
    return "U katalogu nema ležaja čiji provrt dostiže prečnik vretena na mestu ležaja d = " +
           formatNumber(d, separator) + " mm. Proveriti katalog ležajeva !";
}

std::string notPositiveMessage(double Rs, double Rn, double Rl, const std::string& separator) {
    return "Krutost zavojnog vretena, navrtke ili paketa ležajeva nije veća od nule (Rs = " +
           formatNumber(Rs, separator) + ", Rn = " + formatNumber(Rn, separator) + ", Rl = " +
           formatNumber(Rl, separator) +
           " N/micro m). Izabrati Broj aksijalno fiksnih ležajeva i ponoviti proračun.";
}

} // namespace

BearingOutcome selectSupportBearing(DesignRecord& record, std::string_view lubrication, std::string_view package,
                                    const CatalogueLocation& catalogue) {
    // Keywords: a text that is no item keeps the former keyword.
    std::string podmazivanje = record.podmazivanje;
    if (lubrication == kLubrications[0]) podmazivanje = "ulje";
    else if (lubrication == kLubrications[1]) podmazivanje = "mast";

    std::string brojLezaja = record.brojLezaja;
    if (package == kBearingPackages[0]) brojLezaja = "dva";
    else if (package == kBearingPackages[1]) brojLezaja = "tri";
    else if (package == kBearingPackages[2]) brojLezaja = "cetiri";

    // A choice never made would compute silently with grease and four bearings.
    if (podmazivanje.empty())
        return Result::refused(BearingResult::NoLubrication, kNoLubrication, InputEntry::Lubrication);
    if (brojLezaja.empty())
        return Result::refused(BearingResult::NoPackage, kNoPackage, InputEntry::BearingPackage);

    try {
        using N = tables::nippon;
        auto nippon = openCatalogueTable(catalogue, N::name);
        if (!nippon.findAtLeast(N::d, record.d))
            return Result::refused(BearingResult::NoBearing,
                                   noBearingMessage(record.d, catalogue.decimalSeparator));
        const double d = nippon.readNumber(N::d);
        const double De = nippon.readNumber(N::De);
        const double B = nippon.readNumber(N::B);
        const double d1 = nippon.readNumber(N::d1);
        const double d2 = nippon.readNumber(N::d2);
        const double De1 = nippon.readNumber(N::De1);
        const double De2 = nippon.readNumber(N::De2);
        const std::string oznaka = nippon.readText(N::oznaka);
        const std::string_view speedColumn = podmazivanje == "ulje" ? N::ngu : N::ngm;
        const std::string_view stiffnessColumn = brojLezaja == "dva"   ? N::CB2
                                                 : brojLezaja == "tri" ? N::CB3
                                                                       : N::CB4;
        const double ngr = nippon.readNumber(speedColumn);
        const double Rl = nippon.readNumber(stiffnessColumn);

        const double Rs = record.Rs;
        const double Rn = record.Rn;
        if (!(Rs > 0) || !(Rn > 0) || !(Rl > 0))
            return Result::refused(BearingResult::StiffnessNotPositive,
                                   notPositiveMessage(Rs, Rn, Rl, catalogue.decimalSeparator));

        // Compliance of the three in series, then the stiffness cut (never rounded) to 0.01.
        const double c = (Rs * Rn + Rl * Rn + Rl * Rs) / (Rl * Rs * Rn);
        const double Rsis = std::floor(kHundredths / c) / kHundredths;
        if (!std::isfinite(Rsis)) return Result::refused(BearingResult::NotFinite, kNotFinite);

        record.podmazivanje = podmazivanje;
        record.brojLezaja = brojLezaja;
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
        BearingOutcome done;
        done.trace = {c, speedColumn, stiffnessColumn};
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(BearingResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

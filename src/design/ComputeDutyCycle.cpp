// Duty cycle of the machine: mean speed and load, the load capacity that the
// desired life needs, the nut that carries it, and the stiffness of nut and shaft.
#include "design/ComputeDutyCycle.h"

#include "catalogue/CatalogueTable.h"
#include "common/NumberText.h"
#include "design/ModulusOfElasticity.h"
#include "design/ScrewRow.h"

#include <cmath>

namespace korvalis {
namespace {

using Result = Outcome<DutyCycleResult>;

constexpr const char* kSharesNot100 =
    "Nepravilno unet podatak o procentualnom udelu j-tog rezima. Ponoviti upis !";
constexpr const char* kNegativeInput =
    "Nepravilno unet podatak: opterećenje, brzina i procentualni udeo režima, "
    "aksijalna sila i željeni radni vek Lh ne smeju biti negativni. Ponoviti upis !";
constexpr const char* kNoMotion =
    "Nijedan režim rada nema i brzinu i procentualni udeo veće od nule. "
    "Uneti bar jedan režim sa brzinom Vsj i udelom q !";
constexpr const char* kNoNut =
    "U katalogu nema navrtke dovoljne dinamičke nosivosti za zadati režim rada. "
    "Smanjiti opterećenja ili željeni radni vek Lh.";
constexpr const char* kNoScrewForNut =
    "U katalogu nema vretena za navrtku potrebne dinamičke nosivosti. "
    "Smanjiti opterećenja ili željeni radni vek Lh.";
constexpr const char* kNotFinite =
    "Proračun režima rada nije dao konačan rezultat. Proveriti unete podatke !";

constexpr double kCubeRoot = 1.0 / 3.0;

struct Regime {
    double Q = 0;  // load [daN]
    double Vs = 0; // slide speed [mm/min]
    double q = 0;  // share [%]
};

} // namespace

Result computeDutyCycle(DesignRecord& record, const DutyCycle& rows, const CatalogueLocation& catalogue) {
    std::array<Regime, 6> r;
    for (std::size_t j = 0; j < rows.size(); ++j)
        r[j] = {parseLeadingNumber(rows[j].load), parseLeadingNumber(rows[j].speed),
                parseLeadingNumber(rows[j].share)};

    // The shares must add up to exactly 100, summed with row 2 first.
    const double shareSum = r[1].q + r[0].q + r[2].q + r[3].q + r[4].q + r[5].q;
    if (shareSum != 100) return Result::refused(DutyCycleResult::SharesNot100, kSharesNot100);

    // Every cube root below needs a non-negative argument.
    bool negative = record.Lh < 0 || record.Qmax < 0;
    for (const Regime& g : r) negative = negative || g.Q < 0 || g.Vs < 0 || g.q < 0;
    if (negative) return Result::refused(DutyCycleResult::NegativeInput, kNegativeInput);

    try {
        // Screw speeds with the lead of the screw chosen by the sizing.
        std::array<double, 6> n;
        for (std::size_t j = 0; j < r.size(); ++j) n[j] = r[j].Vs / record.hzv;

        const double nm = (n[1] * r[1].q + n[0] * r[0].q + n[2] * r[2].q + n[3] * r[3].q +
                           n[4] * r[4].q + n[5] * r[5].q) / 100;
        if (!std::isfinite(nm)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);
        if (!(nm > 0)) return Result::refused(DutyCycleResult::NoMotion, kNoMotion);

        double cubeSum = 0;
        for (std::size_t j = 0; j < r.size(); ++j)
            cubeSum += std::pow(r[j].Q, 3) * n[j] * r[j].q / (nm * 100);
        const double Qm = std::pow(cubeSum, kCubeRoot);

        // Life in millions of revolutions and the load capacity it needs [N].
        const double L = nm * 60 * record.Lh / 1e6;
        const double Cp = std::pow(L, kCubeRoot) * Qm * record.fw * 10;
        if (!std::isfinite(Cp)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);

        auto navrtke = openCatalogueTable(catalogue, "Navrtke");
        if (!navrtke.findAbove("Ca", Cp)) return Result::refused(DutyCycleResult::NoNut, kNoNut);
        const double djC = navrtke.readNumber("dj");

        // A nut for a thicker screw than the governing criterion chose moves the design.
        const double governingDj = parseLeadingNumber(record.kriterijum) == 1 ? record.djF : record.djN;
        ScrewRow screw{record.dj, record.hzv, record.i, record.C, record.ki, record.d0, record.d};
        const bool reselect = djC > governingDj;
        if (reselect) {
            auto vretena = openCatalogueTable(catalogue, "vretena");
            if (!vretena.findAtLeast("dj", djC))
                return Result::refused(DutyCycleResult::NoScrewForNut, kNoScrewForNut);
            screw = ScrewRow::read(vretena);
        }

        // Nut stiffness, force in N.
        const double Rnt = 2 * std::pow(std::pow(screw.ki * screw.i, 2) * record.Qmax * 10, kCubeRoot);
        const double Rn = 0.6 * Rnt;

        // Shaft stiffness: the cross-section of the mean of nominal and root diameter.
        const double A = (3.14 / 4) * std::pow(screw.d0 + screw.dj, 2) / 4;
        const double Rs = A * record.kFiks * kModulusOfElasticity / (1e3 * record.Ln);
        if (!std::isfinite(Rnt) || !std::isfinite(Rn) || !std::isfinite(Rs))
            return Result::refused(DutyCycleResult::NotFinite, kNotFinite);

        record.Cp = Cp;
        record.djC = djC;
        if (reselect) screw.copyInto(record);
        record.Rnt = Rnt;
        record.Rn = Rn;
        record.Rs = Rs;
        return Result::success();
    } catch (const CatalogueError& e) {
        return Result::refused(DutyCycleResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

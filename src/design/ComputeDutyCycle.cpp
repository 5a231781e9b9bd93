// Duty cycle of the machine: mean speed and load, the load capacity that the
// desired life needs, the nut that carries it, the screw that meets every
// criterion at its own lead, and the stiffness of nut and shaft.
#include "design/ComputeDutyCycle.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/EntryRanges.h"
#include "common/NumberText.h"
#include "design/Constants.h"
#include "design/ScrewCriteria.h"
#include "design/ScrewRow.h"
#include "design/ScrewStiffness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<DutyCycleResult>;

constexpr const char* kNegativeInput =
    "Nepravilno unet podatak: opterećenje, brzina i procentualni udeo režima, "
    "aksijalna sila i željeni radni vek Lh ne smeju biti negativni. Ponoviti upis !";
constexpr const char* kNoMotion = "Nijedan režim rada nema i brzinu i procentualni udeo veće od nule. "
                                  "Uneti bar jedan režim sa brzinom Vsj i udelom q !";
constexpr const char* kNoNut = "U katalogu nema navrtke dovoljne dinamičke nosivosti za zadati režim rada. "
                               "Smanjiti opterećenja ili željeni radni vek Lh.";
constexpr const char* kNoScrewForNut = "U katalogu nema vretena za navrtku potrebne dinamičke nosivosti. "
                                       "Smanjiti opterećenja ili željeni radni vek Lh.";
constexpr const char* kNotFinite =
    "Proračun režima rada nije dao konačan rezultat. Proveriti unete podatke !";

// The criteria in the order a refusal names them, and the refusal of each.
using R = DutyCycleResult;
constexpr std::array kNoScrewFor = {R::NoScrewBuckling, R::NoScrewCriticalSpeed, R::NoScrewLoadCapacity,
                                    R::NoScrewStaticRating, R::NoScrewYield};

// How many of them, in that order, the screw meets together with all before.
std::size_t metInOrder(const CriteriaAtLead& c) {
    const bool met[] = {c.buckling, c.criticalSpeed, c.loadCapacity, c.staticRating, c.yield};
    std::size_t k = 0;
    while (k < kNoScrewFor.size() && met[k])
        ++k;
    return k;
}

// Names the cell by its row and its column's heading.
std::string notANumberMessage(const DutyCell& cell) {
    return "Nepravilno unet podatak u redu " + std::to_string(cell.row + 1) + ", kolona " +
           dutyColumnName(cell.column) + ". Upisati broj ili ostaviti polje prazno !";
}

// A refusal that names the cell to correct.
DutyCycleOutcome refusedAt(DutyCycleResult reason, std::string message, const DutyCell& cell) {
    DutyCycleOutcome outcome = Result::refused(reason, std::move(message));
    outcome.cell = cell;
    return outcome;
}

// The first cell, row by row, outside its column's range.
std::optional<DutyCell> cellOutOfRange(const Regimes& regimes) {
    for (std::size_t j = 0; j < regimes.size(); ++j) {
        const double values[] = {regimes[j].Q, regimes[j].Vs, regimes[j].q};
        for (std::size_t column = 0; column < 3; ++column)
            if (!dutyColumnRange(column).holds(values[column])) return DutyCell{j, column};
    }
    return std::nullopt;
}

std::string outOfRangeMessage(const DutyCell& cell, std::string_view sep) {
    return "Nepravilno unet podatak u redu " + std::to_string(cell.row + 1) + ", kolona " +
           dutyColumnName(cell.column) + ": " + rangeText(dutyColumnRange(cell.column), sep) +
           ". Ponoviti upis !";
}

struct Found {
    ScrewRow screw;
    CriteriaAtLead criteria;
};

struct Scan {
    std::optional<Found> preferred; // the first preferred row
    std::optional<Found> sound;     // the first row that meets every criterion
    std::size_t mostMet = 0;        // the most criteria in order that a row met
};

// The first preferred and the first sound row from the cursor's on; the scan
// stops at the first preferred row. mostMet starts from the criteria of the
// screw in force, which the scan's rows include.
Scan scanForward(CatalogueTable& vretena, const ScrewCheck& check, const CriteriaAtLead& inForce) {
    Scan scan;
    scan.mostMet = metInOrder(inForce);
    for (; !vretena.atEnd(); vretena.moveNext()) {
        const ScrewRow row = ScrewRow::read(vretena);
        const CriteriaAtLead c = check.of(row);
        scan.mostMet = std::max(scan.mostMet, metInOrder(c));
        if (c.all() && !scan.sound) scan.sound = Found{row, c};
        if (c.preferred()) {
            scan.preferred = Found{row, c};
            break;
        }
    }
    return scan;
}

// Whether a row before the scan's start (dj below the sizing's) meets the
// criteria up to the one the refusal names: then "U katalogu nema" is not true.
bool metBeforeStart(CatalogueTable& vretena, const ScrewCheck& check, double startDj, std::size_t named) {
    for (vretena.moveFirst(); !vretena.atEnd(); vretena.moveNext()) {
        const ScrewRow row = ScrewRow::read(vretena);
        if (row.dj >= startDj) break;
        if (metInOrder(check.of(row)) > named) return true;
    }
    return false;
}

std::string noSoundScrewMessage(std::size_t named, bool wholeCatalogue, const ScrewRow& start, double Fmax,
                                std::string_view sep) {
    const std::string F = formatNumber(Fmax, sep);
    const std::string what[] = {
        "zadovoljava kriterijum izvijanja. Smanjiti silu Qmax ili dužinu Lf.",
        "zadovoljava kriterijum izvijanja i čiji kritični broj obrtaja pri njegovom koraku "
        "dopušta zadatu brzinu brzog hoda. Smanjiti brzinu Vs(bh) ili rastojanje oslonaca Ln.",
        "zadovoljava izvijanje i kritični broj obrtaja i čija dinamička nosivost C pri njegovom "
        "koraku dostiže nosivost potrebnu za zadati režim rada i radni vek. Smanjiti opterećenja "
        "ili željeni radni vek Lh.",
        "zadovoljava izvijanje, kritični broj obrtaja i dinamičku nosivost i čija navrtka "
        "statičkom nosivošću C0a podnosi najveće aksijalno opterećenje Fmax = " +
            F + " N. Smanjiti silu Qmax ili opterećenja režima Qj.",
        "zadovoljava izvijanje, kritični broj obrtaja, dinamičku i statičku nosivost i čije jezgro "
        "bez tečenja podnosi najveće aksijalno opterećenje Fmax = " +
            F + " N (dozvoljeno " + formatNumber(kPermissibleShaftStressArea, sep) +
            " · dj² N). Smanjiti silu Qmax ili opterećenja režima Qj.",
    };
    if (wholeCatalogue) return "U katalogu nema vretena koje " + what[named];
    return "Od vretena " + formatNumber(start.d0, sep) + "x" + formatNumber(start.hzv, sep) +
           ", izabranog po izvijanju i kritičnom broju obrtaja, naviše u katalogu nema vretena koje " +
           what[named];
}

} // namespace

ScrewCheck::ScrewCheck(const DesignRecord& record, const Regimes& regimes,
                       const MountingCoefficients& mounting, CatalogueTable& navrtke)
    : record_(record), regimes_(regimes), navrtke_(navrtke), lambdan_(mounting.lambdan),
      djminF_(bucklingRootDiameter(record.Lf, record.Qmax, mounting.lambdaf, record.stepenSig)),
      Fmax_(maximumAxialLoad(record.Qmax, regimes)) {}

CriteriaAtLead ScrewCheck::of(const ScrewRow& s) const {
    CriteriaAtLead c;
    c.djminF = djminF_;
    c.n = screwSpeed(record_.Vsbh, s.hzv);
    c.djminN = criticalSpeedRootDiameter(record_.Ln, c.n, lambdan_);
    const RequiredCapacity need = requiredCapacity(regimes_, s.hzv, record_.Lh, record_.fw);
    c.Cp = need.Cp;
    c.nm = need.nm;
    c.Qm = need.Qm;
    c.Fmax = Fmax_;
    c.C0a = nutStaticRating(navrtke_, s.d0, s.hzv);
    c.fs = c.C0a ? staticSafety(*c.C0a, Fmax_) : NAN;
    c.shaftLimit = permissibleShaftLoad(s.dj);
    c.fsGuide = staticSafetyGuide(record_.fw);
    c.dn = s.d0 * c.n;
    c.dnLimit = nutSpeedDiameterLimit(navrtke_, s.d0, s.hzv);
    c.nutLength = nutLength(navrtke_, s.d0, s.hzv);
    c.buckling = s.dj >= c.djminF;
    c.criticalSpeed = s.dj >= c.djminN;
    c.loadCapacity = s.C > c.Cp;
    c.staticRating = !c.C0a || *c.C0a > Fmax_;
    c.yield = Fmax_ <= c.shaftLimit;
    c.staticGuide = !c.C0a || keepsAtLeast(c.fs, c.fsGuide);
    c.speedDiameter = !c.dnLimit || keepsAtMost(c.dn, *c.dnLimit);
    return c;
}

DutyCycleOutcome computeDutyCycle(DesignRecord& record, const DutyCycle& rows,
                                  const CatalogueLocation& catalogue, std::string_view decimalSeparator) {
    const RegimesReading reading = readRegimes(rows, decimalSeparator);
    if (reading.notANumber)
        return refusedAt(DutyCycleResult::NotANumber, notANumberMessage(*reading.notANumber),
                         *reading.notANumber);
    const Regimes& r = reading.regimes;

    // The shares must add up to exactly 100, summed with row 2 first.
    if (shareSum(r) != 100)
        return refusedAt(DutyCycleResult::SharesNot100, kSharesNot100Message, kFirstShare);

    // Every cube root below needs a non-negative argument.
    bool negative = record.Lh < 0 || record.Qmax < 0;
    for (const Regime& g : r)
        negative = negative || g.Q < 0 || g.Vs < 0 || g.q < 0;
    if (negative) return Result::refused(DutyCycleResult::NegativeInput, kNegativeInput);
    if (const std::optional<DutyCell> cell = cellOutOfRange(r))
        return refusedAt(DutyCycleResult::OutOfRange, outOfRangeMessage(*cell, decimalSeparator), *cell);

    try {
        // Speeds with the lead of the screw chosen by the sizing.
        const RequiredCapacity need = requiredCapacity(r, record.hzv, record.Lh, record.fw);
        if (!std::isfinite(need.nm)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);
        if (!(need.nm > 0)) return Result::refused(DutyCycleResult::NoMotion, kNoMotion);
        const double Cp = need.Cp;
        if (!std::isfinite(Cp)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);

        using N = tables::navrtke;
        auto navrtke = openCatalogueTable(catalogue, N::name, decimalSeparator);
        if (!navrtke.findAbove(N::Ca, Cp)) return Result::refused(DutyCycleResult::NoNut, kNoNut);
        const double nutCa = navrtke.readNumber(N::Ca);
        const double djC = navrtke.readNumber(N::dj);
        std::optional<double> nutD0, nutHzv;
        if (navrtke.column(N::d0) && navrtke.column(N::hzv)) {
            nutD0 = navrtke.readNumber(N::d0);
            nutHzv = navrtke.readNumber(N::hzv);
        }

        // A nut for a thicker screw than the governing criterion chose moves the design.
        const bool bucklingGoverns = readCompleteNumber(record.kriterijum, ".") == 1;
        const double governingDj = bucklingGoverns ? record.djF : record.djN;
        ScrewRow screw{record.dj, record.hzv, record.i, record.C, record.ki, record.d0, record.d};
        const bool reselect = djC > governingDj;
        if (reselect) {
            auto vretena = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
            if (!vretena.findAtLeast(tables::vretena::dj, djC))
                return Result::refused(DutyCycleResult::NoScrewForNut, kNoScrewForNut);
            screw = ScrewRow::read(vretena);
        }

        // The screw in force must meet every criterion at its own lead;
        // otherwise the first row from the sizing's on that does takes its place.
        const MountingCoefficients mounting =
            readMountingCoefficients(catalogue, record.tipOslonca, decimalSeparator);
        if (mounting.outcome.reason == MountingResult::NoMountingType)
            return Result::refused(DutyCycleResult::NoMountingType, mounting.outcome.message);
        if (mounting.outcome.reason == MountingResult::ZeroCoefficient)
            return Result::refused(DutyCycleResult::ZeroCoefficient, mounting.outcome.message);
        const ScrewCheck check(record, r, mounting, navrtke);
        const ScrewRow afterNut = screw;
        const CriteriaAtLead inForce = check.of(screw);
        CriteriaAtLead chosenCriteria = inForce;
        bool moved = false;
        ScrewRule rule = ScrewRule::InForcePreferred;
        if (!inForce.preferred()) {
            // The sizing's screw is the first row whose dj reaches the governing
            // diameter. The nut lookup may have jumped past it, or past other
            // preferred or sound rows; without a re-selection it is the screw
            // in force itself, which is neither.
            auto vretena = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
            vretena.findAtLeast(tables::vretena::dj, governingDj);
            const ScrewRow start = vretena.atEnd() ? screw : ScrewRow::read(vretena);
            if (!reselect) vretena.moveNext();
            const Scan scan = scanForward(vretena, check, inForce);
            std::optional<Found> taken = scan.preferred;
            rule = ScrewRule::FirstPreferred;
            if (!taken && inForce.all()) {
                rule = ScrewRule::InForceSound;
            } else if (!taken) {
                if (!scan.sound) {
                    const bool before = metBeforeStart(vretena, check, governingDj, scan.mostMet);
                    return Result::refused(
                        kNoScrewFor[scan.mostMet],
                        noSoundScrewMessage(scan.mostMet, !before, start, check.Fmax(), decimalSeparator));
                }
                taken = scan.sound;
                rule = ScrewRule::FirstSound;
            }
            if (taken) {
                screw = taken->screw;
                chosenCriteria = taken->criteria;
                moved = true;
            }
        }

        const ScrewStiffness k =
            screwStiffness(screw, record.Qmax, record.kFiks, record.Ln, StiffnessOrder::DutyCycle);
        if (!std::isfinite(k.Rnt) || !std::isfinite(k.Rn) || !std::isfinite(k.Rs))
            return Result::refused(DutyCycleResult::NotFinite, kNotFinite);

        record.Cp = Cp;
        record.djC = djC;
        if (reselect || moved) screw.copyInto(record);
        record.Rnt = k.Rnt;
        record.Rn = k.Rn;
        record.Rs = k.Rs;
        DutyCycleOutcome done;
        DutyTrace& t = done.trace;
        t.rows = rows;
        t.regimes = r;
        t.need = need;
        t.nutCa = nutCa;
        t.djC = djC;
        t.nutD0 = nutD0;
        t.nutHzv = nutHzv;
        t.governingDj = governingDj;
        t.bucklingGoverns = bucklingGoverns;
        t.reselected = reselect;
        t.inForce = afterNut;
        t.inForceCriteria = inForce;
        t.moved = moved;
        t.rule = rule;
        t.chosen = screw;
        t.chosenCriteria = chosenCriteria;
        t.stiffness = k;
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(DutyCycleResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

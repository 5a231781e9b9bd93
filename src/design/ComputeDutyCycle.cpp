// Duty cycle of the machine: mean speed and load, the load capacity that the
// desired life needs, the nut that carries it, the screw that meets every
// criterion at its own lead, and the stiffness of nut and shaft.
#include "design/ComputeDutyCycle.h"

#include "catalogue/CatalogueTable.h"
#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/ScrewCriteria.h"
#include "design/ScrewRow.h"
#include "design/ScrewStiffness.h"

#include <cmath>
#include <optional>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<DutyCycleResult>;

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
constexpr const char* kNoScrewBuckling =
    "U katalogu nema vretena koje uz izabranu navrtku zadovoljava kriterijum izvijanja. "
    "Smanjiti silu Qmax ili dužinu Lf.";
constexpr const char* kNoScrewCriticalSpeed =
    "U katalogu nema vretena čiji kritični broj obrtaja pri njegovom koraku dopušta zadatu brzinu "
    "brzog hoda. Smanjiti brzinu Vs(bh) ili rastojanje oslonaca Ln.";
constexpr const char* kNoScrewLoadCapacity =
    "U katalogu nema vretena čija dinamička nosivost C pri njegovom koraku dostiže nosivost potrebnu "
    "za zadati režim rada i radni vek. Smanjiti opterećenja ili željeni radni vek Lh.";
constexpr const char* kNotFinite =
    "Proračun režima rada nije dao konačan rezultat. Proveriti unete podatke !";

class ScrewCheck {
public:
    ScrewCheck(const DesignRecord& record, const Regimes& regimes, const MountingCoefficients& mounting)
        : record_(record), regimes_(regimes), lambdan_(mounting.lambdan),
          djminF_(bucklingRootDiameter(record.Lf, record.Qmax, mounting.lambdaf)) {}

    CriteriaAtLead of(const ScrewRow& s) const {
        CriteriaAtLead c;
        c.djminF = djminF_;
        c.n = screwSpeed(record_.Vsbh, s.hzv);
        c.djminN = criticalSpeedRootDiameter(record_.Ln, c.n, lambdan_);
        c.Cp = requiredCapacity(regimes_, s.hzv, record_.Lh, record_.fw).Cp;
        c.buckling = s.dj >= c.djminF;
        c.criticalSpeed = s.dj >= c.djminN;
        c.loadCapacity = s.C > c.Cp;
        return c;
    }

private:
    const DesignRecord& record_;
    const Regimes& regimes_;
    double lambdan_;
    double djminF_;
};

// The first screw from the cursor's row on (exclusive) that meets all three
// criteria, or the refusal naming the first criterion that no screw met
// together with those before it. failed: the criteria of the screw in force.
std::optional<ScrewRow> firstSoundScrewAfter(CatalogueTable& vretena, const ScrewCheck& check, CriteriaAtLead failed,
                                             DutyCycleResult& reason) {
    bool buckling = failed.buckling;
    bool criticalSpeed = failed.buckling && failed.criticalSpeed;
    for (vretena.moveNext(); !vretena.atEnd(); vretena.moveNext()) {
        const ScrewRow row = ScrewRow::read(vretena);
        const CriteriaAtLead c = check.of(row);
        if (c.all()) return row;
        buckling = buckling || c.buckling;
        criticalSpeed = criticalSpeed || (c.buckling && c.criticalSpeed);
    }
    reason = !buckling        ? DutyCycleResult::NoScrewBuckling
             : !criticalSpeed ? DutyCycleResult::NoScrewCriticalSpeed
                              : DutyCycleResult::NoScrewLoadCapacity;
    return std::nullopt;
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

const char* messageOf(DutyCycleResult reason) {
    switch (reason) {
    case DutyCycleResult::NoScrewBuckling: return kNoScrewBuckling;
    case DutyCycleResult::NoScrewCriticalSpeed: return kNoScrewCriticalSpeed;
    default: return kNoScrewLoadCapacity;
    }
}

} // namespace

DutyCycleOutcome computeDutyCycle(DesignRecord& record, const DutyCycle& rows, const CatalogueLocation& catalogue) {
    const RegimesReading reading = readRegimes(rows, catalogue.decimalSeparator);
    if (reading.notANumber)
        return refusedAt(DutyCycleResult::NotANumber, notANumberMessage(*reading.notANumber),
                         *reading.notANumber);
    const Regimes& r = reading.regimes;

    // The shares must add up to exactly 100, summed with row 2 first.
    if (shareSum(r) != 100)
        return refusedAt(DutyCycleResult::SharesNot100, kSharesNot100Message, kFirstShare);

    // Every cube root below needs a non-negative argument.
    bool negative = record.Lh < 0 || record.Qmax < 0;
    for (const Regime& g : r) negative = negative || g.Q < 0 || g.Vs < 0 || g.q < 0;
    if (negative) return Result::refused(DutyCycleResult::NegativeInput, kNegativeInput);

    try {
        // Speeds with the lead of the screw chosen by the sizing.
        const RequiredCapacity need = requiredCapacity(r, record.hzv, record.Lh, record.fw);
        if (!std::isfinite(need.nm)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);
        if (!(need.nm > 0)) return Result::refused(DutyCycleResult::NoMotion, kNoMotion);
        const double Cp = need.Cp;
        if (!std::isfinite(Cp)) return Result::refused(DutyCycleResult::NotFinite, kNotFinite);

        auto navrtke = openCatalogueTable(catalogue, tables::navrtke::name);
        if (!navrtke.findAbove(tables::navrtke::Ca, Cp)) return Result::refused(DutyCycleResult::NoNut, kNoNut);
        const double nutCa = navrtke.readNumber(tables::navrtke::Ca);
        const double djC = navrtke.readNumber(tables::navrtke::dj);

        // A nut for a thicker screw than the governing criterion chose moves the design.
        const double governingDj = readCompleteNumber(record.kriterijum, ".") == 1 ? record.djF : record.djN;
        ScrewRow screw{record.dj, record.hzv, record.i, record.C, record.ki, record.d0, record.d};
        const bool reselect = djC > governingDj;
        std::optional<CatalogueTable> vretena;
        if (reselect) {
            vretena = openCatalogueTable(catalogue, tables::vretena::name);
            if (!vretena->findAtLeast(tables::vretena::dj, djC))
                return Result::refused(DutyCycleResult::NoScrewForNut, kNoScrewForNut);
            screw = ScrewRow::read(*vretena);
        }

        // The screw in force must meet buckling, critical speed and load
        // capacity at its own lead; otherwise a later row takes its place.
        const MountingCoefficients mounting = readMountingCoefficients(catalogue, record.tipOslonca);
        if (mounting.outcome.reason == MountingResult::NoMountingType)
            return Result::refused(DutyCycleResult::NoMountingType, mounting.outcome.message);
        if (mounting.outcome.reason == MountingResult::ZeroCoefficient)
            return Result::refused(DutyCycleResult::ZeroCoefficient, mounting.outcome.message);
        const ScrewCheck check(record, r, mounting);
        const ScrewRow afterNut = screw;
        const CriteriaAtLead inForce = check.of(screw);
        CriteriaAtLead chosenCriteria = inForce;
        bool moved = false;
        if (!inForce.all()) {
            if (!vretena) {
                // The sizing's screw is the first row whose dj reaches the governing diameter.
                vretena = openCatalogueTable(catalogue, tables::vretena::name);
                vretena->findAtLeast(tables::vretena::dj, governingDj);
            }
            DutyCycleResult reason = DutyCycleResult::Done;
            const std::optional<ScrewRow> sound = firstSoundScrewAfter(*vretena, check, inForce, reason);
            if (!sound) return Result::refused(reason, messageOf(reason));
            screw = *sound;
            chosenCriteria = check.of(screw);
            moved = true;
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
        done.trace = {r, need, nutCa, djC, governingDj, reselect, afterNut, inForce, moved, screw, chosenCriteria, k};
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(DutyCycleResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis

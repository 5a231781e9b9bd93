// The status lines of the checks.
#include "reports/ChecksStatus.h"

#include "common/NumberText.h"
#include "common/Plural.h"
#include "design/Constants.h"
#include "reports/Quantities.h"

#include <algorithm>

namespace korvalis {
namespace {

// All counts every check added, and notMet and unknown count those two verdicts. A Met verdict
// raises only all.
struct Tally {
    int notMet = 0, unknown = 0, all = 0;

    void add(Verdict v) {
        ++all;
        notMet += v == Verdict::NotMet ? 1 : 0;
        unknown += v == Verdict::Unknown ? 1 : 0;
    }
};

// The design's checks, the motor's and the cycle force check go into one count, so both status
// lines decide "every check met" the same way.
Tally tally(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks,
            const std::optional<CycleForceCheck>& cycleForce) {
    Tally t;
    for (const DesignCheck& c : checks.checks)
        t.add(c.verdict);
    for (const MotorCheck& c : motorChecks)
        t.add(c.verdict);
    if (cycleForce) t.add(cycleForce->verdict);
    return t;
}

// True only when a force check exists and is NotMet. A missing check or an Unknown verdict does
// not count as failing.
bool fails(const std::optional<CycleForceCheck>& cycleForce) {
    return cycleForce && cycleForce->verdict == Verdict::NotMet;
}

} // namespace

ChecksStatus checksStatus(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks,
                          const std::optional<CycleForceCheck>& cycleForce, const std::string& sep) {
    const Tally t = tally(checks, motorChecks, cycleForce);
    // No check at all in any of the three sources gives the stiffness-only line, coloured as met.
    if (t.all == 0) return {"Proračun krutosti, bez provera", Verdict::Met};
    // With nothing failing, even one Unknown verdict changes the wording to "possible checks met",
    // and the verdict stays Met.
    if (t.notMet == 0)
        return {t.unknown > 0 ? "✔ Moguće provere ispunjene" : "✔ Sve provere ispunjene", Verdict::Met};
    // plural chooses the noun and verb forms that agree with the count of failed checks.
    std::string text = "✘ " + std::to_string(t.notMet) + " " +
                       std::string(plural(t.notMet, "provera nije ispunjena", "provere nisu ispunjene",
                                          "provera nije ispunjeno"));
    // The partly filled duty row and the force note are added only in this failing branch, each
    // after "; ".
    if (checks.partlyFilledRow) text += "; " + partlyFilledRowText(*checks.partlyFilledRow);
    if (fails(cycleForce))
        text += "; vreteno je izabrano za manju aksijalnu silu Qmax = " +
                formatNumber(cycleForce->limit / kNewtonsPerDecanewton, sep) + " daN";
    return {text, Verdict::NotMet};
}

ChecksStatus checksStatus(const Calculation& calculation, const std::string& sep) {
    const DesignTrace& trace = calculation.trace();
    // The cycle force check comes from the drive trace only when the calculation has a drive;
    // otherwise none is passed.
    return checksStatus(calculation.checks(), calculation.motorChecks(),
                        trace.drive ? trace.drive->forceCheck : std::nullopt, sep);
}

ChecksStatus driveStatus(const DriveTrace& trace, const std::string& sep) {
    ChecksStatus status;
    std::string force;
    if (fails(trace.forceCheck)) {
        const CycleForceCheck& c = *trace.forceCheck;
        // The force text ends with a space so that the motor text appended at the end reads on
        // from it.
        force = "✘ Najveća aksijalna sila ciklusa " + formatSignificant(c.value, sep) + " N veća je od " +
                formatNumber(kNewtonsPerDecanewton, sep) + " · Qmax = " + formatSignificant(c.limit, sep) +
                " N: vreteno je izabrano za manju silu Qmax. ";
        status.verdict = Verdict::NotMet;
    }
    // Only the motor checks are counted: the design checks are empty and there is no force check.
    const Tally motor = tally({}, trace.checks, std::nullopt);
    std::string text;
    // Without motor checks the verdict stays as the force check left it, NotMet or none.
    if (motor.all == 0) {
        text = "Bez podataka motora: prikazani su zahtevi za motor.";
    } else if (motor.notMet == 0) {
        text = "✔ Motor zadovoljava sve provere";
        // Met is set only if the force check has not already set NotMet.
        if (!status.verdict) status.verdict = Verdict::Met;
    } else {
        text = "✘ Motor ne zadovoljava: " + std::to_string(motor.notMet) + " od " +
               std::to_string(motor.all) + " provera";
        // Only a failing peak torque check adds the requirement that governs Tmax,min.
        const bool peakFails = std::any_of(trace.checks.begin(), trace.checks.end(), [](const MotorCheck& c) {
            return c.kind == MotorCheckKind::PeakTorque && c.verdict == Verdict::NotMet;
        });
        if (peakFails) text += "; Tmax,min daje " + peakTorqueGoverningText(trace.required.peakRegime);
        // A motor failure sets NotMet whatever the force check gave.
        status.verdict = Verdict::NotMet;
    }
    status.text = force + text;
    return status;
}

} // namespace korvalis

// Design files computed from the command line.
#include "command/DesignRun.h"

#include "designfile/DesignFileStorage.h"
#include "designfile/DesignReplay.h"
#include "designfile/SavedSummary.h"

#include "drive/DriveConstants.h"

#include <algorithm>

namespace korvalis {
namespace {

// The two powers are divided by kWattsPerKilowatt, so they go out in kW as MotorFigure's value
// states. The keys are the names these figures carry in JSON.
std::vector<MotorFigure> motorFigures(const MotorRequirements& m) {
    return {{Quantity::RequiredRatedTorque, "ratedTorque", m.ratedTorque},
            {Quantity::RequiredPeakTorque, "peakTorque", m.peakTorque},
            {Quantity::RequiredSpeed, "speed", m.speed},
            {Quantity::RequiredRotorInertia, "rotorInertia", m.rotorInertia},
            {Quantity::RequiredPower, "power", m.power / kWattsPerKilowatt},
            {Quantity::RequiredContinuousPower, "continuousPower", m.continuousPower / kWattsPerKilowatt}};
}

} // namespace

// Hands whichever kind the variant holds (design, drive or motor check) to that kind's own
// describe overload.
CheckText describe(const CheckFigures& check, std::string_view decimalSeparator) {
    return std::visit([&](auto kind) { return describe(kind, decimalSeparator); }, check.kind);
}

int DesignResults::count(Verdict verdict) const {
    return int(std::count_if(checks.begin(), checks.end(),
                             [verdict](const CheckFigures& c) { return c.verdict == verdict; }));
}

// Gathers the results screen's numbers from the record, and the proposal, package and drive from
// the trace.
DesignResults resultsOf(const Calculation& calculation) {
    const DesignRecord& r = calculation.record();
    const DesignTrace& trace = calculation.trace();
    DesignResults out;
    out.screw = {r.d0, r.hzv};
    // Only the new-design road has a program's proposal. A set proposed on the duty marks the
    // screw in force as the engineer's choice.
    if (trace.newDesign()) {
        const ScrewRow& proposed = trace.duty->programsScrew();
        out.proposal = ScrewSize{proposed.d0, proposed.hzv};
        out.choice = trace.duty->proposed ? ScrewChoice::Engineer : ScrewChoice::Program;
    } else {
        out.choice = ScrewChoice::Given;
    }
    out.bearing = r.oznaka;
    out.d = r.d;
    out.D = r.De;
    out.B = r.B;
    out.ngr = r.ngr;
    out.lubrication = r.podmazivanje;
    // The package is taken as typed; when the trace has no such entry it stays empty.
    const auto package = trace.typed.find(InputEntry::BearingPackage);
    if (package != trace.typed.end()) out.package = package->second;
    out.Rsis = r.Rsis;
    if (trace.drive) out.motor = motorFigures(trace.drive->required);
    // Checks are appended in a fixed order: the calculation's, then the drive's cycle-force check
    // when there is one, then the motor's. The text lines and CSV columns inherit this order.
    for (const DesignCheck& c : calculation.checks().checks)
        out.checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    if (trace.drive && trace.drive->forceCheck) {
        const CycleForceCheck& c = *trace.drive->forceCheck;
        out.checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    }
    for (const MotorCheck& c : calculation.motorChecks())
        out.checks.push_back({c.kind, c.value, c.limit, c.ratio, c.verdict});
    return out;
}

std::string DesignRun::warning(const RunCatalogue& catalogue, std::string_view decimalSeparator) const {
    // A refused run, a study value or a run without a read design has nothing to warn of.
    // Otherwise the saved summary is compared with this calculation's summary and the catalogue's
    // SHA-256.
    if (refused || varied || !design) return {};
    return savedSummaryWarning(*design, summaryOf(calculation), catalogue.sha256, decimalSeparator);
}

// Takes the run by value and returns it filled in. The design is stored before the replay, so a
// refused run still carries it.
DesignRun runDesign(DesignRun run, const DesignFile& design, const CatalogueLocation& catalogue) {
    run.design = design;
    ReplayOutcome replay = replayDesignFile(design, catalogue);
    if (!replay.done()) {
        run.refused = true;
        run.message = replay.message;
        return run;
    }
    run.calculation = std::move(replay.calculation);
    run.results = resultsOf(run.calculation);
    return run;
}

// A file that cannot be read gives one refused run. A study gives one run per value, each a copy
// of named carrying its own VariedValue.
std::vector<DesignRun> runDesignFile(const std::string& path, const RunCatalogue& catalogue,
                                     const VariationOutcome* variation) {
    DesignRun named;
    named.file = path;
    const DesignFileOutcome read = openDesignFile(path);
    if (!read.done()) {
        named.refused = true;
        named.message = read.message;
        return {named};
    }
    if (!variation) return {runDesign(named, read.file, catalogue.location)};

    std::vector<DesignRun> runs;
    for (double value : variation->values) {
        VariedDesign varied = varyDesign(read.file, variation->key, value);
        if (!varied.done()) {
            // The same for every value: the file is refused once.
            named.refused = true;
            named.message = varied.message;
            return {named};
        }
        DesignRun run = named;
        run.varied = VariedValue{varied.entry, value};
        runs.push_back(runDesign(std::move(run), varied.file, catalogue.location));
    }
    return runs;
}

} // namespace korvalis

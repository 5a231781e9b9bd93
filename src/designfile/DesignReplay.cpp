// Saving a calculation's entries and taking them through its steps again.
#include "designfile/DesignReplay.h"

#include "calculation/Candidates.h"

#include <span>

namespace korvalis {
namespace {

// Looks up the text the user typed for this entry in the trace. An entry that was never typed
// gives an empty string rather than a refusal.
std::string typedText(const DesignTrace& trace, InputEntry entry) {
    const auto found = trace.typed.find(entry);
    return found == trace.typed.end() ? std::string() : found->second;
}

// N comes from the field table, so slot k of the result holds the typed text of fields[k].entry.
// The texts therefore keep the order of kNewDesignNumbers or kExistingScrewNumbers, whichever is
// passed.
template <std::size_t N>
std::array<std::string, N> typedNumbers(const DesignTrace& trace, const std::array<NumberField, N>& fields) {
    std::array<std::string, N> texts;
    for (std::size_t k = 0; k < N; ++k)
        texts[k] = typedText(trace, fields[k].entry);
    return texts;
}

// The screens whose steps a file's entries go through, as their titles name them.
constexpr const char* kInputScreen = "ulazni podaci";
constexpr const char* kDutyScreen = "režim rada mašine";
constexpr const char* kBearingScreen = "izbor uležištenja";
constexpr const char* kExistingScreen = "parametri postojećeg vretena";
constexpr const char* kDriveScreen = "pogon i motor";
constexpr const char* kCandidatesScreen = "izbor vretena";
constexpr const char* kAccuracyScreen = "tačnost i toplota ose";

// The message of a step that refused an entry of the file: the screen, the
// key in the file when the refusal names one, and what the step says.
ReplayOutcome refusal(const StepOutcome& step, const char* screen, const std::string& key) {
    // Builds, for example, «...ekran "izbor vretena", <key>: <step message>»; with an empty key
    // the comma part is left out. The step's entry is passed on with the refusal, so the caller
    // can point at the entry that was refused.
    std::string text = "Sačuvani proračun ne može da se ponovi: ekran \"" + std::string(screen) + "\"";
    if (!key.empty()) text += ", " + key;
    text += ": ";
    text += step.message.empty() ? "vrednost nije upisana. Datoteka je nepotpuna !" : step.message;
    return Outcome<ReplayResult>::refused(ReplayResult::Refused, text, step.entry);
}

// designFileKey gives null for an entry that has no key of its own in the file. Only the section
// is then named; otherwise the key is "section.name".
std::string sectionKey(const char* section, InputEntry entry) {
    const char* name = designFileKey(entry);
    return name ? keyPhrase(std::string(section) + "." + name) : keyPhrase(section);
}

// A refusal without a cell names the whole dutyCycle list. The cell's row is counted from 0, so
// the +1 gives the row number as shown. Example: row 2, column 0 gives row 3 with kDutyRowKeys[0].
std::string dutyKey(const DutyCycleStepOutcome& step) {
    if (!step.cell) return keyPhrase("dutyCycle");
    return rowKeyPhrase("dutyCycle", step.cell->row + 1, kDutyRowKeys[step.cell->column]);
}

// The engineer's screw of the file put in force as "Izaberi" of the
// candidates screen puts it: the first catalogue row of that d0 and lead.
StepOutcome chooseOwnScrew(Calculation& calculation, const ScrewSize& own,
                           const CatalogueLocation& catalogue) {
    // This one refused outcome is returned both when weighing fails and when no row matches; only
    // its message differs.
    StepOutcome refused;
    refused.refused = true;
    const CandidatesOutcome candidates = calculation.weighCandidates(catalogue);
    if (!candidates.done()) {
        refused.message = candidates.message;
        return refused;
    }
    // The first candidate row whose d0 and hzv both compare exactly equal is chosen, and
    // chooseScrew's own outcome is returned as it stands.
    for (const ScrewDesign& row : candidates.trace.rows)
        if (row.screw.d0 == own.d0 && row.screw.hzv == own.hzv)
            return calculation.chooseScrew(row.screw, catalogue);
    // Only d0 and hzv are set, which is enough for screwName to name the missing screw in the
    // calculation's decimal separator.
    ScrewRow named;
    named.d0 = own.d0;
    named.hzv = own.hzv;
    refused.message = "vreteno " + screwName(named, calculation.decimalSeparator()) +
                      " nije u katalogu. Izabrati drugo vreteno !";
    return refused;
}

} // namespace

DesignSummary summaryOf(const Calculation& calculation) {
    const DesignRecord& r = calculation.record();
    return {{r.d0, r.hzv}, r.oznaka, r.Rsis};
}

DesignFile designFileOf(const Calculation& calculation, std::string program, CatalogueIdentity catalogue,
                        std::string_view decimalSeparator) {
    const DesignTrace& trace = calculation.trace();
    DesignFile file;
    file.program = std::move(program);
    file.catalogue = std::move(catalogue);
    file.decimalSeparator = std::string(decimalSeparator);
    // Only the section of the calculation's own road is filled. On the new design road trace.duty
    // is read without a check, so the calculation must have passed the duty step.
    if (trace.newDesign()) {
        file.road = DesignRoad::NewDesign;
        file.newDesign.numbers = typedNumbers(trace, kNewDesignNumbers);
        file.newDesign.conditions = typedText(trace, InputEntry::OperatingConditions);
        file.newDesign.mounting = typedText(trace, InputEntry::MountingType);
        file.newDesign.fixing = typedText(trace, InputEntry::AxialFixing);
        file.dutyCycle = trace.duty->rows;
        // The own screw is written only when the duty record says one was proposed, taking its
        // chosen d0 and hzv.
        if (trace.duty->proposed) file.ownScrew = ScrewSize{trace.duty->chosen.d0, trace.duty->chosen.hzv};
        if (trace.drive) file.drive = trace.driveTexts;
    } else {
        file.road = DesignRoad::ExistingScrew;
        file.existingScrew.numbers = typedNumbers(trace, kExistingScrewNumbers);
        file.existingScrew.fixing = typedText(trace, InputEntry::AxialFixing);
    }
    file.bearings = {typedText(trace, InputEntry::Lubrication), typedText(trace, InputEntry::BearingPackage)};
    // These are the choices that replayDesignFile restores through keepChoices before any step
    // runs.
    file.choicesInForce = calculation.choicesInForce();
    if (trace.accuracy) file.accuracy = trace.accuracyTexts;
    file.summary = summaryOf(calculation);
    return file;
}

ReplayOutcome replayDesignFile(const DesignFile& file, const CatalogueLocation& catalogue) {
    Calculation calculation(file.decimalSeparator);
    // The choices are put in force before the first step, so every step of the replay sees them.
    if (file.choicesInForce) calculation.keepChoices(*file.choicesInForce);

    // Steps run in the screens' order: input and duty, or the existing screw, then bearings, own
    // screw, drive and accuracy. The first step that refuses returns at once.
    if (file.road == DesignRoad::NewDesign) {
        const NewDesignOutcome input = calculation.enterNewDesign(file.newDesign, catalogue);
        if (!input.done()) return refusal(input, kInputScreen, sectionKey("newDesign", input.entry));
        const DutyCycleStepOutcome duty = calculation.enterDutyCycle(file.dutyCycle, catalogue);
        if (!duty.done()) return refusal(duty, kDutyScreen, dutyKey(duty));
    } else {
        const ExistingScrewStepOutcome existing =
            calculation.enterExistingScrew(file.existingScrew, catalogue);
        if (!existing.done())
            return refusal(existing, kExistingScreen, sectionKey("existingScrew", existing.entry));
    }
    const BearingStepOutcome bearings =
        calculation.enterBearings(file.bearings.lubrication, file.bearings.package, catalogue);
    if (!bearings.done()) return refusal(bearings, kBearingScreen, sectionKey("bearings", bearings.entry));
    // The road is checked again here, so an ownScrew in an existing-screw file is ignored. The
    // screw is chosen after the bearings, because weighing candidates comes after that step.
    if (file.ownScrew && file.road == DesignRoad::NewDesign) {
        const StepOutcome chosen = chooseOwnScrew(calculation, *file.ownScrew, catalogue);
        if (!chosen.done()) return refusal(chosen, kCandidatesScreen, keyPhrase("ownScrew"));
    }
    // Unlike takeOver, the drive is entered on either road whenever the file holds it.
    if (file.drive) {
        const DriveStepOutcome drive = calculation.enterDrive(*file.drive);
        if (!drive.done()) return refusal(drive, kDriveScreen, sectionKey("drive", drive.entry));
    }
    if (file.accuracy) {
        const AccuracyStepOutcome accuracy = calculation.enterAccuracy(*file.accuracy);
        if (!accuracy.done())
            return refusal(accuracy, kAccuracyScreen, sectionKey("accuracy", accuracy.entry));
    }

    ReplayOutcome out;
    out.calculation = std::move(calculation);
    return out;
}

CarriedChoices carriedChoicesOf(const Calculation& calculation) {
    const DesignTrace& trace = calculation.trace();
    CarriedChoices carried;
    // This uses the same conditions as designFileOf, so a carried choice matches what a saved file
    // would hold.
    if (trace.newDesign() && trace.duty->proposed)
        carried.ownScrew = ScrewSize{trace.duty->chosen.d0, trace.duty->chosen.hzv};
    if (trace.drive) carried.drive = trace.driveTexts;
    if (trace.accuracy) carried.accuracy = trace.accuracyTexts;
    return carried;
}

std::vector<std::string> takeOver(Calculation& calculation, const CarriedChoices& carried,
                                  const CatalogueLocation& catalogue) {
    std::vector<std::string> notes;
    const bool newDesign = calculation.trace().newDesign();
    // The own screw and the drive are carried only on the new design road; accuracy is carried on
    // both roads. The own screw always leaves a note, kept or dropped, while drive and accuracy
    // leave one only when they fail.
    if (newDesign && carried.ownScrew) {
        ScrewRow own;
        own.d0 = carried.ownScrew->d0;
        own.hzv = carried.ownScrew->hzv;
        // The name is built before the choice is made, so both the kept note and the dropped note
        // can use it.
        const std::string name = screwName(own, calculation.decimalSeparator());
        const StepOutcome chosen = chooseOwnScrew(calculation, *carried.ownScrew, catalogue);
        notes.push_back(chosen.done() ? "Zadržano je vreteno " + name + " koje je izabrao konstruktor."
                                      : "Vreteno " + name +
                                            " koje je izabrao konstruktor je odbačeno: " + chosen.message);
    }
    if (newDesign && carried.drive) {
        const DriveStepOutcome drive = calculation.enterDrive(*carried.drive);
        if (!drive.done()) notes.push_back("Pogon nije ponovo izračunat: " + drive.message);
    }
    if (carried.accuracy) {
        const AccuracyStepOutcome accuracy = calculation.enterAccuracy(*carried.accuracy);
        if (!accuracy.done())
            notes.push_back("Tačnost i toplota nisu ponovo izračunate: " + accuracy.message);
    }
    return notes;
}

} // namespace korvalis

// The calculation of one run of the program: the design record, the trace
// of the last calculation's steps, its checks and the entries as typed, all
// owned here and changed only by the steps below. Each step is the
// confirmation of one screen, taken in the order of the roads:
//
//   new design:      enterNewDesign -> enterDutyCycle -> enterBearings
//   existing screw:  enterExistingScrew -> enterBearings
//   when finished:   lookUpDimensions; after a new design enterDrive,
//                    weighCandidates and chooseScrew; on either road enterAccuracy
//
// A step out of that order is refused. A refused step leaves the calculation
// as it was, apart from what the input screens' field check stores by its
// own rule (design/InputRules.h): the entries accepted before the one it
// refuses, and, once every entry is accepted, the entries and the
// drop-downs' choices, whatever the sizing or the check then says.
//
// The record lives on across calculations: a new design starts on the record
// the last one left, and an input screen's drop-down left empty keeps its
// earlier choice (the bearing screen's drop-downs are chosen in every one).
#pragma once

#include "calculation/Candidates.h"
#include "calculation/DesignChecks.h"
#include "calculation/DesignTrace.h"
#include "calculation/StepOutcome.h"
#include "catalogue/CatalogueLocation.h"
#include "design/ComputeDutyCycle.h"
#include "design/InputRules.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "drive/ComputeDrive.h"
#include "drive/DriveEntries.h"
#include "existing/CheckExistingScrew.h"
#include "record/DesignRecord.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalis {

// frmulaz as typed: Text1..Text7 (in kNewDesignNumbers' order) and Combo1..Combo3.
struct NewDesignEntries {
    std::array<std::string, kNewDesignNumbers.size()> numbers;
    std::string conditions, mounting, fixing;

    bool operator==(const NewDesignEntries&) const = default;
};

// frmdrugi as typed: Text1..Text4 (in kExistingScrewNumbers' order) and Combo1.
struct ExistingScrewEntries {
    std::array<std::string, kExistingScrewNumbers.size()> numbers;
    std::string fixing;

    bool operator==(const ExistingScrewEntries&) const = default;
};

// The drop-downs' items in force, an empty text for a choice never made in
// the run. An input screen's drop-down typed over keeps the item an earlier
// calculation of the run chose; the bearing screen's are chosen afresh.
struct ChoicesInForce {
    std::string operatingConditions, mountingType, axialFixing, lubrication, package;

    bool operator==(const ChoicesInForce&) const = default;
};

// The last step done, which decides the steps now in turn.
enum class Stage {
    None,          // nothing calculated yet in this run
    Sized,         // a new design sized: its duty cycle is next
    DutyCycle,     // its duty cycle done: the bearings are next
    ExistingScrew, // an existing screw checked: the bearings are next
    Finished,      // the bearings chosen: the calculation is finished
};

// The field check, the choices a new design needs, then the sizing; the first
// that refuses names its reason here, the others stay Done.
struct NewDesignOutcome : StepOutcome {
    NumberEntriesResult entries = NumberEntriesResult::Done;
    ChoicesResult choices = ChoicesResult::Done;
    SizingResult sizing = SizingResult::Done;
};

struct DutyCycleStepOutcome : StepOutcome {
    DutyCycleResult reason = DutyCycleResult::Done;
};

struct BearingStepOutcome : StepOutcome {
    BearingResult reason = BearingResult::Done;
};

// The field check, then the check of the screw.
struct ExistingScrewStepOutcome : StepOutcome {
    NumberEntriesResult entries = NumberEntriesResult::Done;
    ExistingScrewResult check = ExistingScrewResult::Done;
};

// The check of the entries, then the drive.
struct DriveStepOutcome : StepOutcome {
    DriveEntriesResult entries = DriveEntriesResult::Done;
    DriveResult drive = DriveResult::Done;
};

// The end and nut dimensions of a screw and the nut frame's caption; the
// dimensions as numbers too, for the drawings.
struct ScrewDimensions {
    EndDimensions ends;
    NutDimensions nut;
    std::string nutCaption;
    Measured<EndMeasures> endMeasures;
    Measured<NutMeasures> nutMeasures;
};

struct DimensionsStepOutcome : StepOutcome, ScrewDimensions {
    DimensionsResult reason = DimensionsResult::Done;
};

// The check of the entries, then the accuracy.
struct AccuracyStepOutcome : StepOutcome {
    AccuracyEntriesResult entries = AccuracyEntriesResult::Done;
    AccuracyResult accuracy = AccuracyResult::Done;
};

struct ScrewChoiceStepOutcome : StepOutcome {
    ScrewChoiceResult reason = ScrewChoiceResult::Done;
};

class Calculation {
  public:
    // Numbers typed into the steps are read, and the numbers the steps
    // write into texts are written, with this decimal separator: the
    // user's locale's in the program, the file's in a saved design's replay.
    explicit Calculation(std::string decimalSeparator = ".")
        : decimalSeparator_(std::move(decimalSeparator)) {}

    // frmulaz: the field check of the seven numbers, the three drop-downs,
    // the choices a new design must have made once, then the sizing. Starts a
    // new calculation: the trace and the checks of the last one are dropped.
    NewDesignOutcome enterNewDesign(const NewDesignEntries& entries, const CatalogueLocation& catalogue);
    // frmkrit, after the sizing.
    DutyCycleStepOutcome enterDutyCycle(const DutyCycle& rows, const CatalogueLocation& catalogue);
    // frmdrugi: the field check of the four numbers, the drop-down, then the
    // check of the screw. Starts a new calculation.
    ExistingScrewStepOutcome enterExistingScrew(const ExistingScrewEntries& entries,
                                                const CatalogueLocation& catalogue);
    // frmlezaj, after the duty cycle or the existing screw: the bearing, the
    // system stiffness, then the checks of the finished calculation (with
    // the DN limit of the screw's nut on a new design).
    BearingStepOutcome enterBearings(std::string_view lubrication, std::string_view package,
                                     const CatalogueLocation& catalogue);
    // "Mere" of the results screen: the dimensions of the screw (d0, hzv) in
    // the record, kept for the dimension screens' reports. Writes nothing
    // into the record.
    DimensionsStepOutcome lookUpDimensions(const CatalogueLocation& catalogue);
    // "Izračunaj" of the drive screen on a finished new design: its entries
    // as typed, then the drive. Writes nothing into the record.
    DriveStepOutcome enterDrive(const DriveEntryTexts& texts);
    // "Kandidati" of the results screen on a finished new design: every
    // screw of the catalogue in force in it. Weighed once and kept until a
    // step or the record changes (a catalogue that cannot be read is tried
    // again at the next call). Writes nothing else.
    CandidatesOutcome weighCandidates(const CatalogueLocation& catalogue) const;
    // "Izračunaj" of the accuracy screen on a finished calculation of either
    // road: its entries as typed, then the accuracy. Writes nothing into the
    // record; the trace keeps it until the screw or the calculation changes.
    AccuracyStepOutcome enterAccuracy(const AccuracyEntryTexts& texts);
    // The accuracy screen's entries to start with, from the finished
    // calculation and its drive when computed; empty texts before.
    AccuracyEntryTexts accuracyDefaults(std::string_view decimalSeparator) const;
    // The drive screen's first texts: its defaults, with Tp the nut's preload
    // drag torque when the accuracy was computed (rounded to 0.001 N·m).
    DriveEntryTexts driveDefaults() const;
    // That drag torque [N·m] when the accuracy was computed.
    std::optional<double> accuracyPreloadTorque() const;
    // "Izaberi" of the candidates screen: the engineer's screw in force in
    // the finished new design, its steps and checks computed again for it,
    // and the drive when one was computed; the dimensions found before are
    // dropped. The program's own screw gives back its design exactly.
    ScrewChoiceStepOutcome chooseScrew(const ScrewRow& screw, const CatalogueLocation& catalogue);

    // The drop-downs' choices in force now.
    ChoicesInForce choicesInForce() const;
    // Before the first step: the choices an earlier calculation of the run
    // would have left in force (a design opened from a file). A text that is
    // none of its drop-down's items leaves that choice unmade.
    void keepChoices(const ChoicesInForce& choices);

    const std::string& decimalSeparator() const { return decimalSeparator_; }
    // A calculation taken over with another separator (a saved design
    // opened under the user's locale).
    void useDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    const DesignRecord& record() const { return record_; }
    // Every step's intermediate values and the entries as typed, by entry.
    const DesignTrace& trace() const { return trace_; }
    // The checks of the finished calculation; none before the bearings.
    const DesignChecks& checks() const { return checks_; }
    // The motor's checks of the last drive computed; none without one.
    const std::vector<MotorCheck>& motorChecks() const;
    // The dimensions "Mere" found last for this calculation; none before.
    const std::optional<ScrewDimensions>& dimensions() const { return dimensions_; }
    Stage stage() const { return stage_; }

    // The record itself, to set up the state an earlier calculation of the
    // run would have left, past the steps: for tests only.
    DesignRecord& recordForSetUp() { return record_; }

  private:
    // The candidates weighed last, with what they were weighed for.
    struct WeighedCandidates {
        DesignRecord record;
        std::filesystem::path catalogue;
        std::string decimalSeparator;
        Candidates candidates;
    };

    // Every step that may write drops the candidates weighed before it.
    void forgetCandidates() { weighed_.reset(); }

    std::string decimalSeparator_;
    DesignRecord record_;
    DesignTrace trace_;
    DesignChecks checks_;
    std::optional<ScrewDimensions> dimensions_;
    Stage stage_ = Stage::None;
    mutable std::optional<WeighedCandidates> weighed_;
};

} // namespace korvalis

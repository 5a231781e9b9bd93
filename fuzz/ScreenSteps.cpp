// The steps of the calculation as the screens call them, with the rule checked after each.
#include "ScreenSteps.h"

#include "FuzzCheck.h"
#include "SameRecord.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "common/EntryRanges.h"
#include "common/NumberText.h"
#include "design/ScrewCriteria.h"
#include "dimensions/CatalogueListings.h"
#include "dimensions/DimensionCaptions.h"
#include "reports/CalculationSheet.h"
#include "reports/ChecksStatus.h"
#include "reports/DriveSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvalis::fuzz {
namespace {

// Completed and refused counts per step.
std::map<std::string, std::pair<long, long>>& tally() {
    // Allocated once and never freed, so the exit handler of reportStepTallyAtExit can still read
    // the map while the process ends.
    static auto* counts = new std::map<std::string, std::pair<long, long>>;
    return *counts;
}

// operator[] creates a {0, 0} entry for a new step name; first counts completions and second
// counts refusals.
void count(const std::string& step, bool completed) {
    auto& c = tally()[step];
    (completed ? c.first : c.second) += 1;
}

// A number of the record that a step's screen shows, by its symbol.
struct ShownNumber {
    const char* symbol;
    // A member pointer read as after.*field; the symbol only labels failure messages.
    double DesignRecord::*field;
};

// The screens call only the steps in turn.
void requireInTurn(const char* step, const StepOutcome& outcome) {
    // Fails the run when the outcome marks the step as called out of turn, quoting its message.
    require(!outcome.outOfTurn, std::string(step) + " was out of turn: " + outcome.message);
}

// The stage a step leaves: its own when done, the one before when refused.
void requireStage(const char* step, const Calculation& calculation, bool done, Stage before,
                  Stage doneStage) {
    // For example, a refused sizing must leave the stage it found, and a completed one must leave
    // Stage::Sized.
    require(calculation.stage() == (done ? doneStage : before),
            std::string(step) + (done ? " completed" : " refused") + " at the wrong stage");
}

// `before` with what the input screen's confirmation stores whatever its
// step then says: the number entries and the drop-downs' choices.
DesignRecord withEntriesFrom(DesignRecord before, const DesignRecord& after,
                             std::span<const NumberField> fields, bool newDesign) {
    // Builds the record the step itself started from, so settle compares only what the step
    // changed and not what the confirmation stored before it.
    for (const NumberField& f : fields)
        before.*f.field = after.*f.field;
    // fw and the mounting type come from drop-downs only on the new design screen.
    if (newDesign) {
        before.fw = after.fw;
        before.tipOslonca = after.tipOslonca;
    }
    // kFiks and fiksniTekst are taken over from after on both screens.
    before.kFiks = after.kFiks;
    before.fiksniTekst = after.fiksniTekst;
    return before;
}

// The field check of the screen over its number entries: it stops at the
// first entry that is empty, not one complete positive number or outside its
// plausible range, and stores
// every entry before it as exactly the number it is; then nothing else is
// stored. Returns whether every entry passed.
bool requireFieldCheck(const DesignRecord& before, const DesignRecord& after,
                       std::span<const NumberField> fields, std::span<const std::string> texts,
                       std::string_view separator, NumberEntriesResult reason, InputEntry entry) {
    // A positive number within its entry's plausible range passes.
    auto passes = [&](std::size_t k) {
        const std::optional<double> value = readCompleteNumber(texts[k], separator);
        // Zero, negatives and NaN fail the > 0 test before the range is asked.
        return value && *value > 0 && entryRange(fields[k].entry)->holds(*value);
    };
    // stop ends at the index of the first entry that fails, or at fields.size() when all pass; the
    // entries "5", "", "7" give stop 1.
    std::size_t stop = 0;
    while (stop < fields.size() && passes(stop))
        ++stop;
    const std::string where = stop < fields.size() ? "\"" + texts[stop] + "\"" : std::string("every entry");
    // The record the check is expected to leave: before, with each entry ahead of stop replaced by
    // the number typed.
    DesignRecord stored = before;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const double value = after.*fields[k].field;
        // Every number field of the check must be finite, including those it must not store.
        require(std::isfinite(value), "the field check stored a non-finite value");
        if (k < stop) {
            // k < stop means passes(k) held, so the reading has a value here.
            const double typed = *readCompleteNumber(texts[k], separator);
            require(value == typed,
                    "the field check stored " + formatNumber(value) + " for \"" + texts[k] + "\"");
            stored.*fields[k].field = value;
        } else {
            // Entries at or after the stop must keep their old value, even ones that would pass on
            // their own.
            require(value == before.*fields[k].field,
                    "the field check stored \"" + texts[k] + "\" past " + where);
        }
    }
    // One completion is counted only when every entry passed.
    count("field check", stop == fields.size());
    if (stop < fields.size()) {
        // The refusal must name exactly the entry at stop.
        require(reason != NumberEntriesResult::Done && entry == fields[stop].entry,
                "the field check let " + where + " through");
        const std::optional<double> value = readCompleteNumber(texts[stop], separator);
        // The reasons are tried in order: an empty text is Empty, a text that is no number or not
        // above 0 (such as "abc", "0" or "-3") is NotPositive, and a positive number outside its
        // range is OutOfRange.
        const NumberEntriesResult expected = texts[stop].empty()       ? NumberEntriesResult::Empty
                                             : !value || !(*value > 0) ? NumberEntriesResult::NotPositive
                                                                       : NumberEntriesResult::OutOfRange;
        require(reason == expected, "the field check stopped at " + where + " for another reason");
        // The whole record is compared, so a change to a field outside the entries also fails.
        require(sameRecord(stored, after), "the field check stopped at " + where + " but stored more");
        return false;
    }
    // With every entry passing, any refusal reason other than Done fails the run.
    require(reason == NumberEntriesResult::Done, "the field check refused " + where);
    return true;
}

void requireDisplayNumber(const std::string& where, double value) {
    // The value must make a display number with either decimal separator.
    for (const char* separator : {".", ","}) {
        const std::string text = formatNumber(value, separator);
        require(isDisplayNumber(text), where + " would show \"" + text + "\"");
    }
}

// The rule after one step. reasonIsCatalogueFault tells a refusal for a
// catalogue that could not be read.
StepEnd settle(const char* step, const DesignRecord& before, const DesignRecord& after, bool done,
               bool reasonIsCatalogueFault, const std::string& message, CatalogueKind kind,
               std::initializer_list<ShownNumber> shown) {
    // Both records, exact to the last bit, and the message go into every failure below.
    const std::string context = std::string(step) + "\n  before: " + describe(before) +
                                "\n  after:  " + describe(after) + "\n  message: " + message;
    count(step, done);
    const std::string nonFinite = nonFiniteFields(after);
    // Non-finite fields fail the run whether the step completed or refused.
    require(nonFinite.empty(), std::string(step) + " left non-finite fields: " + nonFinite + "\n" + context);
    if (!done) {
        // A refusal must leave the record bit for bit as the step found it.
        require(sameRecord(before, after), std::string(step) + " refused but changed the record\n" + context);
        require(!message.empty(), std::string(step) + " refused without a message\n" + context);
        // The refusal text is held to the same number checks that mentionsNonNumber and
        // holdsOverlongNumber make on every message.
        require(!mentionsNonNumber(message), std::string(step) + " refused with a non-number\n" + context);
        require(!holdsOverlongNumber(message),
                std::string(step) + " refused with a number in full\n" + context);
        // A catalogue fault is accepted only when the catalogue given is not the shipped one.
        require(!(reasonIsCatalogueFault && kind == CatalogueKind::Shipped),
                std::string(step) + " found a fault in the shipped catalogue\n" + context);
        return StepEnd::Refused;
    }
    // A completed step shows no message, and each number its screen shows must make a display
    // number.
    require(message.empty(), std::string(step) + " completed with a message\n" + context);
    for (const ShownNumber& n : shown)
        requireDisplayNumber(std::string(step) + ": " + n.symbol + "\n" + context, after.*n.field);
    return StepEnd::Completed;
}

// The screw a completed duty cycle leaves in force meets buckling, critical
// speed, load capacity, its nut's static rating and the yield limit at its own lead.
void requireSoundScrew(const DesignRecord& r, const DutyCycle& rows, const CatalogueLocation& catalogue,
                       const std::string& separator) {
    // The mounting coefficients are read again from the same catalogue, so every limit below is
    // recomputed apart from the step.
    const MountingCoefficients m = readMountingCoefficients(catalogue, r.tipOslonca, separator);
    require(m.outcome.done(), "computeDutyCycle completed without the mounting coefficients");
    const Regimes regimes = readRegimes(rows, separator).regimes;
    // Each minimum diameter and the required capacity use the chosen screw's own lead hzv, so a
    // screw chosen with numbers for another lead fails here.
    const double djminF = bucklingRootDiameter(r.Lf, r.Qmax, m.lambdaf, r.stepenSig);
    const double djminN = criticalSpeedRootDiameter(r.Ln, screwSpeed(r.Vsbh, r.hzv), m.lambdan);
    const double Cp = requiredCapacity(regimes, r.hzv, r.Lh, r.fw).Cp;
    const std::string screw = "computeDutyCycle left " + formatNumber(r.d0) + "x" + formatNumber(r.hzv) +
                              " (dj " + formatNumber(r.dj) + ", C " + formatNumber(r.C) + ")";
    require(r.dj >= djminF, screw + " below djminF " + formatNumber(djminF));
    require(r.dj >= djminN, screw + " below djminN " + formatNumber(djminN) + " at its own lead");
    // C must be strictly above Cp; an equal capacity fails.
    require(r.C > Cp, screw + " not above Cp " + formatNumber(Cp) + " at its own lead");
    const double Fmax = maximumAxialLoad(r.Qmax, regimes);
    // The largest axial load of the regimes must not exceed what the root diameter dj permits.
    require(Fmax <= permissibleShaftLoad(r.dj), screw + " yields under Fmax " + formatNumber(Fmax));
    auto navrtke = openCatalogueTable(catalogue, tables::navrtke::name, separator);
    // A nut with no static rating in the table passes; otherwise its C0a must be strictly above
    // Fmax.
    const std::optional<double> C0a = nutStaticRating(navrtke, r.d0, r.hzv);
    require(!C0a || *C0a > Fmax,
            screw + " has a nut of C0a " + formatNumber(C0a.value_or(0)) + " below Fmax");
}

// Bit equality, so results that are NaN in both traces still compare equal.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same drive: none, or the same entries with the same results.
bool sameDrive(const std::optional<DriveTrace>& a, const std::optional<DriveTrace>& b) {
    // Two absent drives are the same; one absent and one present differ.
    if (!a || !b) return !a && !b;
    return a->entries == b->entries && sameBits(a->rmsTorque, b->rmsTorque) &&
           sameBits(a->peakTorque, b->peakTorque) && sameBits(a->required.power, b->required.power);
}

// What "Mere" shows, found or refused, for the screw (d0, hzv).
StepEnd requireDimensions(double d0, double hzv, bool done, DimensionsResult reason,
                          const std::string& message, const EndDimensions& ends, const NutDimensions& nut,
                          const std::string& caption, CatalogueKind kind) {
    const std::string where = "findEndAndNutDimensions(" + formatNumber(d0) + ", " + formatNumber(hzv) + ")";
    count("findEndAndNutDimensions", done);
    if (!done) {
        require(!message.empty(), where + " refused without a message");
        // A refused lookup must leave both dimension sets at their default values.
        require(ends == EndDimensions{} && nut == NutDimensions{}, where + " refused but filled dimensions");
        // A NoData refusal must carry exactly kNoDimensionsMessage.
        require(reason != DimensionsResult::NoData || message == kNoDimensionsMessage,
                where + " gave no data with \"" + message + "\"");
        require(!(reason == DimensionsResult::CatalogueFault && kind == CatalogueKind::Shipped),
                where + " found a fault in the shipped catalogue: " + message);
        return StepEnd::Refused;
    }
    // A completed lookup is accepted only for d0 from 25 to 63.
    require(d0 >= 25 && d0 <= 63, where + " gave dimensions outside 25..63");
    // Only the shipped catalogue must give a display number for every end dimension and text for
    // every nut dimension; a damaged one may hold other texts.
    if (kind == CatalogueKind::Shipped) {
        for (const EndDimensionRow& row : kEndDimensionRows)
            require(isDisplayNumber(ends.*row.value), where + ": " + row.caption);
        for (const NutDimensionRow& row : kNutDimensionRows)
            require(!(nut.*row.value).empty(), where + ": " + row.caption);
    }
    // Checks the last word of the caption; with no space, rfind gives npos and npos + 1 wraps to
    // 0, so the whole caption is checked.
    require(isDisplayNumber(caption.substr(caption.rfind(' ') + 1)), where + " caption \"" + caption + "\"");
    return StepEnd::Completed;
}

} // namespace

StepEnd runNewDesign(Calculation& calculation, const NewDesignEntries& e, const CatalogueLocation& catalogue,
                     CatalogueKind kind) {
    // A copy, taken before the step; after below is a reference that follows the live record.
    const DesignRecord before = calculation.record();
    const Stage stage = calculation.stage();
    const NewDesignOutcome outcome = calculation.enterNewDesign(e, catalogue);
    const DesignRecord& after = calculation.record();
    requireInTurn("enterNewDesign", outcome);
    // The field check runs first; when it stops, nothing past it may have happened and the stage
    // must stay as it was.
    const bool entered = requireFieldCheck(before, after, kNewDesignNumbers, e.numbers,
                                           calculation.decimalSeparator(), outcome.entries, outcome.entry);
    if (!entered) {
        requireStage("the field check", calculation, false, stage, Stage::Sized);
        return StepEnd::Refused;
    }
    // The record as the entries and the drop-downs left it, which the sizing reads.
    const DesignRecord sizingReads = withEntriesFrom(before, after, kNewDesignNumbers, true);
    // A choice refusal must name its entry and store nothing beyond the entries.
    if (outcome.choices != ChoicesResult::Done) {
        require(!outcome.message.empty() && outcome.entry != InputEntry::None,
                "a choice refusal without its entry");
        require(sameRecord(sizingReads, after), "a choice refusal stored more than the entries");
        requireStage("the choices", calculation, false, stage, Stage::Sized);
        return StepEnd::Refused;
    }
    // No shown numbers are checked for the sizing screen; a catalogue fault is recognised by
    // SizingResult::CatalogueFault.
    const StepEnd end = settle("sizeNewScrew", sizingReads, after, outcome.done(),
                               outcome.sizing == SizingResult::CatalogueFault, outcome.message, kind, {});
    requireStage("sizeNewScrew", calculation, end == StepEnd::Completed, stage, Stage::Sized);
    // A completed sizing must leave kriterijum "1" or "2".
    if (end == StepEnd::Completed)
        require(after.kriterijum == "1" || after.kriterijum == "2",
                "sizeNewScrew wrote kriterijum \"" + after.kriterijum + "\"");
    return end;
}

StepEnd runDutyCycle(Calculation& calculation, const DutyCycle& rows, const CatalogueLocation& catalogue,
                     CatalogueKind kind) {
    const DesignRecord before = calculation.record();
    const Stage stage = calculation.stage();
    const DutyCycleStepOutcome outcome = calculation.enterDutyCycle(rows, catalogue);
    requireInTurn("enterDutyCycle", outcome);
    const StepEnd end = settle("computeDutyCycle", before, calculation.record(), outcome.done(),
                               outcome.reason == DutyCycleResult::CatalogueFault, outcome.message, kind,
                               {{"d0", &DesignRecord::d0}, {"hzv", &DesignRecord::hzv}});
    // A completed duty cycle leaves Stage::DutyCycle; a refused one leaves the stage it found.
    requireStage("computeDutyCycle", calculation, outcome.done(), stage, Stage::DutyCycle);
    // No cell that is neither blank nor one complete number reaches the
    // calculation: the first of them, row by row, is refused by name.
    std::optional<DutyCell> notANumber;
    // Rows are scanned in order and, within a row, load, speed and share; a cell that is empty or
    // only blanks is skipped, and the first other cell that is no complete number is the expected
    // refusal, so a speed "abc" in row 2 gives DutyCell{1, 1}.
    for (std::size_t j = 0; j < rows.size() && !notANumber; ++j) {
        const std::string* texts[] = {&rows[j].load, &rows[j].speed, &rows[j].share};
        for (std::size_t column = 0; column < 3 && !notANumber; ++column)
            if (texts[column]->find_first_not_of(" \t\n") != std::string::npos &&
                !readCompleteNumber(*texts[column], calculation.decimalSeparator()))
                notANumber = DutyCell{j, column};
    }
    if (notANumber) {
        // The step must refuse with NotANumber at exactly that cell.
        require(outcome.reason == DutyCycleResult::NotANumber && outcome.cell == notANumber,
                "computeDutyCycle took a cell that is no number, row " + std::to_string(notANumber->row + 1) +
                    ", column " + dutyColumnName(notANumber->column));
    } else {
        // With every cell blank or a number, a NotANumber refusal fails the run.
        require(outcome.reason != DutyCycleResult::NotANumber,
                "computeDutyCycle refused a number: " + outcome.message);
    }
    // A refusal because the shares do not make 100 must name a cell.
    if (!outcome.done())
        require(outcome.cell || outcome.reason != DutyCycleResult::SharesNot100,
                "the share refusal names no cell");
    // Only a completed duty cycle has its screw rechecked against every limit.
    if (end == StepEnd::Completed)
        requireSoundScrew(calculation.record(), rows, catalogue, calculation.decimalSeparator());
    return end;
}

StepEnd runBearing(Calculation& calculation, const std::string& lubrication, const std::string& package,
                   const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = calculation.record();
    const Stage stage = calculation.stage();
    const BearingStepOutcome outcome = calculation.enterBearings(lubrication, package, catalogue);
    requireInTurn("enterBearings", outcome);
    const DesignRecord& after = calculation.record();
    // The bearing screen shows d, De, B, ngr and Rsis, each of which must make a display number
    // when the step completes.
    const StepEnd end = settle("selectSupportBearing", before, after, outcome.done(),
                               outcome.reason == BearingResult::CatalogueFault, outcome.message, kind,
                               {{"d", &DesignRecord::d},
                                {"De", &DesignRecord::De},
                                {"B", &DesignRecord::B},
                                {"ngr", &DesignRecord::ngr},
                                {"Rsis", &DesignRecord::Rsis}});
    // A completed bearing step leaves Stage::Finished.
    requireStage("selectSupportBearing", calculation, outcome.done(), stage, Stage::Finished);
    // A lubrication or package that is none of the items is asked for, never
    // assumed, nor taken over from an earlier design of the run.
    auto isItem = [](const auto& items, const std::string& text) {
        return std::find(items.begin(), items.end(), text) != items.end();
    };
    const bool lubricationChosen = isItem(kLubrications, lubrication);
    const bool packageChosen = isItem(kBearingPackages, package);
    // The lubrication is asked for first: with both choices missing the expected reason is
    // NoLubrication.
    const BearingResult expected = !lubricationChosen ? BearingResult::NoLubrication
                                   : !packageChosen   ? BearingResult::NoPackage
                                                      : BearingResult::Done;
    // A missing choice must be refused with that reason and an entry named; with both choices
    // made, neither choice refusal may appear.
    if (expected != BearingResult::Done)
        require(outcome.reason == expected && outcome.entry != InputEntry::None,
                "selectSupportBearing went on without a choice: \"" + lubrication + "\", \"" + package +
                    "\"");
    else
        require(outcome.reason != BearingResult::NoLubrication && outcome.reason != BearingResult::NoPackage,
                "selectSupportBearing asked for a choice made: " + outcome.message);
    if (end == StepEnd::Completed) {
        // A completed selection must leave both keywords stored.
        require(!after.podmazivanje.empty() && !after.brojLezaja.empty(),
                "selectSupportBearing left a keyword empty");
        // Entries within their ranges give every stiffness a figure above 0.
        for (const ShownNumber& k :
             {ShownNumber{"Rn", &DesignRecord::Rn}, ShownNumber{"Rs", &DesignRecord::Rs},
              ShownNumber{"Rsis", &DesignRecord::Rsis}}) {
            // Each stiffness is shown in its significant form; with the shipped catalogue "0"
            // fails, with a damaged one it is accepted.
            const std::string shown = formatSignificant(after.*k.field);
            require(!holdsOverlongNumber(shown) && (kind != CatalogueKind::Shipped || shown != "0"),
                    std::string("selectSupportBearing would show ") + k.symbol + " \"" + shown + "\"");
        }
        const DesignChecks& checks = calculation.checks();
        // The checks must be present exactly when the trace is of a new design.
        require(calculation.trace().newDesign() == !checks.checks.empty(),
                "the checks of a finished calculation are missing or out of place");
        for (const DesignCheck& c : checks.checks)
            // A life may be unbounded, of the screw and of its bearings: a duty
            // cycle that loads the nut nowhere (Cp = 0), or a rating so far above
            // the load that the cube of their ratio runs past any number. Such a
            // life meets any desired one.
            require(std::isfinite(c.value) || c.verdict == Verdict::Unknown ||
                        ((c.kind == CheckKind::Life || c.kind == CheckKind::BearingLife) && c.value > 0 &&
                         c.verdict == Verdict::Met),
                    "a check without a value");
        // The status line of the checks must pass mentionsNonNumber.
        require(!mentionsNonNumber(checksStatus(calculation).text), "the status line of the checks");
    }
    return end;
}

// withEntriesFrom gets false here, so fw and the mounting type stay as they were before the step.
StepEnd runExistingScrew(Calculation& calculation, const ExistingScrewEntries& e,
                         const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = calculation.record();
    const Stage stage = calculation.stage();
    const ExistingScrewStepOutcome outcome = calculation.enterExistingScrew(e, catalogue);
    const DesignRecord& after = calculation.record();
    requireInTurn("enterExistingScrew", outcome);
    if (!requireFieldCheck(before, after, kExistingScrewNumbers, e.numbers, calculation.decimalSeparator(),
                           outcome.entries, outcome.entry)) {
        requireStage("the field check", calculation, false, stage, Stage::ExistingScrew);
        return StepEnd::Refused;
    }
    // settle starts from the record with the entries stored, as in runNewDesign; d0 and hzv are
    // the numbers shown.
    const StepEnd end =
        settle("checkExistingScrew", withEntriesFrom(before, after, kExistingScrewNumbers, false), after,
               outcome.done(), outcome.check == ExistingScrewResult::CatalogueFault, outcome.message, kind,
               {{"d0", &DesignRecord::d0}, {"hzv", &DesignRecord::hzv}});
    requireStage("checkExistingScrew", calculation, outcome.done(), stage, Stage::ExistingScrew);
    return end;
}

StepEnd runDrive(Calculation& calculation, const DriveEntryTexts& texts) {
    const std::string& sep = calculation.decimalSeparator();
    const DesignRecord before = calculation.record();
    // A copy of the drive as it was, to prove that a refusal leaves it unchanged.
    const std::optional<DriveTrace> driveBefore = calculation.trace().drive;
    const DriveStepOutcome outcome = calculation.enterDrive(texts);
    requireInTurn("enterDrive", outcome);
    // The drive must never change the design record, whether it completes or refuses.
    require(sameRecord(before, calculation.record()), "the drive changed the record");
    // Entry reading and the computation are counted as two steps; computeDrive is counted only
    // once the entries have been read.
    count("readDriveEntries", outcome.entries == DriveEntriesResult::Done);
    if (outcome.entries != DriveEntriesResult::Done) {
        require(!outcome.message.empty() && outcome.entry != InputEntry::None,
                "a drive entry refused without its message or entry");
        require(!mentionsNonNumber(outcome.message) && !holdsOverlongNumber(outcome.message),
                "a drive entry refused with a non-number: " + outcome.message);
        require(sameDrive(driveBefore, calculation.trace().drive),
                "a drive entry refused but the drive changed");
        return StepEnd::Refused;
    }
    count("computeDrive", outcome.done());
    if (!outcome.done()) {
        require(!outcome.message.empty(), "computeDrive refused without a message");
        require(!mentionsNonNumber(outcome.message) && !holdsOverlongNumber(outcome.message),
                "computeDrive refused with a non-number: " + outcome.message);
        // A NoScrew refusal fails the run.
        require(outcome.drive != DriveResult::NoScrew, "computeDrive found no screw after a finished design");
        require(sameDrive(driveBefore, calculation.trace().drive),
                "computeDrive refused but the drive changed");
        return StepEnd::Refused;
    }
    require(outcome.message.empty(), "computeDrive completed with a message");
    // A completed drive must be kept in the trace along with the exact entry texts given.
    require(calculation.trace().drive && calculation.trace().driveTexts == texts, "the drive was not kept");
    const DriveTrace& drive = *calculation.trace().drive;
    // Every shown value must be a display number other than the dash "—".
    auto shown = [](const std::string& what, const std::string& text) {
        require(isDisplayNumber(text) && text != "—", "the drive would show " + what + " \"" + text + "\"");
    };
    // The sheet section is added to the drive sections, so the rows and checks of both are
    // checked.
    std::vector<SheetSection> sections = driveSections(drive, sep);
    sections.push_back(driveSheetSection(drive, sep));
    for (const SheetSection& section : sections) {
        for (const SheetRow& row : section.rows)
            shown(row.symbol, row.value);
        for (const SheetCheck& check : section.checks) {
            shown(check.name, check.value);
            shown(check.name, check.limit);
            shown(check.name, check.ratio);
        }
    }
    // The report is built from the drive sections alone, and none of its lines may hold the dash.
    const Report report = buildDriveReport(driveSections(drive, sep), driveScrewText(drive, sep));
    for (const ReportLine& line : report)
        require(line.text.find("—") == std::string::npos,
                "the drive report would print \"" + line.text + "\"");
    // Neither the checks' status line nor the drive screen's may mention a non-number.
    require(!mentionsNonNumber(checksStatus(calculation).text), "the status line of the motor's checks");
    require(!mentionsNonNumber(driveStatus(drive, sep).text), "the drive screen's status line");
    return StepEnd::Completed;
}

// Looks up dimensions for the calculation's own screw; the caption is the nutCaption of the lookup
// when it completed, else the frame caption made from d0.
StepEnd runDimensions(Calculation& calculation, const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DimensionsStepOutcome found = calculation.lookUpDimensions(catalogue);
    requireInTurn("lookUpDimensions", found);
    const DesignRecord& r = calculation.record();
    return requireDimensions(
        r.d0, r.hzv, found.done(), found.reason, found.message, found.ends, found.nut,
        found.done() ? found.nutCaption : nutFrameCaption(r.d0, calculation.decimalSeparator()), kind);
}

// Looks up any d0 and hzv directly, with no calculation, under the same rules as the screen's
// lookup.
StepEnd runDimensions(double d0, double hzv, const CatalogueLocation& catalogue, const std::string& separator,
                      CatalogueKind kind) {
    const DimensionsLookup found = findEndAndNutDimensions(d0, hzv, catalogue, separator);
    return requireDimensions(d0, hzv, found.done(), found.reason, found.message, found.ends, found.nut,
                             nutFrameCaption(d0, separator), kind);
}

// The flag makes later calls do nothing, so the tally is printed once per process.
void reportStepTallyAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The map prints steps in order of their names, each with its completed and refused counts.
    std::atexit([] {
        for (const auto& [step, c] : tally())
            std::fprintf(stderr, "KORVALIS step %s: %ld completed, %ld refused\n", step.c_str(), c.first,
                         c.second);
    });
}

void runListings(const CatalogueLocation& catalogue, const std::string& separator, CatalogueKind kind) {
    // A completed screw listing must give four lists of equal, non-zero length; with the shipped
    // catalogue every text must be a display number.
    const ScrewListing screws = listCatalogueScrews(catalogue, separator);
    count("listCatalogueScrews", screws.done());
    if (screws.done()) {
        const std::size_t n = screws.d0.size();
        require(n > 0 && screws.dj.size() == n && screws.hzv.size() == n && screws.C.size() == n,
                "listCatalogueScrews gave lists of unequal length");
        if (kind == CatalogueKind::Shipped)
            for (const auto* list : {&screws.d0, &screws.dj, &screws.hzv, &screws.C})
                for (const std::string& text : *list)
                    require(isDisplayNumber(text), "screw list: " + text);
    } else {
        require(!screws.message.empty(), "listCatalogueScrews refused without a message");
        // A listing may be refused only for a damaged catalogue, and only with a message.
        require(kind == CatalogueKind::Damaged,
                "listCatalogueScrews on the shipped catalogue: " + screws.message);
    }

    const EndListing ends = listEndDimensions(catalogue, separator);
    count("listEndDimensions", ends.done());
    if (ends.done()) {
        const std::size_t n = ends.d0.size();
        // Each of the 14 end lists must have the length of d0, and that length must be above 0.
        for (const auto* list :
             {&ends.d0, &ends.hzv, &ends.L, &ends.L1, &ends.dm, &ends.d11, &ends.d12, &ends.L12, &ends.L4,
              &ends.L14, &ends.d15, &ends.d14, &ends.hzvLower, &ends.d0Lower}) {
            require(n > 0 && list->size() == n, "listEndDimensions gave lists of unequal length");
            if (kind == CatalogueKind::Shipped)
                for (const std::string& text : *list)
                    require(isDisplayNumber(text), "end list: " + text);
        }
    } else {
        // A refused end listing must carry a message, and only a damaged catalogue may refuse it.
        require(!ends.message.empty(), "listEndDimensions refused without a message");
        require(kind == CatalogueKind::Damaged,
                "listEndDimensions on the shipped catalogue: " + ends.message);
    }
}

} // namespace korvalis::fuzz

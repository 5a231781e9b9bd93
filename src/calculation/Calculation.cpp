// The steps of a calculation, in the order of its roads.
#include "calculation/Calculation.h"

#include "design/ScrewCriteria.h"

#include <cmath>
#include <span>

namespace korvalis {
namespace {

// The number entries as typed, by entry.
void keepTyped(DesignTrace& trace, std::span<const NumberField> fields, std::span<const std::string> texts) {
    // Pairs fields with texts by position and stops at the shorter of the two. Entries past the
    // end of a short texts span keep whatever typed text the trace already held.
    for (std::size_t k = 0; k < fields.size() && k < texts.size(); ++k)
        trace.typed[fields[k].entry] = texts[k];
}

// The record's codes of the bearing drop-downs' items, as the bearing step sets them.
constexpr std::array<const char*, kLubrications.size()> kLubricationCodes = {"ulje", "mast"};
// Each code sits at the same index as its item in kBearingPackages, as kLubricationCodes does for
// kLubrications. codeInForce and keepCode map between items and codes only by that shared index,
// so the two arrays must keep the same order.
constexpr std::array<const char*, kBearingPackages.size()> kPackageCodes = {"dva", "tri", "cetiri"};

// The item whose choice gives the record's field as it is now, or "".
template <std::size_t N, typename Field>
std::string itemInForce(const DesignRecord& record, const std::array<const char*, N>& items,
                        bool (*choose)(DesignRecord&, std::string_view), Field DesignRecord::*field) {
    // Recovers the item behind a record field by replaying each item's choose function on a fresh
    // DesignRecord and comparing only that one field. The first item that reproduces the field
    // wins, so when two items set the same value the earlier one is returned. When no item
    // reproduces it, the text is empty.
    for (const char* item : items) {
        DesignRecord probe;
        if (choose(probe, item) && probe.*field == record.*field) return item;
    }
    return {};
}

// Maps a stored code back to its item by the shared index. An unknown or empty code gives an empty
// text.
template <std::size_t N>
std::string codeInForce(const std::string& code, const std::array<const char*, N>& items,
                        const std::array<const char*, N>& codes) {
    for (std::size_t k = 0; k < N; ++k)
        if (code == codes[k]) return items[k];
    return {};
}

template <std::size_t N>
void keepCode(std::string& code, std::string_view text, const std::array<const char*, N>& items,
              const std::array<const char*, N>& codes) {
    // The code changes only when the text equals one of the items. Any other text, the empty one
    // included, leaves the stored code as it was.
    for (std::size_t k = 0; k < N; ++k)
        if (text == items[k]) code = codes[k];
}

// What the accuracy takes from a finished calculation of either road.
AccuracyAxis accuracyAxisOf(const DesignRecord& r, const DesignTrace& trace) {
    // On a new design, Fmax, shaftLimit and regimes are taken from the duty cycle's trace. On an
    // existing screw, only Fmax is set, from Qmax with default Regimes, and the other members keep
    // the values given here.
    AccuracyAxis a{r.d0, r.hzv, r.dj, r.C, 0, permissibleShaftLoad(r.dj), r.Rsis, std::nullopt};
    // Callers reach this only at Stage::Finished. On the new-design road that stage is reached
    // through enterDutyCycle, which sets trace_.duty before it is dereferenced here.
    if (trace.newDesign()) {
        a.Fmax = trace.duty->chosenCriteria.Fmax;
        a.shaftLimit = trace.duty->chosenCriteria.shaftLimit;
        a.regimes = trace.duty->regimes;
    } else {
        a.Fmax = maximumAxialLoad(r.Qmax, Regimes{});
    }
    return a;
}

} // namespace

// Reads the three input drop-downs back from their record fields and the two bearing drop-downs
// from their stored codes. keepChoices takes texts of this form back into the record.
ChoicesInForce Calculation::choicesInForce() const {
    return {itemInForce(record_, kOperatingConditions, chooseOperatingConditions, &DesignRecord::fw),
            itemInForce(record_, kMountingTypes, chooseMountingType, &DesignRecord::tipOslonca),
            itemInForce(record_, kAxialFixings, chooseAxialFixing, &DesignRecord::kFiks),
            codeInForce(record_.podmazivanje, kLubrications, kLubricationCodes),
            codeInForce(record_.brojLezaja, kBearingPackages, kPackageCodes)};
}

void Calculation::keepChoices(const ChoicesInForce& c) {
    // Writes the record, so any candidates weighed for the old record are dropped first.
    forgetCandidates();
    chooseOperatingConditions(record_, c.operatingConditions);
    chooseMountingType(record_, c.mountingType);
    chooseAxialFixing(record_, c.axialFixing);
    keepCode(record_.podmazivanje, c.lubrication, kLubrications, kLubricationCodes);
    keepCode(record_.brojLezaja, c.package, kBearingPackages, kPackageCodes);
}

// Three gates in order: storing the numbers, the required choices, then the sizing. Each gate
// reports in its own reason field and leaves the others Done. The trace, typed texts, checks,
// dimensions and stage change only after all three pass. A refusal therefore keeps the previous
// calculation's trace and stage, even though the numbers and drop-downs may already be in the
// record.
NewDesignOutcome Calculation::enterNewDesign(const NewDesignEntries& e, const CatalogueLocation& catalogue) {
    forgetCandidates();
    NewDesignOutcome out;
    const auto stored = storeNumberEntries(record_, kNewDesignNumbers, e.numbers, decimalSeparator_);
    if (!stored.done()) {
        out.entries = stored.reason;
        out.refuse(stored);
        return out;
    }
    // A text that is none of the items leaves its record fields as they are.
    chooseOperatingConditions(record_, e.conditions);
    chooseMountingType(record_, e.mounting);
    chooseAxialFixing(record_, e.fixing);
    // A choice never made in this run would size a screw on a missing factor or code.
    const auto choices = requireNewDesignChoices(record_);
    if (!choices.done()) {
        out.choices = choices.reason;
        out.refuse(choices);
        return out;
    }
    const SizingOutcome sizing = sizeNewScrew(record_, catalogue, decimalSeparator_);
    if (!sizing.done()) {
        out.sizing = sizing.reason;
        out.refuse(sizing);
        return out;
    }
    trace_.beginNewDesign(sizing.trace);
    keepTyped(trace_, kNewDesignNumbers, e.numbers);
    trace_.typed[InputEntry::OperatingConditions] = e.conditions;
    trace_.typed[InputEntry::MountingType] = e.mounting;
    trace_.typed[InputEntry::AxialFixing] = e.fixing;
    // The checks and dimensions belong to the previous screw. Moving to Sized makes enterDutyCycle
    // the only next step; enterBearings and the finished-only steps are refused until the road is
    // walked again.
    checks_ = {};
    dimensions_.reset();
    stage_ = Stage::Sized;
    return out;
}

DutyCycleStepOutcome Calculation::enterDutyCycle(const DutyCycle& rows, const CatalogueLocation& catalogue) {
    forgetCandidates();
    DutyCycleStepOutcome out;
    // Only straight after a sizing. A second duty cycle is refused as well, because a success
    // moves stage_ on to DutyCycle.
    if (stage_ != Stage::Sized) {
        out.refuseOutOfTurn();
        return out;
    }
    const DutyCycleOutcome duty = computeDutyCycle(record_, rows, catalogue, decimalSeparator_);
    if (!duty.done()) {
        out.reason = duty.reason;
        out.refuse(duty);
        // The cell is passed on only with a refusal, next to the reason.
        out.cell = duty.cell;
        return out;
    }
    trace_.duty = duty.trace;
    stage_ = Stage::DutyCycle;
    return out;
}

// No check of required choices here. Only the axial fixing drop-down is read before the screw is
// checked.
ExistingScrewStepOutcome Calculation::enterExistingScrew(const ExistingScrewEntries& e,
                                                         const CatalogueLocation& catalogue) {
    forgetCandidates();
    ExistingScrewStepOutcome out;
    const auto stored = storeNumberEntries(record_, kExistingScrewNumbers, e.numbers, decimalSeparator_);
    if (!stored.done()) {
        out.entries = stored.reason;
        out.refuse(stored);
        return out;
    }
    chooseAxialFixing(record_, e.fixing);
    const ExistingScrewOutcome check = checkExistingScrew(record_, catalogue, decimalSeparator_);
    if (!check.done()) {
        out.check = check.reason;
        out.refuse(check);
        return out;
    }
    trace_.beginExistingScrew(check.trace);
    keepTyped(trace_, kExistingScrewNumbers, e.numbers);
    trace_.typed[InputEntry::AxialFixing] = e.fixing;
    checks_ = {};
    dimensions_.reset();
    // Skips the duty cycle: enterBearings is the next step in turn.
    stage_ = Stage::ExistingScrew;
    return out;
}

BearingStepOutcome Calculation::enterBearings(std::string_view lubrication, std::string_view package,
                                              const CatalogueLocation& catalogue) {
    forgetCandidates();
    BearingStepOutcome out;
    // Either road's last input step may come before this. Calling again at Finished is refused, so
    // the bearings are chosen once per calculation.
    if (stage_ != Stage::DutyCycle && stage_ != Stage::ExistingScrew) {
        out.refuseOutOfTurn();
        return out;
    }
    const BearingOutcome bearing =
        selectSupportBearing(record_, lubrication, package, catalogue, decimalSeparator_);
    if (!bearing.done()) {
        out.reason = bearing.reason;
        out.refuse(bearing);
        return out;
    }
    trace_.bearing = bearing.trace;
    trace_.typed[InputEntry::Lubrication] = lubrication;
    trace_.typed[InputEntry::BearingPackage] = package;
    // The DN limit belongs to the nut of a new design's screw; the existing
    // screw's check has no checks of its own.
    const auto dnLimit = trace_.newDesign()
                             ? nutSpeedDiameterLimit(catalogue, record_.d0, record_.hzv, decimalSeparator_)
                             : std::nullopt;
    // On the existing road dnLimit is nullopt, so the checks get no DN limit.
    checks_ = designChecks(trace_, record_, dnLimit);
    stage_ = Stage::Finished;
    return out;
}

DimensionsStepOutcome Calculation::lookUpDimensions(const CatalogueLocation& catalogue) {
    DimensionsStepOutcome out;
    if (stage_ != Stage::Finished) {
        out.refuseOutOfTurn();
        return out;
    }
    // Writes dimensions_ only on success. A refused lookup keeps whatever an earlier lookup of
    // this calculation found.
    const DimensionsLookup found =
        findEndAndNutDimensions(record_.d0, record_.hzv, catalogue, decimalSeparator_);
    if (!found.done()) {
        out.reason = found.reason;
        out.refuse(found);
        return out;
    }
    out.ends = found.ends;
    out.nut = found.nut;
    out.endMeasures = found.endMeasures;
    out.nutMeasures = found.nutMeasures;
    out.nutCaption = nutFrameCaption(record_.d0, decimalSeparator_);
    // The cast slices out the ScrewDimensions base, so the kept copy carries no reason or message.
    dimensions_ = static_cast<const ScrewDimensions&>(out);
    return out;
}

DriveStepOutcome Calculation::enterDrive(const DriveEntryTexts& texts) {
    DriveStepOutcome out;
    // Requires a finished new design because it reads trace_.duty's regimes. stage_ stays
    // Finished, so the step can be repeated, and each success replaces trace_.drive and the typed
    // texts.
    if (stage_ != Stage::Finished || !trace_.newDesign()) {
        out.refuseOutOfTurn();
        return out;
    }
    const std::string& separator = decimalSeparator_;
    const DriveEntriesOutcome entries = readDriveEntries(texts, separator);
    if (!entries.done()) {
        out.entries = entries.reason;
        out.refuse(entries);
        return out;
    }
    const DriveOutcome drive =
        computeDrive(driveAxisOf(record_, trace_.duty->regimes), entries.values, kSteelDensity, separator);
    if (!drive.done()) {
        out.drive = drive.reason;
        out.refuse(drive);
        return out;
    }
    trace_.drive = drive.trace;
    trace_.driveTexts = texts;
    return out;
}

// Const, but it fills the mutable cache. A kept result is reused only when the record, the
// catalogue path and the separator all equal those it was weighed for. Only a successful weighing
// is kept, so a refused one is tried again at the next call.
CandidatesOutcome Calculation::weighCandidates(const CatalogueLocation& catalogue) const {
    if (stage_ != Stage::Finished || !trace_.newDesign())
        return Outcome<CandidatesResult>::refused(CandidatesResult::NotANewDesign, kStepOutOfTurnMessage);
    const WeighedCandidates* kept = weighed_ ? &*weighed_ : nullptr;
    if (kept && kept->record == record_ && kept->catalogue == catalogue.file &&
        kept->decimalSeparator == decimalSeparator_) {
        CandidatesOutcome out;
        out.trace = kept->candidates;
        return out;
    }
    CandidatesOutcome weighed = korvalis::weighCandidates(record_, trace_, catalogue, decimalSeparator_);
    if (weighed.done()) weighed_ = {record_, catalogue.file, decimalSeparator_, weighed.trace};
    return weighed;
}

// On success the checks are replaced by those for the chosen screw, and the dimensions are dropped
// because they were looked up for the former screw. stage_ stays Finished, so lookUpDimensions,
// enterDrive and enterAccuracy can follow.
ScrewChoiceStepOutcome Calculation::chooseScrew(const ScrewRow& screw, const CatalogueLocation& catalogue) {
    forgetCandidates();
    ScrewChoiceStepOutcome out;
    if (stage_ != Stage::Finished || !trace_.newDesign()) {
        out.refuseOutOfTurn();
        return out;
    }
    const ScrewChoiceOutcome chosen =
        korvalis::chooseScrew(record_, trace_, screw, catalogue, decimalSeparator_);
    if (!chosen.done()) {
        out.reason = chosen.reason;
        out.refuse(chosen);
        return out;
    }
    checks_ = chosen.trace;
    dimensions_.reset();
    // Computed for the screw before it.
    trace_.accuracy.reset();
    return out;
}

AccuracyStepOutcome Calculation::enterAccuracy(const AccuracyEntryTexts& texts) {
    AccuracyStepOutcome out;
    // Allowed on either road once finished. accuracyAxisOf takes Fmax from the duty cycle or from
    // Qmax. Repeating the step replaces trace_.accuracy and its texts.
    if (stage_ != Stage::Finished) {
        out.refuseOutOfTurn();
        return out;
    }
    const AccuracyEntriesOutcome entries = readAccuracyEntries(texts, decimalSeparator_);
    if (!entries.done()) {
        out.entries = entries.reason;
        out.refuse(entries);
        return out;
    }
    const AccuracyOutcome accuracy = computeAccuracy(accuracyAxisOf(record_, trace_), entries.values);
    if (!accuracy.done()) {
        out.accuracy = accuracy.reason;
        out.refuse(accuracy);
        return out;
    }
    trace_.accuracy = accuracy.trace;
    trace_.accuracyTexts = texts;
    return out;
}

AccuracyEntryTexts Calculation::accuracyDefaults(std::string_view separator) const {
    // Uses the separator passed in, not decimalSeparator_. It gives empty texts before the
    // calculation is finished.
    if (stage_ != Stage::Finished) return {};
    const AccuracyAxis axis = accuracyAxisOf(record_, trace_);
    AccuracyDefaultsFrom from;
    // The existing-screw road has no stroke; the record may hold an earlier one.
    if (trace_.newDesign()) from.Hmax = record_.Hmax;
    // The screw length prefers the drive's entered length over the record's Ln. The mass is known
    // only when a drive was computed.
    from.screwLength = trace_.drive ? trace_.drive->entries.screwLength : record_.Ln;
    if (trace_.drive) from.mass = trace_.drive->entries.mass;
    // The default preload comes from the axis's Fmax and Ca, so it follows the road's Fmax.
    from.preload = defaultPreload(axis.Fmax, axis.Ca);
    return defaultAccuracyEntryTexts(from, separator);
}

std::optional<double> Calculation::accuracyPreloadTorque() const {
    // Empty before an accuracy is computed, and again after chooseScrew resets it.
    if (!trace_.accuracy) return std::nullopt;
    // Rounds to three decimals: 0.12345 N·m gives round(123.45) / 1000 = 0.123.
    return std::round(trace_.accuracy->preloadTorque * 1000) / 1000;
}

DriveEntryTexts Calculation::driveDefaults() const {
    // Tp falls back to 0 when no accuracy was computed.
    return defaultDriveEntryTexts(record_.Ln, decimalSeparator_, accuracyPreloadTorque().value_or(0));
}

const std::vector<MotorCheck>& Calculation::motorChecks() const {
    // A function-local static, so the reference returned when there is no drive stays valid after
    // the call.
    static const std::vector<MotorCheck> none;
    return trace_.drive ? trace_.drive->checks : none;
}

} // namespace korvalis

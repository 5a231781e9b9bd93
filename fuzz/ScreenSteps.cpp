// The steps as the screens drive them, with the rule checked after each.
#include "ScreenSteps.h"

#include "FuzzCheck.h"
#include "SameRecord.h"

#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/InputRules.h"
#include "design/ScrewCriteria.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "dimensions/CatalogueListings.h"
#include "dimensions/DimensionCaptions.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "drive/ComputeDrive.h"
#include "existing/CheckExistingScrew.h"
#include "reports/DriveSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
    static auto* counts = new std::map<std::string, std::pair<long, long>>;
    return *counts;
}

void count(const std::string& step, bool completed) {
    auto& c = tally()[step];
    (completed ? c.first : c.second) += 1;
}

// A number of the record that a step's screen shows, by its symbol.
struct ShownNumber {
    const char* symbol;
    double DesignRecord::*field;
};

// The field check of the screen over its number entries: it stops at the
// first entry that is empty or not one complete positive number, and stores
// every entry before it as exactly the number it is; nothing else is stored.
EntryEnd storeNumbers(DesignRecord& r, std::span<const NumberField> fields,
                      std::span<const std::string> texts, std::string_view separator) {
    const DesignRecord before = r;
    const auto outcome = storeNumberEntries(r, fields, texts, separator);
    std::size_t stop = 0;
    for (; stop < fields.size(); ++stop) {
        const std::optional<double> value = readCompleteNumber(texts[stop], separator);
        if (!value || !(*value > 0)) break;
    }
    const std::string where = stop < fields.size() ? "\"" + texts[stop] + "\"" : std::string("every entry");
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const double stored = r.*fields[k].field;
        require(std::isfinite(stored), "the field check stored a non-finite value");
        if (k < stop) {
            const double typed = *readCompleteNumber(texts[k], separator);
            require(stored == typed,
                    "the field check stored " + formatNumber(stored) + " for \"" + texts[k] + "\"");
        } else {
            require(stored == before.*fields[k].field,
                    "the field check stored \"" + texts[k] + "\" past " + where);
        }
    }
    if (stop < fields.size()) {
        require(!outcome.done() && outcome.entry == fields[stop].entry,
                "the field check let " + where + " through");
        const bool empty = texts[stop].empty();
        require(outcome.reason == (empty ? NumberEntriesResult::Empty : NumberEntriesResult::NotPositive),
                "the field check stopped at " + where + " for another reason");
        return EntryEnd::Stopped;
    }
    require(outcome.done(), "the field check refused " + where);
    return EntryEnd::Stored;
}

void requireDisplayNumber(const std::string& where, double value) {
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
    const std::string context = std::string(step) + "\n  before: " + describe(before) + "\n  after:  " +
                                describe(after) + "\n  message: " + message;
    count(step, done);
    const std::string nonFinite = nonFiniteFields(after);
    require(nonFinite.empty(), std::string(step) + " left non-finite fields: " + nonFinite + "\n" + context);
    if (!done) {
        require(sameRecord(before, after), std::string(step) + " refused but changed the record\n" + context);
        require(!message.empty(), std::string(step) + " refused without a message\n" + context);
        require(!mentionsNonNumber(message), std::string(step) + " refused with a non-number\n" + context);
        require(!(reasonIsCatalogueFault && kind == CatalogueKind::Shipped),
                std::string(step) + " found a fault in the shipped catalogue\n" + context);
        return StepEnd::Refused;
    }
    require(message.empty(), std::string(step) + " completed with a message\n" + context);
    for (const ShownNumber& n : shown)
        requireDisplayNumber(std::string(step) + ": " + n.symbol + "\n" + context, after.*n.field);
    return StepEnd::Completed;
}

// The screw a completed duty cycle leaves in force meets buckling, critical
// speed, load capacity, its nut's static rating and the yield limit at its own lead.
void requireSoundScrew(const DesignRecord& r, const DutyCycle& rows, const CatalogueLocation& catalogue) {
    const MountingCoefficients m = readMountingCoefficients(catalogue, r.tipOslonca);
    require(m.outcome.done(), "computeDutyCycle completed without the mounting coefficients");
    const double djminF = bucklingRootDiameter(r.Lf, r.Qmax, m.lambdaf, r.stepenSig);
    const double djminN = criticalSpeedRootDiameter(r.Ln, screwSpeed(r.Vsbh, r.hzv), m.lambdan);
    const double Cp =
        requiredCapacity(readRegimes(rows, catalogue.decimalSeparator).regimes, r.hzv, r.Lh, r.fw).Cp;
    const std::string screw = "computeDutyCycle left " + formatNumber(r.d0) + "x" + formatNumber(r.hzv) +
                              " (dj " + formatNumber(r.dj) + ", C " + formatNumber(r.C) + ")";
    require(r.dj >= djminF, screw + " below djminF " + formatNumber(djminF));
    require(r.dj >= djminN, screw + " below djminN " + formatNumber(djminN) + " at its own lead");
    require(r.C > Cp, screw + " not above Cp " + formatNumber(Cp) + " at its own lead");
    const double Fmax = maximumAxialLoad(r.Qmax, readRegimes(rows, catalogue.decimalSeparator).regimes);
    require(Fmax <= permissibleShaftLoad(r.dj), screw + " yields under Fmax " + formatNumber(Fmax));
    auto navrtke = openCatalogueTable(catalogue, tables::navrtke::name);
    const std::optional<double> C0a = nutStaticRating(navrtke, r.d0, r.hzv);
    require(!C0a || *C0a > Fmax,
            screw + " has a nut of C0a " + formatNumber(C0a.value_or(0)) + " below Fmax");
}

} // namespace

EntryEnd storeInputEntries(DesignRecord& r, const InputEntries& e, std::string_view separator) {
    if (storeNumbers(r, kNewDesignNumbers, e.texts, separator) == EntryEnd::Stopped) return EntryEnd::Stopped;
    chooseOperatingConditions(r, e.conditions);
    chooseMountingType(r, e.mounting);
    chooseAxialFixing(r, e.fixing);
    const auto choices = requireNewDesignChoices(r);
    if (!choices.done()) {
        require(!choices.message.empty() && choices.entry != InputEntry::None, "a choice refusal without its entry");
        return EntryEnd::Stopped;
    }
    return EntryEnd::Stored;
}

EntryEnd storeExistingScrewEntries(DesignRecord& r, const ExistingScrewEntries& e,
                                   std::string_view separator) {
    if (storeNumbers(r, kExistingScrewNumbers, e.texts, separator) == EntryEnd::Stopped)
        return EntryEnd::Stopped;
    chooseAxialFixing(r, e.fixing);
    return EntryEnd::Stored;
}

StepEnd runSizing(DesignRecord& record, const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = sizeNewScrew(record, catalogue);
    const StepEnd end = settle("sizeNewScrew", before, record, outcome.done(),
                               outcome.reason == SizingResult::CatalogueFault, outcome.message, kind, {});
    if (end == StepEnd::Completed)
        require(record.kriterijum == "1" || record.kriterijum == "2",
                "sizeNewScrew wrote kriterijum \"" + record.kriterijum + "\"");
    return end;
}

StepEnd runDutyCycle(DesignRecord& record, const DutyCycle& rows, const CatalogueLocation& catalogue,
                     CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = computeDutyCycle(record, rows, catalogue);
    const StepEnd end = settle("computeDutyCycle", before, record, outcome.done(),
                               outcome.reason == DutyCycleResult::CatalogueFault, outcome.message, kind,
                               {{"d0", &DesignRecord::d0}, {"hzv", &DesignRecord::hzv}});
    // No cell that is neither blank nor one complete number reaches the
    // calculation: the first of them, row by row, is refused by name.
    std::optional<DutyCell> notANumber;
    for (std::size_t j = 0; j < rows.size() && !notANumber; ++j) {
        const std::string* texts[] = {&rows[j].load, &rows[j].speed, &rows[j].share};
        for (std::size_t column = 0; column < 3 && !notANumber; ++column)
            if (texts[column]->find_first_not_of(" \t\n") != std::string::npos &&
                !readCompleteNumber(*texts[column], catalogue.decimalSeparator))
                notANumber = DutyCell{j, column};
    }
    if (notANumber) {
        require(outcome.reason == DutyCycleResult::NotANumber && outcome.cell == notANumber,
                "computeDutyCycle took a cell that is no number, row " + std::to_string(notANumber->row + 1) +
                    ", column " + dutyColumnName(notANumber->column));
    } else {
        require(outcome.reason != DutyCycleResult::NotANumber,
                "computeDutyCycle refused a number: " + outcome.message);
    }
    if (!outcome.done())
        require(outcome.cell || outcome.reason != DutyCycleResult::SharesNot100,
                "the share refusal names no cell");
    if (end == StepEnd::Completed) requireSoundScrew(record, rows, catalogue);
    return end;
}

StepEnd runBearing(DesignRecord& record, const std::string& lubrication, const std::string& package,
                   const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = selectSupportBearing(record, lubrication, package, catalogue);
    const StepEnd end = settle("selectSupportBearing", before, record, outcome.done(),
                               outcome.reason == BearingResult::CatalogueFault, outcome.message, kind,
                               {{"d", &DesignRecord::d},
                                {"De", &DesignRecord::De},
                                {"B", &DesignRecord::B},
                                {"ngr", &DesignRecord::ngr},
                                {"Rsis", &DesignRecord::Rsis}});
    // A lubrication or package never chosen in the run is asked for, never assumed.
    auto isItem = [](const auto& items, const std::string& text) {
        return std::find(items.begin(), items.end(), text) != items.end();
    };
    const bool lubricationChosen = !before.podmazivanje.empty() || isItem(kLubrications, lubrication);
    const bool packageChosen = !before.brojLezaja.empty() || isItem(kBearingPackages, package);
    const BearingResult expected = !lubricationChosen ? BearingResult::NoLubrication
                                   : !packageChosen   ? BearingResult::NoPackage
                                                      : BearingResult::Done;
    if (expected != BearingResult::Done)
        require(outcome.reason == expected && outcome.entry != InputEntry::None,
                "selectSupportBearing went on without a choice: \"" + lubrication + "\", \"" + package +
                    "\"");
    else
        require(outcome.reason != BearingResult::NoLubrication && outcome.reason != BearingResult::NoPackage,
                "selectSupportBearing asked for a choice made: " + outcome.message);
    if (end == StepEnd::Completed)
        require(!record.podmazivanje.empty() && !record.brojLezaja.empty(),
                "selectSupportBearing left a keyword empty");
    return end;
}

StepEnd runExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = checkExistingScrew(record, catalogue);
    return settle("checkExistingScrew", before, record, outcome.done(),
                  outcome.reason == ExistingScrewResult::CatalogueFault, outcome.message, kind,
                  {{"d0", &DesignRecord::d0}, {"hzv", &DesignRecord::hzv}});
}

StepEnd runDrive(const DesignRecord& record, const DutyCycle& rows, const DriveEntryTexts& texts,
                 const std::string& sep) {
    const DesignRecord before = record;
    const DriveEntriesOutcome entries = readDriveEntries(texts, sep);
    count("readDriveEntries", entries.done());
    if (!entries.done()) {
        require(!entries.message.empty() && entries.entry != InputEntry::None,
                "a drive entry refused without its message or entry");
        require(!mentionsNonNumber(entries.message),
                "a drive entry refused with a non-number: " + entries.message);
        return StepEnd::Refused;
    }
    const DriveOutcome drive =
        computeDrive(driveAxisOf(record, readRegimes(rows, sep).regimes), entries.values, kSteelDensity, sep);
    require(sameRecord(before, record), "the drive changed the record");
    count("computeDrive", drive.done());
    if (!drive.done()) {
        require(!drive.message.empty(), "computeDrive refused without a message");
        require(!mentionsNonNumber(drive.message), "computeDrive refused with a non-number: " + drive.message);
        require(drive.reason != DriveResult::NoScrew, "computeDrive found no screw after a finished design");
        return StepEnd::Refused;
    }
    require(drive.message.empty(), "computeDrive completed with a message");
    auto shown = [](const std::string& what, const std::string& text) {
        require(isDisplayNumber(text) && text != "—", "the drive would show " + what + " \"" + text + "\"");
    };
    std::vector<SheetSection> sections = driveSections(drive.trace, sep);
    sections.push_back(driveSheetSection(drive.trace, sep));
    for (const SheetSection& section : sections) {
        for (const SheetRow& row : section.rows) shown(row.symbol, row.value);
        for (const SheetCheck& check : section.checks) {
            shown(check.name, check.value);
            shown(check.name, check.limit);
            shown(check.name, check.ratio);
        }
    }
    const Report report = buildDriveReport(driveSections(drive.trace, sep), driveScrewText(drive.trace, sep));
    for (const ReportLine& line : report)
        require(line.text.find("—") == std::string::npos, "the drive report would print \"" + line.text + "\"");
    require(!mentionsNonNumber(checksStatus({}, drive.trace.checks)), "the status line of the motor's checks");
    return StepEnd::Completed;
}

StepEnd runDimensions(double d0, double hzv, const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DimensionsLookup found = findEndAndNutDimensions(d0, hzv, catalogue);
    const std::string where = "findEndAndNutDimensions(" + formatNumber(d0) + ", " + formatNumber(hzv) + ")";
    count("findEndAndNutDimensions", found.done());
    if (!found.done()) {
        require(!found.message.empty(), where + " refused without a message");
        require(found.ends == EndDimensions{} && found.nut == NutDimensions{},
                where + " refused but filled dimensions");
        require(found.reason != DimensionsResult::NoData || found.message == kNoDimensionsMessage,
                where + " gave no data with \"" + found.message + "\"");
        require(!(found.reason == DimensionsResult::CatalogueFault && kind == CatalogueKind::Shipped),
                where + " found a fault in the shipped catalogue: " + found.message);
        return StepEnd::Refused;
    }
    require(d0 >= 25 && d0 <= 63, where + " gave dimensions outside 25..63");
    if (kind == CatalogueKind::Shipped) {
        for (const EndDimensionRow& row : kEndDimensionRows)
            require(isDisplayNumber(found.ends.*row.value), where + ": " + row.caption);
        for (const NutDimensionRow& row : kNutDimensionRows)
            require(!(found.nut.*row.value).empty(), where + ": " + row.caption);
    }
    const std::string caption = nutFrameCaption(d0, catalogue.decimalSeparator);
    require(isDisplayNumber(caption.substr(caption.rfind(' ') + 1)), where + " caption \"" + caption + "\"");
    return StepEnd::Completed;
}

void reportStepTallyAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] {
        for (const auto& [step, c] : tally())
            std::fprintf(stderr, "KORVALIS step %s: %ld completed, %ld refused\n", step.c_str(), c.first, c.second);
    });
}

void runListings(const CatalogueLocation& catalogue, CatalogueKind kind) {
    const ScrewListing screws = listCatalogueScrews(catalogue);
    count("listCatalogueScrews", screws.done());
    if (screws.done()) {
        const std::size_t n = screws.d0.size();
        require(n > 0 && screws.dj.size() == n && screws.hzv.size() == n && screws.C.size() == n,
                "listCatalogueScrews gave lists of unequal length");
        if (kind == CatalogueKind::Shipped)
            for (const auto* list : {&screws.d0, &screws.dj, &screws.hzv, &screws.C})
                for (const std::string& text : *list) require(isDisplayNumber(text), "screw list: " + text);
    } else {
        require(!screws.message.empty(), "listCatalogueScrews refused without a message");
        require(kind == CatalogueKind::Damaged, "listCatalogueScrews on the shipped catalogue: " + screws.message);
    }

    const EndListing ends = listEndDimensions(catalogue);
    count("listEndDimensions", ends.done());
    if (ends.done()) {
        const std::size_t n = ends.d0.size();
        for (const auto* list : {&ends.d0, &ends.hzv, &ends.L, &ends.L1, &ends.dm, &ends.d11, &ends.d12,
                                 &ends.L12, &ends.L4, &ends.L14, &ends.d15, &ends.d14, &ends.hzvLower,
                                 &ends.d0Lower}) {
            require(n > 0 && list->size() == n, "listEndDimensions gave lists of unequal length");
            if (kind == CatalogueKind::Shipped)
                for (const std::string& text : *list) require(isDisplayNumber(text), "end list: " + text);
        }
    } else {
        require(!ends.message.empty(), "listEndDimensions refused without a message");
        require(kind == CatalogueKind::Damaged, "listEndDimensions on the shipped catalogue: " + ends.message);
    }
}

} // namespace korvalis::fuzz

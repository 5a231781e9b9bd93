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
#include "existing/CheckExistingScrew.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <span>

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

// The field check of the screen over its number entries: every stored value
// must be a finite, positive number.
EntryEnd storeNumbers(DesignRecord& r, std::span<const NumberField> fields, std::span<const std::string> texts) {
    const auto outcome = storeNumberEntries(r, fields, texts);
    for (const NumberField& f : fields)
        require(std::isfinite(r.*f.field), "the field check stored a non-finite value");
    if (!outcome.done()) {
        require(outcome.entry != InputEntry::None, "a field check refusal names no entry");
        return EntryEnd::Stopped;
    }
    for (const NumberField& f : fields) require(r.*f.field > 0, "the field check stored a value that is not positive");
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
    const double Cp = requiredCapacity(readRegimes(rows), r.hzv, r.Lh, r.fw).Cp;
    const std::string screw = "computeDutyCycle left " + formatNumber(r.d0) + "x" + formatNumber(r.hzv) +
                              " (dj " + formatNumber(r.dj) + ", C " + formatNumber(r.C) + ")";
    require(r.dj >= djminF, screw + " below djminF " + formatNumber(djminF));
    require(r.dj >= djminN, screw + " below djminN " + formatNumber(djminN) + " at its own lead");
    require(r.C > Cp, screw + " not above Cp " + formatNumber(Cp) + " at its own lead");
    const double Fmax = maximumAxialLoad(r.Qmax, readRegimes(rows));
    require(Fmax <= permissibleShaftLoad(r.dj), screw + " yields under Fmax " + formatNumber(Fmax));
    auto navrtke = openCatalogueTable(catalogue, tables::navrtke::name);
    const std::optional<double> C0a = nutStaticRating(navrtke, r.d0, r.hzv);
    require(!C0a || *C0a > Fmax,
            screw + " has a nut of C0a " + formatNumber(C0a.value_or(0)) + " below Fmax");
}

} // namespace

EntryEnd storeInputEntries(DesignRecord& r, const InputEntries& e) {
    if (storeNumbers(r, kNewDesignNumbers, e.texts) == EntryEnd::Stopped) return EntryEnd::Stopped;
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

EntryEnd storeExistingScrewEntries(DesignRecord& r, const ExistingScrewEntries& e) {
    if (storeNumbers(r, kExistingScrewNumbers, e.texts) == EntryEnd::Stopped) return EntryEnd::Stopped;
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
    if (end == StepEnd::Completed) requireSoundScrew(record, rows, catalogue);
    return end;
}

StepEnd runBearing(DesignRecord& record, const std::string& lubrication, const std::string& package,
                   const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = selectSupportBearing(record, lubrication, package, catalogue);
    return settle("selectSupportBearing", before, record, outcome.done(),
                  outcome.reason == BearingResult::CatalogueFault, outcome.message, kind,
                  {{"d", &DesignRecord::d},
                   {"De", &DesignRecord::De},
                   {"B", &DesignRecord::B},
                   {"ngr", &DesignRecord::ngr},
                   {"Rsis", &DesignRecord::Rsis}});
}

StepEnd runExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue, CatalogueKind kind) {
    const DesignRecord before = record;
    const auto outcome = checkExistingScrew(record, catalogue);
    return settle("checkExistingScrew", before, record, outcome.done(),
                  outcome.reason == ExistingScrewResult::CatalogueFault, outcome.message, kind,
                  {{"d0", &DesignRecord::d0}, {"hzv", &DesignRecord::hzv}});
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

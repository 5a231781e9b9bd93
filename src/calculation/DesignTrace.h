// The intermediate values of the last calculation, as its steps handed them
// back. The design record keeps only what the next steps read; this keeps
// the rest for the calculation sheet. Each road starts it afresh.
#pragma once

#include "accuracy/ComputeAccuracy.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "drive/ComputeDrive.h"
#include "drive/DriveEntries.h"
#include "existing/CheckExistingScrew.h"

#include "common/InputEntry.h"

#include <map>
#include <optional>
#include <string>

namespace korvalis {

struct DesignTrace {
    std::map<InputEntry, std::string> typed;    // the number entries as typed, both roads
    std::optional<SizingTrace> sizing;          // new design
    std::optional<DutyTrace> duty;              // new design
    std::optional<ExistingScrewTrace> existing; // existing screw
    std::optional<BearingTrace> bearing;        // both roads
    std::optional<DriveTrace> drive;            // new design, once the drive screen has computed
    DriveEntryTexts driveTexts;                 // the drive screen's entries as typed for it
    std::optional<AccuracyTrace> accuracy;      // once the accuracy screen has computed
    AccuracyEntryTexts accuracyTexts;           // its entries as typed for it

    bool newDesign() const { return sizing && duty; }

    // The first step of each road forgets what an earlier calculation left.
    void beginNewDesign(const SizingTrace& t) {
        *this = {};
        sizing = t;
    }
    void beginExistingScrew(const ExistingScrewTrace& t) {
        *this = {};
        existing = t;
    }
};

} // namespace korvalis

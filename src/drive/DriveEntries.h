// The entries of the drive and motor calculation: their fields, defaults and
// hints, and the check that turns the typed texts into numbers or
// refuses the first entry that is missing, not a number, negative or out of
// its range, naming it.
#pragma once

#include "common/EntryRanges.h"
#include "common/InputEntry.h"
#include "common/Outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvalis {

// The entries as numbers, in the units of the screen.
struct DriveEntries {
    double mass = 0;                    // m, moved mass: slide, workpiece, fixtures [kg]
    double inclination = 0;             // θ, 0 horizontal to 90 vertical [°]
    double friction = 0;                // μ, friction coefficient of the guideways
    double resistance = 0;              // f, further resistance: seals, gib, cover [N]
    double efficiency = 0;              // η, screw efficiency
    double preloadTorque = 0;           // Tp, preload torque of the nut [N·m]
    double bearingTorque = 0;           // Tf, friction torque of the support bearings [N·m]
    double screwLength = 0;             // Lv, total screw length [mm]
    double couplingInertia = 0;         // Jc [kg·m²]
    double ratio = 0;                   // i, motor turns per screw turn
    double accelerationTime = 0;        // ta, to the rapid-traverse speed [s]
    double strokesPerMinute = 0;        // N, there and back count as two [1/min]
    std::optional<double> ratedTorque;  // Tn of the motor [N·m]
    std::optional<double> peakTorque;   // Tmax of the motor [N·m]
    std::optional<double> maxSpeed;     // nmax of the motor [o/min]
    std::optional<double> rotorInertia; // Jm of the motor [kg·m²]
    double inertiaRatioLimit = 0;       // admissible JL / Jm

    bool operator==(const DriveEntries&) const = default;
};

// One entry and its field; what it is, its symbol, unit and range are those
// of entryRange(entry) (common/EntryRanges.h).
struct DriveEntryRule {
    InputEntry entry;
    double DriveEntries::*field = nullptr;                   // a required entry, or
    std::optional<double> DriveEntries::*optional = nullptr; // one that may stay empty

    const EntryRange& range() const { return *entryRange(entry); }
};

inline constexpr std::size_t kDriveEntryCount = 17;

// In the order of the screen's fields Text1..Text17.
extern const std::array<DriveEntryRule, kDriveEntryCount> kDriveEntryRules;

// The screen's entries as typed, in the order of kDriveEntryRules.
using DriveEntryTexts = std::array<std::string, kDriveEntryCount>;

// The label of an entry on the screen and in its refusals: what it is, its
// symbol and its unit ("Masa pokretnih delova m [kg]").
std::string driveEntryCaption(const DriveEntryRule& rule);

// The place of an entry in kDriveEntryRules and in DriveEntryTexts.
std::size_t driveEntryIndex(InputEntry entry);

// The texts a new drive screen starts with: the defaults of the entries that
// have one (f, Tf, Jc 0; Tp the nut's preload drag torque given, else 0;
// η 0.9; i 1; the inertia ratio 3; Lv the distance between supports Ln), the
// others empty.
DriveEntryTexts defaultDriveEntryTexts(double Ln, std::string_view decimalSeparator,
                                       double preloadTorque = 0);

// The tool tip of an entry, its numbers with the decimal separator given.
std::string driveEntryHint(InputEntry entry, std::string_view decimalSeparator);

// The one reader of a typed drive entry: nothing but blanks is an empty
// entry; otherwise the text must be one complete number in the locale's
// decimal separator (readCompleteNumber, common/NumberText.h).
enum class DriveNumberKind {
    Empty,      // nothing but blanks
    NotANumber, // anything but one complete number
    Number,
};
struct DriveNumber {
    DriveNumberKind kind = DriveNumberKind::Empty;
    double value = 0;
};
DriveNumber readDriveNumber(std::string_view text, std::string_view decimalSeparator);

enum class DriveEntriesResult {
    Done,
    Missing,        // a required entry is empty
    NotANumber,     // an entry is not one number
    Negative,       // an entry is below 0
    OutOfRange,     // an entry is outside its sensible range
    PeakBelowRated, // the motor's peak torque is below its rated torque
};

struct DriveEntriesOutcome : Outcome<DriveEntriesResult> {
    DriveEntries values; // filled when done

    DriveEntriesOutcome(Outcome<DriveEntriesResult> outcome = {}) : Outcome(std::move(outcome)) {}
};

// The check of all entries in order; the first entry refused is named, with
// a message that says what to change. Numbers in the messages carry the
// decimal separator given.
DriveEntriesOutcome readDriveEntries(const DriveEntryTexts& texts, std::string_view decimalSeparator);

} // namespace korvalis

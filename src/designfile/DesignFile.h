// What a design file holds: the entries of every screen of one calculation
// exactly as typed, so that opening the file runs them through the same entry
// rules and steps again, and for the reader the program, the catalogue and the
// main results it was saved with.
#pragma once

#include "accuracy/AccuracyEntries.h"
#include "calculation/Calculation.h"
#include "common/InputEntry.h"
#include "design/DutyLoad.h"
#include "drive/DriveEntries.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// The "format" of the files this program writes and reads, and the newest
// "version" it reads. A file is written as version 1 unless it holds what
// version 1 has not (the accuracy screen's entries: version 2), so that an
// older program still opens every file it can compute.
inline constexpr const char* kDesignFileFormat = "korvalis-proracun";
inline constexpr int kDesignFileVersion = 2;
// The file name extension, without its point, and the largest file read.
inline constexpr const char* kDesignFileSuffix = "korvalis";
inline constexpr std::size_t kDesignFileMaxBytes = 1024 * 1024;

enum class DesignRoad {
    NewDesign,     // frmulaz, frmkrit, frmlezaj
    ExistingScrew, // frmdrugi, frmlezaj
};

// frmlezaj as typed.
struct BearingEntries {
    std::string lubrication, package; // Combo1, Combo2

    bool operator==(const BearingEntries&) const = default;
};

// A screw of the catalogue by its nominal diameter and lead [mm].
struct ScrewSize {
    double d0 = 0, hzv = 0;

    bool operator==(const ScrewSize&) const = default;
};

// The catalogue the calculation read: its file name (never a path) and the
// SHA-256 of its bytes, 64 lower-case hexadecimal digits.
struct CatalogueIdentity {
    std::string fileName, sha256;

    bool operator==(const CatalogueIdentity&) const = default;
};

// The main results as saved, for the reader and for the comparison when the
// file is opened again.
struct DesignSummary {
    ScrewSize screw;     // d0, hzv of the screw in force
    std::string bearing; // designation of the support bearing
    double Rsis = 0;     // system stiffness [N/µm]

    bool operator==(const DesignSummary&) const = default;
};

struct DesignFile {
    std::string program; // "KORVALIS 1.0.0": the program that saved it
    CatalogueIdentity catalogue;
    std::string decimalSeparator = "."; // of the typed numbers, "." or ","
    DesignRoad road = DesignRoad::NewDesign;
    NewDesignEntries newDesign;                   // new design only
    DutyCycle dutyCycle;                          // new design only
    ExistingScrewEntries existingScrew;           // existing screw only
    BearingEntries bearings;                      // both roads
    std::optional<ChoicesInForce> choicesInForce; // Calculation::choicesInForce when saved
    std::optional<DriveEntryTexts> drive;         // new design, when the drive was computed
    std::optional<ScrewSize> ownScrew;            // new design, when the engineer chose the screw
    std::optional<AccuracyEntryTexts> accuracy;   // both roads, when the accuracy was computed (version 2)
    DesignSummary summary;

    bool operator==(const DesignFile&) const = default;
};

// The key of an entry in a design file ("stroke", "movedMass"); nullptr for None.
const char* designFileKey(InputEntry entry);

// The keys of a duty-cycle row's texts: load, speed, share.
inline constexpr std::array<const char*, 3> kDutyRowKeys = {"load", "speed", "share"};

// How a message names a key of a file: the path of a key in an object,
// ključ "newDesign.stroke"; a key of an array's row, counted from 1,
// ključ "share" u 3. redu niza "dutyCycle".
std::string keyPhrase(std::string_view path);
std::string rowKeyPhrase(std::string_view array, std::size_t row, std::string_view key);

} // namespace korvalis

// The steps as the screens drive them, each followed by the check of the
// rule every step must keep: it completes with finite values in every record
// field and a proper number in every label it fills, or it refuses with a
// message and leaves the whole record exactly as it was.
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "design/ComputeDutyCycle.h"
#include "drive/DriveEntries.h"
#include "record/DesignRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace korvalis::fuzz {

// On the shipped catalogue a catalogue fault is itself a failure; on a damaged
// one it is the expected refusal.
enum class CatalogueKind { Shipped, Damaged };

enum class StepEnd { Completed, Refused };

enum class EntryEnd {
    Stored,  // every number field held one complete positive number; the drop-downs were
             // read and every choice of a new design has been made once in the run
    Stopped, // an empty field, one that is no complete number or reads as 0 or negative,
             // or a choice never made ended the confirmation
};

// frmulaz: Text1 to Text7 and the drop-downs Combo1 to Combo3.
struct InputEntries {
    std::array<std::string, 7> texts;
    std::string conditions, mounting, fixing;
};

// frmdrugi: Text1 to Text4 and Combo1.
struct ExistingScrewEntries {
    std::array<std::string, 4> texts;
    std::string fixing;
};

// The confirmation of each screen up to its calculation step: the field check
// stores what it accepts, in order, and the drop-downs set their fields.
// separator: the decimal separator of the typed numbers.
EntryEnd storeInputEntries(DesignRecord& record, const InputEntries& entries, std::string_view separator);
EntryEnd storeExistingScrewEntries(DesignRecord& record, const ExistingScrewEntries& entries,
                                   std::string_view separator);

StepEnd runSizing(DesignRecord& record, const CatalogueLocation& catalogue, CatalogueKind kind);
StepEnd runDutyCycle(DesignRecord& record, const DutyCycle& rows, const CatalogueLocation& catalogue,
                     CatalogueKind kind);
StepEnd runBearing(DesignRecord& record, const std::string& lubrication, const std::string& package,
                   const CatalogueLocation& catalogue, CatalogueKind kind);
StepEnd runExistingScrew(DesignRecord& record, const CatalogueLocation& catalogue, CatalogueKind kind);

// "Izračunaj" of the drive screen on a finished new design with the duty
// cycle typed: the entries' check, then the drive. Neither writes the record;
// a refusal has a message without a non-number, one about an entry names it;
// a drive computed shows a number in every value, limit and ratio of its
// screen, report and sheet section, and so does the results screen's status.
StepEnd runDrive(const DesignRecord& record, const DutyCycle& rows, const DriveEntryTexts& texts,
                 const std::string& decimalSeparator);

// "Mere" of the results screen for the given screw: both dimension screens'
// texts and the nut frame's caption.
StepEnd runDimensions(double d0, double hzv, const CatalogueLocation& catalogue, CatalogueKind kind);
// The catalogue browser's two lists.
void runListings(const CatalogueLocation& catalogue, CatalogueKind kind);

// Prints, at the end of the fuzzing process, how often each step completed
// and was refused, to show how deep the inputs reached.
void reportStepTallyAtExit();

} // namespace korvalis::fuzz

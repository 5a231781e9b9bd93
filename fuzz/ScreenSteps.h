// The steps of the calculation as the screens call them, each followed by the
// check of the rule every step must keep: it completes with finite values in
// every record field and a proper number in every label it fills, or it
// refuses with a message and leaves the calculation exactly as it was, apart
// from what the input screens' field check stores by its own rule.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"

#include <string>

namespace korvalis::fuzz {

// On the shipped catalogue a catalogue fault is itself a failure; on a damaged
// one it is the expected refusal.
enum class CatalogueKind { Shipped, Damaged };

enum class StepEnd { Completed, Refused };

// frmulaz: the field check stores each entry that is one complete positive
// number, in order, up to the first that is not (an empty one silently);
// then the drop-downs, the choices a new design needs and the sizing.
StepEnd runNewDesign(Calculation& calculation, const NewDesignEntries& entries,
                     const CatalogueLocation& catalogue, CatalogueKind kind);
StepEnd runDutyCycle(Calculation& calculation, const DutyCycle& rows, const CatalogueLocation& catalogue,
                     CatalogueKind kind);
StepEnd runBearing(Calculation& calculation, const std::string& lubrication, const std::string& package,
                   const CatalogueLocation& catalogue, CatalogueKind kind);
// frmdrugi: the field check as on frmulaz, the drop-down, then the check of the screw.
StepEnd runExistingScrew(Calculation& calculation, const ExistingScrewEntries& entries,
                         const CatalogueLocation& catalogue, CatalogueKind kind);

// "Izračunaj" of the drive screen on a finished new design: the entries'
// check, then the drive. Neither writes the record; a refusal has a message
// without a non-number, one about an entry names it, and keeps the drive
// computed before; a drive computed shows a number in every value, limit and
// ratio of its screen, report and sheet section, and so does the results
// screen's status.
StepEnd runDrive(Calculation& calculation, const DriveEntryTexts& texts);

// "Mere" of the results screen: both dimension screens' texts and the nut
// frame's caption of the screw in force; then the same lookup for the given
// numbers, as far as they can be typed.
StepEnd runDimensions(Calculation& calculation, const CatalogueLocation& catalogue, CatalogueKind kind);
StepEnd runDimensions(double d0, double hzv, const CatalogueLocation& catalogue, const std::string& separator,
                      CatalogueKind kind);
// The catalogue browser's two lists.
void runListings(const CatalogueLocation& catalogue, const std::string& separator, CatalogueKind kind);

// Prints, at the end of the fuzzing process, how often each step completed
// and was refused, to show how deep the inputs reached.
void reportStepTallyAtExit();

} // namespace korvalis::fuzz

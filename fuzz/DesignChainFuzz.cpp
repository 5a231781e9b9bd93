// The road of a new design on the shipped catalogue, with arbitrary entries:
// the input screen (seven number fields, three drop-downs), the sizing, the
// duty cycle (eighteen fields), the bearing choice (two drop-downs) and, from
// the results screen, "Mere" and the drive and motor screen (seventeen fields).
// The calculation lives across runs, as it lives across the designs of one
// session of the program, so each run starts from what earlier runs left.
//
// Input: one entry per line, in this order: Text1..Text7 of frmulaz,
// Combo1..Combo3, the eighteen fields of frmkrit (Text1..Text18), then
// Combo1 and Combo2 of frmlezaj, then Text1..Text17 of frmpogon.
#include "FuzzCheck.h"
#include "InputLines.h"
#include "ReadOnlyCatalogueCopy.h"
#include "ScreenSteps.h"

#include <cstdint>

using namespace korvalis;
using namespace korvalis::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Calculation calculation;
    reportStepTallyAtExit();
    const CatalogueLocation& catalogue = ReadOnlyCatalogueCopy::instance().location();

    InputLines lines(data, size);
    NewDesignEntries input;
    for (std::string& text : input.numbers)
        text = lines.next();
    input.conditions = lines.next();
    input.mounting = lines.next();
    input.fixing = lines.next();
    DutyCycle duty;
    for (DutyRow& row : duty)
        row.load = lines.next();
    for (DutyRow& row : duty)
        row.speed = lines.next();
    for (DutyRow& row : duty)
        row.share = lines.next();
    const std::string lubrication = lines.next();
    const std::string package = lines.next();
    DriveEntryTexts drive;
    for (std::string& text : drive)
        text = lines.next();

    // Each screen goes on to the next only when its step completed.
    if (runNewDesign(calculation, input, catalogue, CatalogueKind::Shipped) == StepEnd::Refused) return 0;
    if (runDutyCycle(calculation, duty, catalogue, CatalogueKind::Shipped) == StepEnd::Refused) return 0;
    if (runBearing(calculation, lubrication, package, catalogue, CatalogueKind::Shipped) == StepEnd::Refused)
        return 0;
    // "Mere" on the results screen, for the screw in force.
    runDimensions(calculation, catalogue, CatalogueKind::Shipped);
    // "Pogon i motor" on the results screen, computed on its screen.
    runDrive(calculation, drive);
    return 0;
}

// Duty cycle, required load capacity, nut choice, the check of the screw in
// force against its own criteria, and the stiffness of nut and shaft.
//
//   shares:    q2 + q1 + q3 + q4 + q5 + q6 = 100 exactly
//   Cp:        from the duty cycle at the sizing's lead (design/DutyLoad.h)
//   nut:       the first Navrtke row with Ca > Cp; its dj is djC
//   governing: djF when kriterijum is 1, djN otherwise
//   screw:     when djC > governing, the first vretena row with dj >= djC
//   check:     the screw in force meets, at its own lead hzv,
//                buckling        dj >= djminF
//                critical speed  dj >= djminN with n = Vsbh / hzv
//                load capacity   C  >  Cp with nj = Vsj / hzv
//                static rating   C0a of its nut (Navrtke, same d0 and hzv) > Fmax,
//                                Fmax = 10 · max(Qmax, Qj) [N]; not checked
//                                where the catalogue has no C0a
//                yield           Fmax <= 116 · dj² [N]
//   preferred: a screw that meets all five and also the guide limits of the
//              sheet, where the catalogue gives them:
//                static safety   fs = C0a / Fmax >= 2, or 5 with impacts
//                speed-diameter  d0 · n <= DNmax of its nut
//   choice:    the screw in force stays when it is preferred; otherwise the
//              first preferred row, scanning forward from the row the sizing
//              chose, that row included; where no row of the scan is
//              preferred, the screw in force stays when it meets the five
//              criteria, or else the first row of the scan that does
//              (design/ScrewCriteria.h); Cp, djC and the sizing's values
//              stay as computed
//   stiffness: Rnt, Rn, Rs of the screw in force (design/ScrewStiffness.h)
#pragma once

#include "catalogue/CatalogueLocation.h"
#include "catalogue/CatalogueTable.h"
#include "common/Outcome.h"
#include "design/DutyLoad.h"
#include "design/ScrewCriteria.h"
#include "design/ScrewRow.h"
#include "design/ScrewStiffness.h"
#include "record/DesignRecord.h"

#include <optional>

namespace korvalis {

// The warning of shares that do not add up to 100; the screen keeps every
// cell and puts the focus on the first share.
inline constexpr const char* kSharesNot100Message =
    "Nepravilno unet podatak o procentualnom udelu j-tog rezima. Ponoviti upis !";

enum class DutyCycleResult {
    Done,
    NotANumber,           // a cell is neither empty nor one complete number (the outcome names it)
    SharesNot100,         // the shares do not add up to exactly 100 (kSharesNot100Message)
    NoMotion,             // the mean screw speed nm is not positive
    NegativeInput,        // a negative load, speed, share, force or life (negative cube-root argument)
    OutOfRange,           // a load or speed beyond its column's range (common/EntryRanges.h; names the cell)
    NoNut,                // no Navrtke row with Ca > Cp
    NoScrewForNut,        // no vretena row with dj >= djC
    NoMountingType,       // no tiposlon row for the record's mounting code
    ZeroCoefficient,      // lambdaf or lambdan of the mounting type is 0
    NoScrewBuckling,      // no screw from the sizing's on meets buckling
    NoScrewCriticalSpeed, // none meets buckling and the critical speed at its own lead
    NoScrewLoadCapacity,  // none meets both and carries Cp at its own lead
    NoScrewStaticRating,  // none meets those three with a nut whose C0a exceeds Fmax
    NoScrewYield,         // none meets those four and carries Fmax without yielding
    NotFinite,            // a result is not a finite number
    CatalogueFault,       // the catalogue could not be read; the reader's message
};

// The criteria of one screw at its own lead.
struct CriteriaAtLead {
    double djminF = 0;               // least root diameter against buckling [mm]
    double n = 0;                    // rapid-traverse screw speed Vsbh / hzv [o/min]
    double djminN = 0;               // least root diameter against the critical speed at n [mm]
    double Cp = 0;                   // load capacity the duty cycle requires at this lead [N]
    double nm = 0;                   // the duty cycle's mean screw speed at this lead [o/min]
    double Qm = 0;                   // its mean equivalent load [daN]
    double Fmax = 0;                 // largest axial load 10 · max(Qmax, Qj) [N]
    std::optional<double> C0a;       // static rating of the screw's nut [N]; none: not in the catalogue
    double fs = 0;                   // static safety C0a / Fmax; NaN without C0a
    double shaftLimit = 0;           // permissible shaft load from the yield stress, 116 · dj² [N]
    double fsGuide = 0;              // guide lower limit of fs: 2, or 5 with impacts
    double dn = 0;                   // speed-diameter value d0 · n [mm·o/min]
    std::optional<double> dnLimit;   // DNmax of the screw's nut; none: not in the catalogue
    std::optional<double> nutLength; // L of the screw's nut [mm]; none: not in the catalogue
    bool buckling = false, criticalSpeed = false, loadCapacity = false;
    bool staticRating = false;  // C0a > Fmax, or no C0a to check it with
    bool yield = false;         // Fmax <= 116 · dj²
    bool staticGuide = false;   // fs >= fsGuide, or no C0a to check it with
    bool speedDiameter = false; // d0 · n <= DNmax, or no DNmax to check it with
    bool all() const { return buckling && criticalSpeed && loadCapacity && staticRating && yield; }
    // Meets the five criteria and the guide limits of static safety and speed-diameter value.
    bool preferred() const { return all() && staticGuide && speedDiameter; }
};

// The criteria of screws at their own lead for one design's entries and duty
// cycle (Lf, Qmax, Vsbh, Ln, Lh, fw, stepenSig of the record): the duty step
// checks the screw in force with it, the candidates every screw of the
// catalogue. navrtke is scanned for each screw's nut; it must outlive the check.
class ScrewCheck {
  public:
    ScrewCheck(const DesignRecord& record, const Regimes& regimes, const MountingCoefficients& mounting,
               CatalogueTable& navrtke);

    double Fmax() const { return Fmax_; }
    // Throws CatalogueError when the nut's C0a cannot be read.
    CriteriaAtLead of(const ScrewRow& s) const;

  private:
    const DesignRecord& record_;
    const Regimes& regimes_;
    CatalogueTable& navrtke_;
    double lambdan_;
    double djminF_;
    double Fmax_;
};

// The rule by which the duty step chose its screw.
enum class ScrewRule {
    InForcePreferred, // the screw after the nut lookup is preferred
    FirstPreferred,   // the first preferred row of the scan
    InForceSound,     // no row of the scan is preferred; the screw after the nut lookup meets the five
    FirstSound,       // no row of the scan is preferred; the first row that meets the five
};

// What the duty cycle computed on its way.
struct DutyTrace {
    DutyCycle rows;                      // the six rows as typed
    Regimes regimes;                     // the six rows as numbers
    RequiredCapacity need;               // nj, nm, Qm, L and Cp with the sizing's lead
    double nutCa = 0;                    // Ca of the first nut above Cp, the nut found by Ca [N]
    double djC = 0;                      // its dj [mm]
    std::optional<double> nutD0, nutHzv; // the screw it fits, where Navrtke names it
    double governingDj = 0;              // djF or djN, by kriterijum [mm]
    bool bucklingGoverns = true;         // governingDj is djF (kriterijum 1), not djN (kriterijum 2)
    bool reselected = false;             // the nut chose the first screw with dj >= djC
    ScrewRow inForce;                    // the screw after the nut lookup
    CriteriaAtLead inForceCriteria;
    bool moved = false; // another row of the scan took its place
    ScrewRule rule = ScrewRule::InForcePreferred;
    ScrewRow chosen; // the screw the step leaves in force
    CriteriaAtLead chosenCriteria;
    ScrewStiffness stiffness; // Rnt, Rn, A, Rs of the chosen screw
    // The engineer put another screw in force (calculation/Candidates.h): chosen,
    // chosenCriteria and stiffness are then that screw's, and this is the
    // screw the program chose.
    std::optional<ScrewRow> proposed;

    // The screw the program chose, whichever is in force.
    const ScrewRow& programsScrew() const { return proposed ? *proposed : chosen; }
};

struct DutyCycleOutcome : TracedOutcome<DutyCycleResult, DutyTrace> {
    using TracedOutcome<DutyCycleResult, DutyTrace>::TracedOutcome;
    // The cell to correct: the one a NotANumber or OutOfRange refusal names, the first share
    // when the shares are refused.
    std::optional<DutyCell> cell;
};

// The texts are read first (readRegimes, in the decimal separator given, the
// user's locale's): a cell that is neither empty nor one complete number is
// refused, then shares that do not add up to 100, negative cells and cells
// beyond their column's range.
// Reads hzv, fw, Lh, kriterijum, djF, djN, Qmax, Lf, Vsbh, Ln, tipOslonca,
// kFiks and the screw; writes Cp, djC, Rnt, Rn, Rs and, when the screw changes,
// dj, hzv, i, C, ki, d0, d. A refusal writes nothing.
DutyCycleOutcome computeDutyCycle(DesignRecord& record, const DutyCycle& rows,
                                  const CatalogueLocation& catalogue, std::string_view decimalSeparator);

} // namespace korvalis

// A design file computed from the command line: read, taken through the
// steps of its road by the same replay that opens it in the program, and
// its proposal, main results and checks gathered for the output.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "command/Variation.h"
#include "designfile/DesignFile.h"
#include "reports/Quantities.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalis {

// One check of the calculation, of the design, of the drive or of the motor, with its figures.
struct CheckFigures {
    std::variant<CheckKind, DriveCheckKind, MotorCheckKind> kind;
    double value = 0, limit = 0, ratio = 0;
    Verdict verdict = Verdict::Unknown;
};

// Its name, condition, formula and unit as the calculation sheet writes them.
CheckText describe(const CheckFigures& check, std::string_view decimalSeparator);

// Who put the screw of the calculation in force.
enum class ScrewChoice {
    Program,  // the program's proposal
    Engineer, // the engineer's own screw ("Izaberi" of the candidates)
    Given,    // the existing screw checked
};

// One of the motor's requirements as the drive report shows it: its
// quantity (symbol and unit), its key in JSON and its value.
struct MotorFigure {
    Quantity quantity;
    const char* key; // "ratedTorque"
    double value;    // torques [N·m], speed [o/min], rotor inertia [kg·m²], power [kW]
};

// What the results screen shows of a finished calculation, as numbers, and
// every check it holds.
struct DesignResults {
    std::optional<ScrewSize> proposal; // the program's screw; none on the existing-screw road
    ScrewSize screw;                   // the screw in force
    ScrewChoice choice = ScrewChoice::Program;
    std::string bearing;                 // designation of the support bearing
    double d = 0, D = 0, B = 0, ngr = 0; // its bore, outer diameter, width [mm], limiting speed [o/min]
    std::string lubrication, package;    // "ulje" or "mast"; the package as chosen
    double Rsis = 0;                     // system stiffness [N/µm]
    std::vector<MotorFigure> motor;      // when the drive was computed
    std::vector<CheckFigures> checks;    // the design's, then the drive's and the motor's

    int count(Verdict verdict) const;
};

DesignResults resultsOf(const Calculation& calculation);

// The catalogue of a run: where it is, and the SHA-256 of its bytes (none
// when it cannot be read).
struct RunCatalogue {
    CatalogueLocation location;
    std::optional<std::string> sha256;
};

// One value of a parametric study.
struct VariedValue {
    VariedEntry entry;
    double value = 0;
};

struct DesignRun {
    std::string file;                  // as named on the command line
    std::optional<VariedValue> varied; // the value of a study
    std::optional<DesignFile> design;  // as read (with the study's value), unless the file was refused
    bool refused = false;
    std::string message;     // the refusal, naming the screen and the key where it is one entry's
    Calculation calculation; // finished unless refused
    DesignResults results;

    // The warning of a changed catalogue or of results that differ from the
    // saved summary, as opening the file in the program gives it; empty for
    // a study's value and where there is nothing to warn of.
    std::string warning(const RunCatalogue& catalogue, std::string_view decimalSeparator) const;
};

// The design file computed, or once per value of the study when one is
// given (its key already read by readVariation).
std::vector<DesignRun> runDesignFile(const std::string& path, const RunCatalogue& catalogue,
                                     const VariationOutcome* variation = nullptr);

// A design already read, computed; `run` names the file and the study's value.
DesignRun runDesign(DesignRun run, const DesignFile& design, const CatalogueLocation& catalogue);

} // namespace korvalis

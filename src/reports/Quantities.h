// Every quantity of the calculation sheet and the drive report registered
// once: its symbol, what it is (Serbian), how it is obtained and its unit.
// A formula's text is built from the same named constants as the arithmetic
// (design/Constants.h, drive/DriveConstants.h), its numbers written with the
// decimal separator of the values beside it; the checks' texts likewise.
#pragma once

#include "calculation/DesignChecks.h"
#include "drive/ComputeDrive.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

enum class Quantity {
    Catalogue, // the catalogue read, named
    // ---- entries and choices of a new design
    Stroke,             // Hmax
    RapidTraverseSpeed, // Vs(bh)
    AxialForce,         // Qmax
    UnsupportedLength,  // Lf
    SupportDistance,    // Ln
    Life,               // Lh
    SafetyFactor,       // S
    OperatingFactor,    // fw
    MountingCode,       // tip
    FixingFactor,       // kFiks
    RegimeLoad,         // Qj
    RegimeSpeed,        // Vsj
    RegimeShare,        // qj
    // ---- entries of an existing screw
    NominalDiameter, // d0
    Lead,            // hzv
    // ---- screw choice
    BucklingCoefficient,      // λf
    CriticalSpeedCoefficient, // λn
    BucklingRootDiameter,     // djminF
    BucklingScrew,
    BucklingDj,           // djF
    RapidScrewSpeed,      // nbh
    CriticalRootDiameter, // djminN
    CriticalSpeedDj,      // djN
    Criterion,            // kriterijum
    SizedScrew,
    // ---- duty cycle and load capacity
    RegimeScrewSpeed, // nj
    MeanSpeed,        // nm
    MeanLoad,         // Qm
    LifeRevolutions,  // L
    RequiredCapacity, // Cp
    NutByCapacity,
    NutCapacity, // Ca
    NutDj,       // djC
    GoverningDj, // djmer
    Reselected,
    ScrewAfterNut,
    CapacityAtLeadAfterNut, // Cp(hzv) of the screw after the nut
    Moved,
    ChoiceRule,
    ChosenScrew,
    ChosenDj,               // dj
    ChosenRating,           // C
    CapacityAtLeadOfChosen, // Cp(hzv) of the chosen screw
    MeanSpeedOfChosen,      // nm(hzv) of the chosen screw
    ChosenNut,
    NutStaticRating,      // C0a
    MaximumAxialLoad,     // Fmax
    StaticSafety,         // fs
    PermissibleShaftLoad, // Fdop,t
    // ---- stiffness
    NutCoefficient,          // ki
    NutCount,                // i
    TheoreticalNutStiffness, // Rnt
    NutStiffness,            // Rn
    ShaftSection,            // A
    Modulus,                 // E
    ShaftStiffness,          // Rs
    ExistingDj,              // dj of an existing screw
    // ---- bearings
    BearingDesignation,
    BearingBore,          // d
    BearingOuter,         // D
    BearingWidth,         // B
    BearingSpeed,         // ngr
    PackageStiffness,     // Rl
    BearingDynamicRating, // Ca,l of one bearing
    BearingStaticRating,  // C0a,l of one bearing
    LoadCarryingBearings, // k
    PackageDynamicRating, // Ca,set
    PackageStaticRating,  // C0a,set
    Compliance,           // c
    SystemStiffness,      // Rsis
    // ---- checks: the margin against Euler, the shares of the compliance
    BucklingMargin, // Fk / (10 · Fdop)
    EulerForce,     // Fk
    ShaftShare,     // (1/Rs)/c
    NutShare,       // (1/Rn)/c
    BearingShare,   // (1/Rl)/c
    SoftestElement,
    // ---- drive: the screw and the constants
    DriveDiameter, // d0
    DriveLead,     // Ph
    DriveSpeed,    // Vs(bh)
    DriveStroke,   // Hmax
    Density,       // ρ
    Gravity,       // g
    // ---- drive: inertias
    ScrewInertia, // JS
    MassInertia,  // JW
    LoadInertia,  // JL
    InertiaRatio, // JL/Jm
    // ---- drive: constant speed
    ForceForward,       // F↑
    ForceBack,          // F↓
    TorqueForward,      // T↑
    TorqueBack,         // T↓
    MotorTorqueForward, // T↑/i
    MotorTorqueBack,    // T↓/i
    HoldingTorque,      // Tz
    // ---- drive: acceleration
    ScrewSpeed,          // n
    MotorSpeed,          // nM
    AngularAcceleration, // ω′
    AccelerationTorque,  // Ta
    // ---- drive: the positioning cycle
    Speed,        // v
    RampDistance, // sa
    ConstantTime, // tc
    StrokeTime,   // th
    DwellTime,    // tz
    PhaseTorque,  // Tj, j = 1..8
    PeakTorque,   // Tvrš
    RmsTorque,    // Trms
    // ---- drive: the cycle's axial forces
    SlideAcceleration, // a
    PhaseForce,        // Fj, j = 1..8
    PeakForce,         // Fc,max
    // ---- drive: the machining regimes
    RegimeForce,      // Frj
    RegimeTorque,     // Trj
    RegimeMotorSpeed, // nrj
    RegimePower,      // Prj
    RegimesRmsTorque, // Trms,r
    // ---- drive: the motor's requirements
    RequiredRatedTorque,     // Tn,min
    RequiredPeakTorque,      // Tmax,min
    RequiredSpeed,           // nmax,min
    RequiredRotorInertia,    // Jm,min
    RequiredPower,           // Pvrš
    RequiredContinuousPower, // Ptr
};

// The texts of one quantity as the sheet shows them.
struct QuantityText {
    std::string symbol;      // empty for a screw or a choice shown as text
    std::string description; // what it is
    std::string formula;     // how it is obtained: a formula, "uneto", "iz kataloga (...)"
    std::string unit;        // empty for a pure number
};

// j: the number of the regime (1..6) or phase (1..8) of a quantity that has one.
QuantityText describe(Quantity quantity, std::string_view decimalSeparator, int j = 0);

// The texts of a check: its name, its condition, the formula of its limit, its unit.
struct CheckText {
    std::string name, condition, formula, unit;
};

CheckText describe(CheckKind check, std::string_view decimalSeparator);
CheckText describe(MotorCheckKind check, std::string_view decimalSeparator);
CheckText describe(DriveCheckKind check, std::string_view decimalSeparator);

// Which requirement gives Tmax,min: "Tvrš (ciklus pozicioniranja)" or "Tr3 (režim 3)".
std::string peakTorqueGoverningText(int peakRegime);

// A duty row filled in part, as the entries' check names it: "režim 2 nije
// popunjen ceo (uneto Q2, bez Vs2 i q2)", with a capital at a sentence's start.
std::string partlyFilledRowText(const PartlyFilledRow& row, bool sentenceStart = false);

// How the bearing step's value was obtained: the NIPPON column it read,
// "ngu (podmazivanje uljem)", "CB3 (tri ležaja)".
std::string bearingColumnText(std::string_view column);

// How the governing root diameter was taken: "djF (kriterijum 1)" or "djN (kriterijum 2)".
std::string governingDiameterText(bool bucklingGoverns);

// The rule that chose the screw: "prvo vreteno koje ispunjava i statičku
// sigurnost i brzinski faktor", and so on.
std::string screwRuleText(ScrewRule rule);

// The text of a formula or unit with its named constants written out:
// "{kName}" the constant as a number, "{kName:1/}" as the exponent 1/n of a
// root, "{kName:10^}" as a power of ten; "{j}" the number j. A name not
// registered gives nothing.
std::optional<std::string> expandFormula(std::string_view text, std::string_view decimalSeparator, int j = 0);

} // namespace korvalis

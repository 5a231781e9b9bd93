// The quantities and checks of the axis' accuracy, heat, preload and natural
// frequency, each registered once: its symbol, what it is, how it is obtained
// and its unit, the formulas' numbers from the named constants
// (accuracy/AccuracyConstants.h, design/Constants.h).
#pragma once

#include "accuracy/ComputeAccuracy.h"
#include "reports/Quantities.h"

#include <string_view>

namespace korvalis {

enum class AccuracyQuantity {
    // ---- entries and what the calculation gives
    AccuracyClass,    // klasa
    UsefulTravel,     // lu
    TemperatureRise,  // ΔT
    ScrewLength,      // Lv
    NutKind,          // navrtka
    Preload,          // Fpr
    Mass,             // m
    Pretension,       // prednaprezanje vretena
    RequiredAccuracy, // zahtevana tačnost
    NominalDiameter,  // d0
    Lead,             // Ph
    RootDiameter,     // dj
    NutRating,        // Ca
    MaximumAxialLoad, // Fmax
    SystemStiffness,  // Rsis
    // ---- lead accuracy
    PositioningDeviation, // ep of a positioning class
    TransportDeviation,   // ep of a transport class
    TravelVariation,      // vup
    Variation300,         // v300p
    VariationPerTurn,     // v2πp
    // ---- deflection, heat, pretension
    Deflection,      // δ at Fmax
    DutyDeflection,  // δj at 10 · Qj
    Expansion,       // α
    Elongation,      // ΔL
    PretensionForce, // Fpt
    // ---- preload
    RecommendedPreload, // Fpr,pr
    PreloadLimit,       // Fpr,dop
    LiftOffLoad,        // 2.83 · Fpr
    LeadAngle,          // tan β
    PreloadTorque,      // Tp
    // ---- error budget
    BudgetLead,       // ep in the budget
    BudgetDeflection, // δ in the budget
    BudgetThermal,    // ΔL in the budget
    ErrorBudget,      // Σ
    // ---- natural frequency, torsion
    NaturalFrequency,   // f
    ShearModulus,       // G
    TorsionalStiffness, // kθ
};

// j: the regime of a duty deflection (1..6).
QuantityText describe(AccuracyQuantity quantity, std::string_view decimalSeparator, int j = 0);

CheckText describe(AccuracyCheckKind check, std::string_view decimalSeparator);

} // namespace korvalis

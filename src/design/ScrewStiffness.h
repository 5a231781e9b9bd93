// Axial stiffness of the ball nut and of the screw shaft, used by both roads.
//
//   Rnt = 2 · ((ki · i)² · Qmax · 10)^(1/3)     theoretical nut stiffness [N/µm]
//   Rn  = 0.6 · Rnt                            nut stiffness used further [N/µm]
//   A   = (3.14 / 4) · (d0 + dj)² / 4          shaft cross-section of the mean diameter [mm²]
//   Rs  = A · kFiks · E / (10³ · Ln)            shaft stiffness [N/µm]
//
// ki, i: the nut's catalogue coefficient and count; Qmax [daN] (10 turns it
// into N); d0, dj nominal and root diameter [mm]; kFiks 1 with one bearing
// fixed axially, 4 with both; E the modulus of steel [N/mm²]; Ln [mm].
#pragma once

#include "design/ScrewRow.h"

#include <cstdint>

namespace korvalis {

// The two roads write the same formulas in different orders of evaluation,
// and each keeps its own, so that its results stay the same to the last bit.
enum class StiffnessOrder {
    DutyCycle, // new design: 2·(x²·Qmax·10)^(1/3); (3.14/4)·(d0+dj)²/4; A·kFiks·E/(10³·Ln)
    ExistingScrew, // existing screw: 2·(x²·(Qmax·10))^(1/3); (d0+dj)²·(3.14/4)/4; ((kFiks·A)·E)/(10³·Ln)
};

struct ScrewStiffness {
    double Rnt = 0; // theoretical nut stiffness [N/µm]
    double Rn = 0;  // nut stiffness used further [N/µm]
    double A = 0;   // effective shaft cross-section [mm²]
    double Rs = 0;  // shaft stiffness [N/µm]
};

// Nothing is checked here: a result may be infinite or NaN (Ln 0, negative force).
ScrewStiffness screwStiffness(const ScrewRow& screw, double Qmax, std::int16_t kFiks, double Ln,
                              StiffnessOrder order);

} // namespace korvalis

// Constants of the calculation chain, with their units and where they come
// from. The formulas that use them stand in the step headers.
#pragma once

#include <cstdint>

namespace korvalis {

// Modulus of elasticity of the screw steel [N/mm²], the same on both roads.
inline constexpr double kModulusOfElasticity = 21.0 * 1e4;

// π in the cross-section of the screw shaft. 3.14, not a more exact value:
// the shaft stiffness is defined with it, and every design this program has
// given was checked against figures computed so. Do not "fix" it.
inline constexpr double kPiOfCrossSection = 3.14;

// Share of the theoretical nut stiffness Rnt that the system stiffness uses
// (Rn = 0.6 · Rnt): the nut body and its flange yield too.
inline constexpr double kNutStiffnessInUse = 0.6;

// Factor of the theoretical nut stiffness, Rnt = 2 · ((ki · i)² · F)^(1/3).
inline constexpr double kNutStiffnessFactor = 2;

// Forces are entered in daN; formulas that work in N multiply by 10.
inline constexpr double kNewtonsPerDecanewton = 10;

// Buckling: djminF = 0.1306 · (S / 3)^(1/4) · (Lf² · Qmax / lambdaf)^(1/4),
// Lf [mm], Qmax [daN], djminF [mm], S the desired safety factor. The factor
// 0.1306 holds the Euler load of a steel shaft (E 2.1·10⁵ N/mm²) over its
// root cross-section with a margin of about 3 (2.96), the safety factor the
// input screen proposes; (S / 3)^(1/4) turns it into the entered margin, and
// is exactly 1 at S = 3.
inline constexpr double kBucklingFactor = 0.1306;
inline constexpr double kSafetyOfBucklingFactor = 3;

// Least desired safety factor: below 1 the buckling limit would lie above
// the theoretical Euler force.
inline constexpr double kLeastSafetyFactor = 1;

// Operating-conditions factors fw of the input screen's three items.
inline constexpr double kFwSmoothRunning = 1.2;   // "Miran rad bez udara"
inline constexpr double kFwUsualConditions = 1.5; // "Uobicajeni uslovi rada"
inline constexpr double kFwWithImpacts = 2.0;     // "Kretanje sa udarima"

// Static safety of the nut fs = C0a / Fmax against its basic static load
// rating C0a: the makers' guide lower limits, 2 in operation without
// vibration or impact, 5 with vibration or impact (ball-screw catalogues of
// the large linear-motion makers, selection of the static safety factor).
inline constexpr double kStaticSafetyWithoutImpact = 2;
inline constexpr double kStaticSafetyWithImpact = 5;

// A limit met to the last few bits counts as met: the checks solve the
// criteria for the other quantity, and a screw chosen exactly at its limit
// must not fail by a rounding. The selection judges its guide limits so too.
inline constexpr double kLimitRoundingMargin = 1e-9;

// Permissible tensile/compressive load of the screw shaft from its yield
// stress: P = σ · π/4 · dj², σ = 147 N/mm², i.e. about 116 · dj² [N], dj [mm].
inline constexpr double kPermissibleShaftStressArea = 116;
inline constexpr double kPermissibleShaftStress = 147; // σ [N/mm²], whence the 116

// Critical speed: djminN = (Ln/1000)² · (n · 0.195) / lambdan², Ln [mm],
// n [o/min], djminN [mm]. The factor holds the first bending eigenfrequency
// of a steel shaft, with a margin of about 0.5 on the critical speed.
inline constexpr double kCriticalSpeedFactor = 0.195;

// Factor kFiks of the shaft stiffness: 1 with one bearing fixed axially
// ("jedan"), 4 with both ("oba").
inline constexpr std::int16_t kOneBearingFixed = 1;
inline constexpr std::int16_t kBothBearingsFixed = 4;

// Second moment of area of a circle: I = π · d⁴ / 64.
inline constexpr double kCircleInertiaDivisor = 64;

// Exponent of every cube root of the chain, computed as 1.0/3.0 in double.
inline constexpr double kCubeRoot = 1.0 / 3.0;

// Exponent of the fourth root of the buckling criterion.
inline constexpr double kFourthRoot = 0.25;

inline constexpr double kMillimetresPerMetre = 1000;     // Ln [mm] to metres in the critical speed
inline constexpr double kMinutesPerHour = 60;            // life in hours to minutes
inline constexpr double kRevolutionsPerLifeUnit = 1e6;   // nominal life in millions of revolutions
inline constexpr double kPercent = 100;                  // shares qj are percentages
inline constexpr double kMicrometresPerMillimetre = 1e3; // N/mm to N/µm in the shaft stiffness
inline constexpr double kHundredths = 100;               // Rsis is cut down to two decimals

} // namespace korvalis

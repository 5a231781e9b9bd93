// Constants of the axis' accuracy, heat, preload and natural frequency, with
// their units and where they come from. The formulas stand in
// accuracy/ComputeAccuracy.h.
#pragma once

namespace korvalis {

// Linear expansion of screw steel α [1/K]: one screw maker's figure (another
// rounds it to 12 · 10⁻⁶, "12 µm per metre per kelvin"). Makers' thermal
// figures, compensation of the reference travel.
inline constexpr double kThermalExpansion = 11.6e-6;

// Shear modulus of steel G [N/mm²] for the torsional stiffness of the shaft
// (textbook 7.9–8.1 · 10⁴).
inline constexpr double kShearModulus = 8.1e4;

// Divisor of the shaft's polar moment of area, Ip = π · d⁴ / 32.
inline constexpr double kPolarMomentDivisor = 32;

// A preloaded double nut lifts off when the axial load passes 2^(3/2) · Fpr,
// which the makers print as 2.83 · Fpr; the recommended preload is Fmax / 2.83.
inline constexpr double kPreloadLiftOff = 2.83;

// Largest preload as a share of the nut's dynamic rating Ca: 10 % for a
// double nut, 5 % for a single nut (one maker's recommendation of preload).
inline constexpr double kDoubleNutPreloadShare = 0.10;
inline constexpr double kSingleNutPreloadShare = 0.05;

// Preload drag torque Tp = 0.05 · (tan β)^(−1/2) · Fpr · Ph / (2π), a maker's
// formula (±30 % in practice), tan β = Ph / (π · d0).
inline constexpr double kPreloadTorqueFactor = 0.05;

// The makers do not pretension shafts of a nominal diameter above this [mm].
inline constexpr double kLargestPretensionedDiameter = 50;

// Defaults of the entries: the temperature rise of the screw [K] (a
// pretension is usually set for about 3 K) and the accuracy class.
inline constexpr double kDefaultTemperatureRise = 3;
inline constexpr int kDefaultAccuracyClass = 5;

// Micrometres per millimetre, and newton-millimetres per newton-metre.
inline constexpr double kMicrometresPerMm = 1000;
inline constexpr double kNmmPerNm = 1000;
// Stiffness in N/µm to N/m.
inline constexpr double kNPerMPerNPerUm = 1e6;

} // namespace korvalis

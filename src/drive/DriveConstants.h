// Constants of the drive and motor calculation, with their units. The
// calculation works in SI units; the entries and the results are shown in the
// units of the screens (mm, o/min, kW), converted by the factors below.
#pragma once

#include <numbers>

namespace korvalis {

// Acceleration of gravity [m/s²].
inline constexpr double kGravity = 9.81;

// Density of the screw steel [kg/m³]; a caller may give another (7800 in some
// makers' worked examples).
inline constexpr double kSteelDensity = 7850;

// Inertia of a solid cylinder about its axis: J = π · ρ · d⁴ · L / 32.
inline constexpr double kCylinderInertiaDivisor = 32;

// Defaults of the entries: the forward efficiency of a ball screw, and the
// admissible ratio of load inertia to rotor inertia of a machine-tool axis.
inline constexpr double kDefaultScrewEfficiency = 0.9;
inline constexpr double kDefaultInertiaRatio = 3;

inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kMetresPerMillimetre = 1e-3;
inline constexpr double kSecondsPerMinute = 60; // speeds in o/min, times in s
inline constexpr double kWattsPerKilowatt = 1e3;

} // namespace korvalis

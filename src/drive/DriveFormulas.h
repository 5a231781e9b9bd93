// The formulas of the drive and motor calculation, each once. All in SI
// units: lengths in m, masses in kg, forces in N, torques in N·m, inertias in
// kg·m², times in s; speeds of rotation in o/min.
#pragma once

#include <span>

namespace korvalis {

// The direction of a stroke: forward (up on an inclined axis) or back (down).
enum class Stroke { Forward, Back };

// Inertia of the screw as a solid steel cylinder [kg·m²]:
//   JS = π · ρ · d0⁴ · Lv / 32        d0, Lv [m], ρ [kg/m³]
double screwInertia(double d0, double Lv, double density);

// Inertia of the moved mass seen at the screw [kg·m²]:
//   JW = m · (Ph / 2π)²               m [kg], Ph lead [m]
double movedMassInertia(double m, double Ph);

// Load inertia at the motor [kg·m²]:
//   JL = (JS + JW) / i² + Jc          i motor turns per screw turn, Jc coupling
double loadInertiaAtMotor(double JS, double JW, double i, double Jc);

// Axial force at constant speed, signed in the direction of motion [N]:
//   forward / up:  F = m · g · (μ · cos θ + sin θ) + f
//   back / down:   F = m · g · (μ · cos θ − sin θ) + f
// θ inclination [rad], μ friction of the guideways, f further resistance [N].
// Negative when the load drives the screw.
double axialForce(Stroke stroke, double m, double theta, double mu, double f);

// Torque at the screw for an axial force [N·m]:
//   T = F · Ph / (2π · η) + Tp + Tf   η screw efficiency, Tp nut preload, Tf bearings
// Divided by η also where the load drives the screw (F < 0): so a screw
// maker's published worked example of a vertical axis computes it.
double screwTorque(double F, double Ph, double eta, double Tp, double Tf);

// Axial force that holds an inclined axis at rest [N]: m · g · sin θ.
double holdingForce(double m, double theta);

// Torque at the screw that holds an inclined axis at rest, no brake [N·m]:
//   Th = m · g · sin θ · Ph / (2π)
double holdingTorque(double m, double theta, double Ph);

// Acceleration of the slide to its speed v [m/s] in ta [s] [m/s²]: a = v / ta.
double slideAcceleration(double v, double ta);

// Angular acceleration of the motor to its speed n [o/min] in ta [s] [rad/s²]:
//   ω′ = 2π · n / (60 · ta)
double angularAcceleration(double n, double ta);

// Mechanical power at speed n [o/min] and torque T [N·m] [W]:
//   P = 2π · n · |T| / 60
double mechanicalPower(double n, double T);

// Root mean square of values over their weights (times or shares):
//   √(Σ T² · w / Σ w); 0 when the weights add up to 0.
double rootMeanSquare(std::span<const double> values, std::span<const double> weights);

} // namespace korvalis

// The formulas of the drive and motor calculation.
#include "drive/DriveFormulas.h"

#include "drive/DriveConstants.h"

#include <cmath>
#include <numbers>

namespace korvalis {

// Uses the solid-cylinder polar moment π·d0⁴/32 scaled by density and length, so inertia grows
// with the fourth power of d0: doubling the diameter gives sixteen times the inertia.
double screwInertia(double d0, double Lv, double density) {
    return std::numbers::pi * density * std::pow(d0, 4) * Lv / kCylinderInertiaDivisor;
}

double movedMassInertia(double m, double Ph) {
    // Ph / 2π is the slide's travel per radian; with m = 100 kg and Ph = 0.01 m this gives 100 ·
    // (0.00159)² ≈ 2.53e-4 kg·m².
    return m * std::pow(Ph / kTwoPi, 2);
}

double loadInertiaAtMotor(double JS, double JW, double i, double Jc) {
    // Only the screw-side inertias are divided by i²; with i = 2 they count a quarter. The
    // coupling inertia Jc is added as it stands.
    return (JS + JW) / (i * i) + Jc;
}

double axialForce(Stroke stroke, double m, double theta, double mu, double f) {
    // Only the gravity term changes sign, so on a level axis (θ = 0) both strokes give the same
    // force.
    const double slope = stroke == Stroke::Forward ? std::sin(theta) : -std::sin(theta);
    return m * kGravity * (mu * std::cos(theta) + slope) + f;
}

double screwTorque(double F, double Ph, double eta, double Tp, double Tf) {
    // A negative F makes the first term negative, and dividing by η < 1 enlarges its magnitude
    // rather than shrinking it.
    return F * Ph / (kTwoPi * eta) + Tp + Tf;
}

double holdingForce(double m, double theta) {
    return m * kGravity * std::sin(theta);
}

double holdingTorque(double m, double theta, double Ph) {
    return holdingForce(m, theta) * Ph / kTwoPi;
}

double slideAcceleration(double v, double ta) {
    return v / ta;
}

double angularAcceleration(double n, double ta) {
    return kTwoPi * n / (kSecondsPerMinute * ta);
}

double mechanicalPower(double n, double T) {
    // The absolute value counts a braking torque as positive power.
    return kTwoPi * n * std::fabs(T) / kSecondsPerMinute;
}

double rootMeanSquare(std::span<const double> values, std::span<const double> weights) {
    double sum = 0, weight = 0;
    // Pairs beyond the shorter span are ignored.
    for (std::size_t k = 0; k < values.size() && k < weights.size(); ++k) {
        sum += values[k] * values[k] * weights[k];
        weight += weights[k];
    }
    // Example: values {10, 20} with weights {1, 3} give √((100 + 1200) / 4) ≈ 18.03. Empty spans
    // or zero weights return 0 instead of dividing by zero.
    return weight > 0 ? std::sqrt(sum / weight) : 0;
}

} // namespace korvalis

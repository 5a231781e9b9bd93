// What the axis asks of its motor, and whether a given motor suffices.
//
// From the design: lead Ph = hzv, d0, rapid-traverse speed Vs(bh), stroke
// Hmax, the axial force Qmax the screw was sized for and the duty cycle's
// regimes. Formulas in drive/DriveFormulas.h; SI units inside, speeds of
// rotation in o/min.
//
//   inertias:  JS of the screw (length Lv), JW of the moved mass, JL at the motor
//   forces:    F forward / up and back / down at constant speed, signed in the
//              direction of motion; torques T at the screw, T / i at the motor
//   speed:     n = Vs(bh) / Ph at the screw, i · n at the motor;
//              ω′ = 2π · i · n / (60 · ta), Ta = (JL + Jm) · ω′ (Jm 0 without a motor)
//   cycle:     per stroke Hmax with a trapezoidal speed profile: acceleration ta
//              with T + Ta, constant speed (Hmax − v · ta) / v with T,
//              deceleration ta with T − Ta, then a dwell holding the axis
//              (Th / i, no brake) so that each stroke lasts 60 / N s;
//              the peak is the largest |T| of the phases, Trms = √(Σ T² · t / Σ t)
//   forces:    the axial force of each phase, F ± m · a while the slide
//              accelerates or brakes (a = v / ta), m · g · sin θ at rest; the
//              cycle's largest |F| against the 10 · Qmax the screw was sized for
//   regimes:   10 · Qj at Vsj for each regime with its share: Qj is the whole
//              axial load on the screw in regime j, friction and weight
//              included, as the life calculation reads it;
//              Trms,r = √(Σ Tj² · qj / Σ qj)
//   power:     peak, the largest 2π · n · |T| / 60 of the moving phases (rapid
//              speed) and of the regimes (their own speed); continuous,
//              2π · i · n · Tn,min / 60
//   motor:     Tn ≥ max(Trms, Trms,r), Tmax ≥ the largest of the peak and every
//              |Trj|, nmax ≥ i · n, Jm ≥ JL / the admissible ratio; checked for
//              each figure given
#pragma once

#include "common/Outcome.h"
#include "common/Verdict.h"
#include "design/DutyLoad.h"
#include "drive/DriveConstants.h"
#include "drive/DriveEntries.h"
#include "drive/DriveFormulas.h"
#include "record/DesignRecord.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace korvalis {

// What the drive takes from the finished design.
struct DriveAxis {
    double d0 = 0;   // nominal diameter of the screw [mm]
    double hzv = 0;  // lead Ph [mm]
    double Vsbh = 0; // rapid-traverse slide speed [mm/min]
    double Hmax = 0; // stroke [mm]
    Regimes regimes; // the duty cycle's regimes
    double Qmax = 0; // the axial force the screw was sized for [daN]; 0: none to check against
};

DriveAxis driveAxisOf(const DesignRecord& record, const Regimes& regimes);

enum class PhaseKind { Acceleration, ConstantSpeed, Deceleration, Dwell };

// One phase of the positioning cycle: its torque at the motor, how long it
// lasts and the axial force on the screw.
struct DrivePhase {
    Stroke stroke;
    PhaseKind kind;
    double time = 0;   // [s]
    double torque = 0; // [N·m], signed in the direction of the stroke
    double force = 0;  // [N], signed in the direction of the stroke; at rest the force holding the slide
};

// One machining regime of the duty cycle with a share.
struct RegimeDrive {
    int row = 0;       // 1..6
    double share = 0;  // qj [%]
    double force = 0;  // 10 · Qj [N]
    double torque = 0; // at the motor [N·m]
    double speed = 0;  // at the motor [o/min]
    double power = 0;  // [W]
};

// What the motor must offer.
struct MotorRequirements {
    double ratedTorque = 0;     // [N·m]
    double peakTorque = 0;      // [N·m]
    int peakRegime = 0;         // the regime j whose |Trj| gives peakTorque; 0: the cycle's peak does
    double speed = 0;           // [o/min]
    double rotorInertia = 0;    // [kg·m²]
    double power = 0;           // peak power [W]
    double continuousPower = 0; // at the rated-torque requirement and the rapid speed [W]
};

enum class MotorCheckKind { RatedTorque, PeakTorque, Speed, RotorInertia };

// The motor's figure against the requirement: value ≥ limit, ratio value / limit.
struct MotorCheck {
    MotorCheckKind kind;
    double value = 0;
    double limit = 0;
    double ratio = 0;
    Verdict verdict = Verdict::Unknown;
};

// The drive's own check of the screw.
enum class DriveCheckKind {
    CycleAxialForce, // the cycle's largest axial force against the 10 · Qmax the screw was sized for
};

// The cycle's largest axial force against the force the screw was sized
// for: value ≤ limit, ratio value / limit.
struct CycleForceCheck {
    DriveCheckKind kind = DriveCheckKind::CycleAxialForce;
    double value = 0; // the largest |F| of the phases [N]
    double limit = 0; // 10 · Qmax [N]
    double ratio = 0;
    Verdict verdict = Verdict::Unknown;
};

struct DriveTrace {
    DriveEntries entries;
    DriveAxis axis;
    double density = 0;                       // ρ of the screw steel [kg/m³]
    double JS = 0, JW = 0, JL = 0;            // inertias of screw, moved mass, load at the motor [kg·m²]
    double forceForward = 0, forceBack = 0;   // [N]
    double torqueForward = 0, torqueBack = 0; // at the screw [N·m]
    double motorTorqueForward = 0, motorTorqueBack = 0;     // at the motor [N·m]
    double holdingTorque = 0, motorHoldingTorque = 0;       // at rest, at the screw and the motor [N·m]
    double screwSpeed = 0, motorSpeed = 0;                  // rapid traverse [o/min]
    double angularAcceleration = 0;                         // ω′ [rad/s²]
    double accelerationTorque = 0;                          // Ta [N·m]
    double speed = 0;                                       // v, rapid traverse [m/s]
    double rampDistance = 0;                                // v · ta, both ramps of a stroke [m]
    double constantTime = 0, strokeTime = 0, dwellTime = 0; // [s]
    std::array<DrivePhase, 8> phases{};                     // forward stroke and dwell, back stroke and dwell
    double peakTorque = 0, rmsTorque = 0;                   // of the cycle [N·m]
    double acceleration = 0;                                // a = v / ta of the slide [m/s²]
    double peakForce = 0;                                   // the largest |F| of the phases [N]
    std::optional<CycleForceCheck> forceCheck;              // with the Qmax of the design
    std::vector<RegimeDrive> regimes;                       // those with a share
    double regimesRmsTorque = 0;                            // [N·m]
    std::optional<double> inertiaRatio;                     // JL / Jm, with a rotor inertia given
    MotorRequirements required;
    std::vector<MotorCheck> checks; // one per motor figure given
};

enum class DriveResult {
    Done,
    NoScrew,        // the design gives no screw, speed or stroke
    StrokeTooShort, // v · ta > Hmax: no room to accelerate and stop; names ta
    TooManyStrokes, // a stroke moves longer than 60 / N; names N
    NotFinite,      // a result is not a finite number
};

using DriveOutcome = TracedOutcome<DriveResult, DriveTrace>;

// Nothing is written; numbers in the messages carry the decimal separator given.
DriveOutcome computeDrive(const DriveAxis& axis, const DriveEntries& entries, double density = kSteelDensity,
                          std::string_view decimalSeparator = ".");

} // namespace korvalis

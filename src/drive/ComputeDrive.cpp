// Drive torque, speed, power and inertia of the axis, and the motor checks.
#include "drive/ComputeDrive.h"

#include "common/NumberText.h"
#include "design/Constants.h"
#include "design/ScrewCriteria.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvalis {
namespace {

using Result = Outcome<DriveResult>;

// Refusal returned first, before anything is computed, when the design gives no positive d0, lead,
// rapid-traverse speed or stroke.
constexpr const char* kNoScrew =
    "Pogon se računa za vreteno novog proračuna: nema vretena, brzine brzog hoda ili hoda klizača. "
    "Najpre završiti proračun vretena !";
// Refusal returned last, once every figure is computed and allFinite finds a NaN or an infinity
// among them.
constexpr const char* kNotFinite = "Proračun pogona nije dao konačan rezultat. Proveriti unete podatke !";

// A figure met to the last few bits counts as met; a stroke that just fits
// its ramps or its time is no refusal.
constexpr double kRoundingMargin = 1e-9;

// The ratio value / limit is always filled, but the verdict leaves Unknown only when both numbers
// are finite and the limit is above 0. Met allows a relative overshoot of kRoundingMargin: with a
// limit of 1000 N, 1000.0000005 N is still Met.
CycleForceCheck atMost(double value, double limit) {
    CycleForceCheck c{DriveCheckKind::CycleAxialForce, value, limit, value / limit, Verdict::Unknown};
    if (std::isfinite(value) && std::isfinite(limit) && limit > 0)
        c.verdict = value <= limit * (1 + kRoundingMargin) ? Verdict::Met : Verdict::NotMet;
    return c;
}

// Mirrors atMost for minimum figures: Met when the value reaches the limit less the relative
// margin. A limit of 0 leaves the verdict Unknown and makes the ratio non-finite, which the final
// allFinite then refuses.
MotorCheck atLeast(MotorCheckKind kind, double value, double limit) {
    MotorCheck c{kind, value, limit, value / limit, Verdict::Unknown};
    if (std::isfinite(value) && std::isfinite(limit) && limit > 0)
        c.verdict = value >= limit * (1 - kRoundingMargin) ? Verdict::Met : Verdict::NotMet;
    return c;
}

// Collects every scalar of the trace, then each phase, regime and check. An absent inertiaRatio
// counts as 0, so a motor without a rotor inertia does not fail the check.
bool allFinite(const DriveTrace& t) {
    const double numbers[] = {t.JS,
                              t.JW,
                              t.JL,
                              t.forceForward,
                              t.forceBack,
                              t.torqueForward,
                              t.torqueBack,
                              t.motorTorqueForward,
                              t.motorTorqueBack,
                              t.holdingTorque,
                              t.motorHoldingTorque,
                              t.screwSpeed,
                              t.motorSpeed,
                              t.angularAcceleration,
                              t.accelerationTorque,
                              t.speed,
                              t.rampDistance,
                              t.constantTime,
                              t.strokeTime,
                              t.dwellTime,
                              t.peakTorque,
                              t.rmsTorque,
                              t.acceleration,
                              t.peakForce,
                              t.regimesRmsTorque,
                              t.required.ratedTorque,
                              t.required.peakTorque,
                              t.required.speed,
                              t.required.rotorInertia,
                              t.required.power,
                              t.required.continuousPower,
                              t.inertiaRatio.value_or(0)};
    // The loops below fold into the same flag with &&, so one non-finite number anywhere makes the
    // whole result false.
    bool finite =
        std::all_of(std::begin(numbers), std::end(numbers), [](double v) { return std::isfinite(v); });
    for (const DrivePhase& p : t.phases)
        finite = finite && std::isfinite(p.time) && std::isfinite(p.torque) && std::isfinite(p.force);
    for (const RegimeDrive& g : t.regimes)
        finite = finite && std::isfinite(g.force) && std::isfinite(g.torque) && std::isfinite(g.speed) &&
                 std::isfinite(g.power);
    for (const MotorCheck& c : t.checks)
        finite = finite && std::isfinite(c.value) && std::isfinite(c.ratio);
    return finite;
}

} // namespace

// Brace initialisation fills DriveAxis in declaration order, so this list must follow d0, hzv,
// Vsbh, Hmax, regimes, Qmax.
DriveAxis driveAxisOf(const DesignRecord& r, const Regimes& regimes) {
    return {r.d0, r.hzv, r.Vsbh, r.Hmax, regimes, r.Qmax};
}

// Steps run in a fixed order: inertias, forces and torques, speeds, cycle timing with two possible
// refusals, phases, regimes, requirements, motor checks, then the finiteness check. Any refusal
// returns without a trace.
DriveOutcome computeDrive(const DriveAxis& axis, const DriveEntries& e, double density,
                          std::string_view sep) {
    // The condition is negated rather than testing <= 0, so a NaN in any of the four fields also
    // refuses.
    if (!(axis.d0 > 0 && axis.hzv > 0 && axis.Vsbh > 0 && axis.Hmax > 0))
        return Result::refused(DriveResult::NoScrew, kNoScrew);

    DriveTrace t;
    t.entries = e;
    t.axis = axis;
    t.density = density;
    // The formulas work in SI units, so the lead goes from mm to m and the inclination from
    // degrees to radians. Jm is 0 without a rotor inertia, so Ta then covers only the load.
    const double Ph = axis.hzv * kMetresPerMillimetre;
    const double theta = e.inclination * kRadiansPerDegree;
    const double i = e.ratio;
    const double Jm = e.rotorInertia.value_or(0);

    t.JS = screwInertia(axis.d0 * kMetresPerMillimetre, e.screwLength * kMetresPerMillimetre, density);
    t.JW = movedMassInertia(e.mass, Ph);
    t.JL = loadInertiaAtMotor(t.JS, t.JW, i, e.couplingInertia);

    t.forceForward = axialForce(Stroke::Forward, e.mass, theta, e.friction, e.resistance);
    t.forceBack = axialForce(Stroke::Back, e.mass, theta, e.friction, e.resistance);
    t.torqueForward = screwTorque(t.forceForward, Ph, e.efficiency, e.preloadTorque, e.bearingTorque);
    t.torqueBack = screwTorque(t.forceBack, Ph, e.efficiency, e.preloadTorque, e.bearingTorque);
    // Torques at the motor are divided by i: 2 N·m at the screw with i = 2 gives 1 N·m. An i of 0
    // would give infinities, which the final check refuses.
    t.motorTorqueForward = t.torqueForward / i;
    t.motorTorqueBack = t.torqueBack / i;
    t.holdingTorque = holdingTorque(e.mass, theta, Ph);
    t.motorHoldingTorque = t.holdingTorque / i;

    t.screwSpeed = screwSpeed(axis.Vsbh, axis.hzv);
    t.motorSpeed = i * t.screwSpeed;
    t.angularAcceleration = angularAcceleration(t.motorSpeed, e.accelerationTime);
    // Example: JL + Jm = 0.002 kg·m² and ω′ = 500 rad/s² give Ta = 1 N·m.
    t.accelerationTorque = (t.JL + Jm) * t.angularAcceleration;

    // The positioning cycle: both ramps of a stroke together cover v · ta.
    const double ta = e.accelerationTime;
    const double stroke = axis.Hmax * kMetresPerMillimetre;
    // v goes from mm/min to m/s: 15000 mm/min gives 0.25 m/s. With ta = 0.1 s both ramps cover
    // 0.025 m, so a 20 mm stroke is refused, while a ramp exactly equal to the stroke passes
    // within the margin.
    t.speed = axis.Vsbh * kMetresPerMillimetre / kSecondsPerMinute;
    t.rampDistance = t.speed * ta;
    if (t.rampDistance > stroke * (1 + kRoundingMargin))
        return Result::refused(
            DriveResult::StrokeTooShort,
            "Hod Hmax = " + formatNumber(axis.Hmax, sep) +
                " mm je prekratak za ubrzanje i kočenje: pri vremenu ubrzanja ta = " + formatNumber(ta, sep) +
                " s klizač za to pređe " + formatSignificant(t.rampDistance / kMetresPerMillimetre, sep) +
                " mm. Smanjiti vreme ubrzanja ta !",
            InputEntry::AccelerationTime);
    // max clamps the tiny negative that a ramp just within the margin would leave.
    t.constantTime = std::max(0.0, (stroke - t.rampDistance) / t.speed);
    // Continuing the example: N = 30 gives 2 s per stroke. Hmax = 500 mm gives a constant-speed
    // time of (0.5 − 0.025) / 0.25 = 1.9 s, so the motion takes 0.2 + 1.9 = 2.1 s, which is more
    // than 2 s and is refused.
    t.strokeTime = kSecondsPerMinute / e.strokesPerMinute;
    const double moving = 2 * ta + t.constantTime;
    // The dwell is computed before the check and clamped to 0 for a motion that just fits.
    t.dwellTime = std::max(0.0, t.strokeTime - moving);
    if (moving > t.strokeTime * (1 + kRoundingMargin))
        return Result::refused(DriveResult::TooManyStrokes,
                               "Pri " + formatNumber(e.strokesPerMinute, sep) +
                                   " hodova u minuti hod traje " + formatSignificant(t.strokeTime, sep) +
                                   " s, a kretanje po hodu Hmax traje " + formatSignificant(moving, sep) +
                                   " s. Smanjiti broj hodova N ili vreme ubrzanja ta !",
                               InputEntry::StrokesPerMinute);

    const double Ta = t.accelerationTorque;
    const double Th = t.motorHoldingTorque;
    // The force that accelerates the moved mass adds to the force at constant speed.
    t.acceleration = slideAcceleration(t.speed, ta);
    // m · a is the force that speeds up or brakes the slide. Fh is the force that holds the slide
    // at rest, used for both dwells.
    const double ma = e.mass * t.acceleration;
    const double Fh = holdingForce(e.mass, theta);
    // Fills four consecutive slots: acceleration adds Ta and m · a, constant speed keeps T and F,
    // deceleration subtracts Ta and m · a, and the dwell holds with Th and Fh. Forward uses slots
    // 0–3 and back uses slots 4–7, which together fill all 8 entries of phases.
    auto phasesOf = [&](Stroke s, double T, double F, std::size_t at) {
        t.phases[at] = {s, PhaseKind::Acceleration, ta, T + Ta, F + ma};
        t.phases[at + 1] = {s, PhaseKind::ConstantSpeed, t.constantTime, T, F};
        t.phases[at + 2] = {s, PhaseKind::Deceleration, ta, T - Ta, F - ma};
        t.phases[at + 3] = {s, PhaseKind::Dwell, t.dwellTime, Th, Fh};
    };
    phasesOf(Stroke::Forward, t.motorTorqueForward, t.forceForward, 0);
    phasesOf(Stroke::Back, t.motorTorqueBack, t.forceBack, 4);

    // The peaks take every phase, dwells included. Power takes only the moving phases, all at the
    // rapid motor speed.
    std::vector<double> torques, times;
    double power = 0;
    for (const DrivePhase& p : t.phases) {
        torques.push_back(p.torque);
        times.push_back(p.time);
        t.peakTorque = std::max(t.peakTorque, std::fabs(p.torque));
        t.peakForce = std::max(t.peakForce, std::fabs(p.force));
        if (p.kind != PhaseKind::Dwell) power = std::max(power, mechanicalPower(t.motorSpeed, p.torque));
    }
    // The RMS is weighted by each phase's time, so a zero-length dwell adds nothing.
    t.rmsTorque = rootMeanSquare(torques, times);
    // The force check exists only when the design gave a Qmax; daN is converted to N for
    // comparison with the phase forces.
    if (axis.Qmax > 0) t.forceCheck = atMost(t.peakForce, kNewtonsPerDecanewton * axis.Qmax);

    // The machining regimes: Qj is the whole axial load on the screw, against
    // the forward stroke.
    std::vector<double> regimeTorques, shares;
    // The required peak starts from the cycle's peak. A regime replaces it only when its |torque|
    // is strictly larger, and peakRegime then records that regime's 1-based row; 0 means the cycle
    // gave the peak.
    double peakTorque = t.peakTorque;
    int peakRegime = 0;
    for (std::size_t j = 0; j < axis.regimes.size(); ++j) {
        const Regime& g = axis.regimes[j];
        // A row with no positive share, NaN included, is skipped, but later rows keep their table
        // numbers in d.row.
        if (!(g.q > 0)) continue;
        RegimeDrive d;
        d.row = int(j) + 1;
        d.share = g.q;
        d.force = kNewtonsPerDecanewton * g.Q;
        // The regime's Qj is taken as the whole axial force on the screw, through the same
        // screwTorque as the strokes, then divided by i.
        d.torque = screwTorque(d.force, Ph, e.efficiency, e.preloadTorque, e.bearingTorque) / i;
        d.speed = i * screwSpeed(g.Vs, axis.hzv);
        d.power = mechanicalPower(d.speed, d.torque);
        // The peak power also includes the regimes, each at its own speed.
        power = std::max(power, d.power);
        if (std::fabs(d.torque) > peakTorque) {
            peakTorque = std::fabs(d.torque);
            peakRegime = d.row;
        }
        regimeTorques.push_back(d.torque);
        shares.push_back(d.share);
        t.regimes.push_back(d);
    }
    // Each regime torque is weighted by its share qj.
    t.regimesRmsTorque = rootMeanSquare(regimeTorques, shares);

    // Rated torque must cover the larger of the cycle's RMS and the regimes' RMS.
    t.required.ratedTorque = std::max(t.rmsTorque, t.regimesRmsTorque);
    t.required.peakTorque = peakTorque;
    t.required.peakRegime = peakRegime;
    t.required.speed = t.motorSpeed;
    // Jm ≥ JL / limit: JL = 0.003 kg·m² with a limit of 3 requires 0.001 kg·m².
    t.required.rotorInertia = t.JL / e.inertiaRatioLimit;
    t.required.power = power;
    t.required.continuousPower = mechanicalPower(t.motorSpeed, t.required.ratedTorque);
    if (e.rotorInertia) t.inertiaRatio = t.JL / *e.rotorInertia;
    // A check is added only for each motor figure given, so checks holds between zero and four
    // entries.
    if (e.ratedTorque)
        t.checks.push_back(atLeast(MotorCheckKind::RatedTorque, *e.ratedTorque, t.required.ratedTorque));
    if (e.peakTorque)
        t.checks.push_back(atLeast(MotorCheckKind::PeakTorque, *e.peakTorque, t.required.peakTorque));
    if (e.maxSpeed) t.checks.push_back(atLeast(MotorCheckKind::Speed, *e.maxSpeed, t.required.speed));
    if (e.rotorInertia)
        t.checks.push_back(atLeast(MotorCheckKind::RotorInertia, *e.rotorInertia, t.required.rotorInertia));

    // The last gate: no trace containing a non-finite number is returned.
    if (!allFinite(t)) return Result::refused(DriveResult::NotFinite, kNotFinite);
    DriveOutcome done;
    done.trace = std::move(t);
    return done;
}

} // namespace korvalis

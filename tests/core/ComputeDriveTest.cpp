// Drive torque and motor: a servo maker's published worked example, a
// vertical axis, the phases of one positioning cycle, the machining regimes,
// the cycle's axial forces, the power, the refusals and the motor checks.
#include "drive/ComputeDrive.h"
#include "reports/CalculationSheet.h"
#include "reports/ChecksStatus.h"
#include "reports/DriveSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace korvalis {
namespace {

DriveEntries entries() {
    DriveEntries e;
    e.mass = 300;
    e.inclination = 30;
    e.friction = 0.01;
    e.resistance = 50;
    e.efficiency = 0.9;
    e.preloadTorque = 0.2;
    e.bearingTorque = 0.3;
    e.screwLength = 800;
    e.couplingInertia = 0.0002;
    e.ratio = 2;
    e.accelerationTime = 0.1;
    e.strokesPerMinute = 20;
    e.inertiaRatioLimit = 3;
    return e;
}

// 32x10, rapid traverse 12 m/min (0.2 m/s, 1200 o/min), stroke 500 mm.
DriveAxis axis32x10(Regimes regimes = {}) {
    return {32, 10, 12000, 500, regimes};
}

// The value of a row of the drive sheet, by its symbol.
std::string shown(const DriveTrace& t, const std::string& symbol) {
    for (const SheetSection& s : driveSections(t, "."))
        for (const SheetRow& r : s.rows)
            if (r.symbol == symbol) return r.value;
    return "(no row " + symbol + ")";
}

// A machine-tool table, horizontal, motor on the screw: 1200 kg on guideways
// with μ 0.05 and a gib force of 490 N normal to them, lead 20 mm, η 0.9,
// support bearings 0.8 N·m; screw Ø40 × 1000 mm of steel 7.8·10³ kg/m³.
// Published: torque at constant speed 3.0 N·m, screw inertia 0.00196 kg·m²,
// load inertia at the motor 0.01412 kg·m².
TEST(ComputeDriveTest, PublishedMachineToolTable) {
    DriveEntries e;
    e.mass = 1200;
    e.inclination = 0;
    e.friction = 0.05;
    e.resistance = 0.05 * 490;
    e.efficiency = 0.9;
    e.bearingTorque = 0.8;
    e.screwLength = 1000;
    e.ratio = 1;
    e.accelerationTime = 0.1;
    e.strokesPerMinute = 10;
    e.inertiaRatioLimit = 3;
    const DriveOutcome out = computeDrive({40, 20, 20000, 1000, {}}, e, 7800);
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;

    EXPECT_DOUBLE_EQ(t.forceForward, 613.1); // 1200 · 9.81 · 0.05 + 24.5
    EXPECT_NEAR(t.torqueForward, 2.9684, 5e-5);
    EXPECT_EQ(std::round(t.torqueForward * 10) / 10, 3.0);
    EXPECT_EQ(shown(t, "JS"), "0.00196");
    EXPECT_EQ(shown(t, "JL"), "0.01412");
    EXPECT_NEAR(t.JS, 0.00196, 5e-6);
    EXPECT_NEAR(t.JL, 0.01412, 5e-6);
    // A horizontal axis needs the same torque both ways and nothing at rest.
    EXPECT_DOUBLE_EQ(t.torqueBack, t.torqueForward);
    EXPECT_EQ(t.holdingTorque, 0);
}

TEST(ComputeDriveTest, SteelOfTheProgramByDefault) {
    const DriveOutcome out = computeDrive(axis32x10(), entries());
    ASSERT_TRUE(out.done()) << out.message;
    EXPECT_EQ(out.trace.density, 7850);
    EXPECT_NEAR(out.trace.JS, std::numbers::pi * 7850 * std::pow(0.032, 4) * 0.8 / 32, 1e-15);
}

// Up and down differ by the weight twice over: 2 · m · g · Ph / (2π · η).
TEST(ComputeDriveTest, VerticalAxisNeedsMoreGoingUp) {
    DriveEntries e = entries();
    e.inclination = 90;
    e.ratio = 1;
    const DriveOutcome out = computeDrive(axis32x10(), e);
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    const double weight = 2 * 300 * 9.81 * 0.010 / (2 * std::numbers::pi * 0.9);
    EXPECT_NEAR(t.torqueForward - t.torqueBack, weight, 1e-12);
    EXPECT_NEAR(t.forceForward, 300 * 9.81 + 50, 1e-9);
    EXPECT_NEAR(t.forceBack, -300 * 9.81 + 50, 1e-9) << "the load drives the screw going down";
    EXPECT_NEAR(t.holdingTorque, 300 * 9.81 * 0.010 / (2 * std::numbers::pi), 1e-12);
}

// 30° incline, reduction 2, a motor with Jm 0.001 kg·m², 20 strokes a minute
// over 500 mm: ramps of 20 mm, 2.4 s at speed, 0.4 s of rest per 3 s stroke.
// Figures computed by hand.
TEST(ComputeDriveTest, PhasesOfOneCycle) {
    DriveEntries e = entries();
    e.rotorInertia = 0.001;
    const DriveOutcome out = computeDrive(axis32x10(), e);
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    EXPECT_NEAR(t.JL, 0.000551598841, 1e-12);
    EXPECT_DOUBLE_EQ(t.motorSpeed, 2400);
    EXPECT_NEAR(t.angularAcceleration, 2513.274123, 1e-6);
    EXPECT_NEAR(t.accelerationTorque, 3.899593216, 1e-8);
    EXPECT_NEAR(t.constantTime, 2.4, 1e-12);
    EXPECT_NEAR(t.strokeTime, 3, 1e-12);
    EXPECT_NEAR(t.dwellTime, 0.4, 1e-12);

    const struct {
        Stroke stroke;
        PhaseKind kind;
        double time, torque;
    } expected[8] = {
        {Stroke::Forward, PhaseKind::Acceleration, 0.1, 5.517430151},
        {Stroke::Forward, PhaseKind::ConstantSpeed, 2.4, 1.617836935},
        {Stroke::Forward, PhaseKind::Deceleration, 0.1, -2.281756281},
        {Stroke::Forward, PhaseKind::Dwell, 0.4, 1.170982494},
        {Stroke::Back, PhaseKind::Acceleration, 0.1, 2.915246831},
        {Stroke::Back, PhaseKind::ConstantSpeed, 2.4, -0.984346385},
        {Stroke::Back, PhaseKind::Deceleration, 0.1, -4.883939601},
        {Stroke::Back, PhaseKind::Dwell, 0.4, 1.170982494},
    };
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(t.phases[k].stroke, expected[k].stroke);
        EXPECT_EQ(t.phases[k].kind, expected[k].kind);
        EXPECT_NEAR(t.phases[k].time, expected[k].time, 1e-12);
        EXPECT_NEAR(t.phases[k].torque, expected[k].torque, 1e-8);
    }
    EXPECT_NEAR(t.peakTorque, 5.517430151, 1e-8);
    EXPECT_NEAR(t.rmsTorque, 1.658521415, 1e-8);
    EXPECT_NEAR(t.required.power, 1386.681442, 1e-5); // the first phase at 2400 o/min
    EXPECT_NEAR(*t.inertiaRatio, 0.551598841, 1e-8);
}

// The duty cycle's regimes: Qj is the whole axial load on the screw, so the
// regime's force is 10 · Qj against the forward stroke, nothing added, at
// each regime's own speed; their RMS over the shares governs here.
TEST(ComputeDriveTest, MachiningRegimes) {
    const Regimes regimes = {{{400, 5000, 20}, {800, 1000, 50}, {1500, 200, 30}, {}, {}, {}}};
    const DriveOutcome out = computeDrive(axis32x10(regimes), entries());
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    ASSERT_EQ(t.regimes.size(), 3u);
    const struct {
        int row;
        double force, torque, speed, power;
    } expected[3] = {
        {1, 4000, 3.786776513, 1000, 396.5503092},
        {2, 8000, 7.323553026, 200, 153.3841359},
        {3, 15000, 13.51291192, 40, 56.60275311},
    };
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(t.regimes[j].row, expected[j].row);
        EXPECT_NEAR(t.regimes[j].force, expected[j].force, 1e-5);
        EXPECT_NEAR(t.regimes[j].torque, expected[j].torque, 1e-8);
        // (10 · Qj · Ph / (2π · η) + Tp + Tf) / i, Ph 10 mm, η 0.9, Tp 0.2, Tf 0.3, i 2.
        EXPECT_NEAR(t.regimes[j].torque,
                    (10 * regimes[j].Q * 0.010 / (2 * std::numbers::pi * 0.9) + 0.2 + 0.3) / 2, 1e-12);
        EXPECT_NEAR(t.regimes[j].speed, expected[j].speed, 1e-9);
        EXPECT_NEAR(t.regimes[j].power, expected[j].power, 1e-6);
    }
    EXPECT_NEAR(t.regimesRmsTorque, 9.190472585, 1e-7);
    EXPECT_DOUBLE_EQ(t.required.ratedTorque, t.regimesRmsTorque);
    // Without a rotor the first phase asks 3.004 N·m at 2400 o/min: more than any regime.
    EXPECT_NEAR(t.required.power, 755.0267606, 1e-6);
}

TEST(ComputeDriveTest, RefusesAStrokeTooShortOrTooManyStrokes) {
    const struct {
        const char* name;
        double Hmax, accelerationTime, strokesPerMinute;
        DriveResult reason;
        InputEntry entry;
    } cases[] = {
        // 0.2 m/s for 0.5 s: the ramps take 100 mm of a 90 mm stroke.
        {"ramps longer than the stroke", 90, 0.5, 20, DriveResult::StrokeTooShort,
         InputEntry::AccelerationTime},
        {"ramps exactly the stroke", 100, 0.5, 20, DriveResult::Done, InputEntry::None},
        // 2.6 s of motion in a stroke of 60 / 25 = 2.4 s.
        {"too many strokes", 500, 0.1, 25, DriveResult::TooManyStrokes, InputEntry::StrokesPerMinute},
        {"no rest left", 500, 0.1, 60 / 2.6, DriveResult::Done, InputEntry::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DriveEntries e = entries();
        e.accelerationTime = c.accelerationTime;
        e.strokesPerMinute = c.strokesPerMinute;
        DriveAxis a = axis32x10();
        a.Hmax = c.Hmax;
        const DriveOutcome out = computeDrive(a, e, kSteelDensity, ",");
        EXPECT_EQ(out.reason, c.reason) << out.message;
        EXPECT_EQ(out.entry, c.entry);
        EXPECT_EQ(out.message.empty(), c.reason == DriveResult::Done);
    }
    DriveAxis a = axis32x10();
    a.Hmax = 90;
    DriveEntries e = entries();
    e.accelerationTime = 0.5;
    EXPECT_EQ(
        computeDrive(a, e, kSteelDensity, ",").message,
        "Hod Hmax = 90 mm je prekratak za ubrzanje i kočenje: pri vremenu ubrzanja ta = 0,5 s klizač za to "
        "pređe 100 mm. Smanjiti vreme ubrzanja ta !");
}

TEST(ComputeDriveTest, RefusesWithoutAScrew) {
    for (DriveAxis a : {DriveAxis{0, 10, 12000, 500, {}}, DriveAxis{32, 0, 12000, 500, {}},
                        DriveAxis{32, 10, 0, 500, {}}, DriveAxis{32, 10, 12000, 0, {}}}) {
        const DriveOutcome out = computeDrive(a, entries());
        EXPECT_EQ(out.reason, DriveResult::NoScrew);
        EXPECT_FALSE(out.message.empty());
    }
}

// The motor of PhasesOfOneCycle, sufficient in every figure, then short in one
// figure at a time: only that check fails. Requirements there: rated torque
// 1.659 N·m, peak 5.517 N·m, 2400 o/min, rotor inertia 0.000184 kg·m².
TEST(ComputeDriveTest, MotorChecksFailOneByOne) {
    const struct {
        const char* name;
        double Tn, Tmax, nmax;
        MotorCheckKind failing;
        bool anyFails;
    } cases[] = {
        {"sufficient", 2, 6, 3000, MotorCheckKind::RatedTorque, false},
        {"rated torque", 1.6, 6, 3000, MotorCheckKind::RatedTorque, true},
        {"peak torque", 2, 5.5, 3000, MotorCheckKind::PeakTorque, true},
        {"speed", 2, 6, 2000, MotorCheckKind::Speed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DriveEntries e = entries();
        e.ratedTorque = c.Tn;
        e.peakTorque = c.Tmax;
        e.maxSpeed = c.nmax;
        e.rotorInertia = 0.001;
        const DriveOutcome out = computeDrive(axis32x10(), e);
        ASSERT_TRUE(out.done()) << out.message;
        ASSERT_EQ(out.trace.checks.size(), 4u);
        for (const MotorCheck& check : out.trace.checks) {
            const bool fails = c.anyFails && check.kind == c.failing;
            EXPECT_EQ(check.verdict, fails ? Verdict::NotMet : Verdict::Met) << int(check.kind);
            EXPECT_DOUBLE_EQ(check.ratio, check.value / check.limit);
        }
    }

    // A rotor too light for the load: JL / Jm 5.5 above the admissible 3.
    DriveEntries e = entries();
    e.rotorInertia = 0.0001;
    const DriveOutcome out = computeDrive(axis32x10(), e);
    ASSERT_TRUE(out.done()) << out.message;
    ASSERT_EQ(out.trace.checks.size(), 1u) << "only the figures given are checked";
    const MotorCheck& inertia = out.trace.checks.front();
    EXPECT_EQ(inertia.kind, MotorCheckKind::RotorInertia);
    EXPECT_EQ(inertia.verdict, Verdict::NotMet);
    EXPECT_NEAR(inertia.limit, 0.000551598841 / 3, 1e-12);
    EXPECT_NEAR(*out.trace.inertiaRatio, 5.51598841, 1e-7);
}

TEST(ComputeDriveTest, NoMotorNoChecksButTheRequirements) {
    const DriveOutcome out = computeDrive(axis32x10(), entries());
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    EXPECT_TRUE(t.checks.empty());
    EXPECT_FALSE(t.inertiaRatio);
    EXPECT_DOUBLE_EQ(t.required.peakTorque, t.peakTorque);
    EXPECT_DOUBLE_EQ(t.required.speed, 2400);
    EXPECT_DOUBLE_EQ(t.required.rotorInertia, t.JL / 3);
    EXPECT_NEAR(t.accelerationTorque, t.JL * t.angularAcceleration, 1e-15) << "no rotor without a motor";
}

// Peak power: the largest of the moving phases at the rapid speed (the
// first, 5.517 N·m at 2400 o/min) and of the regimes; continuous power: the
// rated-torque requirement at the rapid speed, 2π · 2400 · Trms / 60.
TEST(ComputeDriveTest, PeakAndContinuousPower) {
    DriveEntries e = entries();
    e.rotorInertia = 0.001;
    const DriveOutcome out = computeDrive(axis32x10(), e);
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    EXPECT_NEAR(t.required.power, 2 * std::numbers::pi * 2400 * 5.517430151 / 60, 1e-5);
    EXPECT_DOUBLE_EQ(t.required.ratedTorque, t.rmsTorque);
    EXPECT_NEAR(t.required.continuousPower, 2 * std::numbers::pi * 2400 * 1.658521415 / 60, 1e-5);
    EXPECT_EQ(shown(t, "Pvrš"), "1.387");
    EXPECT_EQ(shown(t, "Ptr"), "0.4168");
}

// A horizontal slide of 2000 kg at 0.2 m/s on rolling guides (F↑ = F↓ =
// 196.2 N), the screw sized for Qmax 500 daN: the force that accelerates
// the mass, m · v / ta, adds to F while it speeds up and comes off while it
// brakes. A short ramp passes the 5000 N the screw was sized for.
TEST(ComputeDriveTest, TheCyclesAxialForceAgainstTheForceTheScrewWasSizedFor) {
    const struct {
        double accelerationTime;
        double peakForce;
        Verdict verdict;
    } cases[] = {
        {0.2, 196.2 + 2000, Verdict::Met},     // a = 1 m/s²
        {0.05, 196.2 + 8000, Verdict::NotMet}, // a = 4 m/s²
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accelerationTime);
        DriveEntries e = entries();
        e.mass = 2000;
        e.inclination = 0;
        e.resistance = 0;
        e.accelerationTime = c.accelerationTime;
        DriveAxis a = axis32x10();
        a.Qmax = 500;
        const DriveOutcome out = computeDrive(a, e);
        ASSERT_TRUE(out.done()) << out.message;
        const DriveTrace& t = out.trace;
        const double ma = 2000 * 0.2 / c.accelerationTime;
        EXPECT_DOUBLE_EQ(t.acceleration, 0.2 / c.accelerationTime);
        const double forces[8] = {196.2 + ma, 196.2, 196.2 - ma, 0, 196.2 + ma, 196.2, 196.2 - ma, 0};
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_NEAR(t.phases[k].force, forces[k], 1e-9) << k + 1;
        EXPECT_NEAR(t.peakForce, c.peakForce, 1e-9);
        ASSERT_TRUE(t.forceCheck);
        EXPECT_EQ(t.forceCheck->limit, 5000);
        EXPECT_DOUBLE_EQ(t.forceCheck->ratio, t.peakForce / 5000);
        EXPECT_EQ(t.forceCheck->verdict, c.verdict);
    }

    // The failing check in the drive screen's status line and in the results screen's.
    DriveEntries e = entries();
    e.mass = 2000;
    e.inclination = 0;
    e.resistance = 0;
    e.accelerationTime = 0.05;
    DriveAxis a = axis32x10();
    a.Qmax = 500;
    const DriveTrace t = computeDrive(a, e).trace;
    const ChecksStatus status = driveStatus(t, ",");
    EXPECT_EQ(status.text,
              "✘ Najveća aksijalna sila ciklusa 8196 N veća je od 10 · Qmax = 5000 N: vreteno je "
              "izabrano za manju silu Qmax. Bez podataka motora: prikazani su zahtevi za motor.");
    EXPECT_EQ(status.verdict, Verdict::NotMet);
    EXPECT_EQ(checksStatus(DesignChecks{}, t.checks, t.forceCheck, ",").text,
              "✘ 1 provera nije ispunjena; vreteno je izabrano za manju aksijalnu silu Qmax = 500 daN");
    const SheetSection cycle = driveSections(t, ",")[4];
    ASSERT_EQ(cycle.checks.size(), 1u);
    EXPECT_EQ(cycle.checks[0].name, "Najveća aksijalna sila ciklusa");
    EXPECT_EQ(cycle.checks[0].condition, "Fc,max ≤ 10 · Qmax");
    EXPECT_EQ(cycle.checks[0].value, "8196");
    EXPECT_EQ(cycle.checks[0].verdict, Verdict::NotMet);

    // Without the Qmax of a design there is nothing to check against.
    EXPECT_FALSE(computeDrive(axis32x10(), e).trace.forceCheck);
}

// The hand-checked design's 40x10 with its duty cycle, a horizontal slide of
// 400 kg and a motor of Tn 20 and Tmax 22 N·m: the positioning cycle peaks
// at 4.02 N·m, but regime 3 drives 15000 N, Tr3 = 15000 · 0.01 / (2π · 0.9)
// = 26.53 N·m. Tr3 governs Tmax,min, and the motor's peak torque falls short.
TEST(ComputeDriveTest, TheMachiningRegimesGovernThePeakTorque) {
    const Regimes regimes = {{{400, 5000, 20}, {800, 1000, 50}, {1500, 200, 30}, {}, {}, {}}};
    DriveEntries e;
    e.mass = 400;
    e.friction = 0.01;
    e.efficiency = 0.9;
    e.screwLength = 1400;
    e.ratio = 1;
    e.accelerationTime = 0.1;
    e.strokesPerMinute = 4;
    e.ratedTorque = 20;
    e.peakTorque = 22;
    e.inertiaRatioLimit = 3;
    const DriveOutcome out = computeDrive({40, 10, 10000, 1500, regimes, 1500}, e);
    ASSERT_TRUE(out.done()) << out.message;
    const DriveTrace& t = out.trace;
    EXPECT_NEAR(t.peakTorque, 4.02, 0.005);
    EXPECT_NEAR(t.required.peakTorque, 15000 * 0.01 / (2 * std::numbers::pi * 0.9), 1e-12);
    EXPECT_EQ(t.required.peakRegime, 3);
    ASSERT_EQ(t.checks.size(), 2u);
    EXPECT_EQ(t.checks[0].verdict, Verdict::Met); // Tn 20 against Trms,r 17.92
    EXPECT_EQ(t.checks[1].kind, MotorCheckKind::PeakTorque);
    EXPECT_EQ(t.checks[1].verdict, Verdict::NotMet);
    EXPECT_EQ(driveStatus(t, ".").text,
              "✘ Motor ne zadovoljava: 1 od 2 provera; Tmax,min daje Tr3 (režim 3)");
    const std::vector<SheetSection> sections = driveSections(t, ".");
    const SheetCheck& peak = sections.back().checks[1];
    EXPECT_EQ(peak.condition, "Tmax ≥ Tmax,min");
    EXPECT_EQ(peak.limit, "26.53");
    EXPECT_EQ(peak.note, "Tmax,min: merodavan Tr3 (režim 3)");

    // Without the regimes the cycle's peak governs, and the motor suffices.
    const DriveOutcome alone = computeDrive({40, 10, 10000, 1500, {}, 1500}, e);
    EXPECT_EQ(alone.trace.required.peakRegime, 0);
    EXPECT_DOUBLE_EQ(alone.trace.required.peakTorque, alone.trace.peakTorque);
    EXPECT_EQ(driveStatus(alone.trace, ".").text, "✔ Motor zadovoljava sve provere");
}

} // namespace
} // namespace korvalis

// Drive torque and motor: a servo maker's published worked example, a
// vertical axis, the phases of one positioning cycle, the machining regimes,
// the refusals and the motor checks.
#include "drive/ComputeDrive.h"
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

// The duty cycle's regimes: the process force 10 · Qj against the forward
// stroke at each regime's own speed; their RMS over the shares governs here.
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
        {1, 5546.987128, 5.154613448, 1000, 539.7898580},
        {2, 9546.987128, 8.691389961, 200, 182.0320457},
        {3, 16546.98713, 14.88074886, 40, 62.33233506},
    };
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_EQ(t.regimes[j].row, expected[j].row);
        EXPECT_NEAR(t.regimes[j].force, expected[j].force, 1e-5);
        EXPECT_NEAR(t.regimes[j].torque, expected[j].torque, 1e-8);
        EXPECT_NEAR(t.regimes[j].speed, expected[j].speed, 1e-9);
        EXPECT_NEAR(t.regimes[j].power, expected[j].power, 1e-6);
    }
    EXPECT_NEAR(t.regimesRmsTorque, 10.46494834, 1e-7);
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

} // namespace
} // namespace korvalis

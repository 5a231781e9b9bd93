// The drive and motor calculation's rows, checks and printed lines.
#include "reports/DriveSheet.h"

#include "common/NumberText.h"
#include "design/Constants.h"
#include "drive/DriveConstants.h"
#include "reports/Quantities.h"
#include "reports/ReportHeader.h"

#include <algorithm>

namespace korvalis {
namespace {

using Q = Quantity;

// The axis figures come first, then one row per registered drive entry rule, in the order of
// kDriveEntryRules.
void entries(SheetWriter& w, const DriveTrace& t) {
    const DriveAxis& a = t.axis;
    w.number(Q::DriveDiameter, a.d0);
    w.number(Q::DriveLead, a.hzv);
    w.number(Q::DriveSpeed, a.Vsbh);
    w.number(Q::DriveStroke, a.Hmax);
    w.number(Q::Density, t.density);
    w.number(Q::Gravity, kGravity);
    // The entries are registered with their rules (common/EntryRanges.h).
    for (const DriveEntryRule& rule : kDriveEntryRules) {
        double value = 0;
        if (rule.field) {
            // A rule has either a required field or an optional motor figure, both as pointers to
            // members. The source column reads "uneto" for the first and "podatak motora" for the
            // second.
            value = t.entries.*rule.field;
        } else if (const std::optional<double>& given = t.entries.*rule.optional) {
            value = *given;
        } else {
            continue; // a motor figure not given
        }
        const EntryRange& e = rule.range();
        // The symbol, description and unit come from the rule's entry range, so the sheet and the
        // entry checks share them.
        w.number({e.symbol, e.description, rule.field ? "uneto" : "podatak motora", e.unit}, value);
    }
}

void inertias(SheetWriter& w, const DriveTrace& t) {
    w.number(Q::ScrewInertia, t.JS);
    w.number(Q::MassInertia, t.JW);
    w.number(Q::LoadInertia, t.JL);
    // The inertia ratio row appears only when the ratio was computed.
    if (t.inertiaRatio) w.number(Q::InertiaRatio, *t.inertiaRatio);
}

void constantSpeed(SheetWriter& w, const DriveTrace& t) {
    w.number(Q::ForceForward, t.forceForward);
    w.number(Q::ForceBack, t.forceBack);
    w.number(Q::TorqueForward, t.torqueForward);
    w.number(Q::TorqueBack, t.torqueBack);
    w.number(Q::MotorTorqueForward, t.motorTorqueForward);
    w.number(Q::MotorTorqueBack, t.motorTorqueBack);
    w.number(Q::HoldingTorque, t.holdingTorque);
}

void acceleration(SheetWriter& w, const DriveTrace& t) {
    w.number(Q::ScrewSpeed, t.screwSpeed);
    w.number(Q::MotorSpeed, t.motorSpeed);
    w.number(Q::AngularAcceleration, t.angularAcceleration);
    w.number(Q::AccelerationTorque, t.accelerationTorque);
}

void cycle(SheetWriter& w, const DriveTrace& t) {
    w.number(Q::Speed, t.speed);
    // The ramp distance is divided by kMetresPerMillimetre so its row is in millimetres.
    w.number(Q::RampDistance, t.rampDistance / kMetresPerMillimetre);
    w.number(Q::ConstantTime, t.constantTime);
    w.number(Q::StrokeTime, t.strokeTime);
    w.number(Q::DwellTime, t.dwellTime);
    for (std::size_t k = 0; k < t.phases.size(); ++k)
        w.number(Q::PhaseTorque, t.phases[k].torque, int(k + 1));
    w.number(Q::PeakTorque, t.peakTorque);
    w.number(Q::RmsTorque, t.rmsTorque);
    w.number(Q::SlideAcceleration, t.acceleration);
    for (std::size_t k = 0; k < t.phases.size(); ++k)
        w.number(Q::PhaseForce, t.phases[k].force, int(k + 1));
    w.number(Q::PeakForce, t.peakForce);
}

void regimes(SheetWriter& w, const DriveTrace& t) {
    for (const RegimeDrive& g : t.regimes) {
        // Regime rows carry the regime's own row number rather than a running index, so they match
        // the duty table.
        w.number(Q::RegimeForce, g.force, g.row);
        w.number(Q::RegimeTorque, g.torque, g.row);
        w.number(Q::RegimeMotorSpeed, g.speed, g.row);
        // The regime power is divided by kWattsPerKilowatt, so the row is in kW.
        w.number(Q::RegimePower, g.power / kWattsPerKilowatt, g.row);
    }
    w.number(Q::RegimesRmsTorque, t.regimesRmsTorque);
}

void requirements(SheetWriter& w, const DriveTrace& t) {
    const MotorRequirements& r = t.required;
    w.number(Q::RequiredRatedTorque, r.ratedTorque);
    // The peak torque row adds the governing requirement to its usual formula. "." is passed only
    // to obtain that formula text.
    w.number(Q::RequiredPeakTorque, r.peakTorque,
             describe(Q::RequiredPeakTorque, ".").formula + "; merodavan " +
                 peakTorqueGoverningText(r.peakRegime));
    w.number(Q::RequiredSpeed, r.speed);
    w.number(Q::RequiredRotorInertia, r.rotorInertia);
    w.number(Q::RequiredPower, r.power / kWattsPerKilowatt);
    w.number(Q::RequiredContinuousPower, r.continuousPower / kWattsPerKilowatt);
}

void checks(SheetSection& section, const DriveTrace& t, const std::string& sep) {
    for (const MotorCheck& c : t.checks) {
        section.checks.push_back(
            SheetCheck::of(describe(c.kind, sep), c.value, c.limit, c.ratio, c.verdict, sep));
        // The note goes on the check just pushed, so only the peak torque check carries it.
        if (c.kind == MotorCheckKind::PeakTorque)
            section.checks.back().note =
                "Tmax,min: merodavan " + peakTorqueGoverningText(t.required.peakRegime);
    }
}

// The cycle's largest axial force against the force the screw was sized for.
void forceCheck(SheetSection& section, const DriveTrace& t, const std::string& sep) {
    // Without a force check the section stays as it is.
    if (!t.forceCheck) return;
    const CycleForceCheck& c = *t.forceCheck;
    section.checks.push_back(
        SheetCheck::of(describe(c.kind, sep), c.value, c.limit, c.ratio, c.verdict, sep));
}

} // namespace

std::vector<SheetSection> driveSections(const DriveTrace& t, const std::string& sep) {
    std::vector<SheetSection> out;
    // Each section is pushed with a title and empty lists, then filled through a SheetWriter on
    // out.back(). The writer is dropped before the next push_back, which can move the sections.
    auto rows = [&](const char* title, void (*fill)(SheetWriter&, const DriveTrace&)) {
        out.push_back({title, {}, {}});
        SheetWriter w(out.back(), sep);
        fill(w, t);
    };
    rows("Ulazni podaci pogona", entries);
    rows("Momenti inercije", inertias);
    rows("Sile i momenti pri stalnoj brzini", constantSpeed);
    rows("Ubrzanje", acceleration);
    rows("Ciklus pozicioniranja", cycle);
    // The force check goes into the cycle section, since that section is out.back() right after
    // its rows.
    forceCheck(out.back(), t, sep);
    // The regimes section appears only with regimes, and the motor checks section only with motor
    // checks.
    if (!t.regimes.empty()) rows("Režimi obrade", regimes);
    rows(kMotorRequirementsTitle, requirements);
    if (!t.checks.empty()) {
        out.push_back({"Provere motora", {}, {}});
        checks(out.back(), t, sep);
    }
    return out;
}

SheetSection driveSheetSection(const DriveTrace& t, const std::string& sep) {
    // Every drive section is merged into one section titled "Pogon i motor".
    return mergedSection("Pogon i motor", driveSections(t, sep));
}

std::string driveScrewText(const DriveTrace& t, const std::string& sep) {
    // The screw is written as d0 x hzv, for example "40x5".
    return formatNumber(t.axis.d0, sep) + "x" + formatNumber(t.axis.hzv, sep);
}

Report buildDriveReport(const std::vector<SheetSection>& sections, const std::string& screw,
                        const std::vector<Chart>& charts) {
    // The sections and charts pass unchanged to the shared sections report under the title "POGON
    // I MOTOR".
    return buildSectionsReport(30, "POGON I MOTOR", screw, sections, charts);
}

} // namespace korvalis

// The drive and motor calculation's rows, checks and printed lines.
#include "reports/DriveSheet.h"

#include "calculation/Quantities.h"
#include "common/NumberText.h"
#include "design/Constants.h"
#include "drive/DriveConstants.h"
#include "reports/ReportHeader.h"

#include <algorithm>

namespace korvalis {
namespace {

class Rows {
  public:
    Rows(SheetSection& section, const std::string& separator) : section_(section), separator_(separator) {}

    void add(Quantity q, double value, int j = 0) { add(describe(q, separator_, j), value); }
    // The same, obtained as the calculation recorded it.
    void add(Quantity q, double value, std::string obtained) {
        QuantityText t = describe(q, separator_);
        t.formula = std::move(obtained);
        add(std::move(t), value);
    }
    void add(QuantityText t, double value) {
        section_.rows.push_back({std::move(t.symbol), std::move(t.description), std::move(t.formula),
                                 formatSignificant(value, separator_), std::move(t.unit)});
    }

  private:
    SheetSection& section_;
    const std::string& separator_;
};

using Q = Quantity;

void entries(Rows& w, const DriveTrace& t) {
    const DriveAxis& a = t.axis;
    w.add(Q::DriveDiameter, a.d0);
    w.add(Q::DriveLead, a.hzv);
    w.add(Q::DriveSpeed, a.Vsbh);
    w.add(Q::DriveStroke, a.Hmax);
    w.add(Q::Density, t.density);
    w.add(Q::Gravity, kGravity);
    // The entries are registered with their rules (drive/DriveEntries.h).
    for (const DriveEntryRule& rule : kDriveEntryRules) {
        double value = 0;
        if (rule.field) {
            value = t.entries.*rule.field;
        } else if (const std::optional<double>& given = t.entries.*rule.optional) {
            value = *given;
        } else {
            continue; // a motor figure not given
        }
        w.add({rule.symbol, rule.description, rule.field ? "uneto" : "podatak motora", rule.unit}, value);
    }
}

void inertias(Rows& w, const DriveTrace& t) {
    w.add(Q::ScrewInertia, t.JS);
    w.add(Q::MassInertia, t.JW);
    w.add(Q::LoadInertia, t.JL);
    if (t.inertiaRatio) w.add(Q::InertiaRatio, *t.inertiaRatio);
}

void constantSpeed(Rows& w, const DriveTrace& t) {
    w.add(Q::ForceForward, t.forceForward);
    w.add(Q::ForceBack, t.forceBack);
    w.add(Q::TorqueForward, t.torqueForward);
    w.add(Q::TorqueBack, t.torqueBack);
    w.add(Q::MotorTorqueForward, t.motorTorqueForward);
    w.add(Q::MotorTorqueBack, t.motorTorqueBack);
    w.add(Q::HoldingTorque, t.holdingTorque);
}

void acceleration(Rows& w, const DriveTrace& t) {
    w.add(Q::ScrewSpeed, t.screwSpeed);
    w.add(Q::MotorSpeed, t.motorSpeed);
    w.add(Q::AngularAcceleration, t.angularAcceleration);
    w.add(Q::AccelerationTorque, t.accelerationTorque);
}

void cycle(Rows& w, const DriveTrace& t) {
    w.add(Q::Speed, t.speed);
    w.add(Q::RampDistance, t.rampDistance / kMetresPerMillimetre);
    w.add(Q::ConstantTime, t.constantTime);
    w.add(Q::StrokeTime, t.strokeTime);
    w.add(Q::DwellTime, t.dwellTime);
    for (std::size_t k = 0; k < t.phases.size(); ++k)
        w.add(Q::PhaseTorque, t.phases[k].torque, int(k + 1));
    w.add(Q::PeakTorque, t.peakTorque);
    w.add(Q::RmsTorque, t.rmsTorque);
    w.add(Q::SlideAcceleration, t.acceleration);
    for (std::size_t k = 0; k < t.phases.size(); ++k)
        w.add(Q::PhaseForce, t.phases[k].force, int(k + 1));
    w.add(Q::PeakForce, t.peakForce);
}

void regimes(Rows& w, const DriveTrace& t) {
    for (const RegimeDrive& g : t.regimes) {
        w.add(Q::RegimeForce, g.force, g.row);
        w.add(Q::RegimeTorque, g.torque, g.row);
        w.add(Q::RegimeMotorSpeed, g.speed, g.row);
        w.add(Q::RegimePower, g.power / kWattsPerKilowatt, g.row);
    }
    w.add(Q::RegimesRmsTorque, t.regimesRmsTorque);
}

void requirements(Rows& w, const DriveTrace& t) {
    const MotorRequirements& r = t.required;
    w.add(Q::RequiredRatedTorque, r.ratedTorque);
    w.add(Q::RequiredPeakTorque, r.peakTorque,
          describe(Q::RequiredPeakTorque, ".").formula + "; merodavan " +
              peakTorqueGoverningText(r.peakRegime));
    w.add(Q::RequiredSpeed, r.speed);
    w.add(Q::RequiredRotorInertia, r.rotorInertia);
    w.add(Q::RequiredPower, r.power / kWattsPerKilowatt);
    w.add(Q::RequiredContinuousPower, r.continuousPower / kWattsPerKilowatt);
}

void checks(SheetSection& section, const DriveTrace& t, const std::string& sep) {
    for (const MotorCheck& c : t.checks) {
        section.checks.push_back(
            SheetCheck::of(describe(c.kind, sep), c.value, c.limit, c.ratio, c.verdict, sep));
        if (c.kind == MotorCheckKind::PeakTorque)
            section.checks.back().note =
                "Tmax,min: merodavan " + peakTorqueGoverningText(t.required.peakRegime);
    }
}

// The cycle's largest axial force against the force the screw was sized for.
void forceCheck(SheetSection& section, const DriveTrace& t, const std::string& sep) {
    if (!t.forceCheck) return;
    const CycleForceCheck& c = *t.forceCheck;
    section.checks.push_back(
        SheetCheck::of(describe(c.kind, sep), c.value, c.limit, c.ratio, c.verdict, sep));
}

} // namespace

std::vector<SheetSection> driveSections(const DriveTrace& t, const std::string& sep) {
    std::vector<SheetSection> out;
    auto rows = [&](const char* title, void (*fill)(Rows&, const DriveTrace&)) {
        out.push_back({title, {}, {}});
        Rows w(out.back(), sep);
        fill(w, t);
    };
    rows("Ulazni podaci pogona", entries);
    rows("Momenti inercije", inertias);
    rows("Sile i momenti pri stalnoj brzini", constantSpeed);
    rows("Ubrzanje", acceleration);
    rows("Ciklus pozicioniranja", cycle);
    forceCheck(out.back(), t, sep);
    if (!t.regimes.empty()) rows("Režimi obrade", regimes);
    rows(kMotorRequirementsTitle, requirements);
    if (!t.checks.empty()) {
        out.push_back({"Provere motora", {}, {}});
        checks(out.back(), t, sep);
    }
    return out;
}

SheetSection driveSheetSection(const DriveTrace& t, const std::string& sep) {
    SheetSection all{"Pogon i motor", {}, {}};
    for (SheetSection& s : driveSections(t, sep)) {
        all.rows.insert(all.rows.end(), s.rows.begin(), s.rows.end());
        all.checks.insert(all.checks.end(), s.checks.begin(), s.checks.end());
    }
    return all;
}

std::string driveScrewText(const DriveTrace& t, const std::string& sep) {
    return formatNumber(t.axis.d0, sep) + "x" + formatNumber(t.axis.hzv, sep);
}

DriveStatus driveStatus(const DriveTrace& t, const std::string& sep) {
    DriveStatus status;
    std::string force;
    if (t.forceCheck && t.forceCheck->verdict == Verdict::NotMet) {
        const CycleForceCheck& c = *t.forceCheck;
        force = "✘ Najveća aksijalna sila ciklusa " + formatSignificant(c.value, sep) + " N veća je od " +
                formatNumber(kNewtonsPerDecanewton, sep) + " · Qmax = " + formatSignificant(c.limit, sep) +
                " N: vreteno je izabrano za manju silu Qmax. ";
        status.verdict = Verdict::NotMet;
    }
    const int notMet = int(std::count_if(t.checks.begin(), t.checks.end(),
                                         [](const MotorCheck& c) { return c.verdict == Verdict::NotMet; }));
    std::string motor;
    if (t.checks.empty()) {
        motor = "Bez podataka motora: prikazani su zahtevi za motor.";
    } else if (notMet == 0) {
        motor = "✔ Motor zadovoljava sve provere";
        if (!status.verdict) status.verdict = Verdict::Met;
    } else {
        motor = "✘ Motor ne zadovoljava: " + std::to_string(notMet) + " od " +
                std::to_string(t.checks.size()) + " provera";
        const bool peakFails = std::any_of(t.checks.begin(), t.checks.end(), [](const MotorCheck& c) {
            return c.kind == MotorCheckKind::PeakTorque && c.verdict == Verdict::NotMet;
        });
        if (peakFails) motor += "; Tmax,min daje " + peakTorqueGoverningText(t.required.peakRegime);
        status.verdict = Verdict::NotMet;
    }
    status.text = force + motor;
    return status;
}

Report buildDriveReport(const std::vector<SheetSection>& sections, const std::string& screw) {
    Report report;
    auto add = [&](std::string text, double size) { report.push_back({std::move(text), size}); };
    for (std::string& line : headerLines(AuthorLine::Author))
        add(std::move(line), 10);
    add("", 10);
    add(blanks(30) + "POGON I MOTOR", 12);
    add("", 10);
    add(blanks(4) + "Vreteno d0 x Ph = " + screw, 10);
    for (const SheetSection& section : sections)
        appendSheetSection(report, section);
    return report;
}

} // namespace korvalis

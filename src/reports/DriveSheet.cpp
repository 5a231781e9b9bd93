// The drive and motor calculation's rows, checks and printed lines.
#include "reports/DriveSheet.h"

#include "common/NumberText.h"
#include "design/Constants.h"
#include "drive/DriveConstants.h"
#include "reports/ReportHeader.h"

namespace korvalis {
namespace {

constexpr const char* kEntered = "uneto";
constexpr const char* kTorque = "N·m";
constexpr const char* kInertia = "kg·m²";
constexpr const char* kPerMinute = "o/min";

class Rows {
  public:
    Rows(SheetSection& section, const std::string& separator) : section_(section), separator_(separator) {}

    void add(std::string symbol, std::string description, std::string formula, double value,
             std::string unit) {
        section_.rows.push_back({std::move(symbol), std::move(description), std::move(formula),
                                 formatSignificant(value, separator_), std::move(unit)});
    }

  private:
    SheetSection& section_;
    const std::string& separator_;
};

void entries(Rows& w, const DriveTrace& t) {
    const DriveAxis& a = t.axis;
    w.add("d0", "Nazivni prečnik vretena", "iz proračuna vretena", a.d0, "mm");
    w.add("Ph", "Korak vretena", "hzv iz proračuna vretena", a.hzv, "mm");
    w.add("Vs(bh)", "Brzina klizača u brzom hodu", kEntered, a.Vsbh, "mm/min");
    w.add("Hmax", "Hod klizača", kEntered, a.Hmax, "mm");
    w.add("ρ", "Gustina čelika vretena", "konstanta", t.density, "kg/m³");
    w.add("g", "Ubrzanje Zemljine teže", "konstanta", kGravity, "m/s²");
    for (const DriveEntryRule& rule : kDriveEntryRules) {
        double value = 0;
        if (rule.field) {
            value = t.entries.*rule.field;
        } else if (const std::optional<double>& given = t.entries.*rule.optional) {
            value = *given;
        } else {
            continue; // a motor figure not given
        }
        w.add(rule.symbol, rule.description, rule.field ? kEntered : "podatak motora", value, rule.unit);
    }
}

void inertias(Rows& w, const DriveTrace& t) {
    w.add("JS", "Moment inercije vretena", "π · ρ · d0⁴ · Lv / 32", t.JS, kInertia);
    w.add("JW", "Moment inercije pokretne mase na vretenu", "m · (Ph / 2π)²", t.JW, kInertia);
    w.add("JL", "Moment inercije opterećenja na motoru", "(JS + JW) / i² + Jc", t.JL, kInertia);
    if (t.inertiaRatio) w.add("JL/Jm", "Odnos inercija opterećenja i rotora", "JL / Jm", *t.inertiaRatio, "");
}

void constantSpeed(Rows& w, const DriveTrace& t) {
    w.add("F↑", "Aksijalna sila, hod napred (nagore)", "m · g · (μ · cos θ + sin θ) + f", t.forceForward,
          "N");
    w.add("F↓", "Aksijalna sila, hod nazad (nadole); negativna kada teret pokreće vreteno",
          "m · g · (μ · cos θ − sin θ) + f", t.forceBack, "N");
    w.add("T↑", "Moment na vretenu, hod napred", "F↑ · Ph / (2π · η) + Tp + Tf", t.torqueForward, kTorque);
    w.add("T↓", "Moment na vretenu, hod nazad", "F↓ · Ph / (2π · η) + Tp + Tf", t.torqueBack, kTorque);
    w.add("T↑/i", "Moment na motoru, hod napred", "T↑ / i", t.motorTorqueForward, kTorque);
    w.add("T↓/i", "Moment na motoru, hod nazad", "T↓ / i", t.motorTorqueBack, kTorque);
    w.add("Tz", "Moment držanja ose u mirovanju, na vretenu (bez kočnice)", "m · g · sin θ · Ph / (2π)",
          t.holdingTorque, kTorque);
}

void acceleration(Rows& w, const DriveTrace& t) {
    w.add("n", "Broj obrtaja vretena u brzom hodu", "Vs(bh) / Ph", t.screwSpeed, kPerMinute);
    w.add("nM", "Broj obrtaja motora u brzom hodu", "i · n", t.motorSpeed, kPerMinute);
    w.add("ω′", "Ugaono ubrzanje motora", "2π · nM / (60 · ta)", t.angularAcceleration, "rad/s²");
    w.add("Ta", "Moment ubrzanja", "(JL + Jm) · ω′; Jm = 0 bez podataka motora", t.accelerationTorque,
          kTorque);
}

struct PhaseText {
    const char* description;
    const char* formula;
};

constexpr PhaseText kPhaseTexts[8] = {
    {"Faza 1: ubrzanje, hod napred, traje ta", "T↑ / i + Ta"},
    {"Faza 2: stalna brzina, hod napred, traje tc", "T↑ / i"},
    {"Faza 3: kočenje, hod napred, traje ta", "T↑ / i − Ta"},
    {"Faza 4: mirovanje posle hoda napred, traje tz", "Tz / i"},
    {"Faza 5: ubrzanje, hod nazad, traje ta", "T↓ / i + Ta"},
    {"Faza 6: stalna brzina, hod nazad, traje tc", "T↓ / i"},
    {"Faza 7: kočenje, hod nazad, traje ta", "T↓ / i − Ta"},
    {"Faza 8: mirovanje posle hoda nazad, traje tz", "Tz / i"},
};

void cycle(Rows& w, const DriveTrace& t) {
    w.add("v", "Brzina brzog hoda", "Vs(bh) / 60000", t.speed, "m/s");
    w.add("sa", "Put ubrzanja i kočenja u jednom hodu", "v · ta", t.rampDistance / kMetresPerMillimetre,
          "mm");
    w.add("tc", "Vreme kretanja stalnom brzinom", "(Hmax − v · ta) / v", t.constantTime, "s");
    w.add("th", "Trajanje jednog hoda", "60 / N", t.strokeTime, "s");
    w.add("tz", "Vreme mirovanja posle hoda", "th − 2 · ta − tc", t.dwellTime, "s");
    for (std::size_t k = 0; k < t.phases.size(); ++k)
        w.add("T" + std::to_string(k + 1), kPhaseTexts[k].description, kPhaseTexts[k].formula,
              t.phases[k].torque, kTorque);
    w.add("Tvrš", "Vršni moment ciklusa", "najveći |T| faza 1 do 8", t.peakTorque, kTorque);
    w.add("Trms", "Efektivni moment ciklusa", "√(Σ T² · t / Σ t), mirovanja uključena", t.rmsTorque, kTorque);
}

void regimes(Rows& w, const DriveTrace& t) {
    for (const RegimeDrive& g : t.regimes) {
        const std::string j = std::to_string(g.row);
        w.add("Fr" + j, "Aksijalna sila u režimu " + j, "F↑ + 10 · Q" + j, g.force, "N");
        w.add("Tr" + j, "Moment na motoru u režimu " + j, "(Fr" + j + " · Ph / (2π · η) + Tp + Tf) / i",
              g.torque, kTorque);
        w.add("nr" + j, "Broj obrtaja motora u režimu " + j, "i · Vs" + j + " / Ph", g.speed, kPerMinute);
        w.add("Pr" + j, "Snaga u režimu " + j, "2π · nr" + j + " · |Tr" + j + "| / 60",
              g.power / kWattsPerKilowatt, "kW");
    }
    w.add("Trms,r", "Efektivni moment režima obrade", "√(Σ Trj² · qj / Σ qj)", t.regimesRmsTorque, kTorque);
}

void requirements(Rows& w, const DriveTrace& t) {
    const MotorRequirements& r = t.required;
    w.add("Tn,min", "Nazivni moment motora najmanje", "veći od Trms i Trms,r", r.ratedTorque, kTorque);
    w.add("Tmax,min", "Maksimalni moment motora najmanje", "Tvrš", r.peakTorque, kTorque);
    w.add("nmax,min", "Maksimalni broj obrtaja motora najmanje", "i · n", r.speed, kPerMinute);
    w.add("Jm,min", "Moment inercije rotora najmanje", "JL / kJ", r.rotorInertia, kInertia);
    w.add("P", "Snaga motora najmanje", "najveća 2π · n · |T| / 60 faza kretanja (nM) i režima (nrj)",
          r.power / kWattsPerKilowatt, "kW");
}

struct CheckText {
    const char* name;
    const char* condition;
    const char* formula;
    const char* unit;
};

CheckText textOf(MotorCheckKind kind) {
    switch (kind) {
    case MotorCheckKind::RatedTorque:
        return {"Nazivni moment motora", "Tn ≥ Tn,min", "Tn,min = veći od Trms i Trms,r", kTorque};
    case MotorCheckKind::PeakTorque:
        return {"Maksimalni moment motora", "Tmax ≥ Tvrš", "Tvrš = najveći |T| faza ciklusa", kTorque};
    case MotorCheckKind::Speed:
        return {"Maksimalni broj obrtaja motora", "nmax ≥ i · n", "n = Vs(bh) / Ph", kPerMinute};
    case MotorCheckKind::RotorInertia:
        return {"Moment inercije rotora", "Jm ≥ JL / kJ", "JL = (JS + JW) / i² + Jc", kInertia};
    }
    return {};
}

void checks(SheetSection& section, const DriveTrace& t, const std::string& sep) {
    for (const MotorCheck& c : t.checks) {
        const CheckText text = textOf(c.kind);
        section.checks.push_back({text.name, text.condition, text.formula, formatSignificant(c.value, sep),
                                  formatSignificant(c.limit, sep), formatSignificant(c.ratio, sep), text.unit,
                                  c.verdict});
    }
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

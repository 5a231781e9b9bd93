// The intermediate values the steps hand back, the checks of a finished
// design and the calculation sheet built from them, on the shipped catalogue.
#include "reports/CalculationSheet.h"
#include "calculation/Calculation.h"
#include "calculation/DesignChecks.h"
#include "common/Utf8.h"
#include "reports/ChecksStatus.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace korvalis {
namespace {

using Design = testing::NewDesign;
using testing::oneRegime;

struct Finished {
    DesignRecord record;
    DesignTrace trace;
    DesignChecks checks;
};

// The whole new-design road on the shipped catalogue: both bearings fixed,
// oil, three bearings in a package.
Finished run(const Design& d, const CatalogueLocation& catalogue = testing::shippedCatalogue(),
             double stroke = testing::kStroke) {
    Calculation c;
    NewDesignEntries entries = testing::entriesOf(d, c.decimalSeparator());
    entries.numbers[0] = formatNumber(stroke, c.decimalSeparator());
    const NewDesignOutcome sizing = c.enterNewDesign(entries, catalogue);
    EXPECT_TRUE(sizing.done()) << sizing.message;
    const DutyCycleStepOutcome duty = c.enterDutyCycle(d.duty, catalogue);
    EXPECT_TRUE(duty.done()) << duty.message;
    const BearingStepOutcome bearing =
        c.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue);
    EXPECT_TRUE(bearing.done()) << bearing.message;
    return {c.record(), c.trace(), c.checks()};
}

const Design& kHandChecked = testing::kHandCheckedDesign;

const DesignCheck& check(const DesignChecks& c, CheckKind kind) {
    return *std::find_if(c.checks.begin(), c.checks.end(),
                         [&](const DesignCheck& k) { return k.kind == kind; });
}

TEST(CalculationTraceTest, HandCheckedDesign) {
    const Finished f = run(kHandChecked);
    const SizingTrace& s = *f.trace.sizing;
    EXPECT_EQ(s.lambdaf, 2);
    EXPECT_EQ(s.lambdan, 3.927);
    EXPECT_DOUBLE_EQ(s.djminF, 23.675497613687636); // 0.1306 * (1200^2 * 1500 / 2)^0.25
    EXPECT_EQ(s.bucklingScrew.d0, 32);
    EXPECT_EQ(s.bucklingScrew.hzv, 10);
    EXPECT_EQ(s.nbh, 1000);
    EXPECT_DOUBLE_EQ(s.djminN, 24.783856177376148); // 1.4^2 * 195 / 3.927^2
    EXPECT_EQ(s.criticalSpeedDj, 26.91);
    EXPECT_FALSE(s.criticalSpeedGoverns);

    const DutyTrace& d = *f.trace.duty;
    EXPECT_EQ(d.need.n[0], 500);
    EXPECT_EQ(d.need.n[1], 100);
    EXPECT_EQ(d.need.n[2], 20);
    EXPECT_DOUBLE_EQ(d.need.nm, 156);
    EXPECT_NEAR(d.need.Qm, 694.4706542814265, 1e-9);
    EXPECT_DOUBLE_EQ(d.need.L, 187.2);
    EXPECT_DOUBLE_EQ(d.need.Cp, 59590.967881925666);
    EXPECT_EQ(d.nutCa, 63400);
    EXPECT_EQ(d.djC, 34.91);
    EXPECT_EQ(d.governingDj, 26.91);
    EXPECT_TRUE(d.reselected);
    EXPECT_EQ(d.inForce.d0, 40);
    EXPECT_FALSE(d.moved);
    EXPECT_EQ(d.chosen.d0, 40);
    EXPECT_EQ(d.chosen.hzv, 10);
    EXPECT_DOUBLE_EQ(d.chosenCriteria.Cp, 59590.967881925666); // the same lead 10
    EXPECT_DOUBLE_EQ(d.stiffness.Rnt, 979.1719716829422);
    EXPECT_DOUBLE_EQ(d.stiffness.A, 1101.2584646249998);
    EXPECT_DOUBLE_EQ(d.stiffness.Rs, 660.7550787749999);
    // 1/660.76 + 1/587.50 + 1/1520
    EXPECT_DOUBLE_EQ(f.trace.bearing->compliance, 0.00387343324820168);
}

struct ChecksCase {
    const char* name;
    Design design;
    double d0, hzv;                 // the screw the design ends on
    double Fdop, n, ndop, life, DN; // Qmax against Fdop, n against ndop, the life, d0 * n
    double bearingLife;             // L10h of the bearings carrying the load
    const char* status;             // the status line
};

class DesignChecksTest : public ::testing::TestWithParam<ChecksCase> {};

TEST_P(DesignChecksTest, EveryCheckWithValueLimitRatioAndVerdict) {
    const ChecksCase& c = GetParam();
    const Finished f = run(c.design);
    ASSERT_EQ(f.record.d0, c.d0);
    ASSERT_EQ(f.record.hzv, c.hzv);
    ASSERT_EQ(f.checks.checks.size(), 12u);

    const DesignCheck& buckling = check(f.checks, CheckKind::Buckling);
    EXPECT_EQ(buckling.value, c.design.Qmax);
    EXPECT_DOUBLE_EQ(buckling.limit, c.Fdop);
    EXPECT_DOUBLE_EQ(buckling.ratio, c.design.Qmax / c.Fdop);
    const DesignCheck& speed = check(f.checks, CheckKind::CriticalSpeed);
    EXPECT_EQ(speed.value, c.n);
    EXPECT_DOUBLE_EQ(speed.limit, c.ndop);
    const DesignCheck& life = check(f.checks, CheckKind::Life);
    EXPECT_NEAR(life.value, c.life, 1e-9 * c.life);
    EXPECT_EQ(life.limit, c.design.Lh);
    const DesignCheck& dn = check(f.checks, CheckKind::SpeedDiameter);
    EXPECT_EQ(dn.value, c.DN);
    EXPECT_EQ(dn.limit, 70000);
    const DesignCheck& bearing = check(f.checks, CheckKind::BearingSpeed);
    EXPECT_EQ(bearing.value, c.n);
    EXPECT_EQ(bearing.limit, 5600); // AKL 30-62-15 with oil
    const DesignCheck& bearingLife = check(f.checks, CheckKind::BearingLife);
    EXPECT_NEAR(bearingLife.value, c.bearingLife, 1e-9 * c.bearingLife);
    EXPECT_EQ(bearingLife.limit, c.design.Lh);
    // Every check is met but the bearings' life where they fall short of it,
    // and the entries' consistency where Lf passes Ln.
    for (const DesignCheck& k : f.checks.checks) {
        const bool notMet = (k.kind == CheckKind::BearingLife && c.bearingLife < c.design.Lh) ||
                            (k.kind == CheckKind::Entries && c.design.Lf > c.design.Ln);
        EXPECT_EQ(k.verdict, notMet ? Verdict::NotMet : Verdict::Met) << int(k.kind);
    }
    EXPECT_EQ(checksStatus(f.checks).text, c.status);

    ASSERT_TRUE(f.checks.shares);
    const StiffnessShares& s = *f.checks.shares;
    EXPECT_NEAR(s.shaft + s.nut + s.bearings, 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DesignChecksTest,
    ::testing::Values(
        // Fdop = (34.91 / 0.1306)^4 * 2 / 1200^2; ndop = 34.91 * 3.927^2 / (1.4^2 * 0.195);
        // life (63400 / 59591)^3 * 20000. The bearings' life (Ca,set / Cp(hzv))^3 * Lh:
        // AKL 30-62-15, two of the three carrying, Ca,set = 2^0.7 * 29200 = 47436 N, here
        // (47436 / 59591)^3 * 20000 = 10088 h, short of the 20000 h.
        ChecksCase{"HandChecked", kHandChecked, 40, 10, 7090.782938812164, 1000, 1408.5782192307693,
                   24085.543528855844, 40000, 10087.88732719696, "✘ 1 provera nije ispunjena"},
        // The screws the duty cycle moved to: 40x10 for the load capacity, 40x20 for the critical speed.
        ChecksCase{"MovedForLoadCapacity",
                   {"uo", 1500, 2160, 5000, 1500, oneRegime("525", "2500"), 20000, 1.2},
                   40,
                   10,
                   4538.101080839784,
                   500,
                   1227.0281376410255,
                   67944.58748421972,
                   20000,
                   28457.624060362865, // (47436 / 42174)^3 * 20000, 40x10 on AKL 30-62-15
                   "✔ Sve provere ispunjene"},
        // Its Lf 1500 mm passes Ln 1212 mm: the entries are not consistent.
        ChecksCase{"MovedForCriticalSpeed",
                   {"oo", 1500, 939, 20000, 1212, oneRegime("100", "2500"), 20000, 1.2},
                   40,
                   20,
                   2269.050540419892,
                   1000,
                   1203.157158074274,
                   10417106.250000011,
                   40000,
                   8235814.2632193882,
                   "✘ 1 provera nije ispunjena"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignChecksTest, ABearingSlowerThanTheScrewAndATooHighSpeedDiameterFail) {
    Finished f = run(kHandChecked);
    ASSERT_EQ(f.checks.count(Verdict::NotMet), 1);                      // the bearings' life
    f.record.ngr = 800;                                                 // below n = 1000 o/min
    const DesignChecks checks = designChecks(f.trace, f.record, 35000); // below d0 * n = 40000
    EXPECT_EQ(check(checks, CheckKind::BearingSpeed).verdict, Verdict::NotMet);
    EXPECT_EQ(check(checks, CheckKind::BearingSpeed).ratio, 1.25);
    EXPECT_EQ(check(checks, CheckKind::SpeedDiameter).verdict, Verdict::NotMet);
    EXPECT_EQ(check(checks, CheckKind::Buckling).verdict, Verdict::Met);
    EXPECT_EQ(checks.count(Verdict::NotMet), 3);
    EXPECT_EQ(checksStatus(checks).text, "✘ 3 provere nisu ispunjene");

    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, checks, ",");
    const SheetSection& provere = sheet.sections.back();
    ASSERT_EQ(provere.title, "Provere");
    int failed = 0;
    for (const SheetCheck& c : provere.checks)
        failed += c.verdict == Verdict::NotMet ? 1 : 0;
    EXPECT_EQ(failed, 3);
}

// A design that meets every check, on 40x10 like the hand-checked one.
const Design kEveryCheckMet{"uo", 1500, 2160, 5000, 1500, oneRegime("525", "2500"), 20000, 1.2};

TEST(DesignChecksTest, NoLimitInTheCatalogueIsNotAVerdict) {
    const Finished f = run(kEveryCheckMet);
    const DesignChecks checks = designChecks(f.trace, f.record, std::nullopt);
    EXPECT_EQ(check(checks, CheckKind::SpeedDiameter).verdict, Verdict::Unknown);
    EXPECT_EQ(checksStatus(checks).text, "✔ Moguće provere ispunjene");
}

// ---- the stroke between the supports and the consistency of the entries ----

struct EntriesCase {
    const char* name;
    Design design;
    double stroke;
    double strokeValue;     // Hmax + L of the chosen screw's nut [mm]
    Verdict strokeVerdict;  // Hmax + L <= Ln
    double entriesValue;    // max(Qj / Qmax, Vsj / Vsbh, Lf / Ln)
    Verdict entriesVerdict; // that <= 1 and no duty row filled in part
    const char* note;       // the sheet's note under the entries' check
    const char* status;     // the status line
};

class StrokeAndEntriesTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(StrokeAndEntriesTest, CheckedOnTheSheetAndCountedInTheStatusLine) {
    const EntriesCase& c = GetParam();
    const Finished f = run(c.design, testing::shippedCatalogue(), c.stroke);
    const DesignCheck& stroke = check(f.checks, CheckKind::StrokeBetweenSupports);
    EXPECT_EQ(stroke.value, c.strokeValue);
    EXPECT_EQ(stroke.limit, c.design.Ln);
    EXPECT_EQ(stroke.verdict, c.strokeVerdict);
    const DesignCheck& entries = check(f.checks, CheckKind::Entries);
    EXPECT_DOUBLE_EQ(entries.value, c.entriesValue);
    EXPECT_EQ(entries.verdict, c.entriesVerdict);
    EXPECT_EQ(checksStatus(f.checks).text, c.status);

    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ".");
    const std::vector<SheetCheck>& rows = sheet.sections.back().checks;
    auto named = [&](const char* name) {
        return *std::find_if(rows.begin(), rows.end(), [&](const SheetCheck& r) { return r.name == name; });
    };
    const SheetCheck& strokeRow = named("Hod i navrtka staju između oslonaca");
    EXPECT_EQ(strokeRow.condition, "Hmax + L ≤ Ln");
    EXPECT_EQ(strokeRow.verdict, c.strokeVerdict);
    const SheetCheck& entriesRow = named("Ulazni podaci dosledni");
    EXPECT_EQ(entriesRow.verdict, c.entriesVerdict);
    EXPECT_EQ(entriesRow.note, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, StrokeAndEntriesTest,
    ::testing::Values(
        // 40x10, its nut 83 mm long: 1000 + 83 <= 1400.
        EntriesCase{"HandCheckedFits", kHandChecked, 1000, 1083, Verdict::Met, 1, Verdict::Met, "",
                    "✘ 1 provera nije ispunjena"},
        // A stroke of 1500 mm between supports 600 mm apart: 25x10, its nut
        // 60 mm long, has 1560 mm to travel in 600.
        EntriesCase{"StrokeLongerThanTheSupports",
                    {"uu", 300, 2500, 6000, 600, oneRegime("300", "1000"), 2000, 1.5},
                    1500,
                    1560,
                    Verdict::NotMet,
                    0.5, // Lf / Ln
                    Verdict::Met,
                    "",
                    "✘ 1 provera nije ispunjena"},
        // An unsupported length of 3000 mm between supports 1400 mm apart;
        // buckling asks for 50x20, its nut 120 mm long.
        EntriesCase{"UnsupportedLengthPassesTheSupports",
                    {"uo", 3000, 1500, 10000, 1400, kHandChecked.duty, 20000, 1.5},
                    1000,
                    1120,
                    Verdict::Met,
                    3000.0 / 1400,
                    Verdict::NotMet,
                    "",
                    "✘ 1 provera nije ispunjena"},
        // Regime 4 holds its load only: it counts for nothing in the life.
        EntriesCase{
            "DutyRowWithOnlyItsLoad",
            {"uo", 1200, 1500, 10000, 1400,
             DutyCycle{{{"400", "5000", "20"},
                        {"800", "1000", "50"},
                        {"1500", "200", "30"},
                        {"900", "", ""},
                        {},
                        {}}},
             20000, 1.5},
            1000,
            1083,
            Verdict::Met,
            1,
            Verdict::NotMet,
            "Režim 4 nije popunjen ceo (uneto Q4, bez Vs4 i q4): red se računa samo sa sva tri podatka.",
            "✘ 2 provere nisu ispunjene; režim 4 nije popunjen ceo (uneto Q4, bez Vs4 i q4)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue without the nuts' lengths: the stroke cannot be checked.
TEST(DesignChecksTest, WithoutTheNutsLengthTheStrokeCheckIsNotPossible) {
    const testing::FixtureCatalogue fixture(
        "BEGIN;" + testing::readFile(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql") +
        "UPDATE Navrtke SET L = NULL; COMMIT;");
    const Finished f = run(kHandChecked, fixture.location());
    const DesignCheck& stroke = check(f.checks, CheckKind::StrokeBetweenSupports);
    EXPECT_EQ(stroke.verdict, Verdict::Unknown);
    EXPECT_TRUE(std::isnan(stroke.value));
    EXPECT_EQ(checksStatus(f.checks).text, "✘ 1 provera nije ispunjena"); // the bearings' life alone
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ".");
    for (const SheetCheck& row : sheet.sections.back().checks)
        if (row.name == "Hod i navrtka staju između oslonaca") {
            EXPECT_EQ(row.value, "—");
            EXPECT_EQ(verdictText(row.verdict).rfind("nije moguće", 0), 0u);
        }
}

TEST(ChecksStatusTest, SerbianCountsOfChecksNotMet) {
    const std::pair<int, const char*> cases[] = {{1, "✘ 1 provera nije ispunjena"},
                                                 {2, "✘ 2 provere nisu ispunjene"},
                                                 {4, "✘ 4 provere nisu ispunjene"},
                                                 {5, "✘ 5 provera nije ispunjeno"}};
    for (const auto& [notMet, text] : cases) {
        DesignChecks checks;
        for (int k = 0; k < 5; ++k)
            checks.checks.push_back(
                {CheckKind::Buckling, 0, 0, 0, k < notMet ? Verdict::NotMet : Verdict::Met});
        EXPECT_EQ(checksStatus(checks).text, text);
    }
    EXPECT_EQ(checksStatus(DesignChecks{}).text, "Proračun krutosti, bez provera");
}

// The drive screen's line counts the motor's checks; the results screen's
// counts them with the design's. Each line's colour follows its count.
TEST(ChecksStatusTest, TheMotorsLineAndTheResultsLineByOneCount) {
    const DesignChecks met{{{CheckKind::Buckling, 0, 0, 0, Verdict::Met}}, {}, {}, {}};
    auto motor = [](std::initializer_list<Verdict> verdicts) {
        std::vector<MotorCheck> checks;
        for (Verdict v : verdicts)
            checks.push_back({MotorCheckKind::RatedTorque, 0, 0, 0, v});
        return checks;
    };
    struct Case {
        std::vector<MotorCheck> motor;
        const char* motorLine;
        std::optional<Verdict> motorColour;
        const char* resultsLine;
        Verdict resultsColour;
    };
    const Case cases[] = {
        {{},
         "Bez podataka motora: prikazani su zahtevi za motor.",
         std::nullopt,
         "✔ Sve provere ispunjene",
         Verdict::Met},
        {motor({Verdict::Met, Verdict::Met}), "✔ Motor zadovoljava sve provere", Verdict::Met,
         "✔ Sve provere ispunjene", Verdict::Met},
        {motor({Verdict::Met, Verdict::NotMet, Verdict::NotMet}), "✘ Motor ne zadovoljava: 2 od 3 provera",
         Verdict::NotMet, "✘ 2 provere nisu ispunjene", Verdict::NotMet},
    };
    for (const Case& c : cases) {
        DriveTrace drive;
        drive.checks = c.motor;
        const ChecksStatus motorLine = driveStatus(drive, ".");
        EXPECT_EQ(motorLine.text, c.motorLine);
        EXPECT_EQ(motorLine.verdict, c.motorColour) << c.motorLine;
        const ChecksStatus resultsLine = checksStatus(met, c.motor);
        EXPECT_EQ(resultsLine.text, c.resultsLine);
        EXPECT_EQ(resultsLine.verdict, c.resultsColour) << c.resultsLine;
    }
    EXPECT_EQ(checksStatus(DesignChecks{}).verdict, Verdict::Met) << "a stiffness check alone shows as met";
}

std::vector<std::string> titles(const CalculationSheet& sheet) {
    std::vector<std::string> t;
    for (const SheetSection& s : sheet.sections)
        t.push_back(s.title);
    return t;
}

const SheetRow* rowOf(const CalculationSheet& sheet, const std::string& symbol) {
    for (const SheetSection& s : sheet.sections)
        for (const SheetRow& r : s.rows)
            if (r.symbol == symbol) return &r;
    return nullptr;
}

TEST(CalculationSheetTest, NewDesignSectionsAndFiguresWithFourDigits) {
    const Finished f = run(kHandChecked);
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    EXPECT_EQ(titles(sheet),
              (std::vector<std::string>{"Ulazni podaci", "Izbor vretena (izvijanje, kritični broj obrtaja)",
                                        "Režim rada i nosivost", "Krutost", "Ležajevi", "Provere"}));
    const std::pair<const char*, const char*> figures[] = {
        {"djminF", "23,68"}, {"djminN", "24,78"}, {"nm", "156"},   {"Qm", "694,5"},   {"L", "187,2"},
        {"Cp", "59591"},     {"Rnt", "979,2"},    {"Rs", "660,8"}, {"c", "0,003873"}, {"Rsis", "258,16"}};
    for (const auto& [symbol, value] : figures) {
        const SheetRow* row = rowOf(sheet, symbol);
        ASSERT_NE(row, nullptr) << symbol;
        EXPECT_EQ(row->value, value) << symbol;
    }
    EXPECT_EQ(rowOf(sheet, "djminF")->formula, "0,1306 · (S / 3)^(1/4) · (Lf² · Qmax / λf)^(1/4)");
    EXPECT_EQ(rowOf(sheet, "Cp")->unit, "N");
    ASSERT_EQ(sheet.sections.back().checks.size(), 12u);
    EXPECT_EQ(sheet.sections.back().checks[0].value, "1500");
    EXPECT_EQ(sheet.sections.back().checks[0].limit, "7091");
    EXPECT_EQ(sheet.sections.back().checks[0].ratio, "0,2115");
}

TEST(CalculationSheetTest, ExistingScrewShowsTheStiffnessPartOnly) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    DesignRecord r;
    r.d0 = 40;
    r.hzv = 10;
    r.Qmax = 1500;
    r.Ln = 1000;
    r.kFiks = 4;
    DesignTrace trace;
    const ExistingScrewOutcome existing = checkExistingScrew(r, catalogue, ".");
    ASSERT_TRUE(existing.done());
    trace.beginExistingScrew(existing.trace);
    const BearingOutcome bearing =
        selectSupportBearing(r, "Podmazivanje uljem", "Dva lezaja u paketu", catalogue, ".");
    ASSERT_TRUE(bearing.done());
    trace.bearing = bearing.trace;
    const DesignChecks checks = designChecks(trace, r, std::nullopt);
    EXPECT_TRUE(checks.checks.empty());
    ASSERT_TRUE(checks.shares);

    const CalculationSheet sheet = buildCalculationSheet(trace, r, checks, ".");
    EXPECT_EQ(titles(sheet), (std::vector<std::string>{"Ulazni podaci", "Krutost", "Ležajevi", "Provere"}));
    EXPECT_EQ(rowOf(sheet, "Rs")->value, "925.1"); // 4 * 1101.26 * 21e4 / 1e6
    EXPECT_EQ(rowOf(sheet, "djminF"), nullptr);
    EXPECT_EQ(rowOf(sheet, "Cp"), nullptr);
}

TEST(CalculationSheetTest, APrintedLineForEveryQuantityAndCheck) {
    const Finished f = run(kHandChecked);
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    const Report report = buildCalculationSheetReport(sheet);
    auto has = [&](const std::string& part) {
        return std::any_of(report.begin(), report.end(),
                           [&](const ReportLine& l) { return l.text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("DETALJAN PRORAČUN"));
    EXPECT_TRUE(has("Cp = 59591 N"));
    EXPECT_TRUE(has("djminF = 23,68 mm"));
    EXPECT_TRUE(has("Rsis = 258,16 N/µm"));
    EXPECT_TRUE(has("Izvijanje: Qmax ≤ Fdop; vrednost 1500 daN, granica 7091 daN, odnos 0,2115; ispunjeno"));
    std::size_t quantities = 0, checks = 0, notes = 0;
    for (const SheetSection& s : sheet.sections) {
        quantities += s.rows.size();
        checks += s.checks.size();
        for (const SheetCheck& c : s.checks)
            notes += c.note.empty() ? 0 : 1;
    }
    EXPECT_EQ(notes, 1u); // the buckling margin
    // Header, title, a blank and a title per section, a line per quantity, two
    // per check and one per note: no line of this design needs a second.
    EXPECT_EQ(report.size(), 3 + 2 + 2 * sheet.sections.size() + quantities + 2 * checks + notes);
}

// ---- the static rating, the yield limit, the journal and the entries ------

TEST(DesignChecksTest, StaticSafetyAndYieldOfTheHandCheckedDesign) {
    const Finished f = run(kHandChecked);
    // Fmax = 10 * max(1500, 400, 800, 1500) = 15000 N; the nut of 40x10 has
    // C0a 184000 N; "Uobicajeni uslovi rada" asks for fs >= 2.
    const DesignCheck& fs = check(f.checks, CheckKind::StaticSafety);
    EXPECT_DOUBLE_EQ(fs.value, 184000.0 / 15000);
    EXPECT_EQ(fs.limit, 2);
    EXPECT_DOUBLE_EQ(fs.ratio, 184000.0 / 15000 / 2);
    EXPECT_EQ(fs.verdict, Verdict::Met);
    // 116 * 34.91^2 = 141370.14 N.
    const DesignCheck& yield = check(f.checks, CheckKind::ShaftYield);
    EXPECT_EQ(yield.value, 15000);
    EXPECT_DOUBLE_EQ(yield.limit, 116 * 34.91 * 34.91);
    EXPECT_DOUBLE_EQ(yield.ratio, 15000 / (116 * 34.91 * 34.91));
    EXPECT_EQ(yield.verdict, Verdict::Met);

    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    const auto& provere = sheet.sections.back().checks;
    const auto named = [&](const std::string& name) {
        return *std::find_if(provere.begin(), provere.end(),
                             [&](const SheetCheck& c) { return c.name == name; });
    };
    const SheetCheck& staticCheck = named("Statička sigurnost navrtke");
    EXPECT_EQ(staticCheck.value, "12,27");
    EXPECT_EQ(staticCheck.limit, "2");
    EXPECT_EQ(staticCheck.ratio, "6,133");
    const SheetCheck& yieldCheck = named("Dozvoljeno opterećenje vretena (tečenje)");
    EXPECT_EQ(yieldCheck.value, "15000");
    EXPECT_EQ(yieldCheck.limit, "141370");
    EXPECT_EQ(yieldCheck.ratio, "0,1061");
    EXPECT_EQ(yieldCheck.unit, "N");
}

// The bearings of the hand-checked design, AKL 30-62-15 (oil, three in the
// package), from the catalogue's Ca = 29200 N and C0a = 46400 N of one bearing:
//   k = 2 of the three carry the load in one direction,
//   Ca,set  = 2^0.7 * 29200 = 1.624505 * 29200 = 47435.54 N,
//   C0a,set = 2 * 46400 = 92800 N;
// at the lead 10 of 40x10 nm = 156 o/min and Qm = 694.4707 daN, fw = 1.5:
//   L10h = (47435.54 / (1.5 * 10 * 694.4707))^3 * 10^6 / (60 * 156)
//        = 4.553640^3 * 10^6 / 9360 = 94.42263 * 106.8376 = 10087.89 h,
// half the desired 20000 h (ratio 0.5044): not met;
//   fs,l = 92800 / 15000 = 6.187 against 2 (ratio 3.093): met.
TEST(DesignChecksTest, BearingLifeAndStaticSafetyOfTheHandCheckedDesign) {
    const Finished f = run(kHandChecked);
    const PackageRatings& p = f.trace.bearing->ratings;
    EXPECT_EQ(p.k, 2);
    EXPECT_EQ(p.Ca, 29200);
    EXPECT_EQ(p.C0a, 46400);
    EXPECT_NEAR(*p.CaSet, 47435.54, 0.005);
    EXPECT_EQ(p.C0aSet, 92800);
    EXPECT_EQ(f.trace.duty->chosenCriteria.nm, 156);

    const DesignCheck& life = check(f.checks, CheckKind::BearingLife);
    EXPECT_NEAR(life.value, 10087.89, 0.005);
    EXPECT_EQ(life.limit, 20000);
    EXPECT_NEAR(life.ratio, 0.5044, 0.00005);
    EXPECT_EQ(life.verdict, Verdict::NotMet);
    const DesignCheck& fs = check(f.checks, CheckKind::BearingStaticSafety);
    EXPECT_NEAR(fs.value, 6.1867, 0.00005);
    EXPECT_EQ(fs.limit, 2);
    EXPECT_EQ(fs.verdict, Verdict::Met);
    EXPECT_EQ(checksStatus(f.checks).text, "✘ 1 provera nije ispunjena");

    // The sheet shows the rule and the figures it worked with.
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    const std::pair<const char*, const char*> rows[] = {{"Ca,l", "29200"},    {"C0a,l", "46400"},
                                                        {"k", "2"},           {"Ca,set", "47436"},
                                                        {"C0a,set", "92800"}, {"nm(hzv)", "156"}};
    for (const auto& [symbol, value] : rows) {
        ASSERT_NE(rowOf(sheet, symbol), nullptr) << symbol;
        EXPECT_EQ(rowOf(sheet, symbol)->value, value) << symbol;
    }
    EXPECT_EQ(rowOf(sheet, "k")->formula, "paket od 2: 1, od 3: 2, od 4: 2");
    EXPECT_EQ(rowOf(sheet, "Ca,set")->formula, "k^0,7 · Ca,l");
    const Report report = buildCalculationSheetReport(sheet);
    for (
        const char* line :
        {"    Radni vek ležajeva: L10h ≥ Lh; vrednost 10088 h, granica 20000 h, odnos 0,5044; nije ispunjeno",
         "        L10h = (Ca,set / (fw · 10 · Qm))³ · 10⁶ / (60 · nm(hzv))",
         "    Statička sigurnost ležajeva: fs,l ≥ fs,min; vrednost 6,187, granica 2, odnos 3,093; ispunjeno"})
        EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const ReportLine& l) {
            return l.text == line;
        })) << line;
}

struct FailingCheckCase {
    const char* name;
    Design design;
    double d0, hzv; // the screw the design ends on
    CheckKind fails;
    double value, limit;
    std::vector<CheckKind> alsoFail = {}; // the guides the same cause breaks with it
    double stroke = testing::kStroke;
};

class FailingCheckTest : public ::testing::TestWithParam<FailingCheckCase> {};

// A completed design that breaks one guide: the check fails alone, or with
// those that the same cause breaks, and the results screen's status line
// counts them.
TEST_P(FailingCheckTest, FailsAndTheStatusLineCountsIt) {
    const FailingCheckCase& c = GetParam();
    const Finished f = run(c.design, testing::shippedCatalogue(), c.stroke);
    ASSERT_EQ(f.record.d0, c.d0);
    ASSERT_EQ(f.record.hzv, c.hzv);
    const DesignCheck& failing = check(f.checks, c.fails);
    EXPECT_EQ(failing.verdict, Verdict::NotMet);
    EXPECT_DOUBLE_EQ(failing.value, c.value);
    EXPECT_DOUBLE_EQ(failing.limit, c.limit);
    for (const DesignCheck& k : f.checks.checks) {
        const bool fails =
            k.kind == c.fails || std::find(c.alsoFail.begin(), c.alsoFail.end(), k.kind) != c.alsoFail.end();
        EXPECT_EQ(k.verdict, fails ? Verdict::NotMet : Verdict::Met) << int(k.kind);
    }
    EXPECT_EQ(checksStatus(f.checks).text,
              c.alsoFail.empty() ? "✘ 1 provera nije ispunjena"
                                 : "✘ " + std::to_string(1 + c.alsoFail.size()) + " provere nisu ispunjene");
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, FailingCheckTest,
    ::testing::Values(
        // "Kretanje sa udarima" (fw 2) with Fmax 90000 N: no nut reaches the
        // guide's C0a 5 · Fmax, so no row is preferred and 40x10, the first
        // row that meets the five criteria (116 · 34.91² = 141370 N), ends it
        // with fs = 184000 / 90000 = 2.04, below the guide's 5 for impacts.
        // Its bearings, AKL 30-62-15 with two of three carrying, fall below the
        // guide too: fs,l = 2 * 46400 / 90000 = 1.03.
        FailingCheckCase{"StaticSafetyWithImpacts",
                         {"uu", 100, 9000, 5000, 1600, oneRegime("100", "2000"), 10000, 2.0},
                         40,
                         10,
                         CheckKind::StaticSafety,
                         184000.0 / 90000,
                         5,
                         {CheckKind::BearingStaticSafety}},
        // A heavy duty load on the small bearing of 32x10, AKL 25-62-15: the
        // nut carries Cp = (100 * 60 * 20000 / 10^6)^(1/3) * 700 * 1.5 * 10 =
        // 51792 N (C 56400 N), its bearings with two of three carrying
        // Ca,set = 2^0.7 * 28500 = 46298 N do not: L10h = (46298 / (1.5 * 10 *
        // 700))^3 * 10^6 / (60 * 100) = 14288 h of 20000.
        FailingCheckCase{"HeavyLoadOnASmallBearing",
                         {"uo", 1200, 1500, 10000, 1400, oneRegime("700", "1000"), 20000, 1.5},
                         32,
                         10,
                         CheckKind::BearingLife,
                         14288.229697835657,
                         20000},
        // A 16 mm screw: its journal of 12 mm gets the smallest bearing, bore
        // 15. A stroke of 200 mm and its nut, 47 mm, between supports 300 mm apart.
        FailingCheckCase{"JournalOfA16mmScrew",
                         {"uu", 300, 100, 5000, 300, oneRegime("18", "2614"), 20000, 1.2},
                         16,
                         16,
                         CheckKind::JournalBore,
                         15,
                         12,
                         {},
                         200},
        // A duty load of 1600 daN above Qmax 1500 daN. The two designs below
        // ask for 8000 h, which the bearings reach (9317 and 8611 h).
        FailingCheckCase{
            "DutyLoadAboveQmax",
            {"uo", 1200, 1500, 10000, 1400,
             DutyCycle{{{"400", "5000", "20"}, {"800", "1000", "50"}, {"1600", "200", "30"}, {}, {}, {}}},
             8000, 1.5},
            40,
            10,
            CheckKind::Entries,
            1600.0 / 1500,
            1},
        // A duty speed of 12000 mm/min above the rapid traverse of 10000.
        FailingCheckCase{
            "DutySpeedAboveRapidTraverse",
            {"uo", 1200, 1500, 10000, 1400,
             DutyCycle{{{"400", "12000", "20"}, {"800", "1000", "50"}, {"1500", "200", "30"}, {}, {}, {}}},
             8000, 1.5},
            40,
            10,
            CheckKind::Entries,
            1.2,
            1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignChecksTest, TheJournalCheckWantsTheBoreEqualToTheJournal) {
    Finished f = run(kHandChecked);
    EXPECT_EQ(check(f.checks, CheckKind::JournalBore).verdict, Verdict::Met); // 30 on 30
    f.record.d = 25;
    EXPECT_EQ(check(designChecks(f.trace, f.record, std::nullopt), CheckKind::JournalBore).verdict,
              Verdict::NotMet);
}

// The shipped catalogue without some optional columns.
std::string shippedWithout(const char* alter) {
    std::ifstream in(std::string(KORVALIS_SOURCE_DIR) + "/data/vretena.sql");
    std::stringstream sql;
    sql << "BEGIN;" << in.rdbuf() << alter << " COMMIT;";
    return sql.str();
}

struct OlderCatalogueCase {
    const char* name;
    const char* alter;                       // what the older catalogue lacks
    bool (*lacks)(const DesignTrace&);       // the trace says so
    std::vector<CheckKind> notPossible;      // the checks it leaves without a verdict
    std::vector<const char*> notInCatalogue; // the sheet's rows without a value
    const char* printed;                     // the first of those checks on paper
};

class OlderCatalogueTest : public ::testing::TestWithParam<OlderCatalogueCase> {};

// A catalogue without an optional column serves the whole design; the checks
// that need it say that they are not possible and count against nothing.
TEST_P(OlderCatalogueTest, ServesTheDesignAndCannotCheckWhatItLacks) {
    const OlderCatalogueCase& c = GetParam();
    testing::FixtureCatalogue older(shippedWithout(c.alter));
    const Finished f = run(kEveryCheckMet, older.location());
    EXPECT_EQ(f.record.d0, 40);
    EXPECT_EQ(f.record.hzv, 10);
    EXPECT_TRUE(c.lacks(f.trace));
    for (const DesignCheck& k : f.checks.checks) {
        const bool lacking =
            std::find(c.notPossible.begin(), c.notPossible.end(), k.kind) != c.notPossible.end();
        EXPECT_EQ(k.verdict, lacking ? Verdict::Unknown : Verdict::Met) << int(k.kind);
    }
    EXPECT_EQ(checksStatus(f.checks).text, "✔ Moguće provere ispunjene");

    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    for (const char* symbol : c.notInCatalogue) {
        ASSERT_NE(rowOf(sheet, symbol), nullptr) << symbol;
        EXPECT_EQ(rowOf(sheet, symbol)->value, "nije u katalogu") << symbol;
    }
    const Report report = buildCalculationSheetReport(sheet);
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const ReportLine& l) {
        return l.text == c.printed;
    })) << c.printed;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, OlderCatalogueTest,
    ::testing::Values(
        OlderCatalogueCase{
            "NutsWithoutStaticRatings",
            "ALTER TABLE Navrtke DROP COLUMN C0a;",
            [](const DesignTrace& t) { return !t.duty->chosenCriteria.C0a; },
            {CheckKind::StaticSafety},
            {"C0a"},
            "    Statička sigurnost navrtke: fs ≥ fs,min; vrednost —, granica 2, odnos —; nije moguće "
            "(granica nije u katalogu)"},
        OlderCatalogueCase{
            "BearingsWithoutLoadRatings",
            "ALTER TABLE NIPPON DROP COLUMN Ca; ALTER TABLE NIPPON DROP COLUMN C0a;",
            [](const DesignTrace& t) { return !t.bearing->ratings.Ca && !t.bearing->ratings.C0a; },
            {CheckKind::BearingLife, CheckKind::BearingStaticSafety},
            {"Ca,l", "C0a,l", "Ca,set", "C0a,set"},
            "    Radni vek ležajeva: L10h ≥ Lh; vrednost — h, granica 20000 h, odnos —; nije moguće "
            "(granica nije u katalogu)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the entered safety factor --------------------------------------------

struct SafetyCase {
    const char* name;
    Design design;
    double S;
    double d0, hzv; // the screw the design ends on
};

class SafetyFactorTest : public ::testing::TestWithParam<SafetyCase> {};

TEST_P(SafetyFactorTest, ScalesTheBucklingLimitAndItsMargin) {
    SafetyCase c = GetParam();
    c.design.S = c.S;
    const Finished f = run(c.design);
    EXPECT_EQ(f.record.d0, c.d0);
    EXPECT_EQ(f.record.hzv, c.hzv);
    const SizingTrace& s = *f.trace.sizing;
    const double root = std::pow(c.design.Lf * c.design.Lf * c.design.Qmax / s.lambdaf, 0.25);
    if (c.S == 3)
        EXPECT_EQ(s.djminF, root * 0.1306); // to the last bit, as before the factor was entered
    else
        EXPECT_DOUBLE_EQ(s.djminF, root * 0.1306 * std::pow(c.S / 3, 0.25));
    const double dj = f.record.dj;
    EXPECT_DOUBLE_EQ(check(f.checks, CheckKind::Buckling).limit,
                     std::pow(dj / 0.1306, 4) * 3 / c.S * s.lambdaf / (c.design.Lf * c.design.Lf));
    // Fk = λf π² E (π dj⁴ / 64) / Lf² against 10 · Fdop: 2.96 · S / 3.
    ASSERT_TRUE(f.checks.bucklingMargin);
    EXPECT_NEAR(f.checks.bucklingMargin->margin, 2.9598 * c.S / 3, 1e-4);
    EXPECT_EQ(f.checks.bucklingMargin->S, c.S);
}

const Design k32x10{"oo", 600, 2160, 2000, 300, oneRegime("820", "1500"), 5000, 1.5};
const Design k16x16{"uu", 2000, 100, 5000, 300, oneRegime("18", "2614"), 20000, 1.2};
const Design k32x10uo{"uo", 2000, 600, 5000, 2000, oneRegime("77", "3574"), 5000, 1.2};

INSTANTIATE_TEST_SUITE_P(Shipped, SafetyFactorTest,
                         ::testing::Values(SafetyCase{"HandCheckedAt3", kHandChecked, 3, 40, 10},
                                           // djminF 26.2 -> 28.3 mm passes 32x10 (dj 26.91) for 40x10.
                                           SafetyCase{"ThreeKeeps32x10", k32x10, 3, 32, 10},
                                           SafetyCase{"FiveMoves32x10To40x10", k32x10, 5, 40, 10},
                                           // djminF 12.7 -> 14.5 mm: the 16 mm screws are too thin.
                                           SafetyCase{"ThreeKeeps16x16", k16x16, 3, 16, 16},
                                           SafetyCase{"FiveMoves16x16To20x5", k16x16, 5, 20, 5},
                                           // djminF 25.6 -> 29.2 mm... first dj >= it at lead 20.
                                           SafetyCase{"ThreeKeeps32x10Fixed", k32x10uo, 3, 32, 10},
                                           SafetyCase{"FiveMoves32x10To32x20", k32x10uo, 5, 32, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the sheet shows ---------------------------------------------------

const SheetRow* rowDescribed(const CalculationSheet& sheet, const std::string& description) {
    for (const SheetSection& s : sheet.sections)
        for (const SheetRow& r : s.rows)
            if (r.description == description) return &r;
    return nullptr;
}

TEST(CalculationSheetTest, EntriesAsTypedAndResultsWithTheResultsScreensDigits) {
    Finished f = run(kHandChecked);
    f.trace.typed[InputEntry::Stroke] = "1500 mm";
    f.trace.typed[InputEntry::AxialForce] = "1500,5";
    f.trace.duty->rows[1].share = "50 %";
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    const std::pair<const char*, const char*> shown[] = {
        {"Hmax", "1500 mm"}, {"Qmax", "1500,5"}, {"q2", "50 %"},  {"Q3", "1500"},   {"S", "3"},
        {"Rsis", "258,16"},  {"λn", "3,927"},    {"dj", "34,91"}, {"C0a", "184000"}};
    for (const auto& [symbol, value] : shown) {
        const SheetRow* row = rowOf(sheet, symbol);
        ASSERT_NE(row, nullptr) << symbol;
        EXPECT_EQ(row->value, value) << symbol;
    }
    EXPECT_EQ(rowOf(sheet, "Hmax")->unit, ""); // typed with its unit
    EXPECT_EQ(rowOf(sheet, "q2")->unit, "");
    EXPECT_EQ(rowOf(sheet, "Qmax")->unit, "daN");
}

TEST(CalculationSheetTest, TheNutFoundByCaStandsApartFromTheChosenScrewsNut) {
    const Finished f = run({"uu", 1200, 1500, 10000, 2500, oneRegime("1000", "5000"), 10000, 1.5});
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    EXPECT_EQ(rowDescribed(sheet, "Navrtka nađena po nosivosti Ca")->value, "vreteno 80x10");
    EXPECT_EQ(rowDescribed(sheet, "Dinamička nosivost navrtke nađene po nosivosti Ca")->value, "86200");
    EXPECT_EQ(rowDescribed(sheet, "Izabrano vreteno d0 x hzv")->value, "63x20");
    EXPECT_EQ(rowDescribed(sheet, "Navrtka izabranog vretena")->value, "vreteno 63x20");
    EXPECT_EQ(rowOf(sheet, "C0a")->value, "435300");
    EXPECT_EQ(rowOf(sheet, "Fmax")->value, "15000");
}

TEST(CalculationSheetTest, TheBucklingCheckStatesItsMarginAgainstTheEulerForce) {
    const Finished f = run(kHandChecked);
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",");
    const SheetCheck& buckling = sheet.sections.back().checks.front();
    ASSERT_EQ(buckling.name, "Izvijanje");
    // Fk = 2 * π² * 210000 * (π * 34.91⁴ / 64) / 1200² = 209873 N; 10 * Fdop = 70908 N.
    EXPECT_EQ(buckling.note, "Fk / (10 · Fdop) = 2,96 prema teorijskoj Ojlerovoj sili Fk = 209873 N "
                             "(λf · π² · E · π · dj⁴ / 64 / Lf²), za S = 3");
}

TEST(CalculationSheetTest, ALongLineGoesOnInTheNextWithinThePage) {
    CalculationSheet sheet;
    std::string description = "Opis";
    for (int k = 0; k < 40; ++k)
        description += " reč" + std::to_string(k);
    sheet.sections.push_back({"Odeljak", {{"x", description, "formula", "1", "mm"}}, {}});
    const Report report = buildCalculationSheetReport(sheet);
    std::string words;
    std::size_t lines = 0;
    for (std::size_t k = 7; k < report.size(); ++k) { // after header, title and section title
        const std::string& text = report[k].text;
        EXPECT_LE(charCount(text), kSheetLineWidth) << text;
        EXPECT_EQ(report[k].pointSize, 9);
        if (lines > 0) {
            EXPECT_EQ(text.rfind(std::string(38, ' '), 0), 0u) << text; // under the description
        }
        words += text + " ";
        ++lines;
    }
    EXPECT_GE(lines, 3u);
    std::istringstream read(words);
    std::vector<std::string> tokens{std::istream_iterator<std::string>(read), {}};
    // "x = 1 mm Opis reč0 ... reč39; formula", every word once, in order.
    ASSERT_EQ(tokens.size(), 46u);
    EXPECT_EQ(tokens[4], "Opis");
    for (int k = 0; k < 39; ++k)
        EXPECT_EQ(tokens[std::size_t(5 + k)], "reč" + std::to_string(k));
    EXPECT_EQ(tokens[44], "reč39;");
    EXPECT_EQ(tokens[45], "formula");
}

// An entry typed without a blank and longer than the page is cut, not lost.
TEST(CalculationSheetTest, AWordLongerThanALineIsCutAtThePage) {
    CalculationSheet sheet;
    const std::string typed = std::string(150, '7') + "č" + std::string(150, '7');
    sheet.sections.push_back({"Odeljak", {{"Qmax", "Maksimalna aksijalna sila", "uneto", typed, "daN"}}, {}});
    const Report report = buildCalculationSheetReport(sheet);
    std::string joined;
    for (std::size_t k = 7; k < report.size(); ++k) {
        EXPECT_LE(charCount(report[k].text), kSheetLineWidth) << report[k].text;
        joined += report[k].text;
    }
    EXPECT_NE(joined.find(std::string(100, '7')), std::string::npos);
    std::size_t sevens = 0;
    for (char c : joined)
        sevens += c == '7' ? 1 : 0;
    EXPECT_EQ(sevens, 300u);
    EXPECT_NE(joined.find("č"), std::string::npos);
    EXPECT_NE(joined.find("Maksimalna aksijalna sila; uneto"), std::string::npos);
}

// The catalogue read heads the input data, on screen and on paper, on both roads.
TEST(CalculationSheetTest, TheInputsNameTheCatalogue) {
    const std::string catalogue = "/home/a/.local/share/korvalis/vretena.sqlite (katalog korisnika)";
    const Finished f = run(kHandChecked);
    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, f.checks, ",", catalogue);
    ASSERT_FALSE(sheet.sections.empty());
    ASSERT_FALSE(sheet.sections[0].rows.empty());
    EXPECT_EQ(sheet.sections[0].rows[0].description, "Katalog");
    EXPECT_EQ(sheet.sections[0].rows[0].value, catalogue);
    const Report report = buildCalculationSheetReport(sheet);
    EXPECT_TRUE(std::any_of(report.begin(), report.end(),
                            [&](const ReportLine& l) { return l.text == "    " + catalogue + "  Katalog"; }));
    EXPECT_EQ(buildCalculationSheet(f.trace, f.record, f.checks, ",").sections[0].rows[0].symbol, "Hmax");
}

} // namespace
} // namespace korvalis

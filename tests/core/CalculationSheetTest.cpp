// The intermediate values the steps hand back, the checks of a finished
// design and the calculation sheet built from them, on the shipped catalogue.
#include "design/DesignChecks.h"
#include "reports/CalculationSheet.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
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
Finished run(const Design& d) {
    const CatalogueLocation catalogue = testing::shippedCatalogue();
    Finished f;
    DesignRecord& r = f.record;
    r = testing::inputsOf(d);
    const SizingOutcome sizing = sizeNewScrew(r, catalogue);
    EXPECT_TRUE(sizing.done()) << sizing.message;
    f.trace.beginNewDesign(sizing.trace);
    const DutyCycleOutcome duty = computeDutyCycle(r, d.duty, catalogue);
    EXPECT_TRUE(duty.done()) << duty.message;
    f.trace.duty = duty.trace;
    const BearingOutcome bearing = selectSupportBearing(r, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue);
    EXPECT_TRUE(bearing.done()) << bearing.message;
    f.trace.bearing = bearing.trace;
    f.checks = designChecks(f.trace, r, nutSpeedDiameterLimit(catalogue, r.d0, r.hzv));
    return f;
}

const Design& kHandChecked = testing::kHandCheckedDesign;

const DesignCheck& check(const DesignChecks& c, CheckKind kind) {
    return *std::find_if(c.checks.begin(), c.checks.end(), [&](const DesignCheck& k) { return k.kind == kind; });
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
};

class DesignChecksTest : public ::testing::TestWithParam<ChecksCase> {};

TEST_P(DesignChecksTest, EveryCheckWithValueLimitRatioAndVerdict) {
    const ChecksCase& c = GetParam();
    const Finished f = run(c.design);
    ASSERT_EQ(f.record.d0, c.d0);
    ASSERT_EQ(f.record.hzv, c.hzv);
    ASSERT_EQ(f.checks.checks.size(), 5u);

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
    for (const DesignCheck& k : f.checks.checks) EXPECT_EQ(k.verdict, Verdict::Met) << int(k.kind);
    EXPECT_EQ(checksStatus(f.checks), "✔ Sve provere ispunjene");

    ASSERT_TRUE(f.checks.shares);
    const StiffnessShares& s = *f.checks.shares;
    EXPECT_NEAR(s.shaft + s.nut + s.bearings, 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DesignChecksTest,
    ::testing::Values(
        // Fdop = (34.91 / 0.1306)^4 * 2 / 1200^2; ndop = 34.91 * 3.927^2 / (1.4^2 * 0.195);
        // life (63400 / 59591)^3 * 20000.
        ChecksCase{"HandChecked", kHandChecked, 40, 10, 7090.782938812164, 1000, 1408.5782192307693,
                   24085.543528855844, 40000},
        // The screws the duty cycle moved to: 40x10 for the load capacity, 40x20 for the critical speed.
        ChecksCase{"MovedForLoadCapacity",
                   {"uo", 1500, 2160, 5000, 1500, oneRegime("525", "2500"), 20000, 1.2},
                   40, 10, 4538.101080839784, 500, 1227.0281376410255, 67944.58748421972, 20000},
        ChecksCase{"MovedForCriticalSpeed",
                   {"oo", 1500, 939, 20000, 1212, oneRegime("100", "2500"), 20000, 1.2},
                   40, 20, 2269.050540419892, 1000, 1203.157158074274, 10417106.250000011, 40000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignChecksTest, ABearingSlowerThanTheScrewAndATooHighSpeedDiameterFail) {
    Finished f = run(kHandChecked);
    f.record.ngr = 800;                                  // below n = 1000 o/min
    const DesignChecks checks = designChecks(f.trace, f.record, 35000); // below d0 * n = 40000
    EXPECT_EQ(check(checks, CheckKind::BearingSpeed).verdict, Verdict::NotMet);
    EXPECT_EQ(check(checks, CheckKind::BearingSpeed).ratio, 1.25);
    EXPECT_EQ(check(checks, CheckKind::SpeedDiameter).verdict, Verdict::NotMet);
    EXPECT_EQ(check(checks, CheckKind::Buckling).verdict, Verdict::Met);
    EXPECT_EQ(checks.count(Verdict::NotMet), 2);
    EXPECT_EQ(checksStatus(checks), "✘ 2 provere nisu ispunjene");

    const CalculationSheet sheet = buildCalculationSheet(f.trace, f.record, checks, ",");
    const SheetSection& provere = sheet.sections.back();
    ASSERT_EQ(provere.title, "Provere");
    int failed = 0;
    for (const SheetCheck& c : provere.checks) failed += c.verdict == Verdict::NotMet ? 1 : 0;
    EXPECT_EQ(failed, 2);
}

TEST(DesignChecksTest, NoLimitInTheCatalogueIsNotAVerdict) {
    const Finished f = run(kHandChecked);
    const DesignChecks checks = designChecks(f.trace, f.record, std::nullopt);
    EXPECT_EQ(check(checks, CheckKind::SpeedDiameter).verdict, Verdict::Unknown);
    EXPECT_EQ(checksStatus(checks), "✔ Moguće provere ispunjene");
}

TEST(ChecksStatusTest, SerbianCountsOfChecksNotMet) {
    const std::pair<int, const char*> cases[] = {{1, "✘ 1 provera nije ispunjena"},
                                                 {2, "✘ 2 provere nisu ispunjene"},
                                                 {4, "✘ 4 provere nisu ispunjene"},
                                                 {5, "✘ 5 provera nije ispunjeno"}};
    for (const auto& [notMet, text] : cases) {
        DesignChecks checks;
        for (int k = 0; k < 5; ++k)
            checks.checks.push_back({CheckKind::Buckling, 0, 0, 0, k < notMet ? Verdict::NotMet : Verdict::Met});
        EXPECT_EQ(checksStatus(checks), text);
    }
    EXPECT_EQ(checksStatus(DesignChecks{}), "Proračun krutosti, bez provera");
}

std::vector<std::string> titles(const CalculationSheet& sheet) {
    std::vector<std::string> t;
    for (const SheetSection& s : sheet.sections) t.push_back(s.title);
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
    EXPECT_EQ(titles(sheet), (std::vector<std::string>{"Ulazni podaci", "Izbor vretena (izvijanje, kritični broj obrtaja)",
                                                       "Režim rada i nosivost", "Krutost", "Ležajevi", "Provere"}));
    const std::pair<const char*, const char*> figures[] = {
        {"djminF", "23,68"}, {"djminN", "24,78"}, {"nm", "156"},   {"Qm", "694,5"},  {"L", "187,2"},
        {"Cp", "59591"},     {"Rnt", "979,2"},    {"Rs", "660,8"}, {"c", "0,003873"}, {"Rsis", "258,2"}};
    for (const auto& [symbol, value] : figures) {
        const SheetRow* row = rowOf(sheet, symbol);
        ASSERT_NE(row, nullptr) << symbol;
        EXPECT_EQ(row->value, value) << symbol;
    }
    EXPECT_EQ(rowOf(sheet, "djminF")->formula, "0,1306 · (Lf² · Qmax / λf)^(1/4)");
    EXPECT_EQ(rowOf(sheet, "Cp")->unit, "N");
    ASSERT_EQ(sheet.sections.back().checks.size(), 5u);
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
    const ExistingScrewOutcome existing = checkExistingScrew(r, catalogue);
    ASSERT_TRUE(existing.done());
    trace.beginExistingScrew(existing.trace);
    const BearingOutcome bearing = selectSupportBearing(r, "Podmazivanje uljem", "Dva lezaja u paketu", catalogue);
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
        return std::any_of(report.begin(), report.end(), [&](const ReportLine& l) { return l.text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("DETALJAN PRORAČUN"));
    EXPECT_TRUE(has("Cp = 59591 N"));
    EXPECT_TRUE(has("djminF = 23,68 mm"));
    EXPECT_TRUE(has("Rsis = 258,2 N/µm"));
    EXPECT_TRUE(has("Izvijanje: Qmax ≤ Fdop; vrednost 1500 daN, granica 7091 daN, odnos 0,2115; ispunjeno"));
    std::size_t quantities = 0, checks = 0;
    for (const SheetSection& s : sheet.sections) {
        quantities += s.rows.size();
        checks += s.checks.size();
    }
    // Header, title, a blank and a title per section, a line per quantity, two per check.
    EXPECT_EQ(report.size(), 3 + 2 + 2 * sheet.sections.size() + quantities + 2 * checks);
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

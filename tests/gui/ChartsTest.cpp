// The charts on the screens: drawn only once their page is opened, with the
// series and points the calculation gives, the axes' titles and the numbers
// in the calculation's decimal separator.
#include "NewDesignRoad.h"
#include "PdfText.h"

#include "printing/ChartModule.h"
#include "printing/PdfPrinter.h"
#include "reports/CandidatesReport.h"
#include "reports/DriveCharts.h"
#include "screens/forms/ChartPane.h"
#include "screens/forms/frmkandidati.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <memory>
#include <vector>

namespace korvalis::testing {
namespace {

// Copies the points of a line or scatter series as ChartPoint pairs so they compare whole with
// EXPECT_EQ; a series that is not a QXYSeries, such as a bar series, gives an empty vector.
std::vector<ChartPoint> pointsOf(const QAbstractSeries* series) {
    std::vector<ChartPoint> out;
    if (const auto* xy = qobject_cast<const QXYSeries*>(series))
        for (const QPointF& p : xy->points())
            out.push_back({p.x(), p.y()});
    return out;
}

// Gives the title of the first axis in that orientation, or an empty string when there is none, so
// a missing axis fails the title comparison instead of dereferencing an empty list.
QString axisTitle(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

// Fixture that computes the drive through its screen and opens chart pages, reading each chart
// from the QChartView that its pane holds once the page is shown.
class DriveChartsTest : public NewDesignRoad {
  protected:
    // The drive of DriveScreenTest with a motor: Tn 25 N·m, Tmax 60 N·m, nmax 3000 o/min.
    const DriveTrace& computeDrive() {
        // The drive screen is reached from the results; the entries are typed and computed there,
        // and an empty message list means they were accepted before the drive part of the trace is
        // read.
        toResults();
        click(QStringLiteral("cmdpogon"));
        enter({{"Text1", "400"},
               {"Text2", "0"},
               {"Text3", "0.01"},
               {"Text11", "0.1"},
               {"Text12", "4"},
               {"Text13", "25"},
               {"Text14", "60"},
               {"Text15", "3000"}});
        click(QStringLiteral("cmdizracunaj"));
        EXPECT_TRUE(messages.shown.empty());
        return *calculation.trace().drive;
    }

    // Opens the page of the chart and returns its chart.
    QChart* openChart(const QString& pane, const QString& tabs = QStringLiteral("tabPogon")) {
        auto* pages = child<QTabWidget>(tabs);
        auto* chartPane = child<ChartPane>(pane);
        // A missing tab widget or pane gives null, which the callers' ASSERT_NE reports instead of
        // crashing.
        if (!pages || !chartPane) return nullptr;
        // The page is made current and events settled before the view is looked up, since the view
        // appears only once its page is shown.
        pages->setCurrentWidget(chartPane);
        settle();
        auto* view = chartPane->findChild<QChartView*>();
        return view ? view->chart() : nullptr;
    }
};

TEST_F(DriveChartsTest, TheCycleChartHoldsTheTorqueOfEachPhase) {
    const DriveTrace& drive = computeDrive();
    // Before its page is opened the pane has no QChartView, so the chart is built on demand.
    ASSERT_EQ(child<ChartPane>(QStringLiteral("dgmCiklus"))->findChild<QChartView*>(), nullptr)
        << "drawn only when its page is opened";
    QChart* chart = openChart(QStringLiteral("dgmCiklus"));
    // On a null chart the failure carries chartModuleError(), which tells why no chart could be
    // drawn.
    ASSERT_NE(chart, nullptr) << chartModuleError().toStdString();
    EXPECT_EQ(axisTitle(chart, Qt::Horizontal), QStringLiteral("Vreme t [s]"));
    EXPECT_EQ(axisTitle(chart, Qt::Vertical), QStringLiteral("Moment motora T [N·m]"));

    const QList<QAbstractSeries*> series = chart->series();
    // In order: the torque steps, then the Trms line, then the Tn line.
    ASSERT_EQ(series.size(), 3) << "the torque, Trms and Tn";
    // Each phase a step from its start to its end, the eight of them in turn.
    std::vector<ChartPoint> steps;
    // Each phase adds two points at its torque, at its start and at its end time, so a phase of 2
    // s at 10 N·m starting at t = 3 gives (3, 10) and (5, 10); t ends as the whole cycle time.
    double t = 0;
    for (const DrivePhase& p : drive.phases) {
        steps.push_back({t, p.torque});
        t += p.time;
        steps.push_back({t, p.torque});
    }
    EXPECT_EQ(pointsOf(series[0]), steps);
    EXPECT_EQ(pointsOf(series[1]), (std::vector<ChartPoint>{{0, drive.rmsTorque}, {t, drive.rmsTorque}}));
    // Tn is the 25 N·m typed into Text13, drawn flat over the cycle like Trms.
    EXPECT_EQ(pointsOf(series[2]), (std::vector<ChartPoint>{{0, 25}, {t, 25}}));
    // With Text12 at 4 strokes a minute, one stroke there and one back take 2 · 60 / 4 = 30 s.
    EXPECT_NEAR(t, 2 * 60 / 4.0, 1e-9) << "one cycle: there and back at 4 strokes a minute";
    // Every step must lie within the vertical axis's range, so no part of the torque curve is cut
    // off.
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    ASSERT_NE(y, nullptr);
    for (const ChartPoint& p : steps)
        EXPECT_TRUE(p.y >= y->min() && p.y <= y->max()) << p.y << " outside the axis";

    // A changed entry withdraws the chart with the results.
    enter({{"Text1", "500"}});
    // Changing Text1 withdraws the results, and the view leaves the pane with them.
    EXPECT_EQ(child<ChartPane>(QStringLiteral("dgmCiklus"))->findChild<QChartView*>(), nullptr);
}

TEST_F(DriveChartsTest, TheOperatingPointsLieAtTheMotorsSpeedsAndTorques) {
    const DriveTrace& drive = computeDrive();
    QChart* chart = openChart(QStringLiteral("dgmRadneTacke"));
    ASSERT_NE(chart, nullptr) << chartModuleError().toStdString();
    EXPECT_EQ(axisTitle(chart, Qt::Horizontal), QStringLiteral("Brzina motora n [o/min]"));
    EXPECT_EQ(axisTitle(chart, Qt::Vertical), QStringLiteral("Moment motora T [N·m]"));

    struct Expected {
        QString label;
        ChartPoint at;
    };
    // Expected labelled points in the order the chart must hold them: Tmax,c and Trms at the motor
    // speed, then one per regime named by its row, its torque taken by absolute value so a
    // negative torque plots above the axis.
    std::vector<Expected> expected = {{"Tmax,c", {drive.motorSpeed, drive.peakTorque}},
                                      {"Trms", {drive.motorSpeed, drive.rmsTorque}}};
    for (const RegimeDrive& r : drive.regimes)
        expected.push_back({QStringLiteral("režim %1").arg(r.row), {r.speed, std::abs(r.torque)}});
    // This drive gives three regimes, so five labelled points in all.
    ASSERT_EQ(drive.regimes.size(), 3u);

    std::vector<Expected> shown;
    std::vector<std::vector<ChartPoint>> lines;
    // Each scatter series carries one point whose label format is its label; every other series is
    // taken as one of the motor's lines.
    for (QAbstractSeries* s : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(s)) {
            ASSERT_EQ(scatter->count(), 1);
            EXPECT_TRUE(scatter->pointLabelsVisible());
            shown.push_back({scatter->pointLabelsFormat(), pointsOf(s).front()});
        } else {
            lines.push_back(pointsOf(s));
        }
    }
    // Labels and points are compared pair by pair, so the order of the series counts as well as
    // their content.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].label, expected[k].label);
        EXPECT_EQ(shown[k].at, expected[k].at) << expected[k].label.toStdString();
    }
    // The motor: Tn up to nmax as a rectangle, Tmax as a line up to nmax.
    EXPECT_EQ(lines, (std::vector<std::vector<ChartPoint>>{{{0, 25}, {3000, 25}, {3000, 0}},
                                                           {{0, 60}, {3000, 60}}}));
}

// For each screw shown, in the table's order, its five ratios against the
// limit 1, those whose check is not met marked; the program's screw marked P;
// on paper below the list.
TEST_F(DriveChartsTest, TheCandidatesMarginsShowEachScrewsRatios) {
    // Without the PDF text tools the printed file cannot be read back, so the test is skipped.
    const QString missing = PdfText::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("kandidati.pdf"));
    // The printer writes to the temporary PDF, and usePrinter sends the program's printing there
    // for the cmdprint at the end.
    PdfPrinter paper(pdf);
    usePrinter(paper);
    toResults();
    click(QStringLiteral("cmdkandidati"));
    ASSERT_EQ(currentName(), "frmkandidati");
    // The candidates are weighed again from the same catalogue; more than five rows and a proposed
    // screw are needed so sorting can change the order and a P mark appears.
    const Candidates candidates = calculation.weighCandidates(nav().context().catalogue).trace;
    ASSERT_GT(candidates.rows.size(), 5u);
    ASSERT_TRUE(candidates.proposed);

    // This chart lives on tabKandidati, not on the default tabPogon.
    QChart* chart = openChart(QStringLiteral("dgmRezerve"), QStringLiteral("tabKandidati"));
    ASSERT_NE(chart, nullptr) << chartModuleError().toStdString();
    EXPECT_EQ(axisTitle(chart, Qt::Vertical), QStringLiteral("Odnos prema granici [-]"));

    // What each bar must show: the ratio and whether its check fails.
    const std::pair<CheckKind, QString> ratios[] = {{CheckKind::CriticalSpeed, "n / ndop"},
                                                    {CheckKind::Buckling, "Qmax / Fdop"},
                                                    {CheckKind::Life, "Cp / C"},
                                                    {CheckKind::SpeedDiameter, "d0·n / DN"},
                                                    {CheckKind::BearingSpeed, "n / ngr"}};
    // rows[k] is the candidate shown in category k, so the same check serves the table's first and
    // its sorted order; the last bar series found is the one checked.
    auto checkBars = [&](const std::vector<std::size_t>& rows) {
        QBarSeries* bars = nullptr;
        for (QAbstractSeries* s : chart->series())
            if (auto* b = qobject_cast<QBarSeries*>(s)) bars = b;
        ASSERT_NE(bars, nullptr);
        // The horizontal axis is a category axis whose names are the screws, in the order of rows.
        auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
        ASSERT_NE(categories, nullptr);
        ASSERT_EQ(categories->count(), int(rows.size()));
        ASSERT_EQ(bars->count(), 5);
        for (std::size_t j = 0; j < 5; ++j) {
            const QBarSet* set = bars->barSets()[int(j)];
            EXPECT_EQ(set->label(), ratios[j].second);
            ASSERT_EQ(set->count(), int(rows.size()));
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const ScrewDesign& d = candidates.rows[rows[k]];
                const QString name = QString::fromStdString(screwName(d.screw, "."));
                SCOPED_TRACE(name.toStdString() + " " + ratios[j].second.toStdString());
                EXPECT_EQ(categories->at(int(k)), candidates.proposed == rows[k] ? name + " P" : name);
                // The check of the set's kind is found by scanning; with several of one kind the
                // last one wins.
                const DesignCheck* check = nullptr;
                for (const DesignCheck& c : d.checks.checks)
                    if (c.kind == ratios[j].first) check = &c;
                ASSERT_NE(check, nullptr);
                // The Life bar is Cp / C from the design's criteria and the screw, not the check's
                // ratio: Cp 30 against C 40 gives 0.75; an Unknown verdict draws a bar of 0.
                const double ratio =
                    ratios[j].first == CheckKind::Life ? d.criteria.Cp / d.screw.C : check->ratio;
                EXPECT_DOUBLE_EQ(set->at(int(k)), check->verdict == Verdict::Unknown ? 0 : ratio);
                // Only the bars of checks not met are selected, which is how they are marked.
                EXPECT_EQ(set->isBarSelected(int(k)), check->verdict == Verdict::NotMet);
                // Life is left out of this bound, since its bar is Cp / C and not the check's
                // ratio.
                if (check->verdict == Verdict::NotMet && ratios[j].first != CheckKind::Life) {
                    EXPECT_GT(set->at(int(k)), 1) << "a failing bar reaches above the limit";
                }
            }
        }
    };
    // Identity order, 0 to n-1: the table as first shown, before any sort.
    std::vector<std::size_t> all(candidates.rows.size());
    for (std::size_t k = 0; k < all.size(); ++k)
        all[k] = k;
    checkBars(all);
    // Sorted in the table, the chart follows its order.
    auto* table = child<QTableWidget>(QStringLiteral("tblKandidati"));
    // A descending sort on the required column must give an order other than the identity, else
    // the second pass would prove nothing.
    table->sortByColumn(int(CandidateColumn::Required), Qt::DescendingOrder);
    settle();
    const std::vector<std::size_t> sorted = static_cast<frmkandidati*>(current())->shownRows();
    ASSERT_NE(sorted, all);
    // The chart is fetched again after the sort instead of using the earlier pointer.
    chart = openChart(QStringLiteral("dgmRezerve"), QStringLiteral("tabKandidati"));
    ASSERT_NE(chart, nullptr);
    checkBars(sorted);

    // The printed PDF's lines are joined into one text, and each title is searched for in it.
    click(QStringLiteral("cmdprint"));
    ASSERT_TRUE(messages.shown.empty());
    std::string text;
    for (const std::string& line : PdfText::documentLines(pdf))
        text += line + "\n";
    for (const char* title : {"Rezerve vretena: odnosi provera prema granici 1", "Odnos prema granici [-]",
                              "Vreteno (P predlog programa, I izbor konstruktora)"})
        EXPECT_NE(text.find(title), std::string::npos) << title << " not in\n" << text;
}

// The axes' numbers carry the calculation's decimal separator, without a
// separator of thousands.
TEST(ChartModuleTest, NumbersInTheCalculationsSeparator) {
    // A null drawer fails with chartModuleError(), which tells why no drawer is available.
    ChartDrawer* drawer = chartDrawer();
    ASSERT_NE(drawer, nullptr) << chartModuleError().toStdString();
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        Chart data;
        // A range up to 3000 and a point at 2500 give four-digit numbers, where a thousands
        // separator would show if the locale added one.
        data.x.max = 3000;
        ChartSeries line;
        line.points = {{0, 1.5}, {2500, 2.5}};
        data.series.push_back(line);
        data.decimalSeparator = separator;
        std::unique_ptr<QWidget> view(drawer->createView(data, nullptr));
        auto* chartView = qobject_cast<QChartView*>(view.get());
        ASSERT_NE(chartView, nullptr);
        const QChart* chart = chartView->chart();
        EXPECT_TRUE(chart->localizeNumbers());
        // The chart's locale must format 2500.5 as 2500.5 or 2500,5: the given decimal separator
        // and no group separator.
        EXPECT_EQ(chart->locale().toString(2500.5), QStringLiteral("2500") + QLatin1String(separator) + '5');
    }
}

} // namespace
} // namespace korvalis::testing

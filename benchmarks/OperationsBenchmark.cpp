// Cost of each calculation step, lookup and report with the catalogue opened
// afresh per step as the program does, and of the sizing on generated
// catalogues of growing size.
#include "calculation/Candidates.h"
#include "design/ComputeDutyCycle.h"
#include "design/SelectSupportBearing.h"
#include "design/SizeNewScrew.h"
#include "dimensions/CatalogueListings.h"
#include "dimensions/FindEndAndNutDimensions.h"
#include "existing/CheckExistingScrew.h"
#include "reports/EndDimensionsReport.h"
#include "reports/NutReport.h"
#include "reports/ResultsReport.h"

#include "support/FixtureCatalogue.h"
#include "support/ShippedDesigns.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace korvalis {
namespace {

// A design on the shipped catalogue: 32x10 by buckling, 40x10 after the duty cycle.
DesignRecord inputs() {
    // Returns the hand-checked design's inputs as a fresh record each call, so each benchmark can
    // set its own fields without touching the shared fixture.
    return testing::handCheckedInputs();
}

// The duty-cycle rows of the same hand-checked design, copied so a step may change them freely.
DutyCycle dutyRows() {
    return testing::kHandCheckedDesign.duty;
}

// Turns a refused step into an exception, so a run whose step refuses fails outright instead of
// timing the refusal. Any outcome with done() and a message field fits.
template <typename Outcome> void require(const Outcome& outcome) {
    if (!outcome.done()) throw std::runtime_error("benchmark step refused: " + outcome.message);
}

// The timed step is sizing only. Each iteration copies the unsized inputs because sizeNewScrew
// writes its results into the record, and a second run on a sized record would time other work.
void BM_SizeNewScrew(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    const DesignRecord start = inputs();
    for (auto _ : state) {
        DesignRecord r = start;
        require(sizeNewScrew(r, catalogue, "."));
        benchmark::DoNotOptimize(r.dj);
    }
}
BENCHMARK(BM_SizeNewScrew);

// Sizing runs once before the loop, so only the duty-cycle step is timed. Each iteration starts
// again from a copy of that sized record.
void BM_ComputeDutyCycle(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    DesignRecord start = inputs();
    require(sizeNewScrew(start, catalogue, "."));
    const DutyCycle rows = dutyRows();
    for (auto _ : state) {
        DesignRecord r = start;
        require(computeDutyCycle(r, rows, catalogue, "."));
        benchmark::DoNotOptimize(r.Rs);
    }
}
BENCHMARK(BM_ComputeDutyCycle);

// Sizing and the duty cycle run once beforehand, so only the bearing selection with these two text
// choices is timed.
void BM_SelectSupportBearing(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    DesignRecord start = inputs();
    require(sizeNewScrew(start, catalogue, "."));
    require(computeDutyCycle(start, dutyRows(), catalogue, "."));
    for (auto _ : state) {
        DesignRecord r = start;
        require(selectSupportBearing(r, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, "."));
        benchmark::DoNotOptimize(r.Rsis);
    }
}
BENCHMARK(BM_SelectSupportBearing);

// The hand-checked design finished through the bearing step.
struct FinishedDesign {
    DesignRecord record;
    DesignTrace trace;
};

// Runs the three steps in their order. The trace is started from the sizing trace with
// beginNewDesign before the duty and bearing traces are stored in it, and any refusal throws
// through require.
FinishedDesign finishedDesign(const CatalogueLocation& catalogue) {
    FinishedDesign f{inputs(), {}};
    const SizingOutcome sizing = sizeNewScrew(f.record, catalogue, ".");
    require(sizing);
    f.trace.beginNewDesign(sizing.trace);
    const DutyCycleOutcome duty = computeDutyCycle(f.record, dutyRows(), catalogue, ".");
    require(duty);
    f.trace.duty = duty.trace;
    const BearingOutcome bearing =
        selectSupportBearing(f.record, "Podmazivanje uljem", "Tri lezaja u paketu", catalogue, ".");
    require(bearing);
    f.trace.bearing = bearing.trace;
    return f;
}

// Every screw of the shipped catalogue in force in the design: vretena,
// Navrtke and NIPPON opened once per call. "per_screw" is the time of one
// call divided by the screws it weighs.
void BM_WeighCandidates(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    const FinishedDesign f = finishedDesign(catalogue);
    // Kept outside the loop so the count of the last call survives for the counters below.
    double screws = 0;
    for (auto _ : state) {
        CandidatesOutcome c = weighCandidates(f.record, f.trace, catalogue, ".");
        require(c);
        screws = double(c.trace.rows.size());
        benchmark::DoNotOptimize(c.trace.rows.data());
    }
    state.counters["screws"] = screws;
    // kIsIterationInvariantRate multiplies the count by the iterations and divides by the time,
    // and kInvert turns that rate into time per screw. For example, 200 screws weighed in 1 ms per
    // call give 5 µs per screw.
    state.counters["per_screw"] = benchmark::Counter(screws, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_WeighCandidates)->Unit(benchmark::kMicrosecond);

// The engineer's choice of one screw, the design recomputed for it.
void BM_ChooseScrew(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    const FinishedDesign f = finishedDesign(catalogue);
    // An explicit screw row, used only as the engineer's choice passed to chooseScrew below.
    const ScrewRow other{34.91, 20, 4, 51300, 18.28, 40, 30}; // 40x20
    for (auto _ : state) {
        // Both the record and the trace are copied each iteration, since chooseScrew rewrites the
        // two of them.
        DesignRecord r = f.record;
        DesignTrace t = f.trace;
        require(chooseScrew(r, t, other, catalogue, "."));
        benchmark::DoNotOptimize(r.Rsis);
    }
}
BENCHMARK(BM_ChooseScrew)->Unit(benchmark::kMicrosecond);

void BM_CheckExistingScrew(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    DesignRecord start = inputs();
    // Sets the screw to check to 40x10 on the existing-screw road; the other inputs stay those of
    // the hand-checked design.
    start.d0 = 40;
    start.hzv = 10;
    for (auto _ : state) {
        DesignRecord r = start;
        require(checkExistingScrew(r, catalogue, "."));
        benchmark::DoNotOptimize(r.Rs);
    }
}
BENCHMARK(BM_CheckExistingScrew);

void BM_FindEndAndNutDimensions(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    for (auto _ : state) {
        auto found = findEndAndNutDimensions(40, 10, catalogue, ".");
        require(found);
        benchmark::DoNotOptimize(found.nut.model.data());
    }
}
BENCHMARK(BM_FindEndAndNutDimensions);

void BM_ListCatalogueScrews(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    for (auto _ : state) {
        auto list = listCatalogueScrews(catalogue, ".");
        require(list);
        benchmark::DoNotOptimize(list.d0.data());
    }
}
BENCHMARK(BM_ListCatalogueScrews);

void BM_ListEndDimensions(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    for (auto _ : state) {
        auto list = listEndDimensions(catalogue, ".");
        require(list);
        benchmark::DoNotOptimize(list.d0.data());
    }
}
BENCHMARK(BM_ListEndDimensions);

void BM_BuildReports(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    // Dimensions are looked up once outside the loop, so only the three report builds are timed.
    // Only two of the results texts are filled; the rest stay at their defaults.
    const auto dims = findEndAndNutDimensions(40, 10, catalogue, ".");
    require(dims);
    ResultsTexts texts;
    texts.nominalDiameter = "40";
    texts.systemStiffness = "258.16";
    for (auto _ : state) {
        Report results = buildResultsReport(texts);
        Report ends = buildEndDimensionsReport(dims.ends);
        Report nut = buildNutReport(nutFrameCaption(40, "."), dims.nut);
        benchmark::DoNotOptimize(results.data());
        benchmark::DoNotOptimize(ends.data());
        benchmark::DoNotOptimize(nut.data());
    }
}
BENCHMARK(BM_BuildReports);

// ---- sizing on generated catalogues -----------------------------------------

// vretena of n screws with dj rising from 10 mm in equal steps up to 90 mm;
// built once per size into a temporary file.
const CatalogueLocation& generatedCatalogue(int n) {
    // One catalogue per size for the whole process. The unique_ptr keeps each fixture at a fixed
    // heap address, so the reference returned below stays valid for every later call with the same
    // n.
    static std::map<int, std::unique_ptr<testing::FixtureCatalogue>> built;
    auto& slot = built[n];
    if (!slot) {
        std::string sql =
            "BEGIN;"
            "CREATE TABLE tiposlon (oslonci TEXT, lambdaf REAL, lambdan REAL);"
            "INSERT INTO tiposlon VALUES ('uu', 4, 4.73), ('uo', 2, 3.927), ('oo', 1, 3.142), "
            "('us', 0.25, 1.875);"
            "CREATE TABLE vretena (d0 REAL, hzv REAL, dj REAL, C REAL, i REAL, ki REAL, d REAL);";
        // Big enough for one INSERT line, since each of the three numbers formatted with %.6f
        // stays under 100.
        char row[160];
        for (int k = 0; k < n; ++k) {
            // For n = 100 and k = 50 this gives dj = 50, d0 = 55, d = 45 and C = 20050. The
            // largest dj is 10 + 80·99/100 = 89.2, so dj never reaches 90 and rises with k,
            // leaving the table in ascending order.
            const double dj = 10 + 80.0 * k / n;
            std::snprintf(row, sizeof row, "INSERT INTO vretena VALUES (%.6f, 10, %.6f, %d, 5, 15, %.6f);",
                          dj + 5, dj, 20000 + k, dj - 5);
            sql += row;
        }
        sql += "COMMIT;";
        // The whole script, wrapped in one transaction, is handed to the fixture that builds the
        // file.
        slot = std::make_unique<testing::FixtureCatalogue>(sql);
    }
    return slot->location();
}

// The buckling limit (djminF = 62.96 mm) lies about two thirds into the table;
// every opening reads the whole table, and vretena is opened twice.
void BM_SizeNewScrewGenerated(benchmark::State& state) {
    const auto& catalogue = generatedCatalogue(int(state.range(0)));
    DesignRecord start = inputs();
    // Raised load and length move the buckling limit into the generated range.
    start.Qmax = 12000;
    start.Lf = 3000;
    for (auto _ : state) {
        DesignRecord r = start;
        require(sizeNewScrew(r, catalogue, "."));
        benchmark::DoNotOptimize(r.dj);
    }
    // Gives the benchmark library N for each size, so it can fit the times of 100, 1000 and 10000
    // screws to the O(N) curve asked for below.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SizeNewScrewGenerated)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvalis

// Supplies main, which runs every benchmark registered in this file.
BENCHMARK_MAIN();

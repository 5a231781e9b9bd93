// Cost of the catalogue tool's work on the shipped catalogue: the check of
// every rule, and the import of its exported CSV files with the writing of a
// new catalogue file.
#include "catalogue/tool/CatalogueImport.h"
#include "catalogue/tool/CatalogueRules.h"

#include "support/CatalogueFiles.h"
#include "support/FixtureCatalogue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace korvalis {
namespace {

void BM_CheckShippedCatalogue(benchmark::State& state) {
    const auto catalogue = testing::shippedCatalogue();
    for (auto _ : state) {
        const auto problems = checkCatalogueFile(catalogue);
        if (!problems.empty()) throw std::runtime_error("the shipped catalogue has problems");
        benchmark::DoNotOptimize(problems.data());
    }
}
BENCHMARK(BM_CheckShippedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_ImportShippedCsv(benchmark::State& state) {
    const auto directory = testing::makeTempDirectory();
    testing::exportShipped(directory / "csv");
    for (auto _ : state) {
        const ImportResult result = importCatalogue(directory / "csv", directory / "vretena.sqlite");
        if (!result.written) throw std::runtime_error("the import of the shipped catalogue failed");
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ImportShippedCsv)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvalis

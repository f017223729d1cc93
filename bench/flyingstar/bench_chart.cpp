// The chart and both flights for every listed year and every sector.
#include "flyingstar/flyingstarchart.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChartsForEveryYearAndSector(benchmark::State& state) {
    using namespace flyingstar;
    for (auto _ : state) {
        for (int year = FirstYear; year <= LastYear; ++year) {
            const int period = periodOfYear(year);
            for (int sector = 0; sector < SectorCount; ++sector) {
                Chart c = chartFor(period, sector);
                benchmark::DoNotOptimize(c);
            }
        }
    }
    // items_per_second is charts per second; the goal is under 0.5 us a chart.
    state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1) * SectorCount);
}
BENCHMARK(BM_ChartsForEveryYearAndSector);

// The same through the module lookup the input window uses.
void BM_ModuleLookupAndChart(benchmark::State& state) {
    using namespace flyingstar;
    for (auto _ : state) {
        for (int year = FirstYear; year <= LastYear; ++year) {
            modFlyingStar::BuildYear = std::int16_t(year);
            modFlyingStar::GetPeriod();
            for (int sector = 0; sector < SectorCount; ++sector) {
                Chart c = chartFor(modFlyingStar::Period, sector);
                benchmark::DoNotOptimize(c);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * (LastYear - FirstYear + 1) * SectorCount);
}
BENCHMARK(BM_ModuleLookupAndChart);

} // namespace

BENCHMARK_MAIN();

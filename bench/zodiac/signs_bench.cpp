// Both signs for every day from 1 January 1936 to 31 December 2050.

#include "common/calendar.h"
#include "zodiac/signrules.h"

#include <benchmark/benchmark.h>

namespace {

// Counts every day of every pass; 1936 to 2050 is 115 years with 29 leap years, so 42,004 days a
// pass.
void BM_BothSignsEveryDay(benchmark::State& state) {
    const QDate first(1936, 1, 1), last(2050, 12, 31);
    const QStringList& months = cal::monthNames();
    std::int64_t days = 0;
    for (auto _ : state) {
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            auto chinese = zodiac::chineseSign(d);
            // The western sign takes the month's name; QDate months run from 1, hence the month-1
            // index.
            auto western = zodiac::westernSign(months[d.month() - 1], d.day());
            benchmark::DoNotOptimize(chinese);
            benchmark::DoNotOptimize(western);
            ++days;
        }
    }
    // Items are days, so items_per_second is days per second over both signs.
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_BothSignsEveryDay)->Unit(benchmark::kMillisecond);

// The same days, with chineseSign given start and end tables that are filled once before the timed
// loop.
void BM_ChineseSignOverTheRowTables(benchmark::State& state) {
    std::vector<QDate> start, end;
    zodiac::fillNewYearTable(start, end);
    std::int64_t days = 0;
    for (auto _ : state) {
        for (QDate d(1936, 1, 1); d <= QDate(2050, 12, 31); d = d.addDays(1)) {
            auto sign = zodiac::chineseSign(d, start, end);
            benchmark::DoNotOptimize(sign);
            ++days;
        }
    }
    state.SetItemsProcessed(days);
}
BENCHMARK(BM_ChineseSignOverTheRowTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The full Nine Star Ki reading for every day from 1900 to 2050, one day per
// iteration: numbers, digit grid, Kua number with its row and element text, and
// the chart and relationship texts as runs. Goal: under 10 us a day.

#include "ninestarki/ninestarki.h"
#include "common/calendar.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <vector>

namespace {

struct Day {
    QString day, month, year;
};

const std::vector<Day>& allDays() {
    static const std::vector<Day> days = [] {
        std::vector<Day> out;
        for (QDate d(1900, 1, 1); d <= QDate(2050, 12, 31); d = d.addDays(1))
            out.push_back({QString::number(d.day()), cal::monthNames()[d.month() - 1], QString::number(d.year())});
        return out;
    }();
    return days;
}

void BM_FullReadingPerDay(benchmark::State& state) {
    const std::vector<Day>& days = allDays();
    const QString name = QStringLiteral("Ann Lee");
    size_t i = 0;
    for (auto _ : state) {
        const Day& d = days[i];
        ninestarki::Reading r = ninestarki::calculate(name, d.day, d.month, d.year);
        const ninestarki::KuaRow* kua = ninestarki::kuaRow(r.KuaNumber);
        std::optional<QString> element = ninestarki::elementDescription(kua ? kua->element : QString());
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(element);
        if (++i == days.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["days"] = double(days.size());
}
BENCHMARK(BM_FullReadingPerDay);

// Every day of the span in one pass, for the total.
void BM_AllDays1900To2050(benchmark::State& state) {
    const std::vector<Day>& days = allDays();
    const QString name = QStringLiteral("Ann Lee");
    for (auto _ : state) {
        for (const Day& d : days) {
            ninestarki::Reading r = ninestarki::calculate(name, d.day, d.month, d.year);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(days.size()));
}
BENCHMARK(BM_AllDays1900To2050)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

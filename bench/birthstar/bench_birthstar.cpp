// The whole Birth Star calculation (hour value, Moon, nakshatra, description
// lookup) over 10,000 instants spread evenly from 1900 to 2050.
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <vector>

namespace deg = modBirthStarNakshatraDegree;

namespace {

struct Instant {
    int year, month, day, hour, minute;
};

// Spreads Count dates by Julian day; dividing by Count-1 puts i=0 on 1900-01-01 and i=9999 exactly
// on 2050-12-31, and multiplying before dividing keeps the integer steps even.
std::vector<Instant> instants() {
    std::vector<Instant> out;
    const qint64 first = QDate(1900, 1, 1).toJulianDay();
    const qint64 last = QDate(2050, 12, 31).toJulianDay();
    constexpr int Count = 10000;
    out.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        const QDate d = QDate::fromJulianDay(first + (last - first) * i / (Count - 1));
        // Hour and minute cycle so the times vary over the day; for example i=5 gives 35%24=11 and
        // 65%60=5, so 11:05.
        out.push_back({d.year(), d.month(), d.day(), (i * 7) % 24, (i * 13) % 60});
    }
    return out;
}

void BM_BirthStarReading(benchmark::State& state) {
    const std::vector<Instant> all = instants();
    std::size_t i = 0;
    for (auto _ : state) {
        const Instant& t = all[i];
        // Wraps around so runs longer than the list reuse it; with Iterations(10000) each instant
        // is read once.
        i = (i + 1) % all.size();
        const double hour = deg::HourValue(t.hour, t.minute);
        const std::optional<double> degree = deg::CalculateMoonDegree(t.year, t.month, t.day, hour);
        // Without a Moon degree the run stops with an error instead of timing a partial reading.
        if (!degree) {
            state.SkipWithError("the Moon could not be computed");
            break;
        }
        // The nakshatra comes from deg::MoonLongitude rather than the returned degree, and is
        // stored in NakshatraName before the description is loaded.
        deg::NakshatraName = deg::NakshatraForLongitude(deg::MoonLongitude);
        modBirthStarNakshatraInformation::LoadNakshatraInformation(deg::NakshatraName);
        benchmark::DoNotOptimize(modBirthStarNakshatraInformation::Health);
    }
    // One reading per iteration, so items_per_second is readings per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BirthStarReading)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qunsetenv("SE_EPHE_PATH");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

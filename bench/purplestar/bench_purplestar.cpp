// Purple Star chart speed: the chart model for every day of the list years at
// every hour branch (goal: under 5 us a chart), and showing one chart in a
// freshly loaded chart window with its 420 labels (goal: under 100 ms).

#include "purplestar/chart/chartcalc.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace purplestar;

std::vector<ChartInput> allInputs() {
    std::vector<ChartInput> inputs;
    // One time in each hour branch: 0:30 is Zi, then every even hour.
    const int hours[12] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22};
    for (int y = FirstListYear; y <= LastListYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= chartMonthLength(y, m); ++d)
                for (int h : hours)
                    inputs.push_back({QStringLiteral("ANNA"), d, m, y, h, 30});
    return inputs;
}

void BM_ChartModelEveryDayEveryBranch(benchmark::State& state) {
    const std::vector<ChartInput> inputs = allInputs();
    ChartModel model;
    for (auto _ : state) {
        for (const ChartInput& in : inputs) {
            computeChart(in, model);
            benchmark::DoNotOptimize(model.state.ZiWeiCell);
        }
    }
    state.counters["charts"] = double(inputs.size());
    state.counters["per_chart"] = benchmark::Counter(double(inputs.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChartModelEveryDayEveryBranch)->Unit(benchmark::kMillisecond);

void BM_ShowChartInFreshWindow(benchmark::State& state) {
    ChartModel model;
    computeChart({QStringLiteral("ANNA"), 15, 3, 1975, 10, 30}, model);
    for (auto _ : state) {
        auto& window = vb::Forms::get<frmPurpleStarAstrologyDisplay>();
        window.ShowChart(model);
        window.Show();
        QApplication::processEvents();
        state.PauseTiming();
        window.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowChartInFreshWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

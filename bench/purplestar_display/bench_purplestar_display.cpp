// Show All (the twelve squares written into a report box) and the JPEG export of
// the chart window, offscreen.

#include "platform/forms.h"
#include "platform/richtextbox.h"
#include "purplestar/display/chartpicture.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "support/samplechart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void BM_ShowAll(benchmark::State& state) {
    showSampleChart();
    // A fresh report window each time, its text laid out as when it is shown.
    for (auto _ : state) {
        auto& report = purplestar::freshReportWindow();
        purplestar::WriteShowAll(*report.RTB);
        benchmark::DoNotOptimize(report.RTB->document()->size());
        state.PauseTiming();
        report.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowAll)->Unit(benchmark::kMillisecond);

void BM_SaveAsJpg(benchmark::State& state) {
    auto& chart = showSampleChart();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Anna.jpg"));
    for (auto _ : state) {
        const QImage picture = modPurpleStarAstrologySaveForm::GrabFormClientArea(chart);
        const auto out = modPurpleStarAstrologySaveForm::SaveChartPicture(picture, name);
        state.PauseTiming();
        QFile::remove(out.path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAsJpg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vb::Forms::resetForTests();
    return 0;
}

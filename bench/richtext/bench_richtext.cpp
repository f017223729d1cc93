// A report box with link detection, filled with 400 and 1600 runs, each run a
// line of text with or without a web address, run by run or in one fill. Timed
// from the first run to the box settled: the links marked and the events of the
// fill handled.
// Goal: linear in the runs; 1600 runs with addresses under 50 ms.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb on a display).

#include "platform/richtextbox.h"
#include "shell/modrtb.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_LinkDetectFill(benchmark::State& state) {
    const int runs = int(state.range(0));
    const bool withAddress = state.range(1) != 0;
    vb::RichTextBox box;
    box.setReadOnly(true);
    box.resize(640, 480);
    box.show();
    const bool detect = state.range(3) != 0;
    if (detect)
        modRTB::EnableUrlDetect(&box, &box);
    settle();
    std::vector<QString> texts;
    for (int i = 0; i < runs; ++i) {
        QString t = QStringLiteral("Line %1 of the report, a sentence of ordinary length").arg(i);
        if (withAddress)
            t += QStringLiteral(" and http://www.example.org/page/%1.").arg(i);
        texts.push_back(t + QStringLiteral("\r\n"));
    }
    const bool oneFill = state.range(2) != 0;
    for (auto _ : state) {
        if (oneFill)
            box.beginFill();
        box.clearAll();
        for (const QString& t : texts) {
            box.setSelBold(false);
            box.setSelColor(QColor(128, 0, 0));
            box.setSelText(t);
        }
        if (oneFill)
            box.endFill();
        settle();
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    if (detect)
        modRTB::DisableUrlDetect();
    state.counters["runs"] = runs;
}
// fill 0: run by run; fill 1: all runs in one fill, as the report writers write.
// detect 0: the same box without link detection, for the cost of the text itself.
BENCHMARK(BM_LinkDetectFill)
    ->ArgNames({"runs", "address", "fill", "detect"})
    ->ArgsProduct({{400, 1600}, {0, 1}, {0, 1}, {1}})
    ->Args({1600, 1, 1, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

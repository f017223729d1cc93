// Filling the report windows as the program does, with the clipboard clearings
// each fill costs ("clears_per_fill"). On X every clearing is a round trip to
// the server, so the time on X against the time offscreen shows what the copy
// guard costs. Goals: report writing on X within 2x offscreen; the Nine Star Ki
// result boxes within 2x offscreen; Purple Star Show All at 8x the text under
// 150 ms on X.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb on a display).

#include "birthstar/frmbirthstarsave.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "flyingstar/frmflyingstasave.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/mod9starkiastrology.h"
#include "platform/forms.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/frmstarsignsave.h"
#include "support/samplechart.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// The real services, counting the clipboard clearings.
class CountingServices : public vb::QtServices {
public:
    void clearClipboard() override {
        ++clears;
        vb::QtServices::clearClipboard();
    }
    long clears = 0;
};
CountingServices* g_services = nullptr;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void dropUnloaded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void reportClears(benchmark::State& state, long before) {
    state.counters["clears_per_fill"] =
        state.iterations() ? double(g_services->clears - before) / double(state.iterations()) : 0.0;
}

// A report window opened afresh: created, its Form_Load writes the report.
template <class Window> void BM_ReportWindow(benchmark::State& state) {
    const long before = g_services->clears;
    for (auto _ : state) {
        Window& w = vb::Forms::get<Window>();
        settle();
        benchmark::DoNotOptimize(&w);
        state.PauseTiming();
        w.Unload();
        dropUnloaded();
        state.ResumeTiming();
    }
    reportClears(state, before);
}

void nineStarKiReading() {
    namespace m = mod9StarKiAstrology;
    m::BirthName = QStringLiteral("Ann Lee");
    m::CalculatePrincipalNumber(QStringLiteral("1970"));
    m::CalculateCharacterNumber(QStringLiteral("March"), QStringLiteral("5"));
    m::CalculateEnergeticNumber();
}

void BM_NineStarKiResultBoxes(benchmark::State& state) {
    nineStarKiReading();
    auto& display = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    display.Show();
    settle();
    const long before = g_services->clears;
    for (auto _ : state) {
        mod9StarKiAstrology::ShowNineStarKiReading();
        settle();
    }
    reportClears(state, before);
    display.Unload();
    dropUnloaded();
}
BENCHMARK(BM_NineStarKiResultBoxes)->Unit(benchmark::kMillisecond);

void BM_NineStarKiReport(benchmark::State& state) {
    nineStarKiReading();
    vb::Forms::get<frm9StarKiAstrologyDisplay>();
    BM_ReportWindow<frm9StarKiAstrologySave>(state);
    vb::Forms::unload<frm9StarKiAstrologyDisplay>();
    dropUnloaded();
}
BENCHMARK(BM_NineStarKiReport)->Unit(benchmark::kMillisecond);

void BM_BirthStarReport(benchmark::State& state) {
    modBirthStarNakshatraDegree::NakshatraName = QStringLiteral("Hasta");
    modBirthStarNakshatraInformation::LoadNakshatraInformation(QStringLiteral("Hasta"));
    BM_ReportWindow<frmBirthStarSave>(state);
}
BENCHMARK(BM_BirthStarReport)->Unit(benchmark::kMillisecond);

BENCHMARK_TEMPLATE(BM_ReportWindow, frmChineseSignSave)->Name("BM_ChineseZodiacReport")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReportWindow, frmStarSignSave)->Name("BM_WesternZodiacReport")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReportWindow, frmFlyingStaSave)->Name("BM_FlyingStarReport")->Unit(benchmark::kMillisecond);

void purpleStarChartOnScreen() {
    showSampleChart();
    settle();
}

// Show All written `times` times into one fresh report window (8: eight times the
// text of one chart), or one palace as a click on a square writes it (times 0).
void BM_PurpleStarReport(benchmark::State& state) {
    const int times = int(state.range(0));
    purpleStarChartOnScreen();
    const long before = g_services->clears;
    for (auto _ : state) {
        auto& report = purplestar::freshReportWindow();
        if (times == 0)
            purplestar::WriteSquare(*report.RTB, 0);
        for (int i = 0; i < times; ++i)
            purplestar::WriteShowAll(*report.RTB);
        settle();
        benchmark::DoNotOptimize(report.RTB->document()->characterCount());
        state.PauseTiming();
        report.Unload();
        dropUnloaded();
        state.ResumeTiming();
    }
    reportClears(state, before);
    vb::Forms::unload<frmPurpleStarAstrologyDisplay>();
    dropUnloaded();
}
BENCHMARK(BM_PurpleStarReport)->ArgName("show_all_times")->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CountingServices services;
    g_services = &services;
    vb::setServices(&services);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vb::Forms::resetForTests();
    vb::setServices(nullptr);
    return 0;
}

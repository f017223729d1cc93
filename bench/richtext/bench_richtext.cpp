// A report box with link detection, filled with 400 and 1600 runs, each run a
// line of text with or without a web address, run by run or in one fill. Timed
// from the first run to the box settled: the links shown and the events of the
// fill handled.
// Goal: linear in the runs; 1600 runs with addresses under 50 ms.
//
// The report box as the user edits it: a paste of one long paragraph of web
// addresses (0.125 to 1 MB) timed until its links are shown, and then one typed
// key in the middle of an address of that paragraph, timed until the box has
// settled again. The same box without link detection gives the cost of the text,
// and with its addresses underlined by hand the cost of showing the links.
// Goals: the paste linear in its size; a typed key in 1 MB under 50 ms more than
// without detection.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb on a display).

#include "platform/richtextbox.h"
#include "shell/modrtb.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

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

// One paragraph of web addresses, separated by spaces, of about chars characters.
QString addressParagraph(int chars) {
    QString text;
    text.reserve(chars + 64);
    for (int i = 0; text.size() < chars; ++i)
        text += QStringLiteral("http://www.example.org/page/%1 ").arg(i);
    return text;
}

// A shown report box the user may edit.
struct EditedBox {
    explicit EditedBox(bool detect) : detect_(detect) {
        box.resize(640, 480);
        box.show();
        if (detect_)
            modRTB::EnableUrlDetect(&box, &box);
        settle();
    }
    ~EditedBox() {
        if (detect_)
            modRTB::DisableUrlDetect();
    }
    void paste(const QString& text) {
        box.insertPlainText(text);
        settle();
    }
    void key(int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &release);
        settle();
    }
    vb::RichTextBox box;
    bool detect_;
};

void BM_LinkDetectPaste(benchmark::State& state) {
    const QString text = addressParagraph(int(state.range(0)));
    EditedBox edited(state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        edited.box.clearAll();
        settle();
        state.ResumeTiming();
        edited.paste(text);
        benchmark::DoNotOptimize(edited.box.document()->characterCount());
    }
    state.counters["chars"] = double(text.size());
}
BENCHMARK(BM_LinkDetectPaste)
    ->ArgNames({"chars", "detect"})
    ->ArgsProduct({{1 << 17, 1 << 18, 1 << 19, 1 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Underlines every address of the box in blue by hand, as link detection shows
// them: through the paragraphs' layouts, unshaped. The box's text as shown with
// its links, without detection.
void markByHand(vb::RichTextBox& box) {
    QTextDocument* doc = box.document();
    QTextCharFormat link;
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    link.setFontStyleStrategy(QFont::PreferNoShaping);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QList<QTextLayout::FormatRange> formats;
        for (const modRTB::Link& l : modRTB::findLinks(b.text())) {
            QTextLayout::FormatRange r;
            r.start = l.start;
            r.length = l.length;
            r.format = link;
            formats.append(r);
        }
        b.layout()->setFormats(formats);
        doc->markContentsDirty(b.position(), b.length());
    }
    settle();
}

void BM_LinkDetectTypedKey(benchmark::State& state) {
    const QString text = addressParagraph(int(state.range(0)));
    EditedBox edited(state.range(1) != 0);
    edited.paste(text);
    if (state.range(2) != 0)
        markByHand(edited.box);
    // Inside the middle address, just after its "page/".
    QTextCursor at = edited.box.textCursor();
    at.setPosition(int(text.indexOf(QLatin1String("page/"), text.size() / 2)) + 5);
    edited.box.setTextCursor(at);
    for (auto _ : state) {
        edited.key(Qt::Key_X, QStringLiteral("x"));
        state.PauseTiming();
        edited.key(Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    state.counters["chars"] = double(text.size());
}
// detect 0: the same box without link detection; marked 1: with its addresses
// underlined by hand, for the cost of laying out the links' look.
BENCHMARK(BM_LinkDetectTypedKey)
    ->ArgNames({"chars", "detect", "marked"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int chars : {1 << 17, 1 << 18, 1 << 19, 1 << 20})
            for (auto [detect, marked] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}})
                b->Args({chars, detect, marked});
    })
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

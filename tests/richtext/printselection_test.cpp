#include "flyingstar/frmflyingstasave.h"
#include "platform/richtextbox.h"
#include "shell/modrtb.h"
#include "purplestar/chart/chartcalc.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The font a character is drawn in: its format over the document's default font.
QFont fontAt(const QTextDocument& doc, int position) {
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    return c.charFormat().font().resolve(doc.defaultFont());
}

class PrintSelection : public FormsTest {
protected:
    // Selects from the start of `from` to the end of `to` in the box's text.
    void select(vb::RichTextBox& box, int from, int to) {
        QTextCursor c(box.document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
    }
    // The selection prints as the same text prints within the whole report: each
    // character in the same font, size and weight, in the same colour.
    void expectPrintsAsInTheReport(vb::RichTextBox& box, int from, int to) {
        select(box, from, to);
        const std::unique_ptr<QTextDocument> part = box.selectionDocument();
        const QTextDocument& whole = *box.document();
        ASSERT_EQ(part->toPlainText(), box.textCursor().selection().toPlainText());
        EXPECT_EQ(part->defaultFont(), whole.defaultFont());
        EXPECT_EQ(part->documentMargin(), whole.documentMargin());
        for (int p = 0; p < to - from; ++p) {
            const QFont printed = fontAt(*part, p), shown = fontAt(whole, from + p);
            EXPECT_EQ(printed.families(), shown.families()) << p;
            EXPECT_EQ(printed.family(), shown.family()) << p;
            EXPECT_EQ(printed.pointSizeF(), shown.pointSizeF()) << p;
            EXPECT_EQ(printed.weight(), shown.weight()) << p;
            QTextCursor a(part.get()), b(box.document());
            a.setPosition(p + 1);
            b.setPosition(from + p + 1);
            EXPECT_EQ(a.charFormat().foreground(), b.charFormat().foreground()) << p;
        }
        // And it is what Print prints.
        sv.printDialogAnswers.push_back(true);
        const size_t printed = sv.printedFiles.size();
        EXPECT_TRUE(vb::printWithDialog(box));
        EXPECT_EQ(sv.printedFiles.size(), printed + 1);
    }
};

// The page content a PDF printout draws, its compressed streams inflated.
QByteArray pdfContent(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray pdf = f.readAll();
    QByteArray content;
    for (qsizetype from = 0; (from = pdf.indexOf("stream\n", from)) >= 0;) {
        from += 7;
        const qsizetype end = pdf.indexOf("endstream", from);
        const QByteArray deflated = pdf.mid(from, end - from);
        // qUncompress wants the inflated size first, as a hint it grows from.
        const quint32 hint = quint32(deflated.size()) * 8;
        QByteArray sized;
        for (int shift : {24, 16, 8, 0})
            sized += char(hint >> shift);
        content += qUncompress(sized + deflated);
        from = end;
    }
    return content;
}

// How many glyphs a printout draws in pure blue, the colour of links.
int blueGlyphs(const QString& path) {
    int glyphs = 0;
    bool blue = false;
    for (const QByteArray& line : pdfContent(path).split('\n')) {
        if (line.endsWith(" scn"))
            blue = line.endsWith(" 0 0 1 scn");
        else if (blue && line.endsWith(" Tj"))
            ++glyphs;
    }
    return glyphs;
}

// The links that detection shows print as shown, in the whole report and in a
// selection of it; without detection none do.
TEST_F(PrintSelection, LinksPrintAsTheBoxShowsThem) {
    vb::RichTextBox box;
    box.setSelColor(QColor(128, 0, 0));
    box.setSelText(QStringLiteral("Visit http://a.example/page now\r\nor www.b.example"));
    modRTB::EnableUrlDetect(&box, &box);
    const int links = int(QStringLiteral("http://a.example/pagewww.b.example").size());
    struct Case {
        const char* name;
        int from, to;  // the selection, or none
        int blue;      // glyphs printed in blue
    };
    const QString text = box.toPlainText();
    const int a = int(text.indexOf(QLatin1String("a.ex"))), b = int(text.indexOf(QLatin1String("b.ex")));
    const std::vector<Case> cases = {
        {"whole report", 0, 0, links},
        {"selection within the first paragraph", a, a + 4, 4},
        {"selection over the paragraph break", a, b + 4, int(QStringLiteral("a.example/pagewww.b.ex").size())},
    };
    for (bool detect : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (detect ? "" : ", without detection"));
            select(box, c.from, c.to);
            sv.printDialogAnswers.push_back(true);
            ASSERT_TRUE(vb::printWithDialog(box));
            EXPECT_EQ(blueGlyphs(sv.printedFiles.back()), detect ? c.blue : 0);
        }
        modRTB::DisableUrlDetect();
    }
}

TEST_F(PrintSelection, FlyingStarReportKeepsItsVerdana) {
    auto& w = vb::Forms::get<frmFlyingStaSave>();
    const QFont boxFont = w.RTB->document()->defaultFont();
    EXPECT_EQ(boxFont.pointSizeF(), 9.75);
    EXPECT_TRUE(boxFont.families().contains(QStringLiteral("Verdana")));
    const QString text = w.RTB->toPlainText();
    const int from = int(text.size() / 3), to = int(text.size() / 2);
    ASSERT_GT(to, from + 100);
    expectPrintsAsInTheReport(*w.RTB, from, to);
    const std::unique_ptr<QTextDocument> part = w.RTB->selectionDocument();
    EXPECT_EQ(fontAt(*part, 0).pointSizeF(), 9.75);
    EXPECT_TRUE(fontAt(*part, 0).families().contains(QStringLiteral("DejaVu Sans")));
}

TEST_F(PrintSelection, PurpleStarReportKeepsItsVerdanaAndSizes) {
    const purplestar::ChartInput in{
        .name = QStringLiteral("ANNA LEE"), .day = 5, .month = 3, .year = 1985, .hour = 10, .minute = 30};
    purplestar::ChartModel model;
    purplestar::computeChart(in, model);
    purplestar::storeChartState(model.state);
    vb::Forms::get<frmPurpleStarAstrologyDisplay>().ShowChart(model);
    auto& w = purplestar::freshReportWindow();
    purplestar::WriteShowAll(*w.RTB);
    const QString text = w.RTB->toPlainText();
    // From inside one palace's text to inside the next: headings and texts of
    // several sizes.
    const int from = int(text.indexOf(QLatin1String(":- "), 2000)) - 5;
    const int to = from + 3000;
    ASSERT_GT(from, 0);
    ASSERT_LT(to, text.size());
    expectPrintsAsInTheReport(*w.RTB, from, to);
    const std::unique_ptr<QTextDocument> part = w.RTB->selectionDocument();
    EXPECT_TRUE(fontAt(*part, 0).families().contains(QStringLiteral("Verdana")));
}

} // namespace

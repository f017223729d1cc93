#include "flyingstar/frmflyingstasave.h"
#include "platform/richtextbox.h"
#include "purplestar/chart/chartcalc.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "support/scripted_services.h"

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

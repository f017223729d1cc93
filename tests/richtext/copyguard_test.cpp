/*
 * Checks the copy guard of the report rich-text boxes against sv.clipboardClears. Each report fill
 * from reportFills must clear the clipboard once for each box it filled. User mouse events and
 * changes outside a fill must still clear it on every event. RichTextBox::Fill scopes nest and
 * emit a single Change at the outermost end, and only if something changed. A guarded box must not
 * start a drag of its selection. closeWindows runs between fills so that each fill gets new
 * windows.
 */
#include "birthstar/frmbirthstarsave.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "flyingstar/frmflyingstasave.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/mod9starkiastrology.h"
#include "platform/richtextbox.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "support/scripted_services.h"
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/frmstarsignsave.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QMouseEvent>

namespace {

// A report filled as the program fills it; the boxes it filled.
struct ReportFill {
    const char* name;
    // It runs program code that writes a report and returns the boxes that code filled; name
    // labels the trace.
    std::function<std::vector<vb::RichTextBox*>()> fill;
};

std::vector<ReportFill> reportFills() {
    return {
        {"Nine Star Ki result window",
         [] {
             namespace m = mod9StarKiAstrology;
             // The three numbers are set before ShowNineStarKiReading writes into the display
             // window's two boxes, which are returned.
             m::CalculatePrincipalNumber(QStringLiteral("1970"));
             m::CalculateCharacterNumber(QStringLiteral("March"), QStringLiteral("5"));
             m::CalculateEnergeticNumber();
             auto& w = vb::Forms::get<frm9StarKiAstrologyDisplay>();
             m::ShowNineStarKiReading();
             return std::vector<vb::RichTextBox*>{w.RTBLoshu, w.RTB};
         }},
        {"Nine Star Ki report window",
         [] {
             // Nothing is written here. The report box already has content once get returns, which
             // the block count check confirms, so fetching the window is the fill.
             vb::Forms::get<frm9StarKiAstrologyDisplay>();
             return std::vector<vb::RichTextBox*>{vb::Forms::get<frm9StarKiAstrologySave>().RTB};
         }},
        {"Birth Star report window",
         [] {
             // The name is set and its information loaded for the same nakshatra before the report
             // window is fetched.
             modBirthStarNakshatraDegree::NakshatraName = QStringLiteral("Hasta");
             modBirthStarNakshatraInformation::LoadNakshatraInformation(QStringLiteral("Hasta"));
             return std::vector<vb::RichTextBox*>{vb::Forms::get<frmBirthStarSave>().RTB};
         }},
        {"Chinese Zodiac report window",
         [] { return std::vector<vb::RichTextBox*>{vb::Forms::get<frmChineseSignSave>().RTB}; }},
        {"Star Signs report window",
         [] { return std::vector<vb::RichTextBox*>{vb::Forms::get<frmStarSignSave>().RTB}; }},
        {"Flying Star report window",
         [] { return std::vector<vb::RichTextBox*>{vb::Forms::get<frmFlyingStaSave>().RTB}; }},
        {"Purple Star Show All",
         [] {
             auto& w = purplestar::freshReportWindow();
             purplestar::WriteShowAll(*w.RTB);
             return std::vector<vb::RichTextBox*>{w.RTB};
         }},
        {"Purple Star palace",
         [] {
             auto& w = purplestar::freshReportWindow();
             purplestar::WriteSquare(*w.RTB, 3);
             return std::vector<vb::RichTextBox*>{w.RTB};
         }},
        {"Purple Star palace analysis procedure",
         [] {
             auto& w = purplestar::freshReportWindow();
             // Palace 0 is passed through a named short. The analysis writes into the RTB of the
             // window that freshReportWindow returned, without being handed that window.
             short life = 0;
             modPurpleStarAstrology::ShowPalaceAnalysis(life);
             return std::vector<vb::RichTextBox*>{w.RTB};
         }},
    };
}

// Sends one mouse event at local point (5, 5). button is the button that changed; held is the set
// still down after the event, so a release passes NoButton.
void send(QWidget* to, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(5, 5);
    QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
}

// A box that counts the times its selection is wrapped up for a drag or a copy.
class WatchedBox : public vb::RichTextBox {
public:
    // It is mutable because the override it counts in is const.
    mutable int wrapped = 0;

protected:
    // It counts and then calls the base, so drag and copy behave as they would without the count.
    QMimeData* createMimeDataFromSelection() const override {
        ++wrapped;
        return vb::RichTextBox::createMimeDataFromSelection();
    }
};

// Presses the left button at from, moves well past the drag distance to to, and
// lets go there.
void pressAndMove(QWidget* to, QPoint from, QPoint at) {
    // The events go through sendEvent, so each is handled before the next is sent. The midpoint
    // move gives one move before the far one.
    const auto mouse = [to](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(to->mapToGlobal(p)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, (from + at) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

class CopyGuard : public FormsTest {
protected:
    static void closeWindows() {
        vb::Forms::resetForTests();
        // The reset alone leaves deleteLater'd windows alive; delivering DeferredDelete destroys
        // them before the next fill.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Writing a report is one change: each filled box empties the clipboard once,
// however many runs it took.
TEST_F(CopyGuard, OneClearingPerFilledBoxInEveryReportWindow) {
    for (const ReportFill& r : reportFills()) {
        SCOPED_TRACE(r.name);
        const int before = sv.clipboardClears;
        const std::vector<vb::RichTextBox*> boxes = r.fill();
        for (vb::RichTextBox* box : boxes) {
            EXPECT_TRUE(box->copyGuard());
            // With more than two blocks, the fill made several changes, yet only one clearing is
            // allowed for it.
            EXPECT_GT(box->document()->blockCount(), 2);  // many changes, one clearing
        }
        EXPECT_EQ(sv.clipboardClears, before + int(boxes.size()));
        closeWindows();
    }
}

// The user's events still empty the clipboard, each of them, and so does a change
// outside a fill.
TEST_F(CopyGuard, EveryUserEventStillClearsTheClipboard) {
    for (const ReportFill& r : reportFills()) {
        SCOPED_TRACE(r.name);
        for (vb::RichTextBox* box : r.fill()) {
            // The resize puts (5, 5) inside the viewport.
            box->resize(300, 200);
            QWidget* area = box->viewport();
            int before = sv.clipboardClears;
            send(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(sv.clipboardClears, before + 1) << "mouse down";
            send(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
            EXPECT_EQ(sv.clipboardClears, before + 2) << "mouse move";
            send(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            // A release counts twice, once as the release and once as a click.
            EXPECT_EQ(sv.clipboardClears, before + 4) << "mouse up and click";
            before = sv.clipboardClears;
            // This change happens outside any Fill, so it clears the clipboard on its own.
            box->setSelText(QStringLiteral("one more run"));
            EXPECT_EQ(sv.clipboardClears, before + 1) << "change";
        }
        closeWindows();
    }
}

TEST_F(CopyGuard, FillsNestAndAnUnchangedFillSaysNothing) {
    // A bare box, in no window; the guard is switched on by hand.
    vb::RichTextBox box;
    box.setCopyGuard(true);
    int changes = 0;
    QObject::connect(&box, &vb::RichTextBox::Change, [&] { ++changes; });
    {
        const vb::RichTextBox::Fill outer(box);
        box.setSelText(QStringLiteral("a\r\nb"));
        {
            const vb::RichTextBox::Fill inner(box);
            box.setSelText(QStringLiteral("c"));
        }
        // Inside the nest nothing is reported; the Change comes only when the outer Fill ends.
        EXPECT_EQ(changes, 0);
    }
    EXPECT_EQ(changes, 1);
    // The whole nest, two runs across two scopes, cleared the clipboard once.
    EXPECT_EQ(sv.clipboardClears, 1);
    { const vb::RichTextBox::Fill nothing(box); }
    EXPECT_EQ(changes, 1);
    // Even text with line breaks, set outside a Fill, is one change and one clearing.
    box.setSelText(QStringLiteral("d\r\ne\r\nf"));  // one run, one change
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sv.clipboardClears, 2);
}

// A press on the selection of a guarded box and a move start no drag of its text:
// they select anew, and the selection still copies as before. An unguarded box,
// read-only or editable, still drags its selection.
TEST_F(CopyGuard, AGuardedBoxStartsNoDrag) {
    const struct {
        const char* name;
        bool guarded;
        bool readOnly;
        bool drags;
    } rows[] = {
        {"guarded report box", true, true, false},
        {"unguarded read-only box", false, true, true},
        {"unguarded editable box", false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WatchedBox box;
        box.setCopyGuard(row.guarded);
        box.setReadOnly(row.readOnly);
        box.setSelText(QStringLiteral("Your Principal Number: 3, which reflects the energy you were born with.\r\n"
                                      "Your Character Number: 7."));
        box.resize(600, 200);
        box.show();
        // Layout must be done before cursorRect gives real positions.
        QCoreApplication::processEvents();
        box.selectAll();
        const QRect first = box.cursorRect(QTextCursor(box.document()));
        // The cursor rect is at the start of the document; 30 px to its right is still on the
        // first line and, with everything selected, on the selection.
        const QPoint onSelection = first.center() + QPoint(30, 0);
        ASSERT_EQ(box.cursorForPosition(onSelection).block(), box.document()->firstBlock());
        pressAndMove(box.viewport(), onSelection, onSelection + QPoint(120, 0));
        // A drag wraps the selection into mime data, so any wrap during the press and move means a
        // drag began.
        EXPECT_EQ(box.wrapped > 0, row.drags) << "the selection was wrapped up " << box.wrapped << " times";
        if (row.guarded) {
            // The press and move selected from where they were.
            EXPECT_TRUE(box.textCursor().hasSelection());
            // A shorter selection shows that the press started a new selection from its own point
            // instead of dragging the old one.
            EXPECT_LT(box.textCursor().selectedText().size(), box.toPlainText().size());
            box.selectAll();
            box.copy();
            // Exactly one wrap, from copy(), confirms the press and move wrapped nothing.
            EXPECT_EQ(box.wrapped, 1);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), box.toPlainText());
        }
    }
}

} // namespace

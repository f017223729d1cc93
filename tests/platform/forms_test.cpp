/*
 * Tests the form runtime and control helpers against the fixture's scripted services, whose queues
 * and counters in sv let a test script answers and see what was asked. The form tests check
 * several behaviours. A first reference loads a form, and Hide keeps its state. Unload runs its
 * handler once. The close box honours a cancel. Modal shows go through the seam. endProgram
 * unloads every form once and then blocks later messages. The remaining tests cover Trim, pick
 * lists, key and insertion filters, file dialog helpers, web address checks, RichTextBox
 * formatting runs and copy guard, and printing.
 */
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/richtextbox.h"
#include "support/scripted_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QTextCursor>
#include <QTest>
#include <functional>

namespace {

// A window that counts its handlers.
class frmProbe : public vb::Form {
public:
    frmProbe() { setObjectName(QStringLiteral("frmProbe")); }
    void Form_Load() override { ++loads; }
    // Counts each unload and passes back cancelUnload; the close-box test sets it to 1 to keep the
    // window loaded.
    void Form_Unload(int& cancel) override {
        ++unloads;
        cancel = cancelUnload;
    }
    int loads = 0;
    int unloads = 0;
    int cancelUnload = 0;
    // Stands for data a user entered, showing that Hide keeps it and that a fresh load starts
    // without it.
    QString state;
};

// A window whose unload handler tries to bring another window back.
class frmRevenant : public vb::Form {
public:
    // Asks for frmProbe while the program is ending; the end-program test expects this to bring
    // nothing back.
    void Form_Unload(int&) override { vb::Forms::get<frmProbe>().Show(); }
};

// A window whose unload handler ends the program again, as the closing window does.
class frmEnder : public vb::Form {
public:
    // Calls endProgram again from inside its own unloading; the end must still be counted only
    // once.
    void Form_Unload(int&) override { vb::Forms::endProgram(); }
};

} // namespace

TEST_F(FormsTest, ReferenceLoadsOnceAndHideKeepsState) {
    EXPECT_FALSE(vb::Forms::isLoaded<frmProbe>());
    frmProbe& p = vb::Forms::get<frmProbe>();  // a mere reference loads it
    EXPECT_EQ(p.loads, 1);
    EXPECT_FALSE(p.isVisible());
    p.state = QStringLiteral("entered");
    p.Show();
    EXPECT_TRUE(p.isVisible());
    p.Hide();
    // While the form stays loaded, get hands back the same object, so no second Form_Load runs.
    frmProbe& again = vb::Forms::get<frmProbe>();
    EXPECT_EQ(&again, &p);
    EXPECT_EQ(again.loads, 1);
    EXPECT_EQ(again.state, QStringLiteral("entered"));
}

TEST_F(FormsTest, UnloadRunsHandlerOnceAndNextReferenceLoadsAfresh) {
    frmProbe* first = &vb::Forms::get<frmProbe>();
    first->Show();
    // Returns true because the handler leaves cancel at 0.
    EXPECT_TRUE(vb::Forms::unload(first));
    EXPECT_EQ(first->unloads, 1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(vb::Forms::unload(first));  // a second unload does nothing
    EXPECT_EQ(first->unloads, 1);
    // first still points at the old object, but the type counts as unloaded, so the next get must
    // start from an empty state with a single load.
    EXPECT_FALSE(vb::Forms::isLoaded<frmProbe>());
    frmProbe& fresh = vb::Forms::get<frmProbe>();
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_TRUE(fresh.state.isEmpty());
}

TEST_F(FormsTest, CloseBoxUnloadsUnlessCancelled) {
    frmProbe& p = vb::Forms::get<frmProbe>();
    p.Show();
    p.cancelUnload = 1;
    // With cancelUnload 1 the close is refused and the window stays loaded and shown. With 0 the
    // second close unloads it. Both tries ran the handler, so unloads ends at 2.
    p.close();
    EXPECT_TRUE(vb::Forms::isLoaded<frmProbe>());
    EXPECT_TRUE(p.isVisible());
    p.cancelUnload = 0;
    p.close();
    EXPECT_FALSE(vb::Forms::isLoaded<frmProbe>());
    EXPECT_EQ(p.unloads, 2);
}

TEST_F(FormsTest, ModalShowRunsThroughTheSeam) {
    frmProbe& p = vb::Forms::get<frmProbe>();
    bool visibleInside = false;
    // The script stands in for the user during the modal run: it notes whether the window was
    // shown, then ends the run by unloading.
    sv.modalScripts.push_back([&](QWidget& w) {
        visibleInside = w.isVisible();
        static_cast<vb::Form&>(w).Unload();
    });
    p.ShowModal();
    EXPECT_TRUE(visibleInside);
    EXPECT_EQ(sv.modalRuns, 1);
    EXPECT_FALSE(vb::Forms::isLoaded<frmProbe>());
}

TEST_F(FormsTest, ModalWindowMayBeDestroyedBeforeItsModalRunEnds) {
    // QPointer turns null when the form is deleted, so the check after the run needs no dangling
    // pointer.
    QPointer<frmProbe> p = &vb::Forms::get<frmProbe>();
    sv.modalScripts.push_back([](QWidget& w) {
        static_cast<vb::Form&>(w).Unload();
        // An event loop inside the run deletes the unloaded window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // Must return normally although the form was deleted during its own modal run.
    p->ShowModal();
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormsTest, EndingUnloadsEverythingOnceAndBringsNothingBack) {
    frmProbe& probe = vb::Forms::get<frmProbe>();
    vb::Forms::get<frmEnder>();
    vb::Forms::get<frmRevenant>();
    // Unloads all three forms: frmEnder calls endProgram again and frmRevenant asks for frmProbe.
    // Still, loaded() ends empty, probe unloads once and programEnds is 1.
    vb::Forms::endProgram();
    EXPECT_TRUE(vb::Forms::loaded().empty());
    EXPECT_EQ(probe.unloads, 1);
    EXPECT_EQ(sv.programEnds, 1);
    EXPECT_TRUE(vb::Forms::ended());
    // After the end no message is asked and nothing is shown.
    EXPECT_EQ(vb::MsgBox(QStringLiteral("late"), vb::MsgIcon::Information, vb::MsgButtons::YesNo),
              vb::MsgResult::No);
    // MsgBox answered No without passing anything to the services.
    EXPECT_TRUE(sv.messages.empty());
    // A later endProgram adds no second end.
    vb::Forms::endProgram();
    EXPECT_EQ(sv.programEnds, 1);
}

// Only spaces are removed, not tabs; a string of spaces alone gives an empty string.
TEST(Controls, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(vb::Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(vb::Trim(QStringLiteral("   ")), QString());
}

// setListText matches exactly and by case. An unknown or differently cased text returns false and
// leaves index 1 selected.
TEST(Controls, PickListIgnoresUnknownText) {
    QWidget parent;
    QComboBox* list = vb::makePickList(&parent, QStringLiteral("cmbMonth"),
                                       {QStringLiteral("January"), QStringLiteral("February")});
    EXPECT_FALSE(list->isEditable());
    list->setCurrentIndex(1);
    EXPECT_FALSE(vb::setListText(list, QStringLiteral("february")));
    EXPECT_FALSE(vb::setListText(list, QStringLiteral("Smarch")));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(vb::setListText(list, QStringLiteral("January")));
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST(Controls, KeyPressCanDropOrReplaceTypedCharacters) {
    QLineEdit box;
    // The handler gets the key code by reference. A lowercase letter becomes its capital by
    // subtracting 32, so 'a' (97) becomes 'A' (65), and a key set to 0 is dropped. "ab1c" thus
    // gives "ABC".
    vb::onKeyPress(&box, [](int& key) {
        if (key >= 'a' && key <= 'z')
            key -= 32;
        else if (key == '1')
            key = 0;
    });
    QTest::keyClicks(&box, QStringLiteral("ab1c"));
    EXPECT_EQ(box.text(), QStringLiteral("ABC"));
    // Backspace still deletes, removing the C.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("AB"));
}

TEST(Controls, DigitBoxRefusesAnyInsertionThatIsNotAllDigits) {
    QLineEdit box;
    int refusals = 0;
    vb::refuseNonDigitInsertions(&box, [&] { ++refusals; });
    struct Case {
        const char* name;
        const char* before;
        int selStart, selLength;  // the place of the paste; length 0 for none
        const char* clip;
        const char* after;
        int cursor;
        bool refused;
    };
    // "Over a selection, box kept whole": "1234" with "23" selected is pasted over with "x". The
    // paste is refused, the text stays, and the cursor sits at the selection end, 3. The accepted
    // "digits over a selection" case turns "1234" into "194" with the cursor after the 9 at 2.
    // Only ASCII digits pass, as the full-width digit row shows.
    const Case cases[] = {
        {"digits at the end", "12", 2, 0, "345", "12345", 5, false},
        {"digits in the middle", "12", 1, 0, "345", "13452", 4, false},
        {"digits over a selection", "1234", 1, 2, "9", "194", 2, false},
        {"sign, point and letters", "12", 2, 0, "-1.5abc", "12", 2, true},
        {"one blank", "12", 0, 0, " ", "12", 0, true},
        {"over a selection, box kept whole", "1234", 1, 2, "x", "1234", 3, true},
        {"into an empty box", "", 0, 0, "7a", "", 0, true},
        {"a full-width digit", "", 0, 0, "\uff11", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(QString::fromUtf8(c.before));
        box.setSelection(c.selStart, c.selLength);
        // setSelection leaves the cursor at the selection end; with no selection the cursor is
        // placed at the paste point instead.
        if (c.selLength == 0)
            box.setCursorPosition(c.selStart);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        refusals = 0;
        // Ctrl+V goes through the box's key handling, as a user's paste does.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.after));
        EXPECT_EQ(box.cursorPosition(), c.cursor);
        // A refused paste reports once, whatever its length.
        EXPECT_EQ(refusals, c.refused ? 1 : 0);
    }
}

TEST(Controls, InsertionFilterJudgesOnlyWhatWasInserted) {
    QLineEdit box;
    int refusals = 0;
    // Letters become capitals, anything else is dropped.
    vb::onInsertedText(
        &box,
        [](const QString& inserted) {
            // Starts with no replacement text and no refusal. Each letter is appended in capitals;
            // any other character is dropped and marks the verdict refused, while the letters
            // still go in.
            vb::InsertVerdict v{QString(), false};
            for (QChar c : inserted) {
                if (c.isLetter())
                    v.text->append(c.toUpper());
                else
                    v.refused = true;
            }
            return v;
        },
        [&] { ++refusals; });

    // Text the program sets is kept as it is, also around later edits.
    box.setText(QStringLiteral("ab-1"));
    // Text the program sets is not filtered, so "-1" stays.
    EXPECT_EQ(box.text(), QStringLiteral("ab-1"));
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_EQ(box.text(), QStringLiteral("ab-1C"));
    box.setCursorPosition(2);
    QTest::keyClicks(&box, QStringLiteral("x2"));
    // "x2" typed at 2: x goes in as X, 2 is refused and dropped, leaving the cursor after X at 3
    // with one refusal.
    EXPECT_EQ(box.text(), QStringLiteral("abX-1C"));
    EXPECT_EQ(box.cursorPosition(), 3);
    EXPECT_EQ(refusals, 1);

    // A paste keeps what passes, at the cursor.
    refusals = 0;
    box.setCursorPosition(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("a 1b"));
    box.paste();
    // "a 1b" pasted at 0 keeps only "AB". The blank and the 1 are dropped in one paste, which
    // counts as one refusal.
    EXPECT_EQ(box.text(), QStringLiteral("ABabX-1C"));
    EXPECT_EQ(box.cursorPosition(), 2);
    EXPECT_EQ(refusals, 1);

    // Deleting is no insertion.
    refusals = 0;
    box.setCursorPosition(int(box.text().size()));
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.setSelection(0, 2);
    QTest::keyClick(&box, Qt::Key_Delete);
    // Backspace removes the final C and Delete removes the selected "AB"; neither counts as a
    // refusal.
    EXPECT_EQ(box.text(), QStringLiteral("abX-1"));
    EXPECT_EQ(refusals, 0);
}

TEST(Dialogs, DefaultExtensionAndFilters) {
    // The extension is added only when the name has none; "a.txt" keeps its own.
    EXPECT_EQ(vb::withDefaultExtension(QStringLiteral("/tmp/a"), QStringLiteral("nsk")), QStringLiteral("/tmp/a.nsk"));
    EXPECT_EQ(vb::withDefaultExtension(QStringLiteral("/tmp/a.txt"), QStringLiteral("nsk")), QStringLiteral("/tmp/a.txt"));
    // The pipe-separated list alternates description and pattern, and only the descriptions become
    // the Qt filter list.
    EXPECT_EQ(vb::qtFilters(QStringLiteral("Star (*.str)|*.str|All Files (*.*)|*.*")),
              (QStringList{QStringLiteral("Star (*.str)"), QStringLiteral("All Files (*.*)")}));
}

TEST(Services, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(vb::isWebAddress(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_TRUE(vb::isWebAddress(QStringLiteral("http://example.org")));
    EXPECT_FALSE(vb::isWebAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(vb::isWebAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(vb::isWebAddress(QStringLiteral("https://")));
}

TEST_F(FormsTest, RichTextBoxRunsAndCopyGuard) {
    vb::RichTextBox box;
    // Formatting set before setSelText applies to the text inserted next. The two inserts give two
    // runs, the first bold, red and size 9, the second not bold. The markup stays literal text.
    box.setSelBold(true);
    box.setSelColor(Qt::red);
    box.setSelFontSize(9);
    box.setSelText(QStringLiteral("Title\r\n"));
    box.setSelBold(false);
    box.setSelColor(Qt::black);
    box.setSelText(QStringLiteral("<b>not markup</b>"));
    EXPECT_EQ(box.Text(), QStringLiteral("Title\r\n<b>not markup</b>"));
    ASSERT_EQ(box.runs().size(), 2u);
    EXPECT_TRUE(box.runs()[0].bold);
    EXPECT_EQ(box.runs()[0].color, QColor(Qt::red));
    EXPECT_EQ(box.runs()[0].size, 9);
    EXPECT_FALSE(box.runs()[1].bold);

    // Copy guard is turned on after the text is in; a single press and release over the viewport
    // then produces the clears counted below.
    box.setCopyGuard(true);
    box.resize(200, 100);
    QTest::mousePress(box.viewport(), Qt::LeftButton);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton);
    EXPECT_EQ(sv.clipboardClears, 3);  // down, up and click
}

// Each way of selecting in a guarded box empties the selection clipboard; an
// unguarded box empties nothing. (The desktop tests check it on a real X display.)
TEST_F(FormsTest, CopyGuardEmptiesTheSelectionClipboardAfterEachWayOfSelecting) {
    const struct {
        const char* name;
        std::function<void(QWidget*)> select;
    } ways[] = {
        {"mouse drag",
         [](QWidget* v) {
             QTest::mousePress(v, Qt::LeftButton, {}, QPoint(2, 5));
             QTest::mouseMove(v, QPoint(120, 5));
             QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(120, 5));
         }},
        {"double click", [](QWidget* v) { QTest::mouseDClick(v, Qt::LeftButton, {}, QPoint(10, 5)); }},
        {"select all", [](QWidget* v) { QTest::keyClick(v->parentWidget(), Qt::Key_A, Qt::ControlModifier); }},
    };
    // Each way runs once guarded and once unguarded on a new box, with selectionClears reset just
    // before selecting.
    for (const bool guarded : {true, false}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (guarded ? ", guarded" : ", unguarded"));
            vb::RichTextBox box;
            box.setReadOnly(true);
            box.setCopyGuard(guarded);
            box.setSelText(QStringLiteral("Your Principal Number: 3 ,which reflects your overall nature."));
            box.moveToEnd();
            box.resize(400, 100);
            box.show();
            sv.selectionClears = 0;
            way.select(box.viewport());
            EXPECT_TRUE(box.textCursor().hasSelection());  // still shown
            if (guarded)
                EXPECT_GE(sv.selectionClears, 1);
            else
                EXPECT_EQ(sv.selectionClears, 0);
        }
    }
}

TEST_F(FormsTest, PrintingWithoutPrinterTellsTheUser) {
    vb::RichTextBox box;
    box.setSelText(QStringLiteral("report"));
    sv.hasDefaultPrinter = false;
    // With no default printer the user gets exactly one message and nothing prints.
    EXPECT_FALSE(vb::printToDefaultPrinter(box));
    ASSERT_EQ(sv.messages.size(), 1u);
    sv.hasDefaultPrinter = true;
    // With a printer, the report is written to a nonempty file.
    EXPECT_TRUE(vb::printToDefaultPrinter(box));
    ASSERT_EQ(sv.printedFiles.size(), 1u);
    EXPECT_GT(QFileInfo(sv.printedFiles[0]).size(), 0);
    // The dialog is answered Cancel, so printWithDialog returns false and no second file appears.
    sv.printDialogAnswers.push_back(false);
    EXPECT_FALSE(vb::printWithDialog(box));
    EXPECT_EQ(sv.printedFiles.size(), 1u);
}

TEST_F(FormsTest, PrintDialogPrintsTheSelectionWhenThereIsOne) {
    vb::RichTextBox box;
    // 300 lines make the whole report far longer than a one-word selection.
    for (int i = 0; i < 300; ++i)
        box.setSelText(QStringLiteral("Line %1 of a long report\r\n").arg(i));
    ASSERT_TRUE(vb::printWithDialog(box));  // nothing selected: everything
    QTextCursor c(box.document());
    // Selects from the start of the text to the next word boundary.
    c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
    sv.printSelectionOnly = false;  // the range shown in the dialog does not matter
    ASSERT_TRUE(vb::printWithDialog(box));
    ASSERT_EQ(sv.printedFiles.size(), 2u);
    const qint64 all = QFileInfo(sv.printedFiles[0]).size();
    const qint64 selection = QFileInfo(sv.printedFiles[1]).size();
    EXPECT_GT(selection, 0);
    // The printed selection must be under half the size of the whole report, which shows that only
    // the selection was printed.
    EXPECT_LT(selection * 2, all);
}

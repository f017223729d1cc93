/*
 * Tests for window handling: every way of ending the program unloads each loaded window exactly
 * once, windows are placed on screen and restored correctly, the keyboard focus survives a move
 * into a scroll area, dialogs and modal windows get the right owner, file dialog flags become
 * dialog settings and refusals, and a modal window is kept above a stays-on-top window. Forms come
 * from the shared registry in vb::Forms, which resetForTests clears. The unload counters here live
 * outside the windows and are reset in SetUp and again inside loops. The scripted services `sv`
 * count program ends and run the scripts for modal windows.
 */
#include "platform/filedialog.h"
#include "platform/forms.h"
#include "support/keptfocus.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <optional>

namespace {

// One counter per frmCounted<N>, indexed by N, so only N of 0, 1 and 2 are valid.
int g_unloads[3];

// Windows that count their unload handlers, one type each.
template <int N> class frmCounted : public vb::Form {
public:
    // Each unload sets cancel. The test below still expects a count of exactly 1, so the end sweep
    // neither honours the refusal nor retries the window.
    void Form_Unload(int& cancel) override {
        ++g_unloads[N];
        cancel = 1;  // refused, which the end of the program ignores
    }
};

// A frame window designed at 500 by 400.
class frmFrame : public vb::Form {
public:
    // The 500 by 400 set here is what designSize() reports and what showNormal() must return to
    // after a maximized first show.
    frmFrame() { resize(500, 400); }
};

// The closing window: its unload ends the program, as its close box does.
class frmCloser : public vb::Form {
public:
    // Calls endProgram from inside an unload that the sweep itself may be running. The test
    // expects one unload here and a single program end, so this nested call must not start a
    // second sweep.
    void Form_Unload(int&) override {
        ++unloads;
        vb::Forms::endProgram();
    }
    static inline int unloads = 0;
};

// A start that is refused ends the program from inside its own load.
class frmRefusedStart : public vb::Form {
public:
    // The program ends while this form is still being loaded. Its Form_Unload must still run once,
    // and only on the RefusedStart path.
    void Form_Load() override { vb::Forms::endProgram(); }
    void Form_Unload(int&) override {
        ++unloads;
        vb::Forms::endProgram();
    }
    static inline int unloads = 0;
};

// SetUp runs once per test, so tests that loop over cases also reset these counters themselves.
class Windowing : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        for (int& n : g_unloads)
            n = 0;
        frmCloser::unloads = 0;
        frmRefusedStart::unloads = 0;
    }
    // Handles the pending events once, so that a show, move or activation has taken effect before
    // geometry or focus is checked.
    static void settle() { QCoreApplication::processEvents(); }
    // The screen area without panels, which is the area placement must keep a frame within.
    static QRect available(const QWidget& w) { return w.screen()->availableGeometry(); }
};

} // namespace

TEST_F(Windowing, EveryPathToTheEndUnloadsEachWindowOnce) {
    enum Path { ExitButton, CloseBox, RefusedStart };
    for (Path path : {ExitButton, CloseBox, RefusedStart}) {
        SCOPED_TRACE(int(path));
        // These counters are reset for each path, because SetUp only ran before the first one.
        for (int& n : g_unloads)
            n = 0;
        frmCloser::unloads = frmRefusedStart::unloads = 0;
        // Clears the windows loaded by the previous path, so the next path starts from an empty
        // registry.
        vb::Forms::resetForTests();
        // programEnds keeps counting across paths, so each path is checked as exactly one more end
        // than before it.
        const int endsBefore = sv.programEnds;

        // This window is loaded but never shown; a hidden window must be unloaded too.
        vb::Forms::get<frmCounted<0>>();
        frmCloser& closer = vb::Forms::get<frmCloser>();
        closer.Show();
        // Loaded after the closing window: the sweep must reach them too.
        vb::Forms::get<frmCounted<1>>();
        vb::Forms::get<frmCounted<2>>();
        switch (path) {
        case ExitButton: vb::Forms::endProgram(); break;
        // The close box reaches frmCloser::Form_Unload, and that unload is what calls endProgram.
        case CloseBox: closer.close(); break;
        // Just loading this form ends the program, from inside its own Form_Load.
        case RefusedStart: vb::Forms::get<frmRefusedStart>(); break;
        }
        EXPECT_EQ(g_unloads[0], 1);
        EXPECT_EQ(g_unloads[1], 1);
        EXPECT_EQ(g_unloads[2], 1);
        EXPECT_EQ(frmCloser::unloads, 1);
        EXPECT_EQ(frmRefusedStart::unloads, path == RefusedStart ? 1 : 0);
        EXPECT_TRUE(vb::Forms::loaded().empty());
        EXPECT_EQ(sv.programEnds, endsBefore + 1);
    }
}

TEST(WindowPlacement, CentredOverTheOpenerAndWhollyInTheArea) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect belowBar(0, 30, 1280, 994);  // a panel along the top
    struct Row {
        const char* name;
        QSize frame;
        QRect opener;
        QRect available;
        QPoint topLeft;
    } rows[] = {
        {"no opener: centred on the area", {400, 300}, {}, screen, {440, 362}},
        {"centred over the opener", {200, 100}, {100, 100, 600, 400}, screen, {300, 250}},
        {"opener low and right: pulled up and left", {600, 500}, {800, 800, 400, 200}, screen, {680, 524}},
        {"opener high and left: pushed down and right", {600, 500}, {-300, -200, 400, 300}, screen, {0, 0}},
        {"taller than the area: title bar kept in it", {900, 1100}, {}, screen, {190, 0}},
        {"larger than the area below a panel", {1400, 1100}, {}, belowBar, {0, 30}},
    };
    for (const Row& r : rows) {
        const QRect placed = vb::placeWindowFrame(r.frame, r.opener, r.available);
        EXPECT_EQ(placed.topLeft(), r.topLeft) << r.name;
        EXPECT_EQ(placed.size(), r.frame) << r.name;
    }
}

TEST_F(Windowing, FirstShowPlacesTheWholeWindowOnTheScreen) {
    frmCounted<0>& opener = vb::Forms::get<frmCounted<0>>();
    opener.resize(300, 200);
    opener.Show();
    settle();
    const QRect area = available(opener);
    EXPECT_TRUE(area.contains(opener.frameGeometry()));
    // The tolerance of 2 pixels allows for integer rounding when centring.
    EXPECT_LE((opener.frameGeometry().center() - area.center()).manhattanLength(), 2);

    // Taller and wider than the screen: made to fit, frame included.
    frmCounted<1>& big = vb::Forms::get<frmCounted<1>>();
    big.resize(area.width() + 200, area.height() + 300);
    big.Show();
    settle();
    EXPECT_TRUE(area.contains(big.frameGeometry())) << big.frameGeometry().x() << "," << big.frameGeometry().y();
    // If the decorations had been left out, the client area would fit while the frame overran the
    // screen. A frame that differs from the geometry shows that it was counted.
    EXPECT_NE(big.frameGeometry(), big.geometry());  // the frame was counted

    // Opened from a window: centred over it.
    opener.move(area.topLeft());
    opener.activateWindow();
    settle();
    // Placement uses the active window as the opener, so the opener must really be active here.
    ASSERT_EQ(QApplication::activeWindow(), &opener);
    frmCounted<2>& small = vb::Forms::get<frmCounted<2>>();
    small.resize(120, 80);
    small.Show();
    settle();
    EXPECT_TRUE(area.contains(small.frameGeometry()));
    EXPECT_LE((small.frameGeometry().center() - opener.frameGeometry().center()).manhattanLength(), 2);

    // Shown again later: it stays where the user left it.
    small.Hide();
    small.move(area.topLeft() + QPoint(40, 50));
    small.Show();
    settle();
    EXPECT_EQ(small.pos(), area.topLeft() + QPoint(40, 50));
}

TEST_F(Windowing, WindowFirstShownMaximizedRestoresToItsDesignSize) {
    frmFrame& frame = vb::Forms::get<frmFrame>();
    EXPECT_EQ(frame.designSize(), QSize(500, 400));
    // A geometry filling the whole area must not become the size that showNormal restores to.
    frame.setGeometry(available(frame));  // as a frame window filling the screen does
    frame.showMaximized();
    settle();
    EXPECT_TRUE(frame.isMaximized());
    frame.showNormal();
    settle();
    EXPECT_EQ(frame.size(), QSize(500, 400));
    EXPECT_TRUE(available(frame).contains(frame.frameGeometry()));
}

// Moving a window's contents into its scroll area, at its first showing or later, leaves the
// keyboard where it was, with the text cursor and selection; where no control had it yet,
// the keyboard starts on the first control, not on the scroll area.
TEST_F(Windowing, TheKeyboardStaysWhereItWasWhenTheContentsStartToScroll) {
    for (const KeptFocusCase& c : keptFocusCases()) {
        expectKeptFocus(
            c, [](frmScrolling&) { settle(); },
            [](frmScrolling& w) {
                w.activateWindow();
                settle();
            });
        // Unloads this case's windows and deletes any deferred deletions, so the next case starts
        // with fresh windows.
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Windowing, DialogsBelongToTheActiveWindow) {
    frmCounted<0>& first = vb::Forms::get<frmCounted<0>>();
    frmCounted<1>& second = vb::Forms::get<frmCounted<1>>();
    first.Show();
    second.Show();
    // The list goes first, second, then first again, so the owner must follow the activation back
    // and not simply track the last window shown.
    for (vb::Form* w : {static_cast<vb::Form*>(&first), static_cast<vb::Form*>(&second),
                        static_cast<vb::Form*>(&first)}) {
        w->activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), w);
        EXPECT_EQ(vb::dialogOwner(), w);
        vb::MessageBoxRequest request;
        request.text = QStringLiteral("Please Enter Your Name");
        request.icon = vb::MsgIcon::Critical;
        const auto box = vb::makeMessageBox(request, vb::dialogOwner());
        EXPECT_EQ(box->parentWidget(), w);
        EXPECT_EQ(box->windowTitle(), vb::AppTitle);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
    }
}

TEST_F(Windowing, ModalWindowWithAnOwnerIsItsDialog) {
    frmCounted<0>& owner = vb::Forms::get<frmCounted<0>>();
    owner.resize(600, 500);
    owner.Show();
    settle();
    frmCounted<1>& about = vb::Forms::get<frmCounted<1>>();
    about.resize(200, 100);
    QRect seen;
    // The script runs while ShowModal is blocked. It processes events so the window is placed,
    // checks it, and hides it so that ShowModal can return.
    sv.modalScripts.push_back([&](QWidget& w) {
        QCoreApplication::processEvents();
        seen = w.frameGeometry();
        EXPECT_TRUE(w.isWindow());
        EXPECT_EQ(w.windowType(), Qt::Dialog);
        EXPECT_EQ(w.parentWidget(), &owner);
        w.hide();
    });
    about.ShowModal(&owner);
    EXPECT_EQ(sv.modalRuns, 1);
    // The dialog is centred over its owner, within 2 pixels of rounding.
    EXPECT_LE((seen.center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

TEST(FileDialogFlags, MapToTheDialogsModeAndOptions) {
    using namespace vb::FileFlag;
    struct Row {
        const char* name;
        int flags;
        vb::FileDialogKind kind;
        QFileDialog::AcceptMode accept;
        QFileDialog::FileMode mode;
        // Checked only for Save rows, because an open dialog never replaces a file.
        bool confirmsOverwrite;  // a save's question before replacing a file
    } rows[] = {
        {"record save", OverwritePrompt | HideReadOnly | PathMustExist | NoReadOnlyReturn, vb::FileDialogKind::Save,
         QFileDialog::AcceptSave, QFileDialog::AnyFile, true},
        {"picture save, no flags", 0, vb::FileDialogKind::Save, QFileDialog::AcceptSave, QFileDialog::AnyFile, false},
        {"record open", FileMustExist | HideReadOnly | NoReadOnlyReturn, vb::FileDialogKind::Open,
         QFileDialog::AcceptOpen, QFileDialog::ExistingFile, false},
        {"open of any name", 0, vb::FileDialogKind::Open, QFileDialog::AcceptOpen, QFileDialog::AnyFile, false},
    };
    for (const Row& r : rows) {
        vb::FileDialogRequest request;
        request.title = QStringLiteral("Title");
        // The filter string, with its odd spacing, is the same in every row; only the flags and
        // the kind vary.
        request.filter = QStringLiteral("Rich Text Format | *.rtf ");
        request.defaultExt = QStringLiteral("rtf");
        request.flags = r.flags;
        vb::FileDialog dialog(nullptr, request, r.kind);
        EXPECT_EQ(dialog.acceptMode(), r.accept) << r.name;
        EXPECT_EQ(dialog.fileMode(), r.mode) << r.name;
        if (r.kind == vb::FileDialogKind::Save) {
            EXPECT_EQ(!dialog.testOption(QFileDialog::DontConfirmOverwrite), r.confirmsOverwrite) << r.name;
        }
        // Every row expects the Qt dialog rather than the native one, whatever the flags.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog)) << r.name;
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("rtf")) << r.name;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Title")) << r.name;
    }
}

TEST_F(Windowing, FileDialogStartsFromTheGivenPath) {
    const QString folder = sv.tempPath(QStringLiteral("Charts"));
    QDir().mkpath(folder);
    vb::FileDialogRequest request;
    request.fileName = folder + QStringLiteral("/Anna.JPG");
    vb::FileDialog dialog(nullptr, request, vb::FileDialogKind::Save);
    // Both paths are canonicalised so that a temporary folder reached through a symbolic link
    // still compares equal.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder).canonicalPath());
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog.selectedFiles().first()).fileName(), QStringLiteral("Anna.JPG"));
}

TEST_F(Windowing, FileDialogRefusesWhatTheFlagsForbid) {
    using namespace vb::FileFlag;
    const QString folder = sv.tempPath(QStringLiteral("reports"));
    QDir().mkpath(folder);
    const QString existing = folder + QStringLiteral("/old.rtf");
    const QString readOnlyFile = folder + QStringLiteral("/locked.rtf");
    for (const QString& f : {existing, readOnlyFile}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // No write permission makes this file count as read-only for the NoReadOnlyReturn rows.
    QFile::setPermissions(readOnlyFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString missingFolder = folder + QStringLiteral("/no such folder/new.rtf");
    const int save = OverwritePrompt | HideReadOnly | PathMustExist | NoReadOnlyReturn;
    const int open = FileMustExist | HideReadOnly | NoReadOnlyReturn;
    struct Row {
        const char* name;
        QString path;
        int flags;
        vb::FileDialogKind kind;
        const char* refusal;  // a line of the refusal; null: accepted
    } rows[] = {
        {"new file in an existing folder", folder + QStringLiteral("/new.rtf"), save, vb::FileDialogKind::Save, nullptr},
        {"existing file (Qt asks to replace it)", existing, save, vb::FileDialogKind::Save, nullptr},
        {"folder that does not exist", missingFolder, save, vb::FileDialogKind::Save, "This folder does not exist."},
        {"folder that does not exist, no flags", missingFolder, 0, vb::FileDialogKind::Save, nullptr},
        {"read-only file", readOnlyFile, save, vb::FileDialogKind::Save, "This file is read-only."},
        {"read-only file opened", readOnlyFile, open, vb::FileDialogKind::Open, "This file is read-only."},
        {"missing file opened", folder + QStringLiteral("/none.nsk"), open, vb::FileDialogKind::Open,
         "File not found."},
        {"a folder: the dialog opens it", folder, save, vb::FileDialogKind::Save, nullptr},
    };
    for (const Row& r : rows) {
        const QString refusal = vb::fileDialogRefusal(r.path, r.flags, r.kind);
        // A refusal can hold several lines, so the test looks for the expected one among them.
        if (r.refusal)
            EXPECT_TRUE(refusal.split(QLatin1Char('\n')).contains(QString::fromLatin1(r.refusal)))
                << r.name << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.isEmpty()) << r.name << ": " << refusal.toStdString();
    }
    QFile::setPermissions(readOnlyFile, QFile::ReadOwner | QFile::WriteOwner);
}

// While a modal window is up, it belongs to the window kept above all others (the
// window manager keeps a window's own windows over it) and is kept above itself; the
// kept-above window keeps its hint and its native window. A dialog of a modal
// window already over it keeps its owner. Once the modal window goes, it has its
// owner and hint back, and the window that had the keyboard has it again.
TEST_F(Windowing, AModalWindowBelongsToTheKeptAboveWindowWhileItIsUp) {
    frmCounted<0>& kept = vb::Forms::get<frmCounted<0>>();
    kept.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    kept.Show();
    frmCounted<1>& other = vb::Forms::get<frmCounted<1>>();
    other.Show();
    settle();
    // The native window id is kept to show, at the end of each row, that the kept-above window was
    // never recreated.
    const WId native = kept.winId();
    // A window counts as kept above only when both the widget flags and the native window's flags
    // carry the hint.
    const auto keptAbove = [](const QWidget& w) {
        return bool(w.windowFlags() & Qt::WindowStaysOnTopHint) &&
               bool(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    };
    QDialog outer(&other);  // a modal window over the kept-above window, for the last row
    std::optional<vb::KeptAboveWhileModal> outerAbove;
    struct Row {
        const char* name;
        QWidget* owner;  // the modal window's own owner
        QWidget* ownerWhileUp;
    } rows[] = {
        {"no owner", nullptr, &kept},
        {"a dialog of another window", &other, &kept},
        {"a dialog of a modal window over it", &outer, &outer},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // For the last row, outer gets its own KeptAboveWhileModal and is shown first. A modal
        // window owned by outer is already above the kept window, so it stays with outer.
        if (r.owner == &outer) {
            outerAbove.emplace(outer);
            outer.show();
            settle();
        }
        QDialog modal(r.owner);
        // The owner is read from the native window's transient parent, which is the ownership the
        // window manager sees.
        const auto owner = [&modal] { return modal.windowHandle()->transientParent(); };
        other.activateWindow();
        settle();
        {
            const vb::KeptAboveWhileModal above(modal);
            EXPECT_TRUE(above.active());
            modal.show();
            modal.activateWindow();
            settle();
            EXPECT_TRUE(keptAbove(modal));
            EXPECT_EQ(owner(), r.ownerWhileUp->windowHandle());
            EXPECT_TRUE(keptAbove(kept));
            EXPECT_TRUE(kept.isVisible());
            modal.hide();
        }
        settle();
        EXPECT_FALSE(modal.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(owner(), r.owner ? r.owner->windowHandle() : nullptr);
        if (r.owner != &outer) {
            EXPECT_EQ(QApplication::activeWindow(), &other);
        }
        EXPECT_TRUE(keptAbove(kept));
        EXPECT_TRUE(kept.isVisible());
        EXPECT_EQ(kept.winId(), native) << "the window was made anew";
    }
    outer.hide();
    // Once outer's own KeptAboveWhileModal goes, its owner is other again, as it was built.
    outerAbove.reset();
    EXPECT_EQ(outer.windowHandle()->transientParent(), other.windowHandle());

    // With no window kept above, a modal window is left as it is.
    kept.Hide();
    QDialog modal(&other);
    const vb::KeptAboveWhileModal above(modal);
    EXPECT_FALSE(above.active());
    EXPECT_FALSE(modal.windowFlags() & Qt::WindowStaysOnTopHint);
}

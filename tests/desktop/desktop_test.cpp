// The program's windows on a real X display under a window manager: how the
// window manager stacks modal windows, and what reaches the X selections.
#include "desktop.h"
#include "xsession.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/register.h"
#include "platform/forms.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "shell/frmnagscreen2.h"
#include "shell/shellui.h"
#include "support/keptfocus.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <iostream>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Scripted services that show the real modal windows and use the real clipboards,
// still recording the calls.
class DesktopServices : public ScriptedServices {
public:
    vb::MsgResult messageBox(const vb::MessageBoxRequest& request) override {
        messages.push_back(request);
        return real.messageBox(request);
    }
    std::optional<QString> showOpenDialog(const vb::FileDialogRequest& request) override {
        openRequests.push_back(request);
        return real.showOpenDialog(request);
    }
    std::optional<QString> showSaveDialog(const vb::FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return real.showSaveDialog(request);
    }
    std::optional<vb::PrintChoice> showPrintDialog(const vb::PrintDialogRequest& request) override {
        ++printDialogs;
        return real.showPrintDialog(request);
    }
    void runModal(QWidget& window) override {
        ++modalRuns;
        real.runModal(window);
    }
    void clearClipboard() override {
        ScriptedServices::clearClipboard();
        real.clearClipboard();
    }
    void clearSelection() override {
        ScriptedServices::clearSelection();
        real.clearSelection();
    }
    vb::QtServices real;
};

unsigned long xid(const QWidget* w) {
    return static_cast<unsigned long>(w->window()->winId());
}

long place(const std::vector<unsigned long>& order, const QWidget* w) {
    const auto it = std::find(order.begin(), order.end(), xid(w));
    return it == order.end() ? -1 : long(it - order.begin());
}

// Our top-level window with that X id, or null.
QWidget* window(unsigned long id) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && xid(w) == id)
            return w;
    return nullptr;
}

// The name of our window with that X id, its class where it has none.
std::string nameOf(unsigned long id) {
    const QWidget* w = window(id);
    if (!w)
        return "?";
    return (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName()).toStdString();
}

std::string describe(const std::vector<unsigned long>& order) {
    std::string out = "stacking, bottom to top:";
    for (unsigned long id : order)
        out += " " + nameOf(id);
    return out;
}

QWidget* shownModal() {
    QWidget* m = QApplication::activeModalWidget();
    return m && m->isVisible() ? m : nullptr;
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktopUnavailable().empty())
            GTEST_SKIP() << "No X display with a window manager: " << desktopUnavailable();
        const QStringList missing = missingTools();
        if (!missing.isEmpty())
            GTEST_SKIP() << "X tools not installed: " << missing.join(QLatin1Char(' ')).toStdString()
                         << " (scripts/install-deps installs them)";
        vb::setServices(&sv);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sv.tempPath(QStringLiteral("settings")));
        ninestarki::registerReading();
    }
    void TearDown() override {
        if (IsSkipped())
            return;
        while (QWidget* m = shownModal())
            m->close();
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        vb::setServices(nullptr);
    }

    // Shows a hidden window again. Mapped before the window manager has let go of
    // it, a window is lost to the window manager (the map request comes while the
    // old frame still holds it); so its withdrawal is awaited first, as the X
    // conventions ask of a client reusing a window.
    static bool showAgain(vb::Form& w) {
        if (!waitFor([&w] { return !managed(xid(&w)); }))
            return false;
        w.Show();
        return waitFor([&w] { return managed(xid(&w)); });
    }

    // Whether w is on top of every other window, as the window manager stacks them.
    static bool onTop(const QWidget* w, std::vector<unsigned long>& order) {
        return waitFor([&] {
            order = stackingOrder();
            return !order.empty() && order.back() == xid(w);
        });
    }

    // Whether modal is on top and the closing window right below the modal windows
    // shown, above every other window, as the window manager stacks them.
    static bool underTheModalWindows(const QWidget* closing, const QWidget* modal, std::vector<unsigned long>& order) {
        return waitFor([&] {
            order = stackingOrder();
            const long at = place(order, closing);
            if (order.empty() || order.back() != xid(modal) || at < 0)
                return false;
            for (auto id = order.begin() + at + 1; id != order.end(); ++id) {
                const QWidget* w = window(*id);
                if (!w || !w->isVisible() || w->windowModality() == Qt::NonModal)
                    return false;
            }
            return true;
        });
    }

    // Runs check inside the modal loop that open() starts; a modal window the check
    // leaves open is closed after it, so that open() returns.
    static void whileModal(const std::function<void()>& open, const std::function<void()>& check) {
        QTimer::singleShot(0, [check] {
            check();
            while (QWidget* m = shownModal())
                m->close();
        });
        open();
    }

    DesktopServices sv;
};

// ---------------------------------------------------------------------------
// A window whose contents start to scroll, placed, framed and restored by the window
// manager: the keyboard stays where it was, with the text cursor and selection, and
// starts on the first control, not on the scroll area.

TEST_F(Desktop, TheKeyboardStaysWhereItWasWhenAWindowStartsToScroll) {
    for (const KeptFocusCase& c : keptFocusCases()) {
        expectKeptFocus(
            c, [](frmScrolling& w) { EXPECT_TRUE(settled(w)) << "not framed by the window manager"; },
            [](frmScrolling& w) { EXPECT_TRUE(activate(&w)); });
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Drags the mouse with its left button across w, from one point to another
// (w's coordinates), with the real pointer.
void drag(QWidget* w, QPoint from, QPoint to) {
    const QPoint a = w->mapToGlobal(from);
    const QPoint b = w->mapToGlobal(to);
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(a.x()), QString::number(a.y()), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("mousemove"), QString::number((a.x() + b.x()) / 2),
             QString::number((a.y() + b.y()) / 2), QStringLiteral("mousemove"), QString::number(b.x()),
             QString::number(b.y()), QStringLiteral("mouseup"), QStringLiteral("1")});
}

// What another program reads from an X selection ("primary" or "clipboard").
QString selectionText(const char* selection) {
    const auto out = runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                       QLatin1String(selection)});
    return out ? QString::fromUtf8(*out) : QString();
}

// ---------------------------------------------------------------------------
// Modal windows over the closing window.

struct ModalCase {
    const char* name;
    // Opens the modal window from the input window; returns once it is closed.
    std::function<void(frm9StarKiAstrologyMain&)> open;
    const char* closingKey;  // closes the modal window when it has the keyboard
};

TEST_F(Desktop, ModalWindowsStandAboveTheClosingWindowAndTakeTheKeyboard) {
    const ModalCase cases[] = {
        {"About window",
         [](frm9StarKiAstrologyMain& input) { input.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger(); },
         "Return"},
        {"open dialog", [](frm9StarKiAstrologyMain& input) { input.cmdOpen->click(); }, "Escape"},
        {"message box",
         [](frm9StarKiAstrologyMain& input) {
             input.txtName->clear();
             input.cmdProceed->click();
         },
         "Return"},
        // As a report window's Print opens it.
        {"print dialog", [](frm9StarKiAstrologyMain&) { vb::services().printDialog(false); }, "Escape"},
    };
    shell::showClosingWindow();
    auto& closing = vb::Forms::get<frmNagScreen2>();
    auto& input = vb::Forms::get<frm9StarKiAstrologyMain>();
    input.Show();
    std::vector<unsigned long> order;
    ASSERT_TRUE(onTop(&closing, order)) << describe(order);

    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(activate(&input));
        bool checked = false;
        whileModal([&] { c.open(input); },
                   [&] {
                       QPointer<QWidget> modal;
                       ASSERT_TRUE(waitFor([&] { return (modal = shownModal()) != nullptr; }));
                       std::vector<unsigned long> seen;
                       EXPECT_TRUE(onTop(modal, seen)) << describe(seen);
                       EXPECT_GT(place(seen, &closing), place(seen, &input)) << describe(seen);
                       EXPECT_TRUE(underTheModalWindows(&closing, modal, seen)) << describe(seen);
                       EXPECT_TRUE(waitFor([&] { return activeWindow() == xid(modal); }))
                           << "active: " << activeWindow() << ", the modal window: " << xid(modal);
                       // A key typed now goes to the modal window and closes it.
                       runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(c.closingKey)});
                       EXPECT_TRUE(waitFor([&] { return !modal || !modal->isVisible(); }));
                       checked = true;
                   });
        EXPECT_TRUE(checked);
        EXPECT_TRUE(onTop(&closing, order)) << "after it closed, " << describe(order);
        EXPECT_TRUE(closing.isVisible());
        // The keyboard is back where it was.
        EXPECT_TRUE(waitFor([&] { return activeWindow() == xid(&input); })) << "active: " << nameOf(activeWindow());
    }
    // The About window was asked for, the open dialog cancelled, the name asked for,
    // the print dialog cancelled.
    EXPECT_EQ(sv.openRequests.size(), 1u);
    EXPECT_EQ(sv.printDialogs, 1);
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Enter Your Name")});
}

// ---------------------------------------------------------------------------
// Clicks on the closing window under a modal window.

// The Nine Star Ki result for a name and the default date.
frm9StarKiAstrologyDisplay& showResult() {
    auto& input = vb::Forms::get<frm9StarKiAstrologyMain>();
    input.Show();
    input.txtName->setText(QStringLiteral("Ada"));
    input.cmdProceed->click();
    return vb::Forms::get<frm9StarKiAstrologyDisplay>();
}

// Runs then(modal) inside the modal loop of the first shown modal window for which
// is(modal) holds, once it is up; a modal window it leaves open is closed after it.
void whenShown(const std::function<bool(QWidget*)>& is, const std::function<void(QWidget*)>& then) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, is, then] {
        QWidget* modal = shownModal();
        if (!modal || !is(modal))
            return;
        poll->stop();
        poll->deleteLater();
        const QPointer<QWidget> shown = modal;
        then(modal);
        if (shown && shown->isVisible())
            shown->close();
    });
    poll->start(20);
}

// Our window that shows at a point of the screen, frame included, as the window
// manager stacks and frames them; null where none does.
QWidget* topWindowAt(QPoint at, const std::vector<unsigned long>& order) {
    for (auto id = order.rbegin(); id != order.rend(); ++id) {
        QWidget* w = window(*id);
        const std::optional<Frame> frame = frameOf(*id);
        if (w && w->isVisible() && frame && frame->rect.contains(at))
            return w;
    }
    return nullptr;
}

// A point of the screen where w's own area shows, other windows covering part of it;
// none where they cover it all. Not on its frame, whose buttons and window menu are
// the window manager's.
std::optional<QPoint> uncovered(QWidget* w, const std::vector<unsigned long>& order) {
    const std::optional<Frame> frame = frameOf(xid(w));
    if (!frame)
        return std::nullopt;
    const QRect area = frame->client().adjusted(8, 8, -8, -8) & w->screen()->geometry();
    for (int y = area.top(); y <= area.bottom(); y += 16)
        for (int x = area.left(); x <= area.right(); x += 16)
            if (topWindowAt(QPoint(x, y), order) == w)
                return QPoint(x, y);
    return std::nullopt;
}

// Moves w's frame so that its top left corner is at the point that to(frame size)
// gives, and waits until the window manager has it there. Measured by the frame the
// window manager reports, as the window is placed by its client area: Qt's frame of
// a window shown again can still be the one it had before it was framed.
bool moveFrameTo(QWidget& w, const std::function<QPoint(QSize)>& to) {
    std::optional<Frame> frame;
    if (!waitFor([&] { return (frame = frameOf(xid(&w))).has_value(); }))
        return false;
    const QPoint corner = to(frame->rect.size());
    const QPoint client = corner + QPoint(frame->sides.left(), frame->sides.top());
    w.setGeometry(QRect(client, w.size()));
    return waitFor([&] {
        frame = frameOf(xid(&w));
        return frame && frame->rect.topLeft() == corner && w.geometry().topLeft() == client;
    });
}

// Clicks the left button at a point of the screen with the real pointer.
void clickAt(QPoint at) {
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                        QStringLiteral("click"), QStringLiteral("1")});
}

struct ClickCase {
    const char* name;
    const char* modalClass;  // the modal window the click is made under
    bool fromResult;         // opened from the result window, else from the input window
    // Opens it, from the windows shown; returns once it is closed.
    std::function<void(frm9StarKiAstrologyMain&, frm9StarKiAstrologyDisplay&)> open;
    const char* closingKey;
};

TEST_F(Desktop, AClickOnTheClosingWindowLeavesTheModalWindowOnTopWithTheKeyboard) {
    const ClickCase cases[] = {
        {"About window", "frmAbout", false,
         [](frm9StarKiAstrologyMain& input, frm9StarKiAstrologyDisplay&) {
             input.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
         },
         "Escape"},
        {"message box", "QMessageBox", false,
         [](frm9StarKiAstrologyMain& input, frm9StarKiAstrologyDisplay&) {
             input.txtName->clear();
             input.cmdProceed->click();
         },
         "Return"},
        {"Save As dialog over the report window", "QFileDialog", true,
         [](frm9StarKiAstrologyMain&, frm9StarKiAstrologyDisplay& result) {
             whenShown([](QWidget* m) { return m->objectName() == QLatin1String("frm9StarKiAstrologySave"); },
                       [](QWidget* report) {
                           static_cast<frm9StarKiAstrologySave*>(report)->cmdSave->click();
                       });
             result.cmdSave->click();
         },
         "Escape"},
    };
    shell::showClosingWindow();
    auto& closing = vb::Forms::get<frmNagScreen2>();
    frm9StarKiAstrologyDisplay& result = showResult();
    auto& input = vb::Forms::get<frm9StarKiAstrologyMain>();
    ASSERT_TRUE(showAgain(input));
    // The closing window at the left, the others at the right: the modal windows
    // open over the window they come from and leave much of the closing window free.
    const QRect screen = closing.screen()->availableGeometry();
    const auto atTheRight = [&](QSize frame) { return QPoint(screen.right() - frame.width(), screen.top()); };
    ASSERT_TRUE(moveFrameTo(closing, [&](QSize) { return screen.topLeft(); }));
    ASSERT_TRUE(moveFrameTo(result, atTheRight));
    ASSERT_TRUE(moveFrameTo(input, atTheRight));
    std::vector<unsigned long> order;
    ASSERT_TRUE(onTop(&closing, order)) << describe(order);

    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* from = c.fromResult ? static_cast<QWidget*>(&result) : &input;
        bool checked = false;
        whenShown([&c](QWidget* m) { return m->inherits(c.modalClass); },
                  [&](QWidget* shown) {
                      QPointer<QWidget> modal = shown;
                      std::vector<unsigned long> seen;
                      ASSERT_TRUE(onTop(modal, seen)) << describe(seen);
                      EXPECT_TRUE(underTheModalWindows(&closing, modal, seen)) << describe(seen);
                      ASSERT_TRUE(waitFor([&] { return activeWindow() == xid(modal); }));
                      const std::optional<Frame> frame = frameOf(xid(&closing));
                      ASSERT_TRUE(frame);
                      struct Click {
                          const char* name;
                          QWidget* window;
                          QPoint at;
                      };
                      std::vector<Click> clicks = {
                          // Past the window menu's button at its left end.
                          {"closing window's title bar", &closing,
                           {frame->rect.left() + 80, frame->rect.top() + frame->sides.top() / 2}},
                          {"closing window's body", &closing, closing.mapToGlobal(QPoint(80, closing.height() / 2))},
                      };
                      // The window it was opened from, which it blocks, where no other window covers it.
                      const auto at = uncovered(from, seen);
                      EXPECT_TRUE(at) << "no part of the window it was opened from shows, " << describe(seen);
                      if (at)
                          clicks.push_back({"the window it was opened from", from, *at});
                      for (const Click& click : clicks) {
                          SCOPED_TRACE(click.name);
                          ASSERT_EQ(topWindowAt(click.at, stackingOrder()), click.window)
                              << "the click would not reach it";
                          clickAt(click.at);
                          ASSERT_TRUE(windowManagerCaughtUp());
                          QCoreApplication::processEvents();
                          EXPECT_TRUE(underTheModalWindows(&closing, modal, seen)) << describe(seen);
                          EXPECT_TRUE(waitFor([&] { return activeWindow() == xid(modal); }))
                              << "active: " << activeWindow() << ", the modal window: " << xid(modal)
                              << ", the closing window: " << xid(&closing);
                      }
                      // A key typed now goes to the modal window and closes it.
                      runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(c.closingKey)});
                      EXPECT_TRUE(waitFor([&] { return !modal || !modal->isVisible(); }));
                      checked = true;
                  });
        ASSERT_TRUE(activate(from));
        c.open(input, result);
        EXPECT_TRUE(checked);
        // Once the modal window is gone, the closing window is shown on top again,
        // and the keyboard is back with the window the modal window came from.
        while (QWidget* m = shownModal())
            m->close();
        EXPECT_TRUE(onTop(&closing, order)) << "after it closed, " << describe(order);
        EXPECT_TRUE(closing.isVisible());
        EXPECT_FALSE(closing.isMinimized());
        EXPECT_TRUE(waitFor([&] { return activeWindow() == xid(from); }))
            << "active: " << nameOf(activeWindow());
    }
    EXPECT_EQ(sv.saveRequests.size(), 1u);
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Enter Your Name")});
}

// ---------------------------------------------------------------------------
// A window moved before the window manager has framed it.

// w's frame once the window manager has framed it and both the window manager and
// this program have handled what was asked of them before, the frame check included.
std::optional<Frame> settledFrame(const QWidget& w) {
    if (!waitFor([&] { return w.windowHandle()->frameMargins().top() > 0 && frameOf(xid(&w)); }))
        return std::nullopt;
    // Once for what is asked now, once for what that makes this program ask.
    for (int round = 0; round < 2; ++round) {
        if (!windowManagerCaughtUp())
            return std::nullopt;
        QGuiApplication::sync();
    }
    return frameOf(xid(&w));
}

std::string describe(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

TEST_F(Desktop, AWindowMovedBeforeItIsFramedIsPulledBackOnlyWhereItsFrameLiesOutsideTheFreeArea) {
    // The frame the window manager puts around a window, from one it has framed.
    vb::Form framed;
    framed.resize(300, 200);
    framed.show();
    std::optional<Frame> sample;
    ASSERT_TRUE(waitFor([&] { return (sample = frameOf(xid(&framed))).has_value(); }));
    const QMargins sides = sample->sides;
    ASSERT_GT(sides.top(), 0) << "the window manager draws a title bar";
    framed.hide();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        // Where its frame is moved, and where it is to be in the end, by the frame's size.
        std::function<QPoint(QSize)> to;
        std::function<QPoint(QSize)> stays;
    } cases[] = {
        {"into the free area's top right corner", [&](QSize f) { return QPoint(area.right() + 1 - f.width(), area.top()); },
         [&](QSize f) { return QPoint(area.right() + 1 - f.width(), area.top()); }},
        {"with its title bar above the screen",
         [&](QSize f) { return QPoint(area.center().x() - f.width() / 2, area.top() - sides.top()); },
         [&](QSize f) { return QPoint(area.center().x() - f.width() / 2, area.top()); }},
        {"partly past the right edge", [&](QSize f) { return QPoint(area.right() + 1 - f.width() + 40, area.top() + 100); },
         [&](QSize f) { return QPoint(area.right() + 1 - f.width(), area.top() + 100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vb::Form w;
        w.resize(400, 300);
        // Moved as soon as it is shown, before the window manager has framed it and
        // while the window system still reports where it was placed.
        w.show();
        const QSize frameSize = w.size().grownBy(sides);
        w.setGeometry(QRect(c.to(frameSize) + QPoint(sides.left(), sides.top()), w.size()));
        const std::optional<Frame> frame = settledFrame(w);
        ASSERT_TRUE(frame) << "not framed by the window manager";
        EXPECT_EQ(frame->rect.topLeft(), c.stays(frameSize))
            << "at " << describe(frame->rect.topLeft()) << ", not " << describe(c.stays(frameSize));
        EXPECT_EQ(frame->rect.size(), frameSize);
    }
}

// ---------------------------------------------------------------------------
// The copy guard and the X selections.

// Selects text in box with the real mouse and reads both selections from
// another program; the box keeps its selection.
void expectSelectionKeptFromOtherPrograms(vb::RichTextBox* box) {
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->copyGuard());
    ASSERT_FALSE(box->toPlainText().isEmpty());
    QWidget* v = box->viewport();
    drag(v, QPoint(8, 8), QPoint(v->width() - 16, std::min(v->height() - 8, 80)));
    ASSERT_TRUE(waitFor([box] { return box->SelText().size() > 20; })) << "the drag selected nothing";
    EXPECT_TRUE(waitFor([&] { return selectionText("primary").isEmpty() && selectionText("clipboard").isEmpty(); }))
        << "primary: \"" << selectionText("primary").left(60).toStdString() << "\", clipboard: \""
        << selectionText("clipboard").left(60).toStdString() << "\"";
    EXPECT_TRUE(box->textCursor().hasSelection());
}

TEST_F(Desktop, ADragInAnUnguardedBoxReachesThePrimarySelection) {
    // The reading side works: without the guard, another program reads the text.
    vb::Form window;
    auto* box = new vb::RichTextBox(&window);
    window.setCentralWidget(box);
    box->setReadOnly(true);
    box->setSelText(QStringLiteral("Your Principal Number: 3 ,which reflects the energy you were born with."));
    window.resize(600, 200);
    window.show();
    ASSERT_TRUE(activate(&window));
    QWidget* v = box->viewport();
    drag(v, QPoint(4, 8), QPoint(v->width() - 8, 12));
    ASSERT_TRUE(waitFor([box] { return box->textCursor().hasSelection(); }));
    // Read as the drag goes on: on a busy machine the box may not have had its last moves yet.
    QString selected;
    EXPECT_TRUE(waitFor([&] {
        selected = box->textCursor().selectedText();
        return selectionText("primary") == selected;
    }))
        << "selected \"" << selected.toStdString() << "\", primary \"" << selectionText("primary").toStdString()
        << "\"";
}

TEST_F(Desktop, ResultBoxesKeepReportTextOutOfBothSelections) {
    frm9StarKiAstrologyDisplay& result = showResult();
    ASSERT_TRUE(activate(&result));
    expectSelectionKeptFromOtherPrograms(result.RTBLoshu);
    result.TS->setCurrentIndex(2);
    ASSERT_TRUE(waitFor([&] { return result.RTB->isVisible(); }));
    expectSelectionKeptFromOtherPrograms(result.RTB);
}

TEST_F(Desktop, SelectingByKeyboardOrDoubleClickKeepsReportTextOutOfThePrimarySelection) {
    frm9StarKiAstrologyDisplay& result = showResult();
    ASSERT_TRUE(activate(&result));
    vb::RichTextBox* box = result.RTBLoshu;
    const QPoint word = box->viewport()->mapToGlobal(QPoint(30, 12));
    const struct {
        const char* name;
        QStringList xdotool;
    } ways[] = {
        {"double click", {QStringLiteral("mousemove"), QString::number(word.x()), QString::number(word.y()),
                          QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                          QStringLiteral("1")}},
        {"select all", {QStringLiteral("key"), QStringLiteral("ctrl+a")}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        box->setTextCursor(QTextCursor(box->document()));
        box->setFocus();
        runTool(QStringLiteral("xdotool"), way.xdotool);
        ASSERT_TRUE(waitFor([box] { return box->textCursor().hasSelection(); }));
        EXPECT_TRUE(waitFor([] { return selectionText("primary").isEmpty(); }))
            << "primary: \"" << selectionText("primary").left(60).toStdString() << "\"";
    }
}

TEST_F(Desktop, ReportBoxKeepsReportTextOutOfBothSelections) {
    frm9StarKiAstrologyDisplay& result = showResult();
    ASSERT_TRUE(activate(&result));
    bool checked = false;
    whileModal([&] { result.cmdSave->click(); },
               [&] {
                   ASSERT_TRUE(waitFor([] { return shownModal() != nullptr; }));
                   auto* report = vb::Forms::find<frm9StarKiAstrologySave>();
                   ASSERT_NE(report, nullptr);
                   ASSERT_TRUE(waitFor([&] { return activeWindow() == xid(report); }));
                   expectSelectionKeptFromOtherPrograms(report->RTB);
                   checked = true;
               });
    EXPECT_TRUE(checked);
}

} // namespace

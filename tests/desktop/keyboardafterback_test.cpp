// Back from a result window on a busy machine. On the way back the program shows a window and
// hides it again (the main window, which the result window's unload shows, or the closing
// window); the window manager maps it at once, and has shown the input window, made it active
// and taken the other window away again before the program handles any of it. The keyboard is
// the input window's, as the window manager has it, and a key typed goes there, not to the
// hidden window.
#include "desktop.h"
#include "xsession.h"
#include "onscreen/onscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

namespace {

using namespace onscreen;

unsigned long xid(const QWidget* w) {
    return static_cast<unsigned long>(w->window()->winId());
}

std::string describe(const QWidget* w) {
    return w ? nameOf(w) + (w->isVisible() ? "" : " (hidden)") : "none";
}

// Holds the program, as a busy machine does, each time it has just shown the window named:
// until the window manager has mapped it. The runtime raises a window it shows at once, and
// raise() tells the window so.
class HeldAfterShowing : public QObject {
public:
    explicit HeldAfterShowing(const char* window) : window_(QLatin1String(window)) {
        qApp->installEventFilter(this);
    }
    int held = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ZOrderChange && w && w->isWindow() && w->isVisible() &&
            w->objectName() == window_ && waitAlone([w] { return managed(xid(w)); }))
            ++held;
        return false;
    }

private:
    QString window_;
};

class KeyboardAfterBack : public OnDesktop<AllReadingsTest> {
protected:
    void SetUp() override {
        OnDesktop<AllReadingsTest>::SetUp();
        if (IsSkipped())
            return;
        const QStringList missing = missingTools();
        if (!missing.isEmpty())
            GTEST_SKIP() << "X tools not installed: " << missing.join(QLatin1Char(' ')).toStdString()
                         << " (scripts/install-deps installs them)";
    }
};

} // namespace

TEST_F(KeyboardAfterBack, TheInputWindowHasTheKeyboardThoughTheProgramCatchesUpLate) {
    const struct {
        const char* result;
        const char* hidden;  // shown and hidden again on the way back
    } cases[] = {
        {"frmStarSignDisplay", "frmMain"},
        {"frmChineseSignDisplay", "frmNagScreen2"},
        {"frmFlyingStarDisplay", "frmMain"},
        {"frmPurpleStarAstrologyMdi", "frmMain"},
    };
    const std::vector<Reading> all = readings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        const auto r = std::find_if(all.begin(), all.end(), [&](const Reading& each) {
            return QLatin1String(each.result) == QLatin1String(c.result);
        });
        ASSERT_NE(r, all.end());
        startAfresh();
        frmMain& main = mainWindow();
        ASSERT_TRUE(activate(&main));
        main.cmdSelectOption[r->button]->click();
        r->enter();
        QWidget* result = nullptr;
        ASSERT_TRUE(waitFor([&] { return (result = shownWindow(c.result)) != nullptr; }));
        ASSERT_TRUE(settled(*result) && activate(result)) << "the window manager did not follow";

        // Back pressed with a real key; the program then waits, as on a busy machine, until
        // the window manager has done what Back asked of it.
        auto* back = result->findChild<QAbstractButton*>(QStringLiteral("cmdBack"));
        ASSERT_NE(back, nullptr);
        const HeldAfterShowing hold(c.hidden);
        bool pressed = false, caughtUp = false;
        QObject::connect(back, &QAbstractButton::clicked, result, [&] {
            pressed = true;
            // Twice: the second answer comes after all the program asked had reached the window manager.
            caughtUp = windowManagerCaughtUpAlone() && windowManagerCaughtUpAlone();
        });
        back->setFocus(Qt::OtherFocusReason);
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(waitFor([&] { return pressed; })) << "Back was not pressed";
        ASSERT_TRUE(caughtUp) << "the window manager did not answer";
        ASSERT_GE(hold.held, 1) << c.hidden << " was not shown and mapped on the way";

        QWidget* input = nullptr;
        EXPECT_TRUE(waitFor([&] {
            input = shownWindow(r->input);
            return input && activeWindow() == xid(input) && QApplication::activeWindow() == input;
        })) << "the window manager's active window: " << activeWindow() << ", the input window: "
            << (input ? xid(input) : 0) << "; the program's: " << describe(QApplication::activeWindow());
        ASSERT_NE(input, nullptr);
        const QWidget* hidden = shownWindow(c.hidden);
        EXPECT_EQ(hidden, nullptr) << c.hidden << " is shown";
        // A key typed now moves the keyboard on in the input window.
        QWidget* from = input->focusWidget();
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
        EXPECT_TRUE(waitFor([&] {
            QWidget* now = QApplication::focusWidget();
            return now && now != from && now->window() == input;
        })) << "the keyboard is on " << describe(QApplication::focusWidget()) << " in "
            << describe(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr);
    }
}

// Every window on a small screen (a netbook's 800 by 600 or 1024 by 600), placed, framed,
// maximized, minimized and restored by a real window manager: the control with the keyboard,
// which Return presses, shows whole in the view of each scroll area it lies in when the window
// opens, when it is restored or shown again after the user scrolled it out of the view, and
// wherever the keys move the keyboard.
#include "desktop.h"
#include "xsession.h"
#include "onscreen/onscreen.h"
#include "support/keptfocus.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace onscreen;

// The part of control the keyboard is on, in control's coordinates: a tab bar's current tab,
// else the whole control.
QRect keyboardSpot(QWidget& control) {
    if (auto* bar = qobject_cast<QTabBar*>(&control); bar && bar->currentIndex() >= 0)
        return bar->tabRect(bar->currentIndex());
    return control.rect();
}

// The scroll areas control lies in, within its window: the innermost first.
std::vector<QScrollArea*> scrollAreasAround(QWidget& control) {
    std::vector<QScrollArea*> out;
    for (QWidget* p = control.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (area && area->widget() && area->widget()->isAncestorOf(&control))
            out.push_back(area);
    }
    return out;
}

// Where the part of control the keyboard is on lies outside the view of a scroll area it lies
// in, as far as the areas inside that one show it; empty where each view shows it: in each
// direction whole, or from its start where it is longer than the view.
std::string cutInAView(QWidget& control) {
    QRect shown(control.mapToGlobal(keyboardSpot(control).topLeft()), keyboardSpot(control).size());
    std::string out;
    for (QScrollArea* area : scrollAreasAround(control)) {
        const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        const auto fits = [](int from, int length, int viewFrom, int viewLength) {
            return length > viewLength ? from >= viewFrom && from < viewFrom + viewLength
                                       : from >= viewFrom && from + length <= viewFrom + viewLength;
        };
        if (!fits(shown.x(), shown.width(), view.x(), view.width()) ||
            !fits(shown.y(), shown.height(), view.y(), view.height())) {
            const QPoint at = shown.topLeft() - view.topLeft();
            out += (out.empty() ? "" : "; ") + nameOf(&control) + " at " + std::to_string(at.x()) + "," +
                   std::to_string(at.y()) + " " + std::to_string(shown.width()) + "x" +
                   std::to_string(shown.height()) + " in the " + std::to_string(view.width()) + "x" +
                   std::to_string(view.height()) + " view of " + nameOf(area);
        }
        shown &= view;
    }
    return out;
}

// Where the control with the keyboard, in window's scroll area, lies outside a view (cutInAView).
std::string outOfView(QWidget& window) {
    QWidget* focus = window.focusWidget();
    QScrollArea* scroller = formScrollArea(window);
    if (!focus || !scroller || !scroller->widget()->isAncestorOf(focus))
        return "the keyboard is on no control of the contents";
    return cutInAView(*focus);
}

// Scrolls the view to its top as the user does, with the scroll bar.
void scrollToTheTop(QWidget& window) {
    formScrollArea(window)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
}

// Waits until the window manager has the window in the state asked, framed and still where
// it is shown, and this program has it so.
bool reached(QWidget& window, Qt::WindowState state) {
    if (!waitFor([&] { return (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == state; }))
        return false;
    if (state == Qt::WindowMinimized)
        return waitFor([&] { return !window.windowHandle()->isExposed(); });
    return waitFor([&] { return window.windowHandle()->isExposed(); }) && settled(window);
}

struct Moment {
    const char* name;
    // Brings the window to the moment; false where the window system did not follow.
    std::function<bool(QWidget&)> bring;
};

// The stops of the keyboard on a walk through the windows, and those where the part of the
// control it is on lies outside a view.
struct Stops {
    int count = 0;
    std::vector<std::string> cut;

    void check(QWidget& control, const char* how) {
        ++count;
        if (const std::string where = cutInAView(control); !where.empty())
            cut.push_back(control.window()->objectName().toStdString() + ", " + how + ": " + where);
    }
};

// Presses key, as the keyboard does, on the control with the keyboard in window, and lets the
// program handle what follows; returns the control with the keyboard then, null where it is not
// in window.
QWidget* press(QWidget& window, const QKeyCombination& key) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window)
        return nullptr;
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    QCoreApplication::processEvents();
    focus = QApplication::focusWidget();
    return focus && focus->window() == &window ? focus : nullptr;
}

// Presses the arrow key on a tab bar with the keyboard until its current tab is index.
void arrowTo(QTabBar& bar, int index, Stops& stops) {
    while (bar.currentIndex() != index) {
        const bool right = bar.currentIndex() < index;
        const int before = bar.currentIndex();
        ASSERT_EQ(press(*bar.window(), right ? Qt::Key_Right : Qt::Key_Left), &bar);
        ASSERT_NE(bar.currentIndex(), before) << "the arrow key did not move along " << nameOf(&bar);
        stops.check(bar, right ? "Right" : "Left");
    }
}

void walkTab(QWidget& window, Stops& stops, bool forward, bool everyPage);

// The arrow keys along a tab bar with the keyboard, to its last tab and its first; then Tab
// round the window from each other page, and back to the page it started on.
void walkPages(QTabBar& bar, Stops& stops, bool forward) {
    const int start = bar.currentIndex();
    arrowTo(bar, bar.count() - 1, stops);
    arrowTo(bar, 0, stops);
    for (int page = 0; page < bar.count(); ++page) {
        if (page == start)
            continue;
        arrowTo(bar, page, stops);
        SCOPED_TRACE(bar.tabText(page).toStdString());
        walkTab(*bar.window(), stops, forward, false);
        ASSERT_EQ(QApplication::focusWidget(), &bar);
    }
    arrowTo(bar, start, stops);
}

// Tab (or Shift+Tab) from the control with the keyboard round the window, until it comes back
// to a control it has been on; where everyPage says, the arrow keys along each tab bar and the
// round again from each of its pages.
void walkTab(QWidget& window, Stops& stops, bool forward, bool everyPage) {
    QWidget* const start = QApplication::focusWidget();
    ASSERT_TRUE(start && start->window() == &window) << "the window does not have the keyboard";
    const char* how = forward ? "Tab" : "Shift+Tab";
    std::set<QWidget*> seen;
    for (;;) {
        QWidget* focus =
            press(window, forward ? QKeyCombination(Qt::Key_Tab) : QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
        ASSERT_NE(focus, nullptr) << how << " took the keyboard out of the window";
        stops.check(*focus, how);
        if (auto* bar = qobject_cast<QTabBar*>(focus); bar && everyPage)
            walkPages(*bar, stops, forward);
        if (focus == start || !seen.insert(focus).second)
            return;
    }
}

struct Walk {
    const char* name;
    std::function<void(QWidget& window, Stops& stops)> walk;
};

using FocusInView = OnDesktop<AllReadingsTest>;
using FocusInAWindow = OnDesktop<FormsTest>;

struct MoveCase {
    const char* name;
    // Puts the keyboard and the view where the move starts, the view scrolled by the user.
    std::function<void(frmScrolling&)> prepare;
    // The control the move takes the keyboard to, cut by the view before it; and the move.
    std::function<QWidget*(frmScrolling&)> to;
    std::function<void(QWidget& to)> move;
    bool viewFollows;  // else the view stays where it was
};

} // namespace

TEST_F(FocusInView, TheControlWithTheKeyboardShowsInEveryWindowThatScrolls) {
    const Moment moments[] = {
        {"opened", [](QWidget& w) { return settled(w) && activate(&w); }},
        {"scrolled to the top, maximized and restored",
         [](QWidget& w) {
             scrollToTheTop(w);
             w.showMaximized();
             if (!reached(w, Qt::WindowMaximized))
                 return false;
             w.showNormal();
             return reached(w, Qt::WindowNoState);
         }},
        {"scrolled to the top, minimized and restored",
         [](QWidget& w) {
             scrollToTheTop(w);
             w.showMinimized();
             if (!reached(w, Qt::WindowMinimized))
                 return false;
             w.showNormal();
             return reached(w, Qt::WindowNoState) && activate(&w);
         }},
        {"scrolled to the top, hidden and shown again",
         [](QWidget& w) {
             scrollToTheTop(w);
             w.hide();
             // Shown again once the window manager has let go of it (mapped before, the window
             // would be lost to it) and this program has seen the keyboard leave it.
             const unsigned long id = static_cast<unsigned long>(w.winId());
             if (!waitFor([&] { return !managed(id) && QGuiApplication::focusWindow() != w.windowHandle(); }))
                 return false;
             static_cast<vb::Form&>(w).Show();
             return waitFor([&] { return managed(id); }) && reached(w, Qt::WindowNoState) && activate(&w);
         }},
    };
    std::vector<std::string> scrolling;
    forEveryWindow([&](QWidget& window) {
        ASSERT_TRUE(settled(window)) << "not framed by the window manager";
        if (!formScrollArea(window))
            return;
        scrolling.push_back(window.objectName().toStdString());
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.name);
            ASSERT_TRUE(m.bring(window)) << "the window manager did not follow";
            EXPECT_EQ(outOfView(window), "");
        }
    });
    std::string names;
    for (const std::string& n : scrolling)
        names += " " + n;
    SCOPED_TRACE("windows that scroll:" + names);
    // On these screens the Flying Star result scrolls, its Print button, which has the
    // keyboard, far below the top of the view.
    EXPECT_NE(std::find(scrolling.begin(), scrolling.end(), "frmFlyingStarDisplay"), scrolling.end());
}

TEST_F(FocusInView, TheViewFollowsTheKeyboardInEveryWindow) {
    const Walk walks[] = {
        {"Tab, the arrow keys along each tab bar, and Tab from each page",
         [](QWidget& w, Stops& stops) { walkTab(w, stops, true, true); }},
        {"Shift+Tab", [](QWidget& w, Stops& stops) { walkTab(w, stops, false, false); }},
    };
    std::vector<Stops> stops(std::size(walks));
    forEveryWindow([&](QWidget& window) {
        ASSERT_TRUE(settled(window)) << "not framed by the window manager";
        ASSERT_TRUE(activate(&window));
        for (size_t i = 0; i < std::size(walks); ++i) {
            SCOPED_TRACE(walks[i].name);
            walks[i].walk(window, stops[i]);
        }
    });
    for (size_t i = 0; i < std::size(walks); ++i) {
        SCOPED_TRACE(walks[i].name);
        std::string cut;
        for (const std::string& c : stops[i].cut)
            cut += "\n  " + c;
        EXPECT_GT(stops[i].count, 0) << "no stops";
        EXPECT_TRUE(stops[i].cut.empty()) << stops[i].cut.size() << " of " << stops[i].count
                                          << " stops out of view:" << cut;
    }
}

// A window taller than the screen: moves of the keyboard that the walks through the program's
// windows do not make (no label of theirs has a mnemonic).
TEST_F(FocusInAWindow, TheViewFollowsAMnemonicAndTheWindowsOwnMoveButNotAClick) {
    const auto press = [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); };
    const MoveCase cases[] = {
        {"Alt+N, from the button at the bottom to the name box at the top",
         [](frmScrolling& w) {
             w.cmdOk->setFocus(Qt::MouseFocusReason);
             formScrollArea(w)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
         },
         [](frmScrolling& w) { return w.txtName; }, press, true},
        {"the window's own code, from the name box at the top to the button at the bottom",
         [](frmScrolling& w) { w.txtName->setFocus(Qt::MouseFocusReason); },
         [](frmScrolling& w) { return w.cmdOk; }, [](QWidget& to) { to.setFocus(); }, true},
        {"a click on the place box, cut at the top of the view",
         [](frmScrolling& w) {
             QScrollArea* scroller = formScrollArea(w);
             scroller->verticalScrollBar()->setValue(
                 w.txtPlace->mapTo(scroller->widget(), QPoint(0, w.txtPlace->height() / 2)).y());
         },
         [](frmScrolling& w) { return w.txtPlace; },
         [](QWidget& to) {
             QTest::mouseClick(&to, Qt::LeftButton, Qt::NoModifier, QPoint(to.width() / 2, to.height() * 3 / 4));
         },
         false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        frmScrolling& w = vb::Forms::get<frmScrolling>();
        w.makeTallerThanTheScreen(true);
        w.Show();
        ASSERT_TRUE(settled(w)) << "not framed by the window manager";
        ASSERT_TRUE(activate(&w));
        ASSERT_TRUE(w.scrolls());
        QScrollBar* bar = formScrollArea(w)->verticalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        c.prepare(w);
        QCoreApplication::processEvents();
        QWidget& to = *c.to(w);
        ASSERT_NE(cutInAView(to), "") << "the control shows before the move";
        const int view = bar->value();
        c.move(to);
        QCoreApplication::processEvents();
        EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(&to));
        if (c.viewFollows)
            EXPECT_EQ(cutInAView(to), "");
        else
            EXPECT_EQ(bar->value(), view) << "the view moved";
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Every window whose contents scroll on a small screen (a netbook's 800 by 600 or 1024 by
// 600), placed, framed, maximized, minimized and restored by a real window manager: the
// control with the keyboard, which Return presses, shows whole in the view when the window
// opens, and again when it is restored after the user scrolled it out of the view.
#include "desktop.h"
#include "xsession.h"
#include "onscreen/onscreen.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace onscreen;

// Where the control with the keyboard lies outside the view of the window's scroll area;
// empty where it shows whole, or its top left corner where it is larger than the view.
std::string outOfView(QWidget& window) {
    QWidget* focus = window.focusWidget();
    QScrollArea* scroller = formScrollArea(window);
    if (!focus || !scroller || !scroller->widget()->isAncestorOf(focus))
        return "the keyboard is on no control of the contents";
    const QWidget* view = scroller->viewport();
    const QRect at(focus->mapTo(view, QPoint(0, 0)), focus->size());
    const bool larger = at.width() > view->width() || at.height() > view->height();
    if (larger ? view->rect().contains(at.topLeft()) : view->rect().contains(at))
        return {};
    return nameOf(focus) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
           std::to_string(at.width()) + "x" + std::to_string(at.height()) + " in a view of " +
           std::to_string(view->width()) + "x" + std::to_string(view->height());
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

using FocusInView = OnDesktop<AllReadingsTest>;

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

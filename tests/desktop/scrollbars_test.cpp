// Every window of the program on a real X display, as it opens: where its contents scroll, a
// scroll bar shows only in a direction in which the screen's free area cannot hold them, and the
// view starts at the left and the top unless the control with the keyboard lies further on.
#include "desktop.h"
#include "xsession.h"
#include "onscreen/onscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <string>
#include <gtest/gtest.h>

namespace {

using namespace onscreen;

using ScrollBars = OnDesktop<AllReadingsTest>;

} // namespace

TEST_F(ScrollBars, AWindowScrollsOnlyWhereTheFreeAreaCannotHoldItsContents) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    forEveryWindow([&](QWidget& window) {
        ASSERT_TRUE(settled(window)) << "not framed by the window manager";
        QScrollArea* scroller = formScrollArea(window);
        if (!scroller)
            return;
        const QRect frame = window.windowHandle()->frameGeometry();
        const QScrollBar* across = scroller->horizontalScrollBar();
        const QScrollBar* down = scroller->verticalScrollBar();
        const std::string size = std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " in " +
                                 std::to_string(area.width()) + "x" + std::to_string(area.height());
        EXPECT_FALSE(across->isVisible() && frame.width() < area.width())
            << "a horizontal scroll bar for " << across->maximum() << " px in a window of " << size;
        EXPECT_FALSE(down->isVisible() && frame.height() < area.height())
            << "a vertical scroll bar for " << down->maximum() << " px in a window of " << size;
        // Where the control with the keyboard ends, in the contents.
        QWidget* focus = window.focusWidget();
        QPoint end(0, 0);
        if (focus && scroller->widget()->isAncestorOf(focus))
            end = focus->mapTo(scroller->widget(), QPoint(focus->width(), focus->height()));
        const QSize view = scroller->viewport()->size();
        const std::string on = focus ? nameOf(focus) + ", which ends at " + std::to_string(end.x()) + "," +
                                           std::to_string(end.y()) + " in a view of " + std::to_string(view.width()) +
                                           "x" + std::to_string(view.height())
                                     : std::string("nothing");
        EXPECT_TRUE(across->value() == 0 || end.x() > view.width())
            << "scrolled " << across->value() << " px to the right with the keyboard on " << on;
        EXPECT_TRUE(down->value() == 0 || end.y() > view.height())
            << "scrolled " << down->value() << " px down with the keyboard on " << on;
    });
}

// Every window of the program on a real X display whose window manager keeps room
// free for a panel: placed and framed by the window manager, each lies wholly in
// the free area, can be made no larger than it, and shows every control, scrolled
// into view where its contents scroll. With SKYLOOM_SCREENSHOTS naming a folder,
// a picture of the screen with each window as it opened is written there.
#include "desktop.h"
#include "xsession.h"
#include "onscreen/onscreen.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace onscreen;

void saveScreenshot(QWidget& window) {
    static int shots = 0;
    const QString folder = qEnvironmentVariable("SKYLOOM_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window.activateWindow();  // over a window the reading shows after it
    window.raise();
    QTest::qWait(300);  // raised and painted
    QScreen* screen = window.screen();
    const QString name = QStringLiteral("%1x%2-%3-%4.png")
                             .arg(screen->geometry().width())
                             .arg(screen->geometry().height())
                             .arg(++shots, 2, 10, QLatin1Char('0'))
                             .arg(window.objectName());
    QDir().mkpath(folder);
    EXPECT_TRUE(screen->grabWindow(0).save(QDir(folder).filePath(name))) << name.toStdString();
}

using DesktopFit = OnDesktop<AllReadingsTest>;

} // namespace

TEST_F(DesktopFit, EveryWindowOpensInsideTheFreeAreaWithEveryControlInReach) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    ASSERT_LE(area.height(), screen->geometry().height() - 32) << "no room is kept free for a panel";
    int windows = 0;
    forEveryWindow([&](QWidget& window) {
        ++windows;
        ASSERT_TRUE(settled(window)) << "not framed by the window manager";
        saveScreenshot(window);
        const QRect frame = window.windowHandle()->frameGeometry();
        const QMargins margins = window.windowHandle()->frameMargins();
        EXPECT_GE(margins.top(), 10) << "the window manager draws a title bar";
        EXPECT_TRUE(area.contains(frame)) << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " in " << area.width() << "x" << area.height();
        const QSize smallest = window.minimumSize().grownBy(margins);
        EXPECT_TRUE(smallest.width() <= area.width() && smallest.height() <= area.height())
            << "no smaller than " << smallest.width() << "x" << smallest.height();
        for (QWidget* c : controlsOf(window)) {
            const QRect at = scrolledIntoView(c);
            const QRect view = shownPart(window);
            const QRect onScreen(c->mapToGlobal(QPoint(0, 0)), c->size());
            const bool larger = at.width() > view.width() || at.height() > view.height();
            EXPECT_TRUE(larger ? view.contains(at.topLeft()) && area.contains(onScreen.topLeft())
                               : view.contains(at) && area.contains(onScreen))
                << nameOf(c) << " at " << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x"
                << onScreen.height() << " is out of sight";
        }
    });
    EXPECT_GE(windows, 20);
}

// Every window keeps its controls at their design size, inside it and apart,
// however small it is made; on a screen smaller than a window's design, the window
// opens wholly inside the free area with its contents scrolled.
#include "onscreen/onscreen.h"
#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/frmnagscreen2.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace onscreen;

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Inside every widget it lies in, up to the window or the contents of the window's
// scroll area.
bool wholeInside(const QWidget* w) {
    const QScrollArea* scroller = formScrollArea(*w->window());
    for (const QWidget* c = w; !c->isWindow() && !(scroller && c == scroller->widget()); c = c->parentWidget())
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return false;
    return true;
}

std::string sizeOf(const QWidget& w) {
    return std::to_string(w.width()) + "x" + std::to_string(w.height());
}

// The control scrolled into view lies wholly in the part of the window that shows
// its contents; one larger than that part shows its top left corner.
void expectReachable(QWidget* c) {
    QWidget& window = *c->window();
    const QRect at = scrolledIntoView(c);
    const QRect view = shownPart(window);
    EXPECT_TRUE(view.contains(at) ||
                (view.contains(at.topLeft()) && (at.width() > view.width() || at.height() > view.height())))
        << nameOf(c) << " at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
        << " is out of reach in " << sizeOf(window) << ", which shows " << view.x() << "," << view.y() << " "
        << view.width() << "x" << view.height();
    EXPECT_TRUE(wholeInside(c)) << nameOf(c) << " at " << c->x() << "," << c->y() << " " << sizeOf(*c)
                                << " reaches out of " << nameOf(c->parentWidget()) << " "
                                << sizeOf(*c->parentWidget()) << " in " << sizeOf(window);
}

// The size of the window, frame excluded, whose contents need no scrolling.
QSize wholeSize(QWidget& window) {
    QScrollArea* scroller = formScrollArea(window);
    if (!scroller)
        return window.size();
    const QSize bars(scroller->verticalScrollBar()->isVisible() ? scroller->verticalScrollBar()->width() : 0,
                     scroller->horizontalScrollBar()->isVisible() ? scroller->horizontalScrollBar()->height() : 0);
    return window.size() + scroller->widget()->size() - scroller->viewport()->size() - bars;
}

// Made as small as it can be and as it opened, the window keeps every control at
// the size it has at the design size, within reach (scrolled into view where its
// contents scroll), and two controls apart that were apart. Returns the size the
// window has, frame excluded, as designed.
QSize expectHoldsItsControls(QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    QCoreApplication::processEvents();
    const QSize opened = window.size();
    // Its contents, where they scroll, are laid out at their design size at the
    // window's smallest size; elsewhere at the size it opened at.
    if (formScrollArea(window)) {
        window.resize(50, 50);
        QCoreApplication::processEvents();
    }
    const QSize design = wholeSize(window);
    const std::vector<QWidget*> controls = controlsOf(window);
    EXPECT_GT(controls.size(), 2u);
    std::vector<QRect> before;
    for (QWidget* c : controls) {
        before.push_back(inWindow(c));
        EXPECT_TRUE(wholeInside(c)) << nameOf(c) << ": outside at the design size";
    }
    for (const QSize size : {QSize(50, 50), opened}) {
        window.resize(size);
        QCoreApplication::processEvents();
        EXPECT_LE(window.width() * window.height(), design.width() * design.height());
        for (size_t i = 0; i < controls.size(); ++i) {
            QWidget* c = controls[i];
            EXPECT_EQ(c->size(), before[i].size()) << nameOf(c) << " in " << sizeOf(window);
            EXPECT_TRUE(c->isVisible()) << nameOf(c);
            expectReachable(c);
            for (size_t j = i + 1; j < controls.size(); ++j) {
                if (!before[i].intersects(before[j])) {
                    EXPECT_FALSE(inWindow(c).intersects(inWindow(controls[j])))
                        << nameOf(c) << " overlaps " << nameOf(controls[j]) << " in " << sizeOf(window);
                }
            }
        }
    }
    return design;
}

// Tab moves through the window's controls; where its contents scroll, each control
// that takes the focus is scrolled into view, at least where its text cursor is.
void expectTabShowsEachControl(QWidget& window) {
    QScrollArea* scroller = formScrollArea(window);
    if (!scroller)
        return;
    window.activateWindow();
    QCoreApplication::processEvents();
    std::set<QWidget*> seen;
    for (int i = 0; i < 100; ++i) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from ? from : &window, Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (!f || !scroller->widget()->isAncestorOf(f) || !seen.insert(f).second)
            continue;
        const QRect cursor = f->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect at = cursor.isValid() && cursor != f->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect()
                             ? QRect(f->mapTo(&window, cursor.topLeft()), cursor.size())
                             : QRect(f->mapTo(&window, QPoint(0, 0)), f->size());
        EXPECT_TRUE(shownPart(window).intersects(at)) << nameOf(f) << " takes the focus out of sight";
    }
    for (QWidget* w : scroller->widget()->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            EXPECT_TRUE(seen.count(w)) << nameOf(w) << " is never reached with Tab";
        }
    }
}

class WindowSizes : public AllReadingsTest {
protected:
    void expectShownHolds(const char* name) {
        QWidget* w = shownWindow(name);
        ASSERT_NE(w, nullptr) << name << " is not shown";
        expectHoldsItsControls(*w);
    }
};

// On every screen, the tests run on: the free area of a laptop's screen and an old
// desktop's below a panel and a title bar, and a screen that holds every design.
class WindowsFit : public AllReadingsTest {};

} // namespace

TEST_F(WindowSizes, ShellWindowsHoldTheirControls) {
    expectHoldsItsControls(mainWindow());
    for (vb::Form* w : std::initializer_list<vb::Form*>{&vb::Forms::get<frmNagScreen>(), &vb::Forms::get<frmNagScreen2>()}) {
        w->Show();
        expectHoldsItsControls(*w);
        w->Hide();
    }
    bool aboutShown = false;
    sv.modalScripts.push_back([&](QWidget& about) {
        aboutShown = true;
        expectHoldsItsControls(about);
        static_cast<vb::Form&>(about).Unload();
    });
    vb::Forms::get<frmAbout>().ShowModal();
    EXPECT_TRUE(aboutShown);
}

TEST_F(WindowSizes, EveryReadingsWindowsHoldTheirControls) {
    for (const Reading& r : readings()) {
        SCOPED_TRACE(r.result);
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow().cmdSelectOption[r.button]->click();
        expectShownHolds(r.input);
        r.enter();
        EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
        QWidget* result = shownWindow(r.result);
        ASSERT_NE(result, nullptr);
        QCoreApplication::processEvents();
        if (result->isMaximized()) {
            result->showNormal();  // the frame window: its restored size
            QCoreApplication::processEvents();
        }
        expectHoldsItsControls(*result);
        bool reportShown = false;
        sv.modalScripts.push_back([&](QWidget& report) {
            reportShown = true;
            expectHoldsItsControls(report);
            static_cast<vb::Form&>(report).Unload();
        });
        clickOn(r.result, r.reportButton);
        EXPECT_TRUE(reportShown);
    }
}

// Every window opens wholly inside the free area, frame included, and can be made
// no larger than it; one whose design the area holds does not scroll, and one that
// scrolls keeps every control at its design size within reach.
TEST_F(WindowsFit, EveryWindowOpensInsideTheFreeAreaWithEveryControlInReach) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    int scrolled = 0;
    forEveryWindow([&](QWidget& window) {
        const QRect frame = window.frameGeometry();
        const QMargins margins(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
                               frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
        EXPECT_FALSE(margins.isNull()) << "the test screen draws frames";
        EXPECT_TRUE(area.contains(frame)) << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " on " << area.width() << "x" << area.height();
        const QSize smallest = window.minimumSize().grownBy(margins);
        EXPECT_TRUE(smallest.width() <= area.width() && smallest.height() <= area.height())
            << "no smaller than " << smallest.width() << "x" << smallest.height();
        if (window.isMaximized())
            return;  // its contents are the chart frame's own
        const QSize opened = window.size();
        const QSize design = expectHoldsItsControls(window).grownBy(margins);
        const bool scrolls = formScrollArea(window) != nullptr;
        EXPECT_EQ(scrolls, design.width() > area.width() || design.height() > area.height())
            << "as designed " << design.width() << "x" << design.height();
        if (scrolls) {
            ++scrolled;
            // A scroll bar only where the design does not fit, or the other bar takes
            // the room it needs.
            const QScrollBar* across = formScrollArea(window)->horizontalScrollBar();
            const QScrollBar* down = formScrollArea(window)->verticalScrollBar();
            const QSize withDown = design + QSize(down->isVisible() ? down->width() : 0, 0);
            const QSize withAcross = design + QSize(0, across->isVisible() ? across->height() : 0);
            EXPECT_EQ(across->isVisible(), withDown.width() > area.width());
            EXPECT_EQ(down->isVisible(), withAcross.height() > area.height());
            expectTabShowsEachControl(window);
            // As large as the area allows where the design is larger.
            EXPECT_TRUE(opened.grownBy(margins).width() == area.width() || design.width() <= area.width());
            EXPECT_TRUE(opened.grownBy(margins).height() == area.height() || design.height() <= area.height());
        }
    });
    // The Birth Star and Flying Star results are taller than a laptop's free area.
    if (area.height() < 740) {
        EXPECT_GE(scrolled, 2);
    }
}

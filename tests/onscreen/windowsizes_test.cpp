// Every window, made far smaller than its design size, keeps its controls at
// their design size, inside it and apart.
#include "onscreen/onscreen.h"
#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/frmnagscreen2.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace onscreen;

// A control draws and takes input as one piece: its own children are its parts.
bool isWholeControl(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The shown controls of a window, outside its menu bar and scrolled contents.
std::vector<QWidget*> controlsOf(QWidget& window) {
    std::vector<QWidget*> out;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            if (qobject_cast<QScrollArea*>(w))
                continue;  // its contents scroll, whatever its size
            const bool hasChildren = !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
            if (isWholeControl(w) || !hasChildren)
                out.push_back(w);
            else
                walk(w);
        }
    };
    auto* main = qobject_cast<QMainWindow*>(&window);
    walk(main && main->centralWidget() ? main->centralWidget() : &window);
    return out;
}

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Inside every widget it lies in, up to the window.
bool wholeInside(const QWidget* w) {
    for (const QWidget* c = w; !c->isWindow(); c = c->parentWidget())
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return false;
    return true;
}

std::string nameOf(const QWidget* w) {
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// Resized far below its design size, the window keeps every control at its
// size, wholly inside it, and two controls apart that were apart.
void expectHoldsItsControls(QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    QCoreApplication::processEvents();
    const QSize design = window.size();
    const std::vector<QWidget*> controls = controlsOf(window);
    ASSERT_GT(controls.size(), 2u);
    std::vector<QRect> before;
    for (QWidget* c : controls) {
        before.push_back(inWindow(c));
        EXPECT_TRUE(wholeInside(c)) << nameOf(c) << ": outside at the design size";
    }

    window.resize(50, 50);
    QCoreApplication::processEvents();
    EXPECT_LT(window.width() * window.height(), design.width() * design.height() + 1);
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* c = controls[i];
        const QRect now = inWindow(c);
        EXPECT_EQ(now.size(), before[i].size()) << nameOf(c) << " at " << window.width() << "x" << window.height();
        EXPECT_TRUE(c->isVisible()) << nameOf(c);
        EXPECT_TRUE(window.rect().contains(now) && wholeInside(c))
            << nameOf(c) << " leaves the window at " << window.width() << "x" << window.height();
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (!before[i].intersects(before[j])) {
                EXPECT_FALSE(now.intersects(inWindow(controls[j])))
                    << nameOf(c) << " overlaps " << nameOf(controls[j]) << " at " << window.width() << "x"
                    << window.height();
            }
        }
    }
    window.resize(design);
    QCoreApplication::processEvents();
}

class WindowSizes : public AllReadingsTest {
protected:
    void expectShownHolds(const char* name) {
        QWidget* w = shownWindow(name);
        ASSERT_NE(w, nullptr) << name << " is not shown";
        expectHoldsItsControls(*w);
    }
};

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

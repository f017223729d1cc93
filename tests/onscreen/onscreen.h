#pragma once
// Finding and driving the program's shown windows by their names, and a fixture
// with every reading registered, for the tests that go through every window.

#include "birthstar/register.h"
#include "flyingstar/register.h"
#include "ninestarki/register.h"
#include "purplestar/chart/register.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "zodiac/register.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/startup.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace onscreen {

inline QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

inline QWidget* shownWindow(const char* name) {
    return shownWindow(QString::fromLatin1(name));
}

template <class T = QAbstractButton> T* controlOf(const char* window, const char* name) {
    QWidget* w = shownWindow(window);
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
}

inline void typeInto(const char* window, const char* box, const char* text) {
    if (auto* e = controlOf<QLineEdit>(window, box))
        e->setText(QString::fromLatin1(text));
}

inline void clickOn(const char* window, const char* button) {
    QAbstractButton* b = controlOf(window, button);
    ASSERT_NE(b, nullptr) << window << "." << button;
    b->click();
}

inline std::string nameOf(const QWidget* w) {
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// The scroll area a window puts its contents in where they are larger than the screen.
inline QScrollArea* formScrollArea(QWidget& window) {
    return window.findChild<QScrollArea*>(QStringLiteral("FormScrollArea"), Qt::FindDirectChildrenOnly);
}

// A control draws and takes input as one piece: its own children are its parts.
inline bool isWholeControl(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// The shown controls of a window, outside its menu bar and outside scroll areas of
// its own (whose contents scroll, whatever their size); within the scroll area the
// window puts all its contents in.
inline std::vector<QWidget*> controlsOf(QWidget& window) {
    std::vector<QWidget*> out;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            if (qobject_cast<QScrollArea*>(w))
                continue;
            const bool hasChildren = !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
            if (isWholeControl(w) || !hasChildren)
                out.push_back(w);
            else
                walk(w);
        }
    };
    auto* main = qobject_cast<QMainWindow*>(&window);
    QWidget* top = main && main->centralWidget() ? main->centralWidget() : &window;
    if (QScrollArea* scroller = formScrollArea(window))
        top = scroller->widget();
    walk(top);
    return out;
}

// Scrolls the window's contents, where they scroll, to show control whole, or its
// top left corner where it is larger than the view; returns where it is then in its
// window.
inline QRect scrolledIntoView(QWidget* control) {
    QWidget& window = *control->window();
    if (QScrollArea* scroller = formScrollArea(window); scroller && scroller->widget()->isAncestorOf(control)) {
        const QRect r(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
        const auto bring = [](QScrollBar* bar, int from, int length, int view) {
            int value = bar->value();
            if (from + length > value + view)
                value = from + length - view;
            bar->setValue(std::min(value, from));
        };
        bring(scroller->horizontalScrollBar(), r.left(), r.width(), scroller->viewport()->width());
        bring(scroller->verticalScrollBar(), r.top(), r.height(), scroller->viewport()->height());
    }
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// Where the window shows its contents: the scroll area's view, or the whole window.
inline QRect shownPart(QWidget& window) {
    QScrollArea* scroller = formScrollArea(window);
    return scroller ? QRect(scroller->viewport()->mapTo(&window, QPoint(0, 0)), scroller->viewport()->size())
                    : window.rect();
}

// Runs check on the window as it is shown, then once with each other page of each
// of its tab widgets in front; the pages shown before are put back.
inline void onEveryPage(QWidget& window, const std::function<void()>& check) {
    check();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown)
                continue;
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            SCOPED_TRACE(tabs->tabText(page).toStdString());
            check();
        }
        tabs->setCurrentIndex(shown);
    }
}

struct Reading {
    int button;                   // on the main window
    const char* input;
    std::function<void()> enter;  // fills the input window and asks for the reading
    const char* result;
    const char* reportButton;     // on the result window, or the frame window for Purple Star
    const char* reportWindow;
};

// Each reading: its input window filled in and asked for the reading, its result
// window, and its report window.
inline std::vector<Reading> readings() {
    const auto type = typeInto;
    const auto click = clickOn;
    return {
        {0, "frm9StarKiAstrologyMain",
         [=] {
             type("frm9StarKiAstrologyMain", "txtName", "ANNA");
             click("frm9StarKiAstrologyMain", "cmdProceed");
         },
         "frm9StarKiAstrologyDisplay", "cmdSave", "frm9StarKiAstrologySave"},
        {1, "frmBirthStarMain",
         [=] {
             type("frmBirthStarMain", "txtName", "ANNA");
             for (const char* box : {"txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
                 type("frmBirthStarMain", box, "10");
             click("frmBirthStarMain", "cmdRashi");
         },
         "frmBirthStarDisplay", "cmdSave", "frmBirthStarSave"},
        {2, "frmChineseZodiacAndStarSignsMain",
         [=] {
             type("frmChineseZodiacAndStarSignsMain", "txtName", "ANNA");
             click("frmChineseZodiacAndStarSignsMain", "optSex(0)");
             click("frmChineseZodiacAndStarSignsMain", "optOptions(0)");
             click("frmChineseZodiacAndStarSignsMain", "cmdProceed");
         },
         "frmChineseSignDisplay", "cmdPrint", "frmChineseSignSave"},
        {2, "frmChineseZodiacAndStarSignsMain",
         [=] {
             type("frmChineseZodiacAndStarSignsMain", "txtName", "ANNA");
             click("frmChineseZodiacAndStarSignsMain", "optSex(1)");
             click("frmChineseZodiacAndStarSignsMain", "optOptions(1)");
             click("frmChineseZodiacAndStarSignsMain", "cmdProceed");
         },
         "frmStarSignDisplay", "cmdPrint", "frmStarSignSave"},
        {3, "frmFlyingStaMain",
         [=] {
             type("frmFlyingStaMain", "txtFirstName", "A");
             click("frmFlyingStaMain", "cmdNext");
         },
         "frmFlyingStarDisplay", "cmdPrint", "frmFlyingStaSave"},
        {4, "frmPurpleStarAstrologyMain",
         [=] {
             type("frmPurpleStarAstrologyMain", "txtName", "ANNA");
             click("frmPurpleStarAstrologyMain", "cmdGenerateChart");
         },
         "frmPurpleStarAstrologyMdi", "cmdShowAll", "frmPurpleStarAstrologyPalaceAnalysis"},
    };
}

class AllReadingsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ninestarki::registerReading();
        birthstar::registerReading();
        zodiac::registerReading();
        flyingstar::registerReading();
        purplestar::registerReading();
    }

    static frmMain& mainWindow() {
        frmMain& main = vb::Forms::get<frmMain>();
        main.Show();
        main.activateWindow();
        QCoreApplication::processEvents();
        return main;
    }

    static void startAfresh() {
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens every window of the program in turn and runs visit on each while it is
    // shown: the start, main and About windows; each reading's input, result and
    // report windows (the Purple Star frame maximized and restored, its Show All and
    // palace windows); and the closing window.
    void forEveryWindow(const std::function<void(QWidget& window)>& visit) {
        const auto shown = [&](const char* name) {
            QCoreApplication::processEvents();
            QWidget* w = shownWindow(name);
            EXPECT_NE(w, nullptr) << name << " is not shown";
            if (w) {
                SCOPED_TRACE(name);
                visit(*w);
            }
        };
        const auto modal = [&](const char* name, const std::function<void()>& open) {
            bool seen = false;
            sv.modalScripts.push_back([&](QWidget& w) {
                seen = true;
                EXPECT_EQ(w.objectName(), QLatin1String(name));
                shown(name);
                static_cast<vb::Form&>(w).Unload();
            });
            open();
            EXPECT_TRUE(seen) << name << " was not shown";
        };
        startAfresh();
        ASSERT_TRUE(shell::startProgram());
        vb::Forms::get<frmNagScreen>().Show();
        shown("frmNagScreen");
        vb::Forms::get<frmNagScreen>().Hide();
        frmMain& main = mainWindow();
        shown("frmMain");
        modal("frmAbout", [&] { main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger(); });
        for (const Reading& r : readings()) {
            SCOPED_TRACE(r.result);
            startAfresh();
            mainWindow().cmdSelectOption[r.button]->click();
            shown(r.input);
            r.enter();
            EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
            QCoreApplication::processEvents();
            QWidget* result = shownWindow(r.result);
            ASSERT_NE(result, nullptr) << r.result;
            shown(r.result);
            if (result->isMaximized()) {
                result->showNormal();  // the frame window: its restored size
                shown(r.result);
            }
            modal(r.reportWindow, [&] { clickOn(r.result, r.reportButton); });
            if (r.button == 4)  // a palace of the chart
                modal("frmPurpleStarAstrologyPalaceAnalysis", [] { purplestar::ShowSquareReport(0); });
        }
        startAfresh();
        mainWindow().close();
        shown("frmNagScreen2");
    }
};

} // namespace onscreen

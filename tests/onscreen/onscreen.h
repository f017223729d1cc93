#pragma once
// Finding and driving the program's shown windows by their names, and a fixture
// with every reading registered, for the tests that go through every window.

#include "birthstar/register.h"
#include "flyingstar/register.h"
#include "ninestarki/register.h"
#include "purplestar/chart/register.h"
#include "zodiac/register.h"
#include "shell/frmmain.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <functional>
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
};

} // namespace onscreen

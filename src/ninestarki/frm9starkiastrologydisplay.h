/*
 * Declares the result window, whose public widget pointers are written from outside. The
 * mod9StarKiAstrology procedures fill its nine grid labels, caption, feng shui labels and
 * pictures, and its two rich text boxes. The report window later reads the text of those two
 * boxes. Each pointer stays null until the window builds its controls.
 */
#pragma once
#include "platform/forms.h"

class QLabel;
class QPushButton;
class QStackedLayout;
class QTabBar;
namespace vb { class ClickLabel; class RichTextBox; }
namespace ninestarki { class ImageList; }

// The Nine Star Ki result window: the chart, element and relationship tabs.
class frm9StarKiAstrologyDisplay : public vb::Form {
    Q_OBJECT
public:
    frm9StarKiAstrologyDisplay();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void TS_Click();
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdSave_Click();
    void mnuExit_Click();

    QTabBar* TS = nullptr;
    QWidget* picLoShuSquare = nullptr;
    QWidget* picNineStar = nullptr;
    QWidget* picRelationship = nullptr;
    // BuildLoShuGrid writes slot k with the digits equal to k + 1, so slot 0 collects the 1s and
    // slot 8 the 9s.
    QLabel* lblLoshuGrid[9] = {};
    QLabel* lblLoshuSides[8] = {};
    QLabel* lblCaption = nullptr;
    vb::RichTextBox* RTBLoshu = nullptr;
    vb::RichTextBox* RTB = nullptr;
    QLabel* lblFengShuiGroup = nullptr;
    QLabel* lblFengShuiElement = nullptr;
    QLabel* lblFengShuiTrigram = nullptr;
    QLabel* lblElementDesc = nullptr;
    QLabel* imgElement = nullptr;
    QLabel* imgTrigram = nullptr;
    ninestarki::ImageList* IMGElements = nullptr;
    ninestarki::ImageList* IMGTrigrams = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdSave = nullptr;

private:
    void back();
    QStackedLayout* panels_ = nullptr;
};

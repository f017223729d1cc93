#pragma once
#include "platform/forms.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace vb { class ClickLabel; }

// The Chinese sign result window: the reading's name, birth date on a calendar,
// animal sign, element and description fields. Leaving it leads to the closing window.
class frmChineseSignDisplay : public vb::Form {
    Q_OBJECT
public:
    frmChineseSignDisplay();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // Copies the reading into the controls (at load, and for a later reading).
    void fillFromReading();

    void cmdBack_Click();
    void cmdExit_Click();
    void cmdPrint_Click();

    QGroupBox* fraStarUserDetails = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblDOBDesc = nullptr;
    QCalendarWidget* MV = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblChineseSign = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblChineseElement = nullptr;
    QPlainTextEdit* txtChineseElement = nullptr;
    QGroupBox* fraStarUserSignDetails = nullptr;
    QPlainTextEdit* txtRulingPlanet = nullptr;
    QPlainTextEdit* txtPositiveTraits = nullptr;
    QPlainTextEdit* txtNegativeTraits = nullptr;
    QPlainTextEdit* txtLuckyColor = nullptr;
    QPlainTextEdit* txtGemStone = nullptr;
    QPlainTextEdit* txtEnergy = nullptr;
    QPlainTextEdit* txtLuckySeason = nullptr;
    QPlainTextEdit* txtLuckyMonth = nullptr;
    QPlainTextEdit* txtMostCompSign = nullptr;
    QPlainTextEdit* txtLeastCompSign = nullptr;
    QPlainTextEdit* txtFamousPersons = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdPrint = nullptr;
    vb::ClickLabel* Label14 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;
};

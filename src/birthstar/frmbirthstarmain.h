#pragma once
#include "platform/forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vb { class ClickLabel; }

// The Birth Star input window: name, birth date and time, place; finds the
// nakshatra and reopens saved readings.
class frmBirthStarMain : public vb::Form {
    Q_OBJECT
public:
    frmBirthStarMain();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    bool ValidateDetails();
    void cmdRashi_Click();
    void mnuCalculate_Click();
    void cmdOpen_Click();
    void cmdBrowser_Click();

    QLineEdit* txtName = nullptr;
    QComboBox *cboMonth = nullptr, *cboDate = nullptr, *cboYear = nullptr;
    QComboBox *cboHH = nullptr, *cboMM = nullptr, *cboSS = nullptr;
    QLineEdit *txtLonD = nullptr, *txtLonM = nullptr, *txtLonS = nullptr;
    QLineEdit *txtLatD = nullptr, *txtLatM = nullptr, *txtLatS = nullptr;
    QRadioButton* optLong[2] = {};
    QRadioButton* optLat[2] = {};
    QLineEdit *txtMCity = nullptr, *txtMState = nullptr, *txtMCountry = nullptr;
    QPushButton *cmdBrowser = nullptr, *cmdRashi = nullptr, *cmdOpen = nullptr;

private:
    void digitsOnly(int& keyAscii);
    // The refusal of a typed key or a pasted text that is not all digits.
    static void tellOnlyNumbers();
};

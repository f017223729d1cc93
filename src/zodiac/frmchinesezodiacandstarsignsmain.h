#pragma once
#include "platform/forms.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace vb { class ClickLabel; }

// The input window of the Chinese Zodiac and Star Signs readings: name, sex, birth
// date and the choice of reading; Proceed computes the sign and hands over to the
// result window; Open refills the entries from a chi or str record and proceeds.
class frmChineseZodiacAndStarSignsMain : public vb::Form {
    Q_OBJECT
public:
    frmChineseZodiacAndStarSignsMain();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdProceed_Click();
    void cmdOpen_Click();
    // Fills the Western description fields of the reading for a sign name.
    void StarSignDescription(QString& StarSign);

    QGroupBox* fraDetails = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtName = nullptr;
    QRadioButton* optSex[2] = {};
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optOptions[2] = {};
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdOpen = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label4 = nullptr;
    vb::ClickLabel* Label61 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;

private:
    bool ValidateDetails();
};

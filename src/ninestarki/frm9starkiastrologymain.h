#pragma once
#include "platform/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Nine Star Ki input window: name and birth date, calculate, reopen a record.
class frm9StarKiAstrologyMain : public vb::Form {
    Q_OBJECT
public:
    frm9StarKiAstrologyMain();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdProceed_Click();
    void mnuCalculate_Click();
    void cmdOpen_Click();
    void mnuExit_Click();

    QLineEdit* txtName = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QRadioButton* optSex[2] = {};
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdOpen = nullptr;

private:
    bool ValidateDetails();
};

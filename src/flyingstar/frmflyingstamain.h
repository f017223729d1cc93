/*
 * Declares the Flying Star input window. Its controls and two star fields are public so other code
 * can read and fill them, and its menu handlers forward to the button and unload handlers.
 */
#pragma once
#include "platform/forms.h"

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

// The Flying Star input window: the build year and facing sector plot the chart.
class frmFlyingStaMain : public vb::Form {
    Q_OBJECT
public:
    frmFlyingStaMain();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void txtFirstName_KeyPress(int& KeyAscii);
    bool ValidateDetails();
    void cmdNext_Click();
    void mnuNext_Click() { cmdNext_Click(); }
    void mnuExit_Click() { UnloadForm(); }
    void UnloadForm();

    QLineEdit* txtFirstName = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboRangeOfDegree = nullptr;
    QPushButton* cmdNext = nullptr;

    // Set by cmdNext_Click on each plot; 0 until then.
    std::int16_t FacingStar = 0;
    std::int16_t MountainStar = 0;
};

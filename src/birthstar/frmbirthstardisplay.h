#pragma once
#include "platform/forms.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

// The Birth Star result window: the nakshatra's name, picture and 21
// description fields on six tabs.
class frmBirthStarDisplay : public vb::Form {
    Q_OBJECT
public:
    frmBirthStarDisplay();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // Shows the nakshatra of the last calculation.
    void Fill();

    void cmdBack_Click();
    void cmdSave_Click();

    QTabWidget* SST = nullptr;
    QLabel* lblNakshatra = nullptr;
    QLabel* picNakshatra = nullptr;
    QPushButton *cmdBack = nullptr, *cmdSave = nullptr;
};

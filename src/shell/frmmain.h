#pragma once
#include "platform/forms.h"
#include "shell/shellui.h"

#include <QPushButton>

namespace vb { class ClickLabel; }
class QGroupBox;
class QLabel;

// The main window: five reading buttons, the forum banner and the two
// overlapping promotional offers.
class frmMain : public vb::Form {
    Q_OBJECT
public:
    frmMain();

    void cmdSelectOption_Click(int Index);
    void mnuExit_Click();
    void Form_Unload(int& cancel) override;

    QPushButton* cmdSelectOption[5] = {};
    shell::OfferFrame offers;  // fraFullBrand with lblCobrand and lblFullBrand

private:
    void keepBannerOnScreen(QLabel* banner);
};

#pragma once
#include "platform/forms.h"

class QPushButton;
namespace vb { class ClickLabel; class RichTextBox; }

// The Western sign report: the reading as coloured text to print, and the str
// record file of the entered data.
class frmStarSignSave : public vb::Form {
    Q_OBJECT
public:
    frmStarSignSave();

    void Form_Load() override;
    void cmdPrint_Click();
    void cmdSave_Click();

    vb::RichTextBox* RTB = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    vb::ClickLabel* Label3 = nullptr;
    vb::ClickLabel* Label14 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;
};

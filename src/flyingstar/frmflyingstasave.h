#pragma once
#include "platform/forms.h"

class QPushButton;
namespace vb { class RichTextBox; }

// The Flying Star report window: eight blocks of runs from the result window's
// summary, printed through the print dialog or saved as rich text.
class frmFlyingStaSave : public vb::Form {
    Q_OBJECT
public:
    frmFlyingStaSave();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void cmdSave_Click();
    void cmdPrint_Click();

    vb::RichTextBox* RTB = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;

private:
    void writeReport();
};

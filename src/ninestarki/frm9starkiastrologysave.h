#pragma once
#include "platform/forms.h"

class QPushButton;
namespace vb { class RichTextBox; }

// The Nine Star Ki report window: the report, its printout and the nsk record.
class frm9StarKiAstrologySave : public vb::Form {
    Q_OBJECT
public:
    frm9StarKiAstrologySave();

    void Form_Load() override;
    void cmdPrint_Click();
    void cmdSave_Click();

    vb::RichTextBox* RTB = nullptr;    // the report
    vb::RichTextBox* RTB1 = nullptr;   // hidden print buffer
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
};

#pragma once
#include "platform/forms.h"

#include <QPushButton>

namespace vb { class RichTextBox; }

// The Birth Star report window: the coloured report, printed or saved as a bir
// record of the reading.
class frmBirthStarSave : public vb::Form {
    Q_OBJECT
public:
    frmBirthStarSave();

    void Form_Load() override;

    void cmdPrint_Click();
    void cmdSave_Click();

    vb::RichTextBox* RTB = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr;
};

namespace birthstar {
// Appends the report of the last reading to box.
void buildReport(vb::RichTextBox& box);
} // namespace birthstar

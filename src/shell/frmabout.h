#pragma once
#include "platform/forms.h"

// The About window, shown modally from every Help menu; unloaded on close.
class frmAbout : public vb::Form {
    Q_OBJECT
public:
    frmAbout();
    void cmdOk_Click();
};

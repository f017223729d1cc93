/*
 * Declares the closing window, whose controls are made in its constructor and held in public
 * pointers.
 */
#pragma once
#include "platform/forms.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace vb { class ClickLabel; }
namespace shell { class ReferAFriendFrame; }

// The closing window: kept above other windows; closing it ends the program.
class frmNagScreen2 : public vb::Form {
    Q_OBJECT
public:
    frmNagScreen2();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdClose_Click();
    void Check1_Click();

    QLabel* lblNagScreen2Caption = nullptr;
    QLabel* picNagscreen2Icon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    vb::ClickLabel* lblGoToHome = nullptr;
    // Acts as a button; Check1_Click clears it after each click.
    QCheckBox* Check1 = nullptr;
    shell::ReferAFriendFrame* Frame2 = nullptr;
    QPushButton* cmdClose = nullptr;
};

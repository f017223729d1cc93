#pragma once
#include "platform/forms.h"

#include <QIcon>

namespace vb { class ClickLabel; }
class QLabel;

// The start-up window. It is never shown: its load handler is the start-up routine.
class frmNagScreen : public vb::Form {
    Q_OBJECT
public:
    frmNagScreen();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void CoBrand_Randomize();

    short CoBrandChoice = 0;
    QLabel* lblNagScreenCaption = nullptr;
    QLabel* picNagscreenIcon = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* fraFullBrand = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;
    QIcon IMGIcon;  // its first picture: the program icon
};

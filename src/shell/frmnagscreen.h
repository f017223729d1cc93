#pragma once
#include "platform/forms.h"
#include "shell/shellui.h"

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
    shell::OfferFrame offers;  // fraFullBrand with lblCobrand and lblFullBrand
    QIcon IMGIcon;  // its first picture: the program icon
};

#pragma once
#include "platform/forms.h"
#include "shell/shellui.h"

#include <QIcon>

namespace shell { class ReferAFriendFrame; }
class QLabel;

// The start-up window. Its load handler is the start-up routine and it is normally never
// shown, so its controls are created only when it is first shown; until then it keeps
// what they would show (caption, icon, support message, offer order).
class frmNagScreen : public vb::Form {
    Q_OBJECT
public:
    frmNagScreen();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void CoBrand_Randomize();
    void setVisible(bool visible) override;

    short CoBrandChoice = 0;
    // Null until the window is first shown.
    QLabel* lblNagScreenCaption = nullptr;
    QLabel* picNagscreenIcon = nullptr;
    QLabel* Label2 = nullptr;
    shell::OfferFrame offers;  // fraFullBrand with lblCobrand and lblFullBrand
    shell::ReferAFriendFrame* Frame2 = nullptr;
    QIcon IMGIcon;  // its first picture: the program icon

private:
    void createControls();
    void showOfferOrder();

    QString supportMessage_;
    bool coBrandInFront_ = false;  // designed with lblFullBrand in front
};

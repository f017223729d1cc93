/*
 * Runs start-up: Form_Load stops a second instance, draws the support message, runs the update
 * reminder, shows frmMain and hides this window, then CoBrand_Randomize picks the front offer on
 * both windows. Controls exist only after the first show, so supportMessage_ and coBrandInFront_
 * hold what they would display, and createControls applies them when it builds the window.
 */
#include "shell/frmnagscreen.h"
#include "shell/frmmain.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/referafriend.h"
#include "shell/shellui.h"
#include "shell/supportmessage.h"
#include "shell/updatereminder.h"
#include "common/calendar.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QLabel>
#include <QVBoxLayout>

frmNagScreen::frmNagScreen() {
    setObjectName(QStringLiteral("frmNagScreen"));
    IMGIcon = shell::programWindowIcon();
}

void frmNagScreen::setVisible(bool visible) {
    // Frame2 is the last control createControls makes, so a non-null Frame2 means the controls
    // already exist, and they are built only once.
    if (visible && !Frame2)
        createControls();
    vb::Form::setVisible(visible);
}

void frmNagScreen::createControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    picNagscreenIcon = new QLabel(central);
    picNagscreenIcon->setObjectName(QStringLiteral("picNagscreenIcon"));
    picNagscreenIcon->setPixmap(IMGIcon.pixmap(48, 48));
    lblNagScreenCaption = new QLabel(windowTitle(), central);
    lblNagScreenCaption->setObjectName(QStringLiteral("lblNagScreenCaption"));
    Label2 = new QLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    shell::setSiteCaption(Label2, supportMessage_);
    Label2->setWordWrap(true);
    column->addWidget(picNagscreenIcon);
    column->addWidget(lblNagScreenCaption);
    column->addWidget(Label2);
    offers = shell::makeOfferFrame(central);
    // Applies the offer order that CoBrand_Randomize may already have chosen.
    showOfferOrder();
    column->addWidget(offers.frame);
    Frame2 = new shell::ReferAFriendFrame(central);
    column->addWidget(Frame2);
    setCentralWidget(central);
}

void frmNagScreen::Form_Load() {
    // The start-up routine; a failing step is skipped.
    setWindowTitle(vb::ProgramTitle);
    setWindowIcon(IMGIcon);
    if (vb::services().previousInstance()) {
        vb::MsgBox(QStringLiteral("Application is already running"), vb::MsgIcon::Information);
        modHelp::UnloadAllAndEnd();
        return;
    }
    vb::services().randomize();
    supportMessage_ = shell::drawSupportMessage();
    // Null until first shown; createControls then takes supportMessage_ itself.
    if (Label2)
        shell::setSiteCaption(Label2, supportMessage_);
    modHelp::UpdateReminder();
    // The reminder may end the program; returning here keeps frmMain from being shown.
    if (vb::Forms::ending())
        return;
    vb::Forms::get<frmMain>().Show();
    Hide();
    // Runs after frmMain is shown so its offer frame can take the same order.
    CoBrand_Randomize();
}

void frmNagScreen::Form_Unload(int& cancel) {
    (void)cancel;
    modHelp::UnloadAllAndEnd();
}

void frmNagScreen::showOfferOrder() {
    if (offers.frame)
        offers.bringToFront(coBrandInFront_ ? offers.lblCobrand : offers.lblFullBrand);
}

void frmNagScreen::CoBrand_Randomize() {
    const float r = vb::services().rnd();
    // Rounds half to even: r = 0.25 gives 2.5, rounded to 2 (full brand in front); r = 0.5 gives
    // 4; r = 0.9 gives 6.4, rounded to 6.
    const int n = int(cal::roundHalfEven(6.0f * r + 1.0f));
    CoBrandChoice = short(n);
    if (n < 1 || n > 6)
        return;  // 7: both windows keep their order
    // Odd: the co-brand offer in front; even: the fully-branded one.
    coBrandInFront_ = n % 2 == 1;
    showOfferOrder();
    if (auto* m = vb::Forms::find<frmMain>())
        m->offers.bringToFront(coBrandInFront_ ? m->offers.lblCobrand : m->offers.lblFullBrand);
}

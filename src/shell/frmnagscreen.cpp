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
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    picNagscreenIcon = new QLabel(central);
    picNagscreenIcon->setObjectName(QStringLiteral("picNagscreenIcon"));
    lblNagScreenCaption = new QLabel(central);
    lblNagScreenCaption->setObjectName(QStringLiteral("lblNagScreenCaption"));
    Label2 = new QLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    column->addWidget(picNagscreenIcon);
    column->addWidget(lblNagScreenCaption);
    column->addWidget(Label2);
    offers = shell::makeOfferFrame(central);
    column->addWidget(offers.frame);
    column->addWidget(new shell::ReferAFriendFrame(central));
    IMGIcon = shell::programWindowIcon();
}

void frmNagScreen::Form_Load() {
    // The start-up routine; a failing step is skipped.
    setWindowTitle(vb::ProgramTitle);
    lblNagScreenCaption->setText(vb::ProgramTitle);
    setWindowIcon(IMGIcon);
    picNagscreenIcon->setPixmap(IMGIcon.pixmap(48, 48));
    if (vb::services().previousInstance()) {
        vb::MsgBox(QStringLiteral("Application is already running"), vb::MsgIcon::Information);
        modHelp::UnloadAllAndEnd();
        return;
    }
    vb::services().randomize();
    Label2->setText(shell::drawSupportMessage());
    modHelp::UpdateReminder();
    if (vb::Forms::ending())
        return;
    vb::Forms::get<frmMain>().Show();
    Hide();
    CoBrand_Randomize();
}

void frmNagScreen::Form_Unload(int& cancel) {
    (void)cancel;
    modHelp::UnloadAllAndEnd();
}

void frmNagScreen::CoBrand_Randomize() {
    const float r = vb::services().rnd();
    const int n = int(cal::roundHalfEven(6.0f * r + 1.0f));
    CoBrandChoice = short(n);
    if (n == 2 || n == 4 || n == 6) {
        offers.bringToFront(offers.lblFullBrand);
        if (auto* m = vb::Forms::find<frmMain>())
            m->offers.bringToFront(m->offers.lblFullBrand);
    } else if (n == 1 || n == 3 || n == 5) {
        offers.bringToFront(offers.lblCobrand);
        if (auto* m = vb::Forms::find<frmMain>())
            m->offers.bringToFront(m->offers.lblCobrand);
    }
}

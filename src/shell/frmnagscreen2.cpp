/*
 * Builds the closing window: the constructor lays out every control at once, and Form_Load fills
 * in the title, the icon and a support message, and keeps the window on top. The Exit button and
 * unloading the window both end the program through modHelp::UnloadAllAndEnd. The link label opens
 * the softwares page and the check box opens the home page.
 */
#include "shell/frmnagscreen2.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/referafriend.h"
#include "shell/shellui.h"
#include "shell/supportmessage.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNagScreen2::frmNagScreen2() {
    setObjectName(QStringLiteral("frmNagScreen2"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* header = new QHBoxLayout;
    picNagscreen2Icon = new QLabel(central);
    picNagscreen2Icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    lblNagScreen2Caption = new QLabel(central);
    lblNagScreen2Caption->setObjectName(QStringLiteral("lblNagScreen2Caption"));
    // The caption uses the label's own font, made bold and four points larger.
    QFont big = lblNagScreen2Caption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblNagScreen2Caption->setFont(big);
    header->addWidget(picNagscreen2Icon);
    header->addWidget(lblNagScreen2Caption, 1);
    column->addLayout(header);

    Label2 = new QLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Plain text, so any markup in the support message shows literally.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    column->addWidget(Label2);

    auto* frame6 = new QGroupBox(QStringLiteral("Download Veyra Softwares"), central);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QVBoxLayout(frame6);
    Label3 = new QLabel(
        QStringLiteral("What started as a single program has grown into a large collection of software on "
                       "astrology, psychic subjects, tarot, numerology and the occult. Our programs are simple "
                       "to use, fun and informative. Try them for yourself, and tell your friends and family "
                       "about them."),
        frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    f6->addWidget(Label3);
    lblGoToHome = new vb::ClickLabel(QStringLiteral("Click Here To Visit Veyra Softwares"), frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setLinkStyle(true);
    lblGoToHome->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // The lambda captures nothing, so the label always opens the same softwares page.
    connect(lblGoToHome, &vb::ClickLabel::clicked, this, [] { modHelp::GoToSoftwaresPage(); });
    f6->addWidget(lblGoToHome);
    column->addWidget(frame6);

    // The site address is read once here, from the SiteBaseUrl setting or its default; a later
    // change of the setting does not reach this caption.
    Check1 = new QCheckBox(QStringLiteral("Click Here To Visit ") + modHelp::SiteAddress() + QStringLiteral(" Now"),
                           central);
    Check1->setObjectName(QStringLiteral("Check1"));
    // clicked fires on a user click, not on the setChecked call in Check1_Click.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    column->addWidget(Check1);

    Frame2 = new shell::ReferAFriendFrame(central);
    column->addWidget(Frame2);

    cmdClose = new QPushButton(QStringLiteral("E&xit"), central);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    column->addWidget(cmdClose, 0, Qt::AlignRight);
    resize(520, 600);
}

void frmNagScreen2::Form_Load() {
    setWindowTitle(vb::ProgramTitle);
    lblNagScreen2Caption->setText(vb::ProgramTitle);
    setWindowIcon(shell::programWindowIcon());
    picNagscreen2Icon->setPixmap(shell::programIcon(48));
    // drawSupportMessage is called again on each load rather than reusing the start-up window's
    // message.
    shell::setSiteCaption(Label2, shell::drawSupportMessage());
    // Topmost, without moving, resizing or activating it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void frmNagScreen2::Form_Unload(int& cancel) {
    (void)cancel;
    modHelp::UnloadAllAndEnd();
}

void frmNagScreen2::cmdClose_Click() {
    modHelp::UnloadAllAndEnd();
}

void frmNagScreen2::Check1_Click() {
    // The box works as a button: a click checks it, and this clears it again and opens the home
    // page, so it is unchecked whenever the window is seen.
    if (Check1->isChecked()) {
        Check1->setChecked(false);
        modHelp::GoToHomePage();
    }
}

/*
 * Builds the About window in code. A logo picture sits on the left; beside it is a column of
 * word-wrapped plain-text labels, two clickable link-styled labels that hand off to modHelp, and
 * an OK button that unloads the window.
 */
#include "shell/frmabout.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout() {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(vb::ProgramTitle);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* row = new QHBoxLayout(central);

    auto* picture = new QLabel(central);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(shell::logoPicture());
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);

    auto* column = new QVBoxLayout;
    row->addLayout(column);
    // Each label is parented to central but placed in the column. Plain text keeps any markup
    // characters literal, and the label is returned so the title can be restyled.
    auto label = [&](const QString& name, const QString& text) {
        auto* l = new QLabel(text, central);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        column->addWidget(l);
        return l;
    };
    QLabel* title = label(QStringLiteral("Label2"), vb::ProgramTitle);
    QFont f = title->font();
    f.setBold(true);
    // The title keeps the inherited face and grows three points over it, e.g. from 9 to 12.
    f.setPointSize(f.pointSize() + 3);
    title->setFont(f);
    label(QStringLiteral("Label1"),
          QStringLiteral("Skyloom Star Astrology brings together five programs: Star Sign, Flying Star Feng "
                         "Shui, 9 Star Ki Astrology, Purple Star Astrology and Birth Star astrology. The stars "
                         "influence our lives with their cosmic vibrations, and so shape the personality and "
                         "behaviour of people. Corvanel aims to help people understand themselves better "
                         "with these tools."));
    label(QStringLiteral("Label3"),
          QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                         "Get this software fully branded for your website."));

    auto* details = new vb::ClickLabel(QStringLiteral("Click here for more details."), central);
    details->setObjectName(QStringLiteral("lblCobrand"));
    // The link look comes from both setLinkStyle and a style sheet. The click runs a modHelp
    // function rather than following a link in the label text.
    details->setLinkStyle(true);
    details->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    connect(details, &vb::ClickLabel::clicked, this, [] { modHelp::GoToFullyBrandedPage(); });
    column->addWidget(details);

    // The visible caption is built from modHelp::SiteBaseUrl, so it shows whatever address that
    // returns.
    auto* home = new vb::ClickLabel(QStringLiteral("Click here to visit ") + modHelp::SiteBaseUrl(), central);
    home->setObjectName(QStringLiteral("lblHomePage"));
    home->setLinkStyle(true);
    home->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    connect(home, &vb::ClickLabel::clicked, this, [] { modHelp::GoToHomePage(); });
    column->addWidget(home);

    auto* ok = new QPushButton(QStringLiteral("OK"), central);
    ok->setObjectName(QStringLiteral("cmdOk"));
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    column->addWidget(ok, 0, Qt::AlignRight);
    setDialogKeys(ok);
    resize(480, 280);
}

void frmAbout::cmdOk_Click() {
    Unload();
}

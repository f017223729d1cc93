/*
 * Builds the report window: a banner above a read-only rich-text box that other code fills, a site
 * link and three buttons below it, and the offer labels at the bottom. Save writes the birth data
 * held in modPurpleStarAstrology as a four-field pur record through savePurRecord. Print hands the
 * text box to the print dialog. OK and the hidden File menu both unload the window. Sizes are
 * given in twips and converted to pixels by px.
 */
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"

#include "common/recordfile.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QFrame>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Twips to pixels at 96 dpi.
constexpr int px(int twips) {
    // Adding 7 before the division rounds to the nearest pixel. For example, 615 twips gives 622 /
    // 15 = 41.
    return (twips + 7) / 15;
}

QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QFont verdana(double points, bool bold = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

namespace purplestar {

QStringList purRecordFields(const QString& name, int day, const QString& monthName, int year) {
    // Day and year are written as decimal text. A 5 March 1990 reading gives the fields name, "5",
    // month name, "1990".
    return {name, QString::number(day), monthName, QString::number(year)};
}

bool savePurRecord(const QString& path, const QStringList& fields) {
    QString error;
    if (record::write(path, fields, &error))
        return true;
    // The reason that record::write reported goes on a new line of the message box. The caller
    // gets false.
    vb::MsgBox(QStringLiteral("The chart details could not be saved.\r") + error, vb::MsgIcon::Critical);
    return false;
}

} // namespace purplestar

frmPurpleStarAstrologyPalaceAnalysis::frmPurpleStarAstrologyPalaceAnalysis() {
    setObjectName(QStringLiteral("frmPurpleStarAstrologyPalaceAnalysis"));
    setWindowTitle(QStringLiteral("Skyloom Purple Star Astrology"));
    setWindowIcon(shell::programWindowIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmPurpleStarAstrologyPalaceAnalysisClient"));
    client->setFixedSize(px(8745), px(6300));
    client->setFont(verdana(8.25));
    setCentralWidget(client);

    auto* Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipRect(0, 0, 8745, 615));
    Label61 = shell::makeHomePageLabel(Frame1, QStringLiteral("Label61"));
    Label61->setGeometry(twipRect(120, 60, 8505, 495));
    Label61->setAlignment(Qt::AlignCenter);
    shell::setSiteCaption(Label61, shell::forumBannerCaption(shell::shownSiteAddress(*Label61)));

    RTB = new vb::RichTextBox(client);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(twipRect(0, 660, 8700, 4215));
    RTB->setReadOnly(true);
    RTB->setFont(verdana(8.25));
    RTB->document()->setDefaultFont(verdana(8.25));
    // The text box is read-only, so Print and Save are the only ways this window hands the report
    // on.
    RTB->setCopyGuard(true);
    RTB->setAccessibleName(QStringLiteral("Palace analysis"));

    auto* Picture1 = new QFrame(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipRect(0, 4920, 4815, 615));
    Label1 = new vb::ClickLabel(QString(), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setLinkStyle(true);
    Label1->setGeometry(twipRect(60, 0, 4695, 615));
    shell::setSiteCaption(Label1, QStringLiteral("For Detailed Analysis About Skyloom Free Purple Star Astrology "
                                                 "Software And The Stars Visit  ") +
                                      shell::shownSiteAddress(*Label1) + QStringLiteral(" Now"));
    connect(Label1, &vb::ClickLabel::clicked, this, [] { modHelp::GoToHomePage(); });
    // A long site address takes the lines it needs from the text box, at its top and bottom.
    if (const int more = Label61->heightForWidth(Label61->width()) - Label61->height(); more > 0) {
        Frame1->resize(Frame1->width(), Frame1->height() + more);
        Label61->resize(Label61->width(), Label61->height() + more);
        RTB->setGeometry(RTB->geometry().adjusted(0, more, 0, 0));
    }
    // A link that wraps further grows upward: Picture1's top rises and the text box shrinks from
    // below. The buttons at 4980 twips keep their places.
    if (const int more = Label1->heightForWidth(Label1->width()) - Label1->height(); more > 0) {
        Picture1->setGeometry(Picture1->geometry().adjusted(0, -more, 0, 0));
        Label1->resize(Label1->width(), Label1->height() + more);
        RTB->resize(RTB->width(), RTB->height() - more);
    }

    auto button = [&](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(verdana(8.25, true));
        b->setGeometry(twipRect(left, 4980, 1215, 495));
        return b;
    };
    cmdSave = button("cmdSave", "&Save", 4920);
    cmdPrint = button("cmdPrint", "&Print", 6180);
    cmdOk = button("cmdOk", "&OK", 7440);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    setDialogKeys(cmdOk);

    auto* Frame5 = new QFrame(client);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(twipRect(0, 5640, 8745, 615));
    lblFullBrand = shell::makeFullBrandLabel(Frame5);
    lblFullBrand->setGeometry(twipRect(120, 0, 8505, 615));
    lblCobrand = shell::makeCoBrandLabel(Frame5);
    lblCobrand->setGeometry(lblFullBrand->geometry());
    // Auto-fill makes the co-brand label opaque. Without it, the full-brand offer behind it would
    // show through.
    lblCobrand->setAutoFillBackground(true);  // opaque, in front of the fully-branded offer
    lblCobrand->raise();

    // Menus kept for their handlers; never shown.
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuOk"), QStringLiteral("&Ok"), [this] { mnuOk_Click(); });
    // The hidden menus still hold the handlers and actions that other code can run.
    file->menuAction()->setVisible(false);
    QMenu* help = shell::addStandardHelpMenu(bar, shell::UpdateItem::CheckFor);
    help->menuAction()->setVisible(false);
    setMenuBar(bar);
    bar->hide();
}

void frmPurpleStarAstrologyPalaceAnalysis::showEvent(QShowEvent* event) {
    vb::Form::showEvent(event);
    // Every time the window is shown, the cursor returns to the start of the report, whatever was
    // scrolled or written before.
    RTB->moveCursor(QTextCursor::Start);
}

void frmPurpleStarAstrologyPalaceAnalysis::cmdOk_Click() {
    Unload();
}

void frmPurpleStarAstrologyPalaceAnalysis::mnuOk_Click() {
    Unload();
}

void frmPurpleStarAstrologyPalaceAnalysis::cmdPrint_Click() {
    // The selection when there is one, whatever range was picked; Cancel prints nothing.
    vb::printWithDialog(*RTB);
}

void frmPurpleStarAstrologyPalaceAnalysis::cmdSave_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Skyloom Free Purple Star Astrology | *.pur");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("pur");
    request.flags = 0x8806;
    request.title = QStringLiteral("Skyloom Free Purple Star Astrology");
    const std::optional<QString> path = vb::services().saveFileDialog(request);
    // A cancelled dialog saves nothing.
    if (!path)
        return;
    namespace mp = modPurpleStarAstrology;
    purplestar::savePurRecord(*path, purplestar::purRecordFields(mp::BirthName, mp::BirthDay, mp::BirthMonthName,
                                                                 mp::BirthYear));
}

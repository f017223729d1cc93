/*
 * Shows the Western star sign reading held in the modChineseStar globals. The window holds a
 * welcome panel with the name, birth date, sign and sign picture, and beside it a panel of
 * description fields and a footer with Print, Back and Exit. Form_Load and fillFromReading copy
 * the reading into these controls, so the globals must be set first. Back returns to the input
 * window, which was only hidden and still holds its entries. Print rebuilds the report and opens
 * it modally, and unloading outside shutdown brings back the main window.
 */
#include "zodiac/frmstarsigndisplay.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "zodiac/frmstarsignsave.h"
#include "zodiac/signpictures.h"
#include "zodiac/signrules.h"
#include "zodiac/zodiacreading.h"
#include "zodiac/zodiacui.h"

#include "platform/controls.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a label that shows its text literally, so reading text is never interpreted as rich text.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Side length in pixels of the sign picture, used both for the label's fixed size and for the
// pixmap size requested, so the picture fills the label exactly.
constexpr int PictureSize = 128;

} // namespace

frmStarSignDisplay::frmStarSignDisplay() {
    setObjectName(QStringLiteral("frmStarSignDisplay"));
    setWindowIcon(shell::programWindowIcon());
    QWidget* client = zodiac::makeClient(this);
    client->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(255, 255, 192); font-weight: bold; } "
                                         "QLabel { color: white; }"));
    auto* column = new QVBoxLayout(client);

    Label14 = shell::makeHomePageLabel(client, QStringLiteral("Label14"));
    Label14->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(Label14);

    auto* top = new QHBoxLayout;
    fraStarUserDetails = new QGroupBox(QStringLiteral("Welcome"), client);
    fraStarUserDetails->setObjectName(QStringLiteral("fraStarUserDetails"));
    auto* details = new QGridLayout(fraStarUserDetails);
    lblName = plainLabel(fraStarUserDetails, QStringLiteral("lblName"));
    lblName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    details->addWidget(lblName, 0, 0, 1, 2);
    lblDOBDesc = plainLabel(fraStarUserDetails, QStringLiteral("lblDOBDesc"), QStringLiteral("Your Date of Birth"));
    lblDOB = plainLabel(fraStarUserDetails, QStringLiteral("lblDOB"));
    Label1 = plainLabel(fraStarUserDetails, QStringLiteral("Label1"), QStringLiteral("Your Star Sign"));
    lblStarSign = plainLabel(fraStarUserDetails, QStringLiteral("lblStarSign"));
    for (QLabel* value : {lblDOB, lblStarSign})
        value->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255, 224, 128);"));
    details->addWidget(lblDOBDesc, 1, 0);
    details->addWidget(lblDOB, 1, 1);
    details->addWidget(Label1, 2, 0);
    details->addWidget(lblStarSign, 2, 1);
    // The picture label starts hidden and is shown only when fillFromReading finds a picture for
    // the sign.
    picSign = new QLabel(fraStarUserDetails);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setFixedSize(PictureSize, PictureSize);
    picSign->hide();
    details->addWidget(picSign, 3, 0, 1, 2, Qt::AlignCenter);
    // The empty row below the picture takes the spare height, keeping the rows above it packed at
    // the top.
    details->setRowStretch(4, 1);
    top->addWidget(fraStarUserDetails, 2);

    fraStarUserSignDetails = new QGroupBox(QStringLiteral("Your Star Sign "), client);
    fraStarUserSignDetails->setObjectName(QStringLiteral("fraStarUserSignDetails"));
    auto* grid = new QGridLayout(fraStarUserSignDetails);
    QWidget* f = fraStarUserSignDetails;
    txtElement = zodiac::addField(grid, f, QStringLiteral("txtElement"), QStringLiteral("Element"), false);
    txtRulingPlanet = zodiac::addField(grid, f, QStringLiteral("txtRulingPlanet"), QStringLiteral("Ruling Planet"), false);
    txtPositiveTraits = zodiac::addField(grid, f, QStringLiteral("txtPositiveTraits"), QStringLiteral("Positive Traits"), true);
    txtNegativeTraits = zodiac::addField(grid, f, QStringLiteral("txtNegativeTraits"), QStringLiteral("Negative Traits"), true);
    txtLuckyNumber = zodiac::addField(grid, f, QStringLiteral("txtLuckyNumber"), QStringLiteral("Lucky Number"), false);
    txtLuckyColor = zodiac::addField(grid, f, QStringLiteral("txtLuckyColor"), QStringLiteral("Lucky Color"), false);
    txtLuckyDay = zodiac::addField(grid, f, QStringLiteral("txtLuckyDay"), QStringLiteral("Lucky Day"), false);
    txtCompatibility = zodiac::addField(grid, f, QStringLiteral("txtCompatibility"), QStringLiteral("Compatibility"), false);
    txtFamousPersons = zodiac::addField(grid, f, QStringLiteral("txtFamousPersons"),
                                        QStringLiteral("Famous Personalities Born Under this Sign"), true);
    txtBirthStone = zodiac::addField(grid, f, QStringLiteral("txtBirthStone"), QStringLiteral("BirthStone"), false);
    txtQuality = zodiac::addField(grid, f, QStringLiteral("txtQuality"), QStringLiteral("Quality"), false);
    grid->setColumnStretch(1, 1);
    top->addWidget(fraStarUserSignDetails, 3);
    column->addLayout(top);

    const zodiac::ResultFoot foot = zodiac::addResultFoot(
        this, client, column, [this] { cmdPrint_Click(); }, [this] { cmdBack_Click(); },
        [this] { cmdExit_Click(); });
    cmdBack = foot.back;
    cmdPrint = foot.print;
    cmdExit = foot.exit;
    lblCobrand = foot.coBrand;
    lblFullBrand = foot.fullBrand;
    resize(880, 620);
}

void frmStarSignDisplay::Form_Load() {
    fillFromReading();
}

void frmStarSignDisplay::fillFromReading() {
    using namespace modChineseStar;
    fraStarUserSignDetails->setTitle(StarSign);
    // The birth date is shown as text in the regional short format rather than on a calendar.
    lblDOB->setText(zodiac::regionalShortDate(BirthDate));
    lblStarSign->setText(StarSign);
    lblName->setText((Sex == QLatin1String("Male") ? QStringLiteral("Mr. ") : QStringLiteral("Ms. / Mrs. ")) +
                     BirthName);
    txtElement->setPlainText(StarElement);
    txtRulingPlanet->setPlainText(StarRulingPlanet);
    txtPositiveTraits->setPlainText(StarPositiveTraits);
    txtNegativeTraits->setPlainText(StarNegativeTraits);
    txtLuckyNumber->setPlainText(StarLuckyNumber);
    txtLuckyColor->setPlainText(StarLuckyColor);
    txtLuckyDay->setPlainText(StarLuckyDay);
    txtCompatibility->setPlainText(StarCompatibility);
    txtFamousPersons->setPlainText(StarFamousPersons);
    txtBirthStone->setPlainText(StarBirthStone);
    txtQuality->setPlainText(StarQuality);

    // A position above 0 selects a picture; 0 or less hides the label, so an unknown sign name
    // leaves no stale picture from an earlier reading.
    signPicture_ = zodiac::westernSignPosition(StarSign);
    if (signPicture_ > 0) {
        picSign->setPixmap(zodiac::starSignPicture(signPicture_, PictureSize));
        picSign->show();
    } else {
        picSign->hide();
    }
}

void frmStarSignDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    // Outside shutdown, closing this window brings back the main window rather than the closing
    // window.
    if (vb::Forms::ending())
        return;
    shell::showMainWindow();
}

// The input window was only hidden while this window was up, so showing it brings its entries
// back; the unload then shows the main window, which the last call hides again.
void frmStarSignDisplay::cmdBack_Click() {
    vb::Forms::get<frmChineseZodiacAndStarSignsMain>().Show();
    Unload();
    shell::hideStartAndClosingWindows();
    shell::hideMainWindow();
}

void frmStarSignDisplay::cmdExit_Click() {
    Unload();
}

// Unloading the save window first makes the next get build it anew, so its Form_Load writes the
// current reading; ShowModal then blocks until it closes.
void frmStarSignDisplay::cmdPrint_Click() {
    // The report is built afresh at every opening.
    vb::Forms::unload<frmStarSignSave>();
    vb::Forms::get<frmStarSignSave>().ShowModal();
}

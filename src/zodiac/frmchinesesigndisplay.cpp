/*
 * Shows the Chinese sign reading held in the modChineseStar globals. The constructor lays out a
 * welcome panel with the name, a calendar for the birth date, the animal sign and the element, and
 * beside it a panel of description fields and a footer with Print, Back and Exit. Form_Load and
 * fillFromReading copy the reading into these controls, so the globals must be filled before the
 * window is shown or refilled. Back returns to the input window with the Star Signs option chosen.
 * Print rebuilds the report window and opens it modally. Unloading outside application shutdown
 * brings up the closing window.
 */
#include "zodiac/frmchinesesigndisplay.h"
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "zodiac/zodiacreading.h"
#include "zodiac/zodiacui.h"

#include "platform/controls.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a label that shows its text literally, so reading text is never interpreted as rich text;
// an empty name leaves the object name unset.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

frmChineseSignDisplay::frmChineseSignDisplay() {
    setObjectName(QStringLiteral("frmChineseSignDisplay"));
    setWindowIcon(shell::programWindowIcon());
    QWidget* client = zodiac::makeClient(this);
    // The sheet is set on the client, so every group box title and label inside it inherits these
    // colours; the two value labels below override the white with their own colour.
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
    details->addWidget(lblDOBDesc, 1, 0, 1, 2);
    // The calendar only displays the birth date chosen in fillFromReading; the buddy link lets the
    // description label's mnemonic move focus to it.
    MV = new QCalendarWidget(fraStarUserDetails);
    MV->setObjectName(QStringLiteral("MV"));
    MV->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MV->setGridVisible(true);
    lblDOBDesc->setBuddy(MV);
    details->addWidget(MV, 2, 0, 1, 2);
    Label1 = plainLabel(fraStarUserDetails, QStringLiteral("Label1"), QStringLiteral("Your Chinese Sign"));
    lblChineseSign = plainLabel(fraStarUserDetails, QStringLiteral("lblChineseSign"));
    Label13 = plainLabel(fraStarUserDetails, QStringLiteral("Label13"), QStringLiteral("Your Chinese Element"));
    lblChineseElement = plainLabel(fraStarUserDetails, QStringLiteral("lblChineseElement"));
    for (QLabel* value : {lblChineseSign, lblChineseElement})
        value->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255, 224, 128);"));
    details->addWidget(Label1, 3, 0);
    details->addWidget(lblChineseSign, 3, 1);
    details->addWidget(Label13, 4, 0);
    details->addWidget(lblChineseElement, 4, 1);
    // The element description is read-only and Tab moves focus on, so keyboard users step past it
    // instead of typing a tab into it.
    txtChineseElement = new QPlainTextEdit(fraStarUserDetails);
    txtChineseElement->setObjectName(QStringLiteral("txtChineseElement"));
    txtChineseElement->setReadOnly(true);
    txtChineseElement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtChineseElement->setTabChangesFocus(true);
    txtChineseElement->setAccessibleName(QStringLiteral("About your Chinese element"));
    details->addWidget(txtChineseElement, 5, 0, 1, 2);
    // Stretch factors 2 and 3 split spare width between the two panels: 500 spare pixels give 200
    // to this panel and 300 to the description panel.
    top->addWidget(fraStarUserDetails, 2);

    fraStarUserSignDetails = new QGroupBox(QStringLiteral("Your Star Sign "), client);
    fraStarUserSignDetails->setObjectName(QStringLiteral("fraStarUserSignDetails"));
    auto* grid = new QGridLayout(fraStarUserSignDetails);
    QWidget* f = fraStarUserSignDetails;
    txtRulingPlanet = zodiac::addField(grid, f, QStringLiteral("txtRulingPlanet"), QStringLiteral("Ruling Planet"), false);
    txtPositiveTraits = zodiac::addField(grid, f, QStringLiteral("txtPositiveTraits"), QStringLiteral("Positive Traits"), true);
    txtNegativeTraits = zodiac::addField(grid, f, QStringLiteral("txtNegativeTraits"), QStringLiteral("Negative Traits"), true);
    txtLuckyColor = zodiac::addField(grid, f, QStringLiteral("txtLuckyColor"), QStringLiteral("Lucky Color"), false);
    txtGemStone = zodiac::addField(grid, f, QStringLiteral("txtGemStone"), QStringLiteral("GemStone"), false);
    txtEnergy = zodiac::addField(grid, f, QStringLiteral("txtEnergy"), QStringLiteral("Energy"), false);
    txtLuckySeason = zodiac::addField(grid, f, QStringLiteral("txtLuckySeason"), QStringLiteral("Lucky Seasons"), false);
    txtLuckyMonth = zodiac::addField(grid, f, QStringLiteral("txtLuckyMonth"), QStringLiteral("Lucky Month"), false);
    txtMostCompSign = zodiac::addField(grid, f, QStringLiteral("txtMostCompSign"), QStringLiteral("Most Compatible Sign"), false);
    txtLeastCompSign = zodiac::addField(grid, f, QStringLiteral("txtLeastCompSign"), QStringLiteral("Least Compatible Sign"), false);
    txtFamousPersons = zodiac::addField(grid, f, QStringLiteral("txtFamousPersons"),
                                        QStringLiteral("Famous Personalities Born Under this Sign"), true);
    grid->setColumnStretch(1, 1);
    top->addWidget(fraStarUserSignDetails, 3);
    column->addLayout(top);

    // The footer helper builds the buttons and brand labels from the three click handlers; its
    // pointers are copied into the members so the rest of the class can reach them.
    const zodiac::ResultFoot foot = zodiac::addResultFoot(
        this, client, column, [this] { cmdPrint_Click(); }, [this] { cmdBack_Click(); },
        [this] { cmdExit_Click(); });
    cmdBack = foot.back;
    cmdPrint = foot.print;
    cmdExit = foot.exit;
    lblCobrand = foot.coBrand;
    lblFullBrand = foot.fullBrand;

    resize(900, 640);
}

void frmChineseSignDisplay::Form_Load() {
    fillFromReading();
}

// Reads every value straight from the modChineseStar globals, so it shows whatever reading was
// computed last; calling it again overwrites every field.
void frmChineseSignDisplay::fillFromReading() {
    using namespace modChineseStar;
    fraStarUserSignDetails->setTitle(ChineseSign);
    lblChineseSign->setText(ChineseSign);
    // Any Sex value other than exactly "Male", including an empty one, gives the "Ms. / Mrs. "
    // prefix.
    lblName->setText((Sex == QLatin1String("Male") ? QStringLiteral("Mr. ") : QStringLiteral("Ms. / Mrs. ")) +
                     BirthName);
    // An invalid date leaves the calendar's selection and page as they were; a valid one is
    // selected and the calendar is turned to that month and year, e.g. a 1970 birth shows its 1970
    // page.
    if (BirthDate.isValid()) {
        MV->setSelectedDate(BirthDate);
        MV->setCurrentPage(BirthDate.year(), BirthDate.month());
    }
    lblChineseElement->setText(ChineseElement);
    txtChineseElement->setPlainText(ChineseElementText);
    txtRulingPlanet->setPlainText(ChineseRulingPlanet);
    txtPositiveTraits->setPlainText(ChinesePositiveTraits);
    txtNegativeTraits->setPlainText(ChineseNegativeTraits);
    txtLuckyColor->setPlainText(ChineseLuckyColor);
    txtGemStone->setPlainText(ChineseGemStone);
    txtEnergy->setPlainText(ChineseEnergy);
    txtLuckySeason->setPlainText(ChineseLuckySeason);
    txtLuckyMonth->setPlainText(ChineseLuckyMonth);
    txtMostCompSign->setPlainText(ChineseMostCompatible);
    txtLeastCompSign->setPlainText(ChineseLeastCompatible);
    txtFamousPersons->setPlainText(ChineseFamousPersons);
}

// During application shutdown nothing is shown; otherwise closing this window, by Exit or by Back,
// brings up the closing window.
void frmChineseSignDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    if (vb::Forms::ending())
        return;
    shell::showClosingWindow();
}

// The order matters: the input window is shown and its Star Signs option picked, then this window
// is unloaded, which shows the closing window, and the last call hides that again so only the
// input window stays visible.
void frmChineseSignDisplay::cmdBack_Click() {
    auto& input = vb::Forms::get<frmChineseZodiacAndStarSignsMain>();
    input.Show();
    input.optOptions[1]->setChecked(true);
    Unload();
    shell::hideStartAndClosingWindows();
}

void frmChineseSignDisplay::cmdExit_Click() {
    Unload();
}

// Unloading the save window first makes the next get build it anew, so its Form_Load rewrites the
// report from the current reading; ShowModal then blocks until that window closes.
void frmChineseSignDisplay::cmdPrint_Click() {
    // The report is built afresh at every opening.
    vb::Forms::unload<frmChineseSignSave>();
    vb::Forms::get<frmChineseSignSave>().ShowModal();
}

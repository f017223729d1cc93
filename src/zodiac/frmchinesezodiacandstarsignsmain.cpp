/*
 * Collects name, sex and birth date for a reading and chooses between the Chinese zodiac and the
 * Western star sign. Form_Load fills the date lists and the Chinese New Year table. Proceed
 * validates the entries, stores them in the modChineseStar globals, computes the sign and its
 * description, then opens the matching result window. Open reads a chi or str record into the same
 * entries and runs Proceed. For a star sign this window is only hidden, keeping its entries for
 * Back, while for a Chinese sign it is unloaded.
 */
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "zodiac/frmchinesesigndisplay.h"
#include "zodiac/frmstarsigndisplay.h"
#include "zodiac/signrules.h"
#include "zodiac/zodiacreading.h"
#include "zodiac/zodiacui.h"

#include "common/calendar.h"
#include "common/recordfile.h"
#include "common/recordopen.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Shows a result window; one still open from an earlier reading is refilled first.
template <class W> void showResultWindow() {
    // isLoaded is checked before get: a window not yet loaded is loaded by get and filled by its
    // own Form_Load, while one already loaded needs fillFromReading because Form_Load does not run
    // again.
    const bool wasLoaded = vb::Forms::isLoaded<W>();
    W& window = vb::Forms::get<W>();
    if (wasLoaded)
        window.fillFromReading();
    window.Show();
}

} // namespace

frmChineseZodiacAndStarSignsMain::frmChineseZodiacAndStarSignsMain() {
    setObjectName(QStringLiteral("frmChineseZodiacAndStarSignsMain"));
    setWindowIcon(shell::programWindowIcon());
    QWidget* client = zodiac::makeClient(this);
    auto* column = new QVBoxLayout(client);

    Label61 = shell::makeHomePageLabel(client, QStringLiteral("Label61"));
    Label61->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    column->addWidget(Label61);

    fraDetails = new QGroupBox(QStringLiteral("Your Details Please"), client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(fraDetails);
    Label1 = new QLabel(QStringLiteral("Name"), fraDetails);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    // The name is capped at record::MaxFieldLength characters, and control characters are dropped
    // from what is typed.
    vb::setTextLimit(txtName, record::MaxFieldLength);
    vb::dropControlCharacters(txtName);
    Label1->setBuddy(txtName);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 3);

    // The group makes the two sex buttons exclusive, with button ids equal to their array indices
    // (0 Male, 1 Female); neither is checked at start, which ValidateDetails refuses.
    auto* sexGroup = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout;
    const char* const sexes[2] = {"Male", "Female"};
    for (int i = 0; i < 2; ++i) {
        optSex[i] = new QRadioButton(QString::fromLatin1(sexes[i]), fraDetails);
        optSex[i]->setObjectName(vb::arrayName(QStringLiteral("optSex"), i));
        sexGroup->addButton(optSex[i], i);
        sexRow->addWidget(optSex[i]);
    }
    sexRow->addStretch();
    grid->addLayout(sexRow, 1, 1, 1, 3);

    Label2 = new QLabel(QStringLiteral("Birth Day"), fraDetails);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The three lists start empty and are filled in Form_Load; only the day list is the label's
    // buddy, so the month and year lists get accessible names of their own.
    cboDate = vb::makePickList(fraDetails, QStringLiteral("cboDate"), {});
    cboMonth = vb::makePickList(fraDetails, QStringLiteral("cboMonth"), {});
    cboYear = vb::makePickList(fraDetails, QStringLiteral("cboYear"), {});
    Label2->setBuddy(cboDate);
    cboMonth->setAccessibleName(QStringLiteral("Birth Month"));
    cboYear->setAccessibleName(QStringLiteral("Birth Year"));
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(cboDate, 2, 1);
    grid->addWidget(cboMonth, 2, 2);
    grid->addWidget(cboYear, 2, 3);
    column->addWidget(fraDetails);

    Frame2 = new QGroupBox(QStringLiteral("Option"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* optionRow = new QHBoxLayout(Frame2);
    // Index 0 is the Chinese zodiac and 1 the star signs; cmdProceed_Click, cmdOpen_Click and the
    // Chinese result window's Back rely on this order.
    auto* optionGroup = new QButtonGroup(this);
    const char* const options[2] = {"Chinese Zodiac", "Star Signs"};
    for (int i = 0; i < 2; ++i) {
        optOptions[i] = new QRadioButton(QString::fromLatin1(options[i]), Frame2);
        optOptions[i]->setObjectName(vb::arrayName(QStringLiteral("optOptions"), i));
        optionGroup->addButton(optOptions[i], i);
        optionRow->addWidget(optOptions[i]);
    }
    column->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    cmdProceed = new QPushButton(QStringLiteral("&Proceed"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Record"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    buttons->addWidget(cmdProceed);
    buttons->addWidget(cmdOpen);
    column->addLayout(buttons);
    connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });

    Frame4 = new QGroupBox(QStringLiteral("Note: "), client);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* noteLayout = new QVBoxLayout(Frame4);
    Label4 = new QLabel(QStringLiteral("This program has been designed keeping in mind date settings according "
                                       "to MM/DD/YYYY format"),
                        Frame4);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    noteLayout->addWidget(Label4);
    column->addWidget(Frame4);

    column->addWidget(zodiac::makeOfferLabels(client, &lblCobrand, &lblFullBrand));

    // On the dark ground the option buttons draw their own mark: a light ring,
    // filled with a bright dot when chosen.
    for (QGroupBox* frame : {fraDetails, Frame2, Frame4})
        frame->setStyleSheet(QStringLiteral(
            "QGroupBox { color: rgb(255, 255, 192); font-weight: bold; } "
            "QRadioButton, QLabel { color: white; } "
            "QRadioButton::indicator { width: 12px; height: 12px; border: 2px solid rgb(255, 255, 192); "
            "border-radius: 8px; background: rgb(40, 24, 96); } "
            "QRadioButton::indicator:hover { border-color: white; } "
            "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, "
            "fx: 0.5, fy: 0.5, stop: 0 rgb(255, 200, 0), stop: 0.6 rgb(255, 200, 0), stop: 0.7 rgb(40, 24, 96), "
            "stop: 1 rgb(40, 24, 96)); }"));
    // Moves tab focus from the name straight to the first sex button.
    setTabOrder(txtName, optSex[0]);
    resize(520, 460);
}

void frmChineseZodiacAndStarSignsMain::Form_Load() {
    // Days run 1 to 31 and years 1936 to 2050; every list starts at index 0, so the default date
    // is day 1 of the first month in 1936, and Star Signs is the default option.
    cboDate->addItems(cal::numberList(1, 31));
    cboMonth->addItems(cal::monthNames());
    cboYear->addItems(cal::numberList(1936, 2050));
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    optOptions[1]->setChecked(true);
    // Fills the Chinese New Year start and end tables that chineseSign later reads, so a Chinese
    // reading needs this window loaded first.
    zodiac::fillNewYearTable(modChineseStar::NewYearStart, modChineseStar::NewYearEnd);
}

void frmChineseZodiacAndStarSignsMain::Form_Unload(int& cancel) {
    (void)cancel;
    // Outside shutdown, closing this window brings back the main window; the Chinese branch of
    // cmdProceed_Click relies on this.
    if (vb::Forms::ending())
        return;
    shell::showMainWindow();
}

// Passes the reference on to the shared routine that fills the Western description fields;
// cmdProceed_Click hands it a copy, so StarSign itself keeps the computed name.
void frmChineseZodiacAndStarSignsMain::StarSignDescription(QString& StarSign) {
    modChineseStar::StarSignDescription(StarSign);
}

// Checks the name, then the sex, then the day against the month; the first failure shows a message
// and returns false, and the later checks are skipped.
bool frmChineseZodiacAndStarSignsMain::ValidateDetails() {
    // Only an empty text is refused; a name of spaces passes here and is trimmed to empty in
    // cmdProceed_Click.
    if (txtName->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please Enter Your Name"), vb::MsgIcon::Information);
        txtName->setFocus();
        return false;
    }
    if (!optSex[0]->isChecked() && !optSex[1]->isChecked()) {
        vb::MsgBox(QStringLiteral("Please Specify Your Sex"), vb::MsgIcon::Information);
        cmdProceed->setFocus();
        return false;
    }
    // Month is the list index, day is the index plus one and year is the list text: 29 February
    // 1937 gives month 1, day 29 and year 1937, which is not a leap year, so 29 > 28 and the date
    // is refused.
    const int month = cboMonth->currentIndex();  // 0 = January
    const int day = cboDate->currentIndex() + 1;
    const int year = cboYear->currentText().toInt();
    if (month == 1 && day > (cal::isLeapYear(year) ? 29 : 28)) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month!"), vb::MsgIcon::Information);
        return false;
    }
    // Indices 3, 5, 8 and 10 are April, June, September and November, the 30-day months, so day 31
    // is refused there; no other day and month pair is checked.
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 31) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month !"), vb::MsgIcon::Information);
        return false;
    }
    return true;
}

void frmChineseZodiacAndStarSignsMain::cmdProceed_Click() {
    if (!ValidateDetails())
        return;
    using namespace modChineseStar;
    // The entries are trimmed and stored in the reading globals that the result and report windows
    // read.
    BirthName = vb::Trim(txtName->text());
    Sex = optSex[0]->isChecked() ? QStringLiteral("Male") : QStringLiteral("Female");
    BirthDay = vb::Trim(cboDate->currentText());
    BirthMonthName = vb::Trim(cboMonth->currentText());
    BirthYear = vb::Trim(cboYear->currentText());
    // Built from the list values, never from a text in the regional date format.
    BirthDate = QDate(BirthYear.toInt(), cal::monthNumber(BirthMonthName), BirthDay.toInt());

    if (!optOptions[0]->isChecked()) {
        // When westernSign finds no sign, StarSign keeps whatever value it held before.
        if (std::optional<QString> sign = zodiac::westernSign(BirthMonthName, BirthDay.toInt()))
            StarSign = *sign;
        QString sign = StarSign;
        StarSignDescription(sign);
        showResultWindow<frmStarSignDisplay>();
        // Hiding rather than unloading keeps the entries, so Back from the star sign window shows
        // them again.
        Hide();
        shell::hideStartAndClosingWindows();
    } else {
        // When chineseSign returns nothing, the element and animal keep their earlier values and
        // the description is built from those.
        if (auto sign = zodiac::chineseSign(BirthDate, NewYearStart, NewYearEnd)) {
            ChineseElement = sign->element;
            ChineseSign = sign->animal;
        }
        ChineseSignDescription(ChineseElement, ChineseSign);
        showResultWindow<frmChineseSignDisplay>();
        Unload();  // shows the main window; the entries are discarded
        shell::hideStartAndClosingWindows();
    }
}

// Lets the user pick a record, checks its kind by the end of the path, fills the entries from its
// first five fields and then proceeds as if Proceed had been clicked.
void frmChineseZodiacAndStarSignsMain::cmdOpen_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Skyloom Free Chinese Zodiac (*.chi)|*.chi|Skyloom Free Star Signs(*.str)|*.str");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("txt");
    request.flags = 0x9004;  // file must exist, hide read-only, no read-only return
    request.title = QStringLiteral("Select the source file");
    const std::optional<QString> chosen = vb::services().openFileDialog(request);
    // A cancelled dialog or an empty path does nothing.
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = *chosen;
    // The kind is the last three characters, e.g. "reading.chi" gives "chi"; any other ending is
    // refused with a message.
    const QString kind = path.right(3);
    if (kind != QLatin1String("chi") && kind != QLatin1String("str")) {
        vb::MsgBox(QStringLiteral("Please Check The File."), vb::MsgIcon::Critical);
        return;
    }

    // On a failed read nothing in the window changes.
    const std::optional<QStringList> lines = record::readChosen(path, 5);
    if (!lines)
        return;
    txtName->setText(record::field(*lines, 0));
    // Any sex field other than exactly "Male" selects Female.
    optSex[record::field(*lines, 1) == QLatin1String("Male") ? 0 : 1]->setChecked(true);
    vb::setListText(cboDate, record::field(*lines, 2));
    vb::setListText(cboMonth, record::field(*lines, 3));
    vb::setListText(cboYear, record::field(*lines, 4));
    // The reading type follows the file's kind, not the earlier choice; if validation in
    // cmdProceed_Click then fails, the entries stay filled and no result window opens.
    optOptions[kind == QLatin1String("chi") ? 0 : 1]->setChecked(true);

    cmdProceed_Click();
    shell::hideStartAndClosingWindows();
}

/*
 * The input window takes a name, a birth day, month and year, and a sex choice. On Calculate it
 * validates the entries and copies the trimmed values into the shared mod9StarKiAstrology state.
 * It then runs the feng shui and Nine Star Ki procedures, which write into the result window,
 * shows that window and hides itself. Opening a saved record fills the same controls from the
 * record's four fields and then runs the same Calculate path. Form_Load must fill the pick lists
 * before a record can be selected into them.
 */
#include "ninestarki/frm9starkiastrologymain.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/mod9starkiastrology.h"
#include "ninestarki/ninestarki.h"
#include "ninestarki/ninestarkitexts.h"
#include "common/calendar.h"
#include "common/recordfile.h"
#include "common/recordopen.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Open-dialog flags in the common dialog's values.
constexpr int FileMustExist = 0x1000, HideReadOnly = 0x4, NoReadOnlyReturn = 0x8000;

// The text is shown as plain text, so any markup characters in the long introduction texts appear
// literally. The object name is set only when one is given.
QLabel* textLabel(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

frm9StarKiAstrologyMain::frm9StarKiAstrologyMain() {
    setObjectName(QStringLiteral("frm9StarKiAstrologyMain"));
    setWindowTitle(QStringLiteral("Skyloom 9 Star Ki Astrology"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    QLabel* title = textLabel(QStringLiteral("Skyloom 9 Star Ki Astrology"), central, QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is enlarged to 1.6 times the inherited point size, so 9 pt becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(textLabel(QLatin1String(ninestarki::texts::InputIntroduction), central,
                                vb::arrayName(QStringLiteral("Label4"), 0)));
    column->addWidget(textLabel(QLatin1String(ninestarki::texts::InputMethodText), central,
                                vb::arrayName(QStringLiteral("Label4"), 1)));

    auto* fraDetails = new QGroupBox(QStringLiteral("Personal Details"), central);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    auto* form = new QFormLayout(fraDetails);
    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    // The name is capped at record::MaxFieldLength and stripped of control characters because it
    // is later written as one field of a saved record.
    vb::setTextLimit(txtName, record::MaxFieldLength);
    vb::dropControlCharacters(txtName);
    auto* nameLabel = new QLabel(QStringLiteral("Name"), fraDetails);
    nameLabel->setBuddy(txtName);
    form->addRow(nameLabel, txtName);

    auto* dateRow = new QHBoxLayout;
    // The three pick lists are created empty; Form_Load supplies their entries.
    cboDate = vb::makePickList(fraDetails, QStringLiteral("cboDate"), {});
    cboMonth = vb::makePickList(fraDetails, QStringLiteral("cboMonth"), {});
    cboYear = vb::makePickList(fraDetails, QStringLiteral("cboYear"), {});
    dateRow->addWidget(cboDate);
    // Only the month list has a stretch factor, so it takes the row's spare width for the long
    // month names.
    dateRow->addWidget(cboMonth, 1);
    dateRow->addWidget(cboYear);
    auto* dayLabel = new QLabel(QStringLiteral("Birth Day"), fraDetails);
    dayLabel->setBuddy(cboDate);
    form->addRow(dayLabel, dateRow);
    // The row label is a buddy of the day list only, so the month and year lists get accessible
    // names of their own.
    cboMonth->setAccessibleName(QStringLiteral("Birth Month"));
    cboYear->setAccessibleName(QStringLiteral("Birth Year"));

    auto* sexRow = new QHBoxLayout;
    static const char* const sexes[2] = {"Male", "Female"};
    for (int i = 0; i < 2; ++i) {
        optSex[i] = new QRadioButton(QString::fromLatin1(sexes[i]), fraDetails);
        optSex[i]->setObjectName(vb::arrayName(QStringLiteral("optSex"), i));
        sexRow->addWidget(optSex[i]);
    }
    // The first button is checked at start, so one of the pair is always selected.
    optSex[0]->setChecked(true);
    sexRow->addStretch();
    auto* sexLabel = new QLabel(QStringLiteral("Sex"), fraDetails);
    sexLabel->setBuddy(optSex[0]);
    form->addRow(sexLabel, sexRow);
    column->addWidget(fraDetails);

    cmdProceed = new QPushButton(QStringLiteral("Calculate My 9 Star &Ki Astrology"), central);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdProceed);
    buttons->addWidget(cmdOpen);
    column->addLayout(buttons);
    column->addStretch();
    connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });

    column->addWidget(shell::makeOfferFrame(central, true, false, QStringLiteral("color: navy;")).frame);
    vb::ClickLabel* label14 = shell::makeHomePageLabel(central, QStringLiteral("Label14"));
    vb::ClickLabel* label3 = shell::makeHomePageLabel(central, QStringLiteral("Label3"));
    shell::setSiteCaption(label3, QStringLiteral("Visit us at %1 for more free astrology software.").arg(shell::shownSiteAddress()));
    for (vb::ClickLabel* l : {label14, label3}) {
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("color: maroon;"));
        column->addWidget(l);
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* calculate = vb::addMenuItem(file, QStringLiteral("mnuCalculate"),
                                         QStringLiteral("Calculate My 9 Star &Ki Astrology"),
                                         [this] { mnuCalculate_Click(); });
    // The Calculate menu item and its separator are hidden; the button gives the same action.
    calculate->setVisible(false);
    QAction* separator = file->addSeparator();
    separator->setObjectName(QStringLiteral("mnuSeparator"));
    separator->setVisible(false);
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);
    shell::addMakeMoneyMenu(menuBar(), QStringLiteral("mnuMakeMoney"));

    // The tab order runs name, day, month, year, both sex buttons, then the two action buttons.
    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, optSex[0]);
    setTabOrder(optSex[0], optSex[1]);
    setTabOrder(optSex[1], cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);
    resize(560, 560);
}

void frm9StarKiAstrologyMain::Form_Load() {
    // Days run 1 to 31 and years run 1900 to 2050. If the year list counts up by one, index 70
    // selects 1970.
    cboDate->addItems(cal::numberList(1, 31));
    cboMonth->addItems(cal::monthNames());
    cboYear->addItems(cal::numberList(1900, 2050));
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(70);
}

// The day and month are passed as zero-based list positions, so checkEntries sees day 29 as 28 and
// February as 1. A missing name gets a critical box and returns focus to the name field. Bad dates
// get an information box and leave focus where it was.
bool frm9StarKiAstrologyMain::ValidateDetails() {
    const ninestarki::EntryCheck check = ninestarki::checkEntries(
        txtName->text(), cboDate->currentIndex(), cboMonth->currentIndex(), cboYear->currentText());
    if (check == ninestarki::EntryCheck::Ok)
        return true;
    if (check == ninestarki::EntryCheck::NoName) {
        vb::MsgBox(ninestarki::entryMessage(check), vb::MsgIcon::Critical);
        txtName->setFocus();
    } else {
        vb::MsgBox(ninestarki::entryMessage(check), vb::MsgIcon::Information);
    }
    return false;
}

void frm9StarKiAstrologyMain::cmdProceed_Click() {
    if (!ValidateDetails())
        return;
    namespace m = mod9StarKiAstrology;
    namespace f = mod9StarKiAstrologyFengshui;
    // The values are trimmed before they are stored. BirthDateText joins them with single spaces,
    // for example "5 March 1970".
    m::BirthName = vb::Trim(txtName->text());
    m::BirthDay = vb::Trim(cboDate->currentText());
    m::BirthMonthName = vb::Trim(cboMonth->currentText());
    m::BirthYear = vb::Trim(cboYear->currentText());
    m::BirthDateText = m::BirthDay + QLatin1Char(' ') + m::BirthMonthName + QLatin1Char(' ') + m::BirthYear;

    // The first write into the result window loads it, which selects the chart tab.
    const short KuaNumber = f::CalculateKuaNumber(m::BirthYear.mid(2, 2));
    // The order matters: ShowElementDescription and ShowElementAndTrigramImages read the element
    // and trigram labels that ShowFengShuiGroup has just set. For a year of "1970", mid(2, 2)
    // passes "70".
    f::ShowFengShuiGroup(KuaNumber);
    f::ShowElementDescription();
    f::ShowElementAndTrigramImages();

    m::BuildLoShuGrid(m::BirthDay, m::BirthMonthName, m::BirthYear);
    // CalculateCharacterNumber reads the global PrincipalNumber, and CalculateEnergeticNumber
    // reads both. ShowNineStarKiReading uses all three, so these calls must stay in this order.
    m::CalculatePrincipalNumber(m::BirthYear);
    m::CalculateCharacterNumber(m::BirthMonthName, m::BirthDay);
    m::CalculateEnergeticNumber();
    m::ShowNineStarKiReading();

    // The result window is shown before this one is hidden.
    vb::Forms::get<frm9StarKiAstrologyDisplay>().Show();
    Hide();
}

void frm9StarKiAstrologyMain::mnuCalculate_Click() {
    cmdProceed_Click();
}

// After a file is picked, the name must end in "nsk". The first four lines are read as name, day,
// month name and year, in the order recordFields writes them. Each list selects the entry matching
// its field text. The normal Calculate path then runs, including validation.
void frm9StarKiAstrologyMain::cmdOpen_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Skyloom Free 9 Star Ki Astrology (*.nsk)|*.nsk");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("nsk");
    request.flags = FileMustExist | HideReadOnly | NoReadOnlyReturn;
    request.title = QStringLiteral("Select the source file");
    const std::optional<QString> path = vb::services().openFileDialog(request);
    // A cancelled dialog yields either no value or an empty path; both end here silently.
    if (!path || path->isEmpty())
        return;
    if (!ninestarki::isRecordPath(*path)) {
        vb::MsgBox(QStringLiteral("Please Check The File."), vb::MsgIcon::Critical);
        return;
    }
    const std::optional<QStringList> lines = record::readChosen(*path, 4);
    if (!lines)
        return;
    txtName->setText(record::field(*lines, 0));
    vb::setListText(cboDate, record::field(*lines, 1));
    vb::setListText(cboMonth, record::field(*lines, 2));
    vb::setListText(cboYear, record::field(*lines, 3));
    cmdProceed_Click();
    // The start and closing windows are hidden only after the reading has been calculated.
    shell::hideStartAndClosingWindows();
}

void frm9StarKiAstrologyMain::mnuExit_Click() {
    Unload();
}

// The unload is never cancelled; closing this window brings back the main shell window.
void frm9StarKiAstrologyMain::Form_Unload(int& cancel) {
    (void)cancel;
    shell::showMainWindow();
}

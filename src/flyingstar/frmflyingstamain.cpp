/*
 * Builds and runs the Flying Star input window. The user types a name and picks a build date and a
 * facing sector. Plot validates the date, sets the period shared in modFlyingStar from the year,
 * computes the chart and fills the result window's labels before swapping the windows. The pick
 * lists stay empty until Form_Load fills them, so the window has to be loaded before a plot.
 * Closing the window returns to the main window unless the application is ending.
 */
#include "flyingstar/frmflyingstamain.h"
#include "flyingstar/flyingstarchart.h"
#include "flyingstar/flyingstartexts.h"
#include "flyingstar/flyingstarui.h"
#include "flyingstar/frmflyingstardisplay.h"
#include "common/calendar.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/shellui.h"
#include "shell/updatereminder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Month list indexes count from 0, so index 1 is February.
constexpr int February = 1;
// Entry k of the year list is the year 1864 + k.
constexpr int PresetYearEntry = 36;  // 1900
// Red marks the facing palace's box in the grid and green marks the mountain palace's box.
const QColor NumberRed(128, 0, 0);
const QColor NumberGreen(0, 128, 0);
} // namespace

frmFlyingStaMain::frmFlyingStaMain() {
    using namespace flyingstar;
    setObjectName(QStringLiteral("frmFlyingStaMain"));
    setWindowTitle(texts::WindowCaption);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* description = ui::makeLabel(central, QStringLiteral("lblDescription"), texts::Description,
                                      ui::verdana(9, true), QColor(0, 0, 128));
    description->setWordWrap(true);
    column->addWidget(description);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = ui::makeLabel(central, QStringLiteral("lblFirstName"), QStringLiteral("Your Name:-"),
                                    ui::verdana(9, true));
    txtFirstName = new QLineEdit(central);
    txtFirstName->setObjectName(QStringLiteral("txtFirstName"));
    nameLabel->setBuddy(txtFirstName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(txtFirstName, 1);
    column->addLayout(nameRow);
    // Typed letters become capitals; pasted and dropped text keeps its case.
    vb::onKeyPress(txtFirstName, [this](int& key) { txtFirstName_KeyPress(key); });
    vb::dropControlCharacters(txtFirstName);

    auto* yearFrame = new QGroupBox(QStringLiteral("Input the Year when your house was built"), central);
    yearFrame->setObjectName(QStringLiteral("Frame1"));
    auto* dateRow = new QHBoxLayout(yearFrame);
    cboDate = vb::makePickList(yearFrame, QStringLiteral("cboDate"), {});
    cboMonth = vb::makePickList(yearFrame, QStringLiteral("cboMonth"), {});
    cboYear = vb::makePickList(yearFrame, QStringLiteral("cboYear"), {});
    cboDate->setAccessibleName(QStringLiteral("Day the house was built"));
    cboMonth->setAccessibleName(QStringLiteral("Month the house was built"));
    cboYear->setAccessibleName(QStringLiteral("Year the house was built"));
    dateRow->addWidget(cboDate);
    dateRow->addWidget(cboMonth);
    dateRow->addWidget(cboYear);
    column->addWidget(yearFrame);

    auto* sectorFrame = new QGroupBox(QStringLiteral("Input Range of Degree"), central);
    sectorFrame->setObjectName(QStringLiteral("Frame2"));
    auto* sectorColumn = new QVBoxLayout(sectorFrame);
    auto* sectorRow = new QHBoxLayout;
    cboRangeOfDegree = vb::makePickList(sectorFrame, QStringLiteral("cboRangeOfDegree"), {});
    cmdNext = new QPushButton(QStringLiteral("Plot Flying Star &Chart "), sectorFrame);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setAccessibleName(QStringLiteral("Plot Flying Star Chart"));  // without the caption's last blank
    cboRangeOfDegree->setAccessibleName(QStringLiteral("Range of degree the house faces"));
    sectorRow->addWidget(cboRangeOfDegree, 1);
    sectorRow->addWidget(cmdNext);
    sectorColumn->addLayout(sectorRow);
    auto* note = ui::makeLabel(sectorFrame, QStringLiteral("lblNote"), texts::FacingNote, ui::verdana(8.25));
    note->setWordWrap(true);
    sectorColumn->addWidget(note);
    column->addWidget(sectorFrame);
    // The button and the File menu's item both end in cmdNext_Click.
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

    column->addWidget(shell::makeHomePageLabel(central, QStringLiteral("Label61")));
    column->addWidget(ui::makeOfferLabels(central));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuNext"), QStringLiteral("Plot Flying Star &Chart "),
                    [this] { mnuNext_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::CheckFor);
    ui::addMakeMoneyMenu(menuBar());

    resize(520, 460);
}

void frmFlyingStaMain::Form_Load() {
    modHelp::UpdateReminder();
    cboDate->addItems(cal::numberList(1, 31));
    cboMonth->addItems(cal::monthNames());
    // The year list covers FirstYear..LastYear, exactly the span of the period table, so any
    // listed year finds a period.
    cboYear->addItems(cal::numberList(flyingstar::FirstYear, flyingstar::LastYear));
    cboRangeOfDegree->addItems(flyingstar::sectorTexts());
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(PresetYearEntry);
    cboRangeOfDegree->setCurrentIndex(0);
}

void frmFlyingStaMain::Form_Unload(int& cancel) {
    (void)cancel;
    // During application shutdown nothing is reopened; cancel is never set, so closing always goes
    // ahead.
    if (vb::Forms::ending())
        return;
    shell::showMainWindow();
}

void frmFlyingStaMain::UnloadForm() {
    Unload();
}

void frmFlyingStaMain::txtFirstName_KeyPress(int& KeyAscii) {
    // ASCII 97..122 are a..z; subtracting 32 gives A..Z, and every other key passes unchanged.
    if (KeyAscii >= 97 && KeyAscii <= 122)
        KeyAscii -= 32;
}

bool frmFlyingStaMain::ValidateDetails() {
    if (txtFirstName->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please Enter Your First Name"), vb::MsgIcon::Information);
        txtFirstName->setFocus();
        return false;
    }
    // month is the 0-based list index and day the 1-based day, so month 1 with day 30 means 30
    // February.
    const int year = cboYear->currentText().toInt();
    const int month = cboMonth->currentIndex();
    const int day = cboDate->currentIndex() + 1;
    // Example: day 29 of February 1900 is refused when cal::isLeapYear(1900) is false, while day
    // 28 always passes.
    if (month == February && day > (cal::isLeapYear(year) ? 29 : 28)) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month!"), vb::MsgIcon::Information);
        return false;
    }
    // Under the same 0-based numbering that puts February at 1, indexes 3, 5, 8 and 10 are April,
    // June, September and November, which refuse day 31.
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 31) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month !"), vb::MsgIcon::Information);
        return false;
    }
    return true;
}

void frmFlyingStaMain::cmdNext_Click() {
    using namespace flyingstar;
    if (!ValidateDetails())
        return;
    // The trimmed year text fits int16 because the list stops at 2043; GetPeriod then overwrites
    // modFlyingStar::Period.
    modFlyingStar::BuildYear = std::int16_t(vb::Trim(cboYear->currentText()).toInt());
    modFlyingStar::GetPeriod();

    // The sector list index 0..23 is passed as is; chartFor groups it by three.
    const Chart chart = chartFor(modFlyingStar::Period, cboRangeOfDegree->currentIndex());
    frmFlyingStarDisplay& display = vb::Forms::get<frmFlyingStarDisplay>();
    // Labels are indexed by palace, not by grid box, so the chart arrays copy across index for
    // index.
    for (int k = 0; k < PalaceCount; ++k)
        display.lblPosition[k]->setText(QString::number(chart.periodNumbers[k]));

    ui::setTextColor(display.lblPosition[chart.facingPalace], NumberRed);
    ui::setTextColor(display.lblPosition[chart.mountainPalace], NumberGreen);
    display.lblFacingDirectionAnalysis->setText(directionText(chart.facingPalace));
    display.lblMountainDirectionAnalysis->setText(directionText(chart.mountainPalace));

    // Reads back the number just written into that box, so it equals chart.facingStar.
    FacingStar = std::int16_t(display.lblPosition[chart.facingPalace]->text().toInt());
    display.lblFacingNumber->setText(QString::number(FacingStar));
    MountainStar = std::int16_t(display.lblPosition[chart.mountainPalace]->text().toInt());
    display.lblMountainNumber->setText(QString::number(MountainStar));

    for (int k = 0; k < PalaceCount; ++k)
        display.lblMountain[k]->setText(QString::number(chart.mountainFlight[k]));
    for (int k = 0; k < PalaceCount; ++k)
        display.lblBack[k]->setText(QString::number(chart.facingFlight[k]));

    // The result window is shown before this one hides, and the start and closing windows are
    // hidden last.
    display.Show();
    Hide();
    shell::hideStartAndClosingWindows();

    // Both period labels take the centre box's number. That number is the period itself, because
    // the period chart puts it at palace 0 (Centre).
    display.lblPeriodAnalysis[0]->setText(display.lblPosition[0]->text());
    display.lblPeriodAnalysis[1]->setText(display.lblPosition[0]->text());
}

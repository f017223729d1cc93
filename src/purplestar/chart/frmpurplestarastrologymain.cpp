/*
 * Runs the Purple Star input window. Its constructor lays out the name field, five empty pick
 * lists, three buttons and a File menu whose items call the same handlers, and Form_Load checks
 * for Qt's JPEG writer before filling the lists. Keys typed into the name field and text inserted
 * into it are held to capital letters and blanks. Charting validates the entries, turns list
 * positions into a ChartInput and has computeChart build the whole model; only on success does it
 * store the model's state into the modPurpleStarAstrology variables and hand the model to a newly
 * loaded chart window. Opening a pur record refills the name and date, then charts again the same
 * way. Form_Load must run first: until then no list has a current entry, so charting stops at
 * once.
 */
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/chart/chartcalc.h"
#include "purplestar/chart/lunarmonthtable.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"

#include "common/calendar.h"
#include "common/recordfile.h"
#include "common/recordopen.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"
#include "shell/updatereminder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace mps = modPurpleStarAstrology;

namespace {

// This message is shown both for a refused typed key and for refused inserted text.
const QString OnlyLetters = QStringLiteral("Please Enter Only Letters");

// Each label shows its text literally, so a caption is never read as rich text; the object name is
// set only when one is given.
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// The name rule for one character: letters pass as capitals, a blank passes,
// anything else is refused (0).
int nameCharacter(int code) {
    // A lower-case ASCII letter becomes its capital by subtracting 32: 'b' (98) becomes 'B' (66).
    if (code >= 97 && code <= 122)
        return code - 32;
    if ((code >= 65 && code <= 90) || code == 32)
        return code;
    // Digits, punctuation and every code outside the ASCII letters and the blank give 0.
    return 0;
}

} // namespace

// The pointer starts as the JPEG check; Form_Load calls through it, so replacing it changes what
// the start-up check tests.
bool (*frmPurpleStarAstrologyMain::RequiredComponentPresent)() = &frmPurpleStarAstrologyMain::JpegWriterAvailable;

bool frmPurpleStarAstrologyMain::JpegWriterAvailable() {
    // Either spelling of the JPEG format in Qt's writer list counts as present.
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    return formats.contains("jpeg") || formats.contains("jpg");
}

frmPurpleStarAstrologyMain::frmPurpleStarAstrologyMain() {
    setObjectName(QStringLiteral("frmPurpleStarAstrologyMain"));
    setWindowTitle(QStringLiteral("Skyloom Purple Star Astrology"));
    setWindowIcon(shell::programWindowIcon());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmPurpleStarAstrologyMainClient"));
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* welcome = plainLabel(
        QStringLiteral("Welcome to Skyloom Purple Star Astrology. Your date and time of birth place the twelve "
                       "palaces of life around your chart, from your Life palace to your Parents palace, with "
                       "the stars that stand in each. Learn what they say about your personality and about "
                       "each area of your life."),
        central, QStringLiteral("Label9"));
    welcome->setWordWrap(true);
    column->addWidget(welcome);

    auto* intro = plainLabel(QStringLiteral("Just enter your name, date and time of birth and get your Purple "
                                            "Star Astrology Chart instantly!"),
                             central, QStringLiteral("Label10"));
    intro->setWordWrap(true);
    intro->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(intro);

    auto* frame = new QGroupBox(QStringLiteral("Enter your Details"), central);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame);

    txtName = new QLineEdit(frame);
    txtName->setObjectName(QStringLiteral("txtName"));
    vb::setTextLimit(txtName, record::MaxFieldLength);
    auto* nameLabel = plainLabel(QStringLiteral("Name"), frame);
    nameLabel->setBuddy(txtName);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 4);

    // The lists are created empty and Form_Load fills them, so until then none has a current
    // entry.
    cmbDate = vb::makePickList(frame, QStringLiteral("cmbDate"), {});
    cmbMonth = vb::makePickList(frame, QStringLiteral("cmbMonth"), {});
    cmbYear = vb::makePickList(frame, QStringLiteral("cmbYear"), {});
    cmbHour = vb::makePickList(frame, QStringLiteral("cmbHour"), {});
    cmbMinute = vb::makePickList(frame, QStringLiteral("cmbMinute"), {});

    grid->addWidget(plainLabel(QStringLiteral(" Date Of Birth"), frame), 1, 0);
    // Each list sits on its row with its caption on the row beneath: Date on row 1 has its caption
    // on row 2, and Hour on row 3 has its caption on row 4.
    const struct { const char* caption; QComboBox* list; int row, col; } fields[] = {
        {"Date", cmbDate, 1, 1},  {"Month", cmbMonth, 1, 2}, {"Year", cmbYear, 1, 3},
        {"Hour", cmbHour, 3, 1},  {"Minutes", cmbMinute, 3, 2}};
    for (const auto& f : fields) {
        auto* caption = plainLabel(QString::fromLatin1(f.caption), frame);
        caption->setBuddy(f.list);
        grid->addWidget(caption, f.row + 1, f.col);
        grid->addWidget(f.list, f.row, f.col);
    }
    grid->addWidget(plainLabel(QStringLiteral("Time Of Birth"), frame), 3, 0);
    column->addWidget(frame);

    cmdGenerateChart = new QPushButton(QStringLiteral("Get My &Purple Star Astrology Interpretation"), central);
    cmdGenerateChart->setObjectName(QStringLiteral("cmdGenerateChart"));
    cmdOpen = new QPushButton(
        QStringLiteral("Click Here To Open Previously Saved Purple Star Astrology Interpretation"), central);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmExit = new QPushButton(QStringLiteral("&Exit"), central);
    cmExit->setObjectName(QStringLiteral("cmExit"));
    for (auto* b : {cmdGenerateChart, cmdOpen, cmExit})
        column->addWidget(b);
    // The buttons and the File menu items below call the same handlers, so both routes chart and
    // open a record in the same way.
    connect(cmdGenerateChart, &QPushButton::clicked, this, [this] { cmdGenerateChart_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmExit, &QPushButton::clicked, this, [this] { cmExit_Click(); });

    Label61 = shell::makeHomePageLabel(central, QStringLiteral("Label61"));
    Label61->setStyleSheet(QStringLiteral("color: rgb(128, 0, 128); text-decoration: underline;"));
    column->addWidget(Label61);
    // The two offers lie at the same place; only the one in front shows.
    const shell::OfferFrame offers = shell::makeOfferFrame(central);
    lblCobrand = offers.lblCobrand;
    lblFullBrand = offers.lblFullBrand;
    column->addWidget(offers.frame);

    // Typed keys go through txtName_KeyPress, and text inserted any other way goes through
    // FilterInsertedName; a refusal there shows the same message.
    vb::onKeyPress(txtName, [this](int& k) { txtName_KeyPress(k); });
    vb::onInsertedText(txtName, &frmPurpleStarAstrologyMain::FilterInsertedName,
                       [] { vb::MsgBox(OnlyLetters, vb::MsgIcon::Information); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuGenerateChart"), QStringLiteral("Get My &Purple Star Astrology Chart"),
                    [this] { cmdGenerateChart_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuOpenPrevioyslySavedChart"),
                    QStringLiteral("Open Previously Saved Purple Star Astrology Interpretation"),
                    [this] { cmdOpen_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { cmExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);
    shell::addMakeMoneyMenu(menuBar(), QStringLiteral("mm"));

    resize(620, 480);
}

void frmPurpleStarAstrologyMain::Form_Load() {
    // The update reminder runs before the component check, so it still appears when the program
    // then ends.
    modHelp::UpdateReminder();
    if (!RequiredComponentPresent()) {
        // Without the JPEG writer the program ends here, and the lists stay empty.
        vb::MsgBox(QStringLiteral("Required File Is Missing\rPlease Reinstall Software"), vb::MsgIcon::Critical);
        modHelp::UnloadAllAndEnd();
        return;
    }
    // List positions map directly to values: date position p is day p+1, year position p is year
    // 1970+p, and hour and minute positions are the values themselves. cmdGenerateChart_Click
    // relies on this mapping.
    cmbDate->addItems(cal::numberList(1, 31));
    cmbMonth->addItems(cal::monthNames());
    cmbYear->addItems(cal::numberList(purplestar::FirstListYear, purplestar::LastListYear));
    cmbHour->addItems(cal::numberList(0, 23));
    cmbMinute->addItems(cal::numberList(0, 59));
    for (QComboBox* list : {cmbHour, cmbMinute, cmbDate, cmbMonth, cmbYear})
        list->setCurrentIndex(0);
}

void frmPurpleStarAstrologyMain::Form_Unload(int& cancel) {
    (void)cancel;
    // When the whole program is ending, the shell's main window stays hidden; otherwise closing
    // this window brings it back.
    if (!vb::Forms::ending())
        shell::showMainWindow();
}

void frmPurpleStarAstrologyMain::cmExit_Click() {
    Unload();
}

void frmPurpleStarAstrologyMain::ResetEntries() {
    txtName->clear();
    // The count check skips any list that Form_Load has not filled yet.
    for (QComboBox* list : {cmbDate, cmbMonth, cmbYear, cmbHour, cmbMinute})
        if (list->count() > 0)
            list->setCurrentIndex(0);
}

void frmPurpleStarAstrologyMain::txtName_KeyPress(int& KeyAscii) {
    // Enter (13) and Backspace (8) pass unchanged.
    if (KeyAscii == 13 || KeyAscii == 8)
        return;
    const int typed = nameCharacter(KeyAscii);
    if (typed == 0)
        vb::MsgBox(OnlyLetters, vb::MsgIcon::Information);
    // A refused key leaves this method as 0 after the message, and an accepted one leaves as its
    // capital.
    KeyAscii = typed;
}

// Text that arrives without a key press (paste, drop) is judged character by
// character as if typed; typed keys have been judged already and pass unchanged.
vb::InsertVerdict frmPurpleStarAstrologyMain::FilterInsertedName(const QString& inserted) {
    return vb::insertedAsTyped(inserted, &nameCharacter);
}

bool frmPurpleStarAstrologyMain::ValidateDetails() {
    if (txtName->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please Enter Your Name !"), vb::MsgIcon::Information);
        txtName->setFocus();
        return false;
    }
    // Positions are 0-based: month position 1 is February, and day position 28 is the 29th.
    const int month = cmbMonth->currentIndex();
    const int day = cmbDate->currentIndex();
    if (month == 1) {
        // The leap rule is divisibility by 4 alone, as in chartMonthLength. In 1971 day 29
        // (position 28) is refused; in 1972 it passes, and day 30 (position 29) is refused.
        const bool leap = cmbYear->currentText().toInt() % 4 == 0;
        if (day >= (leap ? 29 : 28)) {
            vb::MsgBox(QStringLiteral("Please Enter Correct Date Of Birth !"), vb::MsgIcon::Information);
            cmbDate->setFocus();
            return false;
        }
    }
    // Month positions 3, 5, 8 and 10 are April, June, September and November, and day position 30
    // is the 31st.
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 30) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Of of Birth !"), vb::MsgIcon::Information);
        cmbDate->setFocus();
        return false;
    }
    return true;
}

void frmPurpleStarAstrologyMain::Get_Month_Calculation_firstone() {
    // Sets the module's LunarMonth only for years 1970..1979 (positions 0..9); any other year
    // leaves it unchanged.
    purplestar::lunar::lookup(purplestar::lunar::FirstOneYears.first, purplestar::lunar::FirstOneYears.last,
                              cmbYear->currentIndex(), cmbMonth->currentIndex(), cmbDate->currentIndex(),
                              mps::LunarMonth);
}

void frmPurpleStarAstrologyMain::Get_Month_Calculation_one() {
    // Answers only for 1980..1989 (positions 10..19).
    purplestar::lunar::lookup(purplestar::lunar::OneYears.first, purplestar::lunar::OneYears.last,
                              cmbYear->currentIndex(), cmbMonth->currentIndex(), cmbDate->currentIndex(),
                              mps::LunarMonth);
}

void frmPurpleStarAstrologyMain::Get_Month_Calculation_Two() {
    // Answers only for 1990..1999 (positions 20..29).
    purplestar::lunar::lookup(purplestar::lunar::TwoYears.first, purplestar::lunar::TwoYears.last,
                              cmbYear->currentIndex(), cmbMonth->currentIndex(), cmbDate->currentIndex(),
                              mps::LunarMonth);
}

void frmPurpleStarAstrologyMain::Get_Month_Calculation_Three() {
    // Answers for positions 30..40, of which the year list reaches only position 39 (2009).
    purplestar::lunar::lookup(purplestar::lunar::ThreeYears.first, purplestar::lunar::ThreeYears.last,
                              cmbYear->currentIndex(), cmbMonth->currentIndex(), cmbDate->currentIndex(),
                              mps::LunarMonth);
}

void frmPurpleStarAstrologyMain::cmdGenerateChart_Click() {
    if (!ValidateDetails())
        return;
    // A list without a current entry (position -1) stops the chart silently, since ValidateDetails
    // does not check for it.
    if (cmbDate->currentIndex() < 0 || cmbMonth->currentIndex() < 0 || cmbYear->currentIndex() < 0 ||
        cmbHour->currentIndex() < 0 || cmbMinute->currentIndex() < 0)
        return;

    purplestar::ChartInput in;
    in.name = txtName->text();
    // Positions become values as Form_Load laid them out: date position 0 is day 1, and year
    // position 5 is 1975.
    in.day = cmbDate->currentIndex() + 1;
    in.month = cmbMonth->currentIndex() + 1;
    in.year = purplestar::FirstListYear + cmbYear->currentIndex();
    in.hour = cmbHour->currentIndex();
    in.minute = cmbMinute->currentIndex();

    // The chart is computed before any window is touched: a date that cannot be
    // charted leaves no empty chart window behind.
    purplestar::ChartModel model;
    // These four parts of the model's state start from the module's current values; the rest of
    // the state starts from ChartState's defaults.
    model.state.LunarMonth = mps::LunarMonth;
    model.state.ZiWeiCell = mps::ZiWeiCell;
    model.state.ZiWeiBranch = mps::ZiWeiBranch;
    model.state.TransformStarCells = mps::TransformStarCells;
    const purplestar::ChartResult result = purplestar::computeChart(in, model);
    if (result == purplestar::ChartResult::NoNextDay) {
        // The entered data is taken before the date advance.
        mps::BirthName = model.state.BirthName;
        mps::BirthDay = model.state.BirthDay;
        mps::BirthMonthName = model.state.BirthMonthName;
        mps::BirthYear = model.state.BirthYear;
        // The rest of the module state keeps the previous chart's values, and no window or list
        // changes.
        vb::MsgBox(QStringLiteral("Please Enter Correct Date"), vb::MsgIcon::Information);
        return;
    }
    // OutOfRange ends here with no message, leaving the module state and the lists as they were.
    if (result != purplestar::ChartResult::Ok)
        return;
    // Only a chart that succeeded reaches the module variables.
    purplestar::storeChartState(model.state);

    // The lists show the charted date.
    cmbDate->setCurrentIndex(model.day - 1);
    cmbMonth->setCurrentIndex(model.month - 1);
    cmbYear->setCurrentIndex(model.year - purplestar::FirstListYear);

    // Every chart goes into a freshly loaded chart window.
    const bool replaced = vb::Forms::isLoaded<frmPurpleStarAstrologyDisplay>();
    if (replaced)
        vb::Forms::unload<frmPurpleStarAstrologyDisplay>();
    auto& display = vb::Forms::get<frmPurpleStarAstrologyDisplay>();
    display.ShowChart(model);
    Hide();
    display.Show();
    if (replaced)
        shell::hideMainWindow();
}

void frmPurpleStarAstrologyMain::cmdOpen_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Skyloom Free Purple Star Astrology (*.pur)|*.pur");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("pur");
    request.flags = 0x9004;
    request.title = QStringLiteral("Select the source file");
    const std::optional<QString> path = vb::services().openFileDialog(request);
    // When the dialog gives no path, nothing changes.
    if (!path)
        return;
    // The test looks only at the last three characters and is case-sensitive, so "chart.PUR" is
    // refused.
    if (!path->endsWith(QLatin1String("pur"), Qt::CaseSensitive)) {
        vb::MsgBox(QStringLiteral("Please Check The File."), vb::MsgIcon::Critical);
        return;
    }
    // A record that cannot be read leaves the entries as they were.
    const std::optional<QStringList> lines = record::readChosen(*path, 5);
    if (!lines)
        return;
    // Fields 0..3 refill the name, day, month and year; hour and minute keep what their lists
    // already show, so the chart uses those time entries.
    txtName->setText(record::field(*lines, 0));
    vb::setListText(cmbDate, record::field(*lines, 1));
    vb::setListText(cmbMonth, record::field(*lines, 2));
    vb::setListText(cmbYear, record::field(*lines, 3));
    // Charting runs the same validation as the button, so a record with an impossible date stops
    // at that message.
    cmdGenerateChart_Click();
    // The start and closing windows are hidden after charting, whether or not the chart succeeded.
    shell::hideStartAndClosingWindows();
}

/*
 * Collects a birth reading (name, date, time, longitude, latitude and place) and turns it into a
 * birth star. cmdRashi_Click runs the whole path. ValidateDetails checks the input, then the
 * Moon's sidereal longitude is computed, and only then does the reading go into the shared
 * BirthStarRecord and NakshatraName globals. After that the nakshatra information loads and the
 * result window is shown. cmdOpen_Click puts a saved record back into the boxes and then takes
 * that same path. The coordinate boxes accept only digits, both when typed and when inserted.
 * cmdBrowser_Click hands city, state and country to a location lookup so the user can find
 * coordinates.
 */
#include "birthstar/frmbirthstarmain.h"
#include "birthstar/birthstarpictures.h"
#include "birthstar/birthstartexts.h"
#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/locationlookup.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "common/calendar.h"
#include "common/recordfile.h"
#include "common/recordopen.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace deg = modBirthStarNakshatraDegree;

namespace {

// Plain text shows the caption exactly as written. The buddy links the label to its input.
QLabel* plainLabel(const QString& text, QWidget* parent, QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    return t;
}

} // namespace

frmBirthStarMain::frmBirthStarMain() {
    setObjectName(QStringLiteral("frmBirthStarMain"));
    setWindowTitle(birthstar::texts::mainWindowTitle());
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QHBoxLayout(central);

    auto* frame1 = new QGroupBox(central);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    auto* picMain = new QLabel(frame1);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setPixmap(birthstar::decorativePicture(QSize(180, 300)));
    frame1Layout->addWidget(picMain);
    outer->addWidget(frame1);

    auto* column = new QVBoxLayout;
    outer->addLayout(column, 1);
    auto* grid = new QGridLayout;
    column->addLayout(grid);

    txtName = textBox(central, QStringLiteral("txtName"));
    grid->addWidget(plainLabel(QStringLiteral("Name"), central, txtName), 0, 0);
    grid->addWidget(txtName, 0, 1, 1, 3);

    // The day list always holds 1 to 31 whatever the month, so ValidateDetails rejects days the
    // month lacks.
    cboMonth = vb::makePickList(central, QStringLiteral("cboMonth"), cal::monthNames());
    cboDate = vb::makePickList(central, QStringLiteral("cboDate"), cal::numberList(1, 31));
    cboYear = vb::makePickList(central, QStringLiteral("cboYear"), cal::numberList(1900, 2050));
    grid->addWidget(plainLabel(QStringLiteral("Date of Birth"), central, cboMonth), 1, 0);
    grid->addWidget(cboMonth, 1, 1);
    grid->addWidget(cboDate, 1, 2);
    grid->addWidget(cboYear, 1, 3);

    cboHH = vb::makePickList(central, QStringLiteral("cboHH"), cal::numberList(0, 23));
    cboMM = vb::makePickList(central, QStringLiteral("cboMM"), cal::numberList(0, 59));
    cboSS = vb::makePickList(central, QStringLiteral("cboSS"), cal::numberList(0, 59));
    grid->addWidget(plainLabel(QStringLiteral("Time of Birth"), central, cboHH), 2, 0);
    grid->addWidget(cboHH, 2, 1);
    grid->addWidget(cboMM, 2, 2);
    grid->addWidget(cboSS, 2, 3);
    // This hint sits under the three time lists to show their order.
    grid->addWidget(plainLabel(QStringLiteral("HH:MM:SS"), central), 3, 1);
    // One label covers three lists in a row, so each list gets its own accessible name.
    const std::pair<QComboBox*, const char*> listNames[] = {
        {cboMonth, "Month of birth"}, {cboDate, "Day of birth"},     {cboYear, "Year of birth"},
        {cboHH, "Hour of birth"},     {cboMM, "Minute of birth"}, {cboSS, "Second of birth"}};
    for (const auto& [list, name] : listNames)
        list->setAccessibleName(QString::fromLatin1(name));

    // Longitude and latitude frames: three digit boxes and a side each.
    auto coordinateFrame = [&](const QString& frameName, const QString& caption, const QString& prefix,
                               QLineEdit** boxes, QRadioButton** options, const QString& optName,
                               const QString& first, const QString& second) {
        auto* frame = new QGroupBox(caption, central);
        frame->setObjectName(frameName);
        auto* g = new QGridLayout(frame);
        const QString parts[3] = {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("S")};
        const QString captions[3] = {QStringLiteral("Deg"), QStringLiteral("Min"), QStringLiteral("Sec")};
        const QString units[3] = {QStringLiteral("degrees"), QStringLiteral("minutes"), QStringLiteral("seconds")};
        for (int i = 0; i < 3; ++i) {
            boxes[i] = textBox(frame, prefix + parts[i]);
            boxes[i]->setAccessibleName(caption + QLatin1Char(' ') + units[i]);
            g->addWidget(plainLabel(captions[i], frame, boxes[i]), 0, i);
            g->addWidget(boxes[i], 1, i);
            // Typed keys go through digitsOnly, and refuseNonDigitInsertions covers other
            // insertions, so both paths end in the same message.
            vb::onKeyPress(boxes[i], [this](int& k) { digitsOnly(k); });
            vb::refuseNonDigitInsertions(boxes[i], &tellOnlyNumbers);
        }
        auto* group = new QButtonGroup(frame);
        options[0] = new QRadioButton(first, frame);
        options[1] = new QRadioButton(second, frame);
        for (int i = 0; i < 2; ++i) {
            options[i]->setObjectName(vb::arrayName(optName, i));
            group->addButton(options[i], i);
            g->addWidget(options[i], 2, i);
        }
        // The first side (East or North) is the default until the user or a record picks the other
        // one.
        options[0]->setChecked(true);
        return frame;
    };
    QLineEdit* lon[3];
    QLineEdit* lat[3];
    auto* frames = new QHBoxLayout;
    frames->addWidget(coordinateFrame(QStringLiteral("fraLongitude"), QStringLiteral("Longitude"),
                                      QStringLiteral("txtLon"), lon, optLong, QStringLiteral("optLong"),
                                      QStringLiteral("East"), QStringLiteral("West")));
    frames->addWidget(coordinateFrame(QStringLiteral("fraLatitude"), QStringLiteral("Latitude"),
                                      QStringLiteral("txtLat"), lat, optLat, QStringLiteral("optLat"),
                                      QStringLiteral("North"), QStringLiteral("South")));
    // The arrays are copied into the named members, which the rest of the class uses.
    txtLonD = lon[0], txtLonM = lon[1], txtLonS = lon[2];
    txtLatD = lat[0], txtLatM = lat[1], txtLatS = lat[2];
    // Every box whose text goes into the record takes no more than a record field holds.
    for (QLineEdit* box : {txtName, txtLonD, txtLonM, txtLonS, txtLatD, txtLatM, txtLatS})
        vb::setTextLimit(box, record::MaxFieldLength);
    column->addLayout(frames);

    auto* place = new QGridLayout;
    txtMCity = textBox(central, QStringLiteral("txtMCity"));
    txtMState = textBox(central, QStringLiteral("txtMState"));
    txtMCountry = textBox(central, QStringLiteral("txtMCountry"));
    place->addWidget(plainLabel(QStringLiteral("City"), central, txtMCity), 0, 0);
    place->addWidget(txtMCity, 0, 1);
    place->addWidget(plainLabel(QStringLiteral("State"), central, txtMState), 1, 0);
    place->addWidget(txtMState, 1, 1);
    place->addWidget(plainLabel(QStringLiteral("Country"), central, txtMCountry), 2, 0);
    place->addWidget(txtMCountry, 2, 1);
    // The free-text boxes have control characters dropped.
    for (QLineEdit* box : {txtName, txtMCity, txtMState, txtMCountry})
        vb::dropControlCharacters(box);
    column->addLayout(place);

    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, central);
        b->setObjectName(name);
        column->addWidget(b);
        return b;
    };
    // "&&" shows as a single "&" instead of making a shortcut.
    cmdBrowser = button(QStringLiteral("cmdBrowser"), QStringLiteral("Click Here To Find Latitude && Longitude"));
    cmdRashi = button(QStringLiteral("cmdRashi"), QStringLiteral("Find My Birth Star"));
    cmdOpen = button(QStringLiteral("cmdOpen"), QStringLiteral("&Open Previously Saved Reading"));
    connect(cmdBrowser, &QPushButton::clicked, this, [this] { cmdBrowser_Click(); });
    connect(cmdRashi, &QPushButton::clicked, this, [this] { cmdRashi_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });

    column->addStretch(1);
    column->addWidget(shell::makeOfferFrame(central, true, false, QStringLiteral("color: blue;")).frame);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"),
                    [this] { mnuCalculate_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);

    // Only the chain up to txtLonD is set here. The boxes after it keep their default order.
    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cboHH);
    setTabOrder(cboHH, cboMM);
    setTabOrder(cboMM, cboSS);
    setTabOrder(cboSS, txtLonD);
    // The window opens at 720 by 640.
    resize(720, 640);
}

// Every list goes back to its first entry: January, 1, 1900 and 00:00:00.
void frmBirthStarMain::Form_Load() {
    for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS})
        list->setCurrentIndex(0);
}

// cancel is never set, so closing always goes ahead and shows the main window.
void frmBirthStarMain::Form_Unload(int& cancel) {
    (void)cancel;
    shell::showMainWindow();
}

// Only the digits and 8 (backspace) pass. Any other key, for example 'a' (97), is set to 0 and the
// message is shown.
void frmBirthStarMain::digitsOnly(int& keyAscii) {
    if ((keyAscii < '0' || keyAscii > '9') && keyAscii != 8) {
        keyAscii = 0;
        tellOnlyNumbers();
    }
}

void frmBirthStarMain::tellOnlyNumbers() {
    vb::MsgBox(QStringLiteral("Only Numbers Are Accepted"), vb::MsgIcon::Critical);
}

// Boxes are checked in order, and the first empty box after trimming gets its message and the
// focus. The month number comes from the list position, which follows the order of
// cal::monthNames().
bool frmBirthStarMain::ValidateDetails() {
    struct Required {
        QLineEdit* box;
        const char* message;
    };
    const Required required[] = {
        {txtName, "Please Enter Name"},
        {txtLonD, "Please Enter Degree of Longitude"},
        {txtLonM, "Please Enter Minute of Longitude"},
        {txtLonS, "Please Enter Second of Longitude"},
        {txtLatD, "Please Enter Degree of Latitude"},
        {txtLatM, "Please Enter Minute of Latitude"},
        {txtLatS, "Please Enter Second of Latitude"},
    };
    for (const Required& r : required) {
        if (vb::Trim(r.box->text()).isEmpty()) {
            vb::MsgBox(QString::fromLatin1(r.message), vb::MsgIcon::Critical);
            r.box->setFocus();
            return false;
        }
    }
    const int year = cboYear->currentText().toInt();
    const int month = cboMonth->currentIndex() + 1;
    const int day = cboDate->currentText().toInt();
    // February gets its own message. For example, 29 February 1901 fails when daysInMonth gives
    // 28.
    if (month == 2 && day > cal::daysInMonth(year, 2)) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month!"), vb::MsgIcon::Information);
        return false;
    }
    // This catches the other months, for example 31 April.
    if (day > cal::daysInMonth(year, month)) {
        vb::MsgBox(QStringLiteral("Please Enter Correct Date Or Month !"), vb::MsgIcon::Information);
        return false;
    }
    return true;
}

// The reading is first built in a local record, so a failed calculation leaves the shared globals
// as they were.
void frmBirthStarMain::cmdRashi_Click() {
    if (!ValidateDetails())
        return;

    deg::BirthStarFields r;
    r.BirthName = vb::Trim(txtName->text());
    r.BirthMonthName = cboMonth->currentText();
    r.BirthDay = cboDate->currentText();
    r.BirthYear = cboYear->currentText();
    r.BirthHour = cboHH->currentText();
    r.BirthMinute = cboMM->currentText();
    r.BirthSecond = cboSS->currentText();
    r.LongitudeDegrees = vb::Trim(txtLonD->text());
    r.LongitudeMinutes = vb::Trim(txtLonM->text());
    r.LongitudeSeconds = vb::Trim(txtLonS->text());
    r.LongitudeSide = optLong[0]->isChecked() ? QStringLiteral("East") : QStringLiteral("West");
    r.LatitudeDegrees = vb::Trim(txtLatD->text());
    r.LatitudeMinutes = vb::Trim(txtLatM->text());
    r.LatitudeSeconds = vb::Trim(txtLatS->text());
    r.LatitudeSide = optLat[0]->isChecked() ? QStringLiteral("North") : QStringLiteral("South");

    const int month = cboMonth->currentIndex() + 1;
    // HourValue gets the hour and minute lists. The seconds are kept in the record but not passed
    // here.
    const double hour = deg::HourValue(cboHH->currentText().toInt(), cboMM->currentText().toInt());
    QString error;
    // On failure, the library's message is added after a carriage return when there is one.
    if (!deg::CalculateMoonDegree(r.BirthYear.toInt(), month, r.BirthDay.toInt(), hour, &error)) {
        QString text = birthstar::texts::moonNotComputed();
        if (!error.isEmpty())
            text += QLatin1Char('\r') + error;
        vb::MsgBox(text, vb::MsgIcon::Critical);
        return;
    }
    // The reading is committed only once the Moon is known, so the record always
    // matches the reading on screen.
    deg::BirthStarRecord = r;
    // The nakshatra comes from the longitude that CalculateMoonDegree just stored.
    deg::NakshatraName = deg::NakshatraForLongitude(deg::MoonLongitude);
    modBirthStarNakshatraInformation::LoadNakshatraInformation(QString(deg::NakshatraName));

    // A result window that already exists is refilled with the new reading before it is shown.
    if (auto* shown = vb::Forms::find<frmBirthStarDisplay>())
        shown->Fill();
    vb::Forms::get<frmBirthStarDisplay>().Show();
    Hide();
    shell::hideStartAndClosingWindows();
}

// The menu item takes the same path as the button.
void frmBirthStarMain::mnuCalculate_Click() {
    cmdRashi_Click();
}

void frmBirthStarMain::cmdOpen_Click() {
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Select the source file");
    request.filter = QStringLiteral("Skyloom Free Birth Star Astrology (*.bir)|*.bir");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("bir");
    request.flags = 0x9004;
    const std::optional<QString> path = vb::services().openFileDialog(request);
    if (!path)
        return;
    // The match is case-sensitive, so "chart.BIR" is rejected.
    if (!path->endsWith(QStringLiteral("bir"), Qt::CaseSensitive)) {
        vb::MsgBox(QStringLiteral("Please Check The File."), vb::MsgIcon::Critical);
        return;
    }
    // A file that can't be read as a record of RecordFieldCount fields stops here without changing
    // the form.
    const std::optional<QStringList> lines = record::readChosen(*path, deg::RecordFieldCount);
    if (!lines)
        return;
    const deg::BirthStarFields r = deg::BirthStarFields::fromFields(*lines);
    txtName->setText(r.BirthName);
    vb::setListText(cboMonth, r.BirthMonthName);
    vb::setListText(cboDate, r.BirthDay);
    vb::setListText(cboYear, r.BirthYear);
    vb::setListText(cboHH, r.BirthHour);
    vb::setListText(cboMM, r.BirthMinute);
    vb::setListText(cboSS, r.BirthSecond);
    txtLonD->setText(r.LongitudeDegrees);
    txtLonM->setText(r.LongitudeMinutes);
    txtLonS->setText(r.LongitudeSeconds);
    // Any side text other than "East" selects West. Likewise for latitude, anything but "North"
    // selects South.
    optLong[r.LongitudeSide == QStringLiteral("East") ? 0 : 1]->setChecked(true);
    txtLatD->setText(r.LatitudeDegrees);
    txtLatM->setText(r.LatitudeMinutes);
    txtLatS->setText(r.LatitudeSeconds);
    optLat[r.LatitudeSide == QStringLiteral("North") ? 0 : 1]->setChecked(true);

    // The restored reading goes through validation and calculation again, so a record with an
    // empty field stops at its message.
    cmdRashi_Click();
    shell::hideStartAndClosingWindows();
}

// City, state and country are all required. The raw text is checked without trimming.
void frmBirthStarMain::cmdBrowser_Click() {
    struct Required {
        QLineEdit* box;
        const char* message;
    };
    const Required required[] = {
        {txtMCity, "Please Enter City"},
        {txtMState, "Please Enter State"},
        {txtMCountry, "Please Enter Country"},
    };
    for (const Required& r : required) {
        if (r.box->text().isEmpty()) {
            vb::MsgBox(QString::fromLatin1(r.message), vb::MsgIcon::Information);
            r.box->setFocus();
            return;
        }
    }
    // When no lookup can be created, the click does nothing.
    std::unique_ptr<birthstar::LocationLookup> lookup = birthstar::createLocationLookup();
    if (!lookup)
        return;
    // For example, Pune, Maharashtra and India give "Pune Maharashtra India Latitude Longitude".
    QString search = txtMCity->text() + QLatin1Char(' ') + txtMState->text() + QLatin1Char(' ') +
                     txtMCountry->text() + QStringLiteral(" Latitude Longitude");
    QString homePage = modHelp::PageAddress(QStringLiteral("home-page"));
    lookup->Lookup(search, homePage);
}

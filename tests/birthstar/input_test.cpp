/*
 * Tests for the birth-star entry form, run through the shared FormsTest fixture, whose scripted
 * services record message boxes and opened URLs in sv. Each test types values into the form's
 * boxes and lists, then triggers validation, calculation, key filtering, pasting or the location
 * lookup. It checks the messages, their icons, which widget has focus, the stored record and what
 * the lookup produced. The fixture's teardown restores the default location lookup so a factory
 * installed by one test never reaches the next.
 */
#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/frmbirthstarmain.h"
#include "birthstar/locationlookup.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "shell/modhelp.h"
#include "support/scripted_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace deg = modBirthStarNakshatraDegree;

namespace {

// A complete entry that passes validation, so each case changes only the fields it tests.
// Aggregate initialization fills the name and then the six coordinate parts in order, and any
// member not listed keeps its default here.
struct Entries {
    QString name = QStringLiteral("Asha");
    QString lonD = QStringLiteral("77"), lonM = QStringLiteral("12"), lonS = QStringLiteral("30");
    QString latD = QStringLiteral("28"), latM = QStringLiteral("36"), latS = QStringLiteral("50");
    QString month = QStringLiteral("March"), day = QStringLiteral("10"), year = QStringLiteral("1990");
    QString hour = QStringLiteral("0"), minute = QStringLiteral("30");
};

class BirthStarInputTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Clearing this variable keeps an ephemeris path from the environment from changing where
        // the calculation looks for its files.
        qunsetenv("SE_EPHE_PATH");
    }
    void TearDown() override {
        // An empty factory puts the default lookup back, which the map-search test relies on.
        birthstar::setLocationLookupFactory({});
        FormsTest::TearDown();
    }
    // Each call asks vb::Forms for the form, so the helpers and the test body act on the same
    // instance.
    frmBirthStarMain& input() { return vb::Forms::get<frmBirthStarMain>(); }
    // Writes every text box and list except the seconds list and the direction options, so tests
    // that need those set them separately.
    void enter(const Entries& e) {
        frmBirthStarMain& w = input();
        w.txtName->setText(e.name);
        w.txtLonD->setText(e.lonD);
        w.txtLonM->setText(e.lonM);
        w.txtLonS->setText(e.lonS);
        w.txtLatD->setText(e.latD);
        w.txtLatM->setText(e.latM);
        w.txtLatS->setText(e.latS);
        w.cboMonth->setCurrentText(e.month);
        w.cboDate->setCurrentText(e.day);
        w.cboYear->setCurrentText(e.year);
        w.cboHH->setCurrentText(e.hour);
        w.cboMM->setCurrentText(e.minute);
    }
};

} // namespace

// A fresh window has every list on its first item and the first direction option of each pair
// checked.
TEST_F(BirthStarInputTest, FreshWindowShowsFirstEntries) {
    frmBirthStarMain& w = input();
    EXPECT_EQ(w.windowTitle(), "Skyloom Birth Star");
    const std::pair<QComboBox*, QString> firsts[] = {{w.cboMonth, "January"}, {w.cboDate, "1"}, {w.cboYear, "1900"},
                                                     {w.cboHH, "0"},          {w.cboMM, "0"},   {w.cboSS, "0"}};
    for (auto [list, text] : firsts)
        EXPECT_EQ(list->currentText(), text) << list->objectName().toStdString();
    // 151 years starting at 1900 means the list runs from 1900 to 2050.
    EXPECT_EQ(w.cboYear->count(), 151);
    EXPECT_EQ(w.cboMM->itemText(59), "59");
    EXPECT_TRUE(w.optLong[0]->isChecked());
    EXPECT_TRUE(w.optLat[0]->isChecked());
    // In a Qt button caption a doubled ampersand shows as one literal "&" instead of marking a
    // shortcut key.
    EXPECT_EQ(w.cmdBrowser->text(), "Click Here To Find Latitude && Longitude");
}

// Each case starts from the valid defaults and applies one change. Fields are checked in a fixed
// order: name, the three longitude parts, the three latitude parts, then the date. Only the first
// failure is reported, so a case that breaks two fields expects the earlier field's message. Blank
// or whitespace-only text counts as empty. Date errors use the Information icon and do not move
// focus. The February message has no space before "!" while the 30-day-month message has one, and
// the text is compared exactly. 1900 and 2001 have no 29 February, but 2000 does. A longitude of
// 999 passes because no range is checked.
TEST_F(BirthStarInputTest, ValidationOrderMessagesIconsAndFocus) {
    struct Case {
        const char* what;
        std::function<void(Entries&)> change;
        const char* message;   // null: passes
        vb::MsgIcon icon;
        const char* focus;     // null: focus not moved
    };
    const Case cases[] = {
        {"everything empty", [](Entries& e) { e = Entries{"", "", "", "", "", "", ""}; }, "Please Enter Name",
         vb::MsgIcon::Critical, "txtName"},
        {"blank name", [](Entries& e) { e.name = "   "; }, "Please Enter Name", vb::MsgIcon::Critical, "txtName"},
        {"no longitude degrees, no latitude",
         [](Entries& e) { e.lonD = e.latD = e.latM = e.latS = ""; }, "Please Enter Degree of Longitude",
         vb::MsgIcon::Critical, "txtLonD"},
        {"no longitude minutes", [](Entries& e) { e.lonM = " "; }, "Please Enter Minute of Longitude",
         vb::MsgIcon::Critical, "txtLonM"},
        {"no longitude seconds", [](Entries& e) { e.lonS = ""; }, "Please Enter Second of Longitude",
         vb::MsgIcon::Critical, "txtLonS"},
        {"no latitude degrees", [](Entries& e) { e.latD = ""; }, "Please Enter Degree of Latitude",
         vb::MsgIcon::Critical, "txtLatD"},
        {"no latitude minutes", [](Entries& e) { e.latM = ""; }, "Please Enter Minute of Latitude",
         vb::MsgIcon::Critical, "txtLatM"},
        {"no latitude seconds, bad date too",
         [](Entries& e) { e.latS = "", e.month = "April", e.day = "31"; }, "Please Enter Second of Latitude",
         vb::MsgIcon::Critical, "txtLatS"},
        {"29 February 1900", [](Entries& e) { e.month = "February", e.day = "29", e.year = "1900"; },
         "Please Enter Correct Date Or Month!", vb::MsgIcon::Information, nullptr},
        {"29 February 2001", [](Entries& e) { e.month = "February", e.day = "29", e.year = "2001"; },
         "Please Enter Correct Date Or Month!", vb::MsgIcon::Information, nullptr},
        {"30 February 2000", [](Entries& e) { e.month = "February", e.day = "30", e.year = "2000"; },
         "Please Enter Correct Date Or Month!", vb::MsgIcon::Information, nullptr},
        {"31 April", [](Entries& e) { e.month = "April", e.day = "31"; }, "Please Enter Correct Date Or Month !",
         vb::MsgIcon::Information, nullptr},
        {"31 November", [](Entries& e) { e.month = "November", e.day = "31"; },
         "Please Enter Correct Date Or Month !", vb::MsgIcon::Information, nullptr},
        {"29 February 2000", [](Entries& e) { e.month = "February", e.day = "29", e.year = "2000"; }, nullptr,
         vb::MsgIcon::None, nullptr},
        {"31 May", [](Entries& e) { e.month = "May", e.day = "31"; }, nullptr, vb::MsgIcon::None, nullptr},
        {"far longitude, zero latitude",
         [](Entries& e) { e.lonD = "999", e.latD = "0", e.latM = "0", e.latS = "0"; }, nullptr,
         vb::MsgIcon::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entries e;
        c.change(e);
        enter(e);
        frmBirthStarMain& w = input();
        // Focus starts on cmdRashi so a failure that does not move focus can be seen as cmdRashi
        // still focused.
        w.cmdRashi->setFocus();
        // Cleared so the count below covers only this ValidateDetails call.
        sv.messages.clear();
        const bool ok = w.ValidateDetails();
        EXPECT_EQ(ok, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(sv.messages.size(), 1u);
            EXPECT_EQ(sv.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(sv.messages[0].icon, c.icon);
            ASSERT_TRUE(w.focusWidget());
            EXPECT_EQ(w.focusWidget()->objectName(), c.focus ? QString::fromLatin1(c.focus) : "cmdRashi");
        } else {
            EXPECT_TRUE(sv.messages.empty());
        }
    }
}

// A valid click first stores a reading and loads the display form. The snapshot is taken, the
// display is unloaded, and then an impossible 31 June is entered. The stored globals must stay as
// they were and the display must not load again.
TEST_F(BirthStarInputTest, FailedValidationLeavesThePreviousReading) {
    enter(Entries{});
    input().cmdRashi->click();
    ASSERT_TRUE(vb::Forms::isLoaded<frmBirthStarDisplay>());
    const deg::BirthStarFields record = deg::BirthStarRecord;
    const QString name = deg::NakshatraName;
    const double degree = deg::MoonDegree;

    vb::Forms::unload<frmBirthStarDisplay>();
    Entries bad;
    bad.name = "Other";
    bad.month = "June", bad.day = "31";
    enter(bad);
    input().cmdRashi->click();
    EXPECT_EQ(sv.messageTexts().back(), "Please Enter Correct Date Or Month !");
    EXPECT_EQ(deg::BirthStarRecord, record);
    EXPECT_EQ(deg::NakshatraName, name);
    EXPECT_EQ(deg::MoonDegree, degree);
    EXPECT_FALSE(vb::Forms::isLoaded<frmBirthStarDisplay>());
}

// The name and longitude degrees are trimmed before they are stored. The second option button
// stores "West". Record fields run in this order: name, month, day, year, hour, minute, second,
// longitude parts and direction, then latitude parts and direction.
TEST_F(BirthStarInputTest, CalculationStoresTrimmedRecordAndFindsTheNakshatra) {
    Entries e;
    e.name = "  Asha Rao  ";
    e.lonD = " 77";
    input().optLong[1]->setChecked(true);
    enter(e);
    input().cboSS->setCurrentText("45");
    // The form is shown first so the test can check that a successful calculation hides it and
    // shows the display.
    input().Show();
    input().cmdRashi->click();

    const deg::BirthStarFields& r = deg::BirthStarRecord;
    EXPECT_EQ(r.fields(), QStringList({"Asha Rao", "March", "10", "1990", "0", "30", "45", "77", "12", "30",
                                       "West", "28", "36", "50", "North"}));
    // 0:30 on 10 March 1990 is handed over as -4.5 hours: 126.13 degrees, Magha.
    EXPECT_EQ(deg::MoonDegree, 126.0);
    EXPECT_EQ(deg::NakshatraName, "Magha");
    ASSERT_TRUE(vb::Forms::isLoaded<frmBirthStarDisplay>());
    EXPECT_TRUE(vb::Forms::find<frmBirthStarDisplay>()->isVisible());
    EXPECT_FALSE(input().isVisible());

    // The entered second never changes the result.
    vb::Forms::unload<frmBirthStarDisplay>();
    input().cboSS->setCurrentText("0");
    // The menu handler is called directly to recalculate after only the second has changed.
    input().mnuCalculate_Click();
    EXPECT_EQ(deg::MoonDegree, 126.0);
}

// Each refused key brings up one Critical message and is not inserted. In "1a-.2" the letters a, -
// and . are three refusals, and Return makes the fourth. Backspace is let through without a
// message.
TEST_F(BirthStarInputTest, KeyFilterAcceptsDigitsAndBackspaceOnly) {
    frmBirthStarMain& w = input();
    w.Show();
    for (QLineEdit* box : {w.txtLonD, w.txtLonM, w.txtLonS, w.txtLatD, w.txtLatM, w.txtLatS}) {
        SCOPED_TRACE(box->objectName().toStdString());
        sv.messages.clear();
        box->setFocus();
        QTest::keyClicks(box, "1a-.2");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), "12");
        ASSERT_EQ(sv.messages.size(), 4u);
        for (const auto& m : sv.messages) {
            EXPECT_EQ(m.text, "Only Numbers Are Accepted");
            EXPECT_EQ(m.icon, vb::MsgIcon::Critical);
        }
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "1");
        EXPECT_EQ(sv.messages.size(), 4u);
    }
}

// Mixed clipboard text is refused as a whole, with one message and the box unchanged. All-digit
// text is inserted at the cursor. setText left the cursor at the end, so "4" becomes "415".
TEST_F(BirthStarInputTest, PasteIntoADigitBoxIsRefusedUnlessAllDigits) {
    frmBirthStarMain& w = input();
    w.Show();
    for (QLineEdit* box : {w.txtLonD, w.txtLonM, w.txtLonS, w.txtLatD, w.txtLatM, w.txtLatS}) {
        SCOPED_TRACE(box->objectName().toStdString());
        sv.messages.clear();
        box->setText(QStringLiteral("4"));
        box->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("-1.5abc"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "4");
        ASSERT_EQ(sv.messages.size(), 1u);
        EXPECT_EQ(sv.messages[0].text, "Only Numbers Are Accepted");
        EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);

        QGuiApplication::clipboard()->setText(QStringLiteral("15"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "415");
        EXPECT_EQ(sv.messages.size(), 1u);
    }
}

// City, state and country are checked in that order, each failure giving an Information message
// and moving focus to its box. A city of one space passes its check, so this check does not trim.
// Once all three are set, the default lookup opens one map-search URL.
TEST_F(BirthStarInputTest, LookupChecksThePlaceThenOpensAMapSearch) {
    frmBirthStarMain& w = input();
    struct Place {
        const char *city, *state, *country, *message, *focus;
    };
    const Place refused[] = {
        {"", "Delhi", "India", "Please Enter City", "txtMCity"},
        {" ", "", "India", "Please Enter State", "txtMState"},
        {"Delhi", "Delhi", "", "Please Enter Country", "txtMCountry"},
    };
    for (const Place& p : refused) {
        sv.messages.clear();
        w.txtMCity->setText(p.city);
        w.txtMState->setText(p.state);
        w.txtMCountry->setText(p.country);
        w.cmdBrowser->click();
        ASSERT_EQ(sv.messages.size(), 1u);
        EXPECT_EQ(sv.messages[0].text, p.message);
        EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
        EXPECT_EQ(w.focusWidget()->objectName(), p.focus);
    }
    EXPECT_TRUE(sv.openedUrls.empty());

    w.txtMCity->setText("New Delhi");
    w.txtMState->setText("Delhi & NCR");
    w.txtMCountry->setText("India");
    w.txtLonD->setText("5");
    w.cmdBrowser->click();
    ASSERT_EQ(sv.openedUrls.size(), 1u);
    // The three fields are joined with single spaces and percent-encoded, so a space becomes %20
    // and "&" becomes %26.
    EXPECT_EQ(sv.openedUrls[0], "https://www.openstreetmap.org/search?query=New%20Delhi%20Delhi%20%26%20NCR%20India");
    // The lookup leaves the coordinate boxes untouched.
    EXPECT_EQ(w.txtLonD->text(), "5");
}

// The installed factory runs once per click, and each new component gets the search text and the
// help home page.
TEST_F(BirthStarInputTest, LookupHandsSearchTextAndHomePageToANewComponentEachClick) {
    struct Recorder : birthstar::LocationLookup {
        QStringList* calls;
        explicit Recorder(QStringList* c) : calls(c) {}
        // Appends both arguments, so two clicks give four entries.
        void Lookup(QString& search, QString& home) override { *calls << search << home; }
    };
    QStringList calls;
    int created = 0;
    birthstar::setLocationLookupFactory([&] {
        ++created;
        return std::make_unique<Recorder>(&calls);
    });
    frmBirthStarMain& w = input();
    w.txtMCity->setText(" Pune");
    w.txtMState->setText("MH");
    w.txtMCountry->setText("India ");
    w.cmdBrowser->click();
    w.cmdBrowser->click();
    EXPECT_EQ(created, 2);
    ASSERT_EQ(calls.size(), 4);
    // The fields are passed untrimmed and joined with single spaces, then " Latitude Longitude" is
    // added. The trailing space of "India " therefore leaves two spaces before "Latitude".
    EXPECT_EQ(calls[0], " Pune MH India  Latitude Longitude");
    EXPECT_EQ(calls[1], modHelp::PageAddress("home-page"));
}

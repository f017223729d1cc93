/*
 * Runs the birth star windows end to end: from the shell's main window to the input window, the
 * result window, the modal report and back. It then checks each nakshatra's picture and fields,
 * the report's formatted runs, printing, link labels and the stacked offer labels. setReading sets
 * the nakshatra name and loads its information as a calculation would, so the result and report
 * windows can be built without entering birth data. A window is built on the first vb::Forms::get,
 * so tests unload it before building it again from a new reading. The scripted services sv supply
 * save answers, modal scripts and the default-printer state, and they record opened URLs, messages
 * and clipboard clears.
 */
#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/frmbirthstarmain.h"
#include "birthstar/frmbirthstarsave.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "birthstar/register.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "shell/frmmain.h"
#include "shell/modhelp.h"
#include "shell/modrtb.h"
#include "shell/shellui.h"
#include "support/scripted_services.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTest>

namespace deg = modBirthStarNakshatraDegree;
namespace info = modBirthStarNakshatraInformation;

namespace {

class BirthStarWindowsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Clears SE_EPHE_PATH so no ephemeris path from the environment reaches the calculation.
        qunsetenv("SE_EPHE_PATH");
    }
    // Sets the reading as the calculation leaves it.
    void setReading(const QString& name) {
        deg::NakshatraName = name;
        // Loading the information fills the values in info (RullingPlanet, Health,
        // NakshatraInfo()) that the result and report windows show.
        info::LoadNakshatraInformation(name);
    }
};

QImage pictureOf(const QLabel* label) {
    // QImage equality also compares formats, so both pictures are converted to ARGB32 before they
    // are compared.
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage expectedPicture(const QString& key) {
    // Renders the nakshatra's picture at 150 by 244, to compare with what the label shows.
    return info::NakshatraPicture(key, QSize(150, 244)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(BirthStarWindowsTest, FromTheMainWindowThroughFindSaveAndBack) {
    // The reading is registered before frmMain is first built; option button 1 then opens the
    // input window and hides the main one.
    birthstar::registerReading();
    frmMain& main = vb::Forms::get<frmMain>();
    main.Show();
    main.findChild<QPushButton*>(vb::arrayName("cmdSelectOption", 1))->click();
    frmBirthStarMain& input = vb::Forms::get<frmBirthStarMain>();
    EXPECT_TRUE(input.isVisible());
    EXPECT_FALSE(main.isVisible());

    // The name is typed key by key so the text box's own input handling runs; each of the six
    // coordinate boxes gets 10.
    QTest::keyClicks(input.txtName, "Ravi");
    input.cboMonth->setCurrentText("August");
    input.cboDate->setCurrentText("15");
    input.cboYear->setCurrentText("1947");
    for (QLineEdit* box : {input.txtLonD, input.txtLonM, input.txtLonS, input.txtLatD, input.txtLatM, input.txtLatS})
        QTest::keyClicks(box, "10");
    input.findChild<QPushButton*>("cmdRashi")->click();

    auto* display = vb::Forms::find<frmBirthStarDisplay>();
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(input.isVisible());
    const QString name = deg::NakshatraName;
    // The computed name is checked against the known list before it is used to build the expected
    // tab title, label and picture.
    ASSERT_TRUE(deg::NakshatraNames().contains(name));
    EXPECT_EQ(display->lblNakshatra->text(), name);
    // Six tabs: one about the nakshatra, then the five sections checked in
    // HeadingsCarryTheirTooltips.
    EXPECT_EQ(display->SST->count(), 6);
    EXPECT_EQ(display->SST->tabText(0), "More About " + name + " Nakshatra");
    EXPECT_EQ(display->findChild<QLineEdit*>("txtRullingPlanet")->text(), info::RullingPlanet);
    EXPECT_EQ(pictureOf(display->picNakshatra), expectedPicture(name));

    // Save: the report opens modally and writes the record.
    const QString path = sv.tempPath("ravi.bir");
    sv.saveAnswers.push_back(path);
    // The report opens modally, so the test queues a script that runs inside that modal run: it
    // checks the window, saves to the queued path, then unloads the report.
    sv.modalScripts.push_back([](QWidget& w) {
        EXPECT_EQ(w.objectName(), "frmBirthStarSave");
        w.findChild<QPushButton*>("cmdSave")->click();
        static_cast<vb::Form&>(w).Unload();
    });
    display->findChild<QAction*>("mnuSave")->trigger();
    // Exactly one modal run shows that the report was opened once, and modally.
    EXPECT_EQ(sv.modalRuns, 1);
    EXPECT_TRUE(QFileInfo::exists(path));
    // Saving leaves the result window showing the same nakshatra.
    EXPECT_EQ(display->lblNakshatra->text(), name);

    // Back unloads the result window and shows both the input window and the main window again;
    // the input window keeps what was typed.
    display->cmdBack->click();
    EXPECT_FALSE(vb::Forms::isLoaded<frmBirthStarDisplay>());
    EXPECT_TRUE(input.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(input.txtName->text(), "Ravi");
    EXPECT_EQ(input.cboYear->currentText(), "1947");
}

TEST_F(BirthStarWindowsTest, ClosingTheResultShowsTheMainWindowAndKeepsTheInputHidden) {
    frmBirthStarMain& input = vb::Forms::get<frmBirthStarMain>();
    input.txtName->setText("Ravi");
    for (QLineEdit* box : {input.txtLonD, input.txtLonM, input.txtLonS, input.txtLatD, input.txtLatM, input.txtLatS})
        box->setText("1");
    input.Show();
    input.cmdRashi->click();
    frmBirthStarDisplay* display = vb::Forms::find<frmBirthStarDisplay>();
    ASSERT_TRUE(display);
    // Closing the result window, unlike Back, shows only the main window: the input window stays
    // loaded but hidden.
    display->close();
    EXPECT_FALSE(vb::Forms::isLoaded<frmBirthStarDisplay>());
    ASSERT_TRUE(vb::Forms::isLoaded<frmMain>());
    EXPECT_TRUE(vb::Forms::find<frmMain>()->isVisible());
    EXPECT_TRUE(vb::Forms::isLoaded<frmBirthStarMain>());
    EXPECT_FALSE(input.isVisible());
}

TEST_F(BirthStarWindowsTest, ResultShowsEachNakshatraWithItsPictureAndFields) {
    // For each known name, the result window is built fresh and must show tab 0, the name's
    // picture and the 15 information values in read-only boxes, in the order NakshatraInfo()
    // returns them.
    for (const QString& name : deg::NakshatraNames()) {
        SCOPED_TRACE(name.toStdString());
        setReading(name);
        frmBirthStarDisplay& d = vb::Forms::get<frmBirthStarDisplay>();
        EXPECT_EQ(d.SST->currentIndex(), 0);
        EXPECT_EQ(d.SST->tabText(0), "More About " + name + " Nakshatra");
        EXPECT_EQ(pictureOf(d.picNakshatra), expectedPicture(name));
        const QStringList values = info::NakshatraInfo();
        const char* boxes[] = {"txtRullingDeva", "txtPurposeOfTheDeva", "txtRullingPlanet", "txtAnimalSymbol",
                               "txtSymbol", "txtAstronomicalName", "txtElement", "txtPartOfBody", "txtNature",
                               "txtGender", "txtPurposeInLife", "txtDosha", "txtTemperaments", "txtBestDirection",
                               "txtLuckyGemstone"};
        for (int i = 0; i < 15; ++i) {
            auto* box = d.findChild<QLineEdit*>(boxes[i]);
            ASSERT_TRUE(box) << boxes[i];
            EXPECT_EQ(box->text(), values[i]);
            EXPECT_TRUE(box->isReadOnly());
        }
        auto* health = d.findChild<QPlainTextEdit*>("txtHealth");
        ASSERT_TRUE(health);
        EXPECT_TRUE(health->isReadOnly());
        // QPlainTextEdit stores line breaks as LF, so the CRLF breaks in Health are turned into LF
        // before comparing.
        EXPECT_EQ(health->toPlainText(), QString(info::Health).replace("\r\n", "\n"));
        // Unloaded so that the next name builds a new window.
        vb::Forms::unload<frmBirthStarDisplay>();
    }

    // A name with no picture keeps the designed one.
    deg::NakshatraName = "revati";
    // The designed picture is the one rendered for Anuradha, and the label shows the name exactly
    // as set, in lower case.
    frmBirthStarDisplay& d = vb::Forms::get<frmBirthStarDisplay>();
    EXPECT_EQ(pictureOf(d.picNakshatra), expectedPicture("Anuradha"));
    EXPECT_EQ(d.lblNakshatra->text(), "revati");
}

TEST_F(BirthStarWindowsTest, HeadingsCarryTheirTooltips) {
    setReading("Rohini");
    frmBirthStarDisplay& d = vb::Forms::get<frmBirthStarDisplay>();
    const std::pair<const char*, const char*> headings[] = {
        {"Label1", "This signifies the planet that has a powerful effect on this nakshatra."},
        {"Label12", "This decribes the three doshas that explain our physical reality: Vata (Air and Space); Pita "
                    "(Fire and Water); Kapha (Water and Earth)."},
        {"Label14", "This signifies the kind of domestic life a person will lead. "},
        {"Label19", "This includes all health concerns for a born under this Nakshatra."},
    };
    for (auto [label, tip] : headings) {
        auto* l = d.findChild<QLabel*>(label);
        ASSERT_TRUE(l) << label;
        // Tooltips are compared exactly as Latin-1 text, trailing space included.
        EXPECT_EQ(l->toolTip(), QString::fromLatin1(tip));
    }
    EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "Ruling Planet ");
    const QStringList tabs = {"General And Physical Features", "Positive Human Traits", "Negative Human Traits",
                              "Career And Health And Domestic", "About Software"};
    // Tabs 1 to 5 carry the section titles; tab 0 is the nakshatra's own tab.
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(d.SST->tabText(i + 1), tabs[i]);
}

TEST_F(BirthStarWindowsTest, ReportRunsFollowTheSections) {
    setReading("Vishakha");
    frmBirthStarSave& r = vb::Forms::get<frmBirthStarSave>();
    // Loading the report window makes its rich text box the one modRTB is hooked to; the report is
    // then held as runs, each with its own text, bold flag and colour.
    EXPECT_EQ(modRTB::hookedBox(), r.RTB);
    const auto& runs = r.RTB->runs();
    ASSERT_FALSE(runs.empty());
    // Headings are bold purple, field labels teal and values black.
    const QColor purple(128, 0, 128), teal(0, 128, 128), black(0, 0, 0);

    EXPECT_EQ(runs.front().text, "Common: \r\n");
    EXPECT_TRUE(runs.front().bold);
    EXPECT_EQ(runs.front().color, purple);
    EXPECT_EQ(runs[1].text, "Nakshatra: ");
    EXPECT_EQ(runs[1].color, teal);
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "Vishakha\r\n");
    EXPECT_EQ(runs[2].color, black);

    QStringList headings;
    // Counting bold runs gives the six section headings in order, and counting teal runs gives the
    // labels: 22 across those sections.
    int labels = 0;
    for (const auto& run : runs) {
        if (run.bold)
            headings << run.text;
        if (run.color == teal)
            ++labels;
    }
    EXPECT_EQ(headings, QStringList({"Common: \r\n", "More about Nakshatra Name: \r\n",
                                     "General & Physical Features: \r\n", "Positive Human Traits: \r\n",
                                     "Negative Human Traits: \r\n", "Career And Health And Domestic: \r\n"}));
    EXPECT_EQ(labels, 22);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[runs.size() - 3].text, "Health: ");
    EXPECT_EQ(runs[runs.size() - 2].text, info::Health + "\r\n");
    // A last plain run of two CRLF closes the report, so the whole text ends with Health, its own
    // CRLF and those two.
    EXPECT_EQ(runs.back().text, "\r\n\r\n");
    EXPECT_FALSE(runs.back().bold);
    EXPECT_TRUE(r.RTB->Text().endsWith(info::Health + "\r\n\r\n\r\n"));
}

TEST_F(BirthStarWindowsTest, ReportPrintsWholeAndGuardsTheClipboard) {
    setReading("Hasta");
    frmBirthStarSave& r = vb::Forms::get<frmBirthStarSave>();
    r.Show();
    QTextCursor c = r.RTB->textCursor();
    c.setPosition(0);
    // Selects the first eight characters before printing, to show that the print covers the whole
    // report and that the selection is cleared afterwards.
    c.setPosition(8, QTextCursor::KeepAnchor);
    r.RTB->setTextCursor(c);
    r.cmdPrint->click();
    ASSERT_EQ(sv.printedFiles.size(), 1u);
    EXPECT_GT(QFileInfo(sv.printedFiles[0]).size(), 0);
    EXPECT_FALSE(r.RTB->textCursor().hasSelection());

    // With no default printer nothing is printed and one message is shown instead.
    sv.hasDefaultPrinter = false;
    r.cmdPrint->click();
    EXPECT_EQ(sv.printedFiles.size(), 1u);
    EXPECT_EQ(sv.messages.size(), 1u);

    const int before = sv.clipboardClears;
    // A press and a release on the text area together raise clipboardClears by at least two.
    QTest::mousePress(r.RTB->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(r.RTB->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_GE(sv.clipboardClears, before + 2);
}

TEST_F(BirthStarWindowsTest, LinkLabelsAndMenusOpenTheirPages) {
    setReading("Ashwini");
    struct Link {
        vb::Form* window;
        const char* control;
        const char* page;
        bool menu;
    };
    vb::Form* input = &vb::Forms::get<frmBirthStarMain>();
    vb::Form* display = &vb::Forms::get<frmBirthStarDisplay>();
    vb::Form* report = &vb::Forms::get<frmBirthStarSave>();
    // Each row names a window, a control, the page key it must open, and whether it is a menu
    // action, which is triggered, or a clickable label, whose clicked signal is emitted.
    const Link links[] = {
        {input, "lblCobrand", "co-brand", false},         {input, "lblFullBrand", "fully-branded", false},
        {input, "mnuOnline", "help-web-page", true},       {input, "mnuUpdate", "download-web-page", true},
        {display, "Label61", "home-page", false},          {display, "lblHomePage", "home-page", false},
        {display, "lblCobrand", "fully-branded", false},   {display, "lblCobrand1", "co-brand", false},
        {display, "lblFullBrand", "fully-branded", false}, {display, "mnuVisit", "home-page", true},
        {report, "Label3", "home-page", false},            {report, "Label14", "home-page", false},
        {report, "lblCobrand", "co-brand", false},         {report, "lblFullBrand", "fully-branded", false},
    };
    for (const Link& l : links) {
        SCOPED_TRACE(std::string(l.control) + " of " + l.window->objectName().toStdString());
        sv.openedUrls.clear();
        if (l.menu) {
            auto* action = l.window->findChild<QAction*>(l.control);
            ASSERT_TRUE(action);
            action->trigger();
        } else {
            auto* label = l.window->findChild<vb::ClickLabel*>(l.control);
            ASSERT_TRUE(label);
            // Emitting the signal directly also works for the co-brand labels that sit hidden
            // behind the full-brand ones.
            emit label->clicked();
        }
        // Each control opens exactly one address, built by modHelp::PageAddress from its key; on
        // the result window lblCobrand leads to the fully-branded page and lblCobrand1 to the
        // co-brand one.
        ASSERT_EQ(sv.openedUrls.size(), 1u);
        EXPECT_EQ(sv.openedUrls[0], modHelp::PageAddress(l.page));
    }
    for (vb::Form* w : {input, display})
        EXPECT_EQ(w->findChild<QAction*>("mnuUpdate")->text(), "Check for Software &Update");
    // The visit label embeds the site address the shell shows.
    EXPECT_EQ(report->findChild<QLabel*>("Label3")->text(),
              "Click Here To Visit " + shell::shownSiteAddress() + " Now");
}

TEST_F(BirthStarWindowsTest, OfferLabelsLieTogetherWithOneInFront) {
    setReading("Moola");
    struct Offers {
        vb::Form* window;
        const char* coBrand;
    };
    const Offers windows[] = {
        {&vb::Forms::get<frmBirthStarMain>(), "lblCobrand"},
        {&vb::Forms::get<frmBirthStarDisplay>(), "lblCobrand1"},
        {&vb::Forms::get<frmBirthStarSave>(), "lblCobrand"},
    };
    for (const Offers& o : windows) {
        SCOPED_TRACE(o.window->objectName().toStdString());
        // Shown first because isVisible is false for every child of a hidden window.
        o.window->Show();
        auto* frame = o.window->findChild<QWidget*>("fraFullBrand");
        ASSERT_TRUE(frame);
        auto* coBrand = frame->findChild<vb::ClickLabel*>(o.coBrand);
        auto* fullBrand = frame->findChild<vb::ClickLabel*>("lblFullBrand");
        ASSERT_TRUE(coBrand && fullBrand);
        // Stacked at one place: the fully-branded offer is seen, the co-brand offer behind it is not.
        auto* stack = qobject_cast<QStackedLayout*>(frame->layout());
        ASSERT_TRUE(stack);
        // indexOf gives -1 for a widget outside the layout, so 0 or more shows that the co-brand
        // label is one of its pages.
        EXPECT_GE(stack->indexOf(coBrand), 0);
        EXPECT_EQ(stack->currentWidget(), fullBrand);
        EXPECT_TRUE(fullBrand->isVisible());
        EXPECT_FALSE(coBrand->isVisible());
    }
}

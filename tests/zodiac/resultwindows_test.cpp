/*
 * Checks the two result windows that the input window leads to and the save windows behind their
 * Print buttons. Windows are reached through proceed and Print. Their labels, text boxes, calendar
 * and pictures are compared with the modChineseStar globals and the fixed details of each sign.
 * Each save window's RTB holds the report as a list of runs, checked for text, boldness and
 * palette colour. sv stands in for modal runs, printing, the clipboard and opened web addresses,
 * and counts each of them. Other tests follow where Back, Exit and closing lead among the input,
 * main and nag screen windows.
 */
#include "zodiac_windows.h"

#include "zodiac/frmchinesesigndisplay.h"
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/frmstarsigndisplay.h"
#include "zodiac/frmstarsignsave.h"
#include "zodiac/signpictures.h"
#include "zodiac/signrules.h"
#include "zodiac/zodiacreading.h"

#include "common/palette.h"
#include "platform/richtextbox.h"
#include "shell/frmmain.h"
#include "shell/modhelp.h"
#include "platform/controls.h"
#include "shell/frmnagscreen2.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Sex index 1 gives the "Ms. / Mrs." title. Pisces comes out as picture 12, the same image that
// starSignPicture(12) draws.
TEST_F(ZodiacTest, WesternResultWindowShowsTheReading) {
    proceed({"Ann", 1, "19", "February", "1990", 1});
    auto& d = vb::Forms::get<frmStarSignDisplay>();
    EXPECT_EQ(d.windowTitle(), "Skyloom Chinese Zodiac And Star Signs Software");
    EXPECT_EQ(d.lblName->text(), "Ms. / Mrs. Ann");
    EXPECT_EQ(d.lblStarSign->text(), "Pisces");
    EXPECT_EQ(d.fraStarUserSignDetails->title(), "Pisces");
    EXPECT_EQ(d.lblDOB->text(), "2/19/1990");
    EXPECT_EQ(d.txtElement->toPlainText(), "Water");
    EXPECT_EQ(d.txtRulingPlanet->toPlainText(), "Neptune and Jupiter");
    EXPECT_EQ(d.txtLuckyNumber->toPlainText(), "2, 6");
    EXPECT_EQ(d.txtCompatibility->toPlainText(), "Taurus & Virgo");
    EXPECT_EQ(d.txtQuality->toPlainText(), "Mutable");
    EXPECT_EQ(d.txtFamousPersons->toPlainText(), modChineseStar::StarFamousPersons);
    EXPECT_EQ(d.signPicture(), 12);
    EXPECT_TRUE(d.picSign->isVisibleTo(&d));
    EXPECT_EQ(d.picSign->pixmap().toImage(), zodiac::starSignPicture(12).toImage());
    // The name label is plain text, so markup in a name is shown literally.
    EXPECT_EQ(d.lblName->textFormat(), Qt::PlainText);
    EXPECT_NE(d.findChild<QAction*>("mnuUpdate"), nullptr);
    EXPECT_EQ(d.findChild<QAction*>("mnuUpdate")->text(), "Check for Software &Update");
    // The Make Money action is hidden here but still opens its page when triggered, as
    // LinksOpenTheirPages shows.
    EXPECT_FALSE(d.findChild<QAction*>("mnuMakeMoney")->isVisible());
}

// fillFromReading reads the globals directly. The name at index n - 1 of westernSignNames must
// select picture n.
TEST_F(ZodiacTest, WesternPictureFollowsTheSignAndHidesForNoSign) {
    // Lowercase "male" still gets "Ms. / Mrs.", since only the exact "Male" is shown as "Mr."
    // elsewhere.
    modChineseStar::Sex = QStringLiteral("male");
    modChineseStar::BirthName = QStringLiteral("<b>Al</b>");
    for (int n = 1; n <= 12; ++n) {
        modChineseStar::StarSign = zodiac::westernSignNames()[n - 1];
        auto& d = vb::Forms::get<frmStarSignDisplay>();
        d.fillFromReading();
        EXPECT_EQ(d.signPicture(), n);
        EXPECT_EQ(d.picSign->pixmap().toImage(), zodiac::starSignPicture(n).toImage());
        EXPECT_EQ(d.lblName->text(), "Ms. / Mrs. <b>Al</b>");
    }
    // Sign names match case-sensitively, so "aries" finds no picture: index 0, with the picture
    // hidden.
    modChineseStar::StarSign = QStringLiteral("aries");
    vb::Forms::get<frmStarSignDisplay>().fillFromReading();
    EXPECT_EQ(vb::Forms::get<frmStarSignDisplay>().signPicture(), 0);
    EXPECT_TRUE(vb::Forms::get<frmStarSignDisplay>().picSign->isHidden());
}

// Pictures 1 to 12 come out at the requested square size and differ pairwise. 0 and 13 lie outside
// that range and give a null pixmap.
TEST_F(ZodiacTest, TwelveDistinctSignPictures) {
    std::vector<QImage> seen;
    for (int n = 1; n <= 12; ++n) {
        const QImage image = zodiac::starSignPicture(n, 64).toImage();
        ASSERT_EQ(image.size(), QSize(64, 64));
        for (const QImage& other : seen)
            EXPECT_NE(image, other) << n;
        seen.push_back(image);
    }
    EXPECT_TRUE(zodiac::starSignPicture(0).isNull());
    EXPECT_TRUE(zodiac::starSignPicture(13).isNull());
}

// Star sign Back unloads the result and shows the same input window with every entry as typed.
// Neither the main window nor the nag screen appears.
TEST_F(ZodiacTest, WesternBackKeepsTheEntriesAndExitShowsTheMainWindow) {
    proceed({"Ann", 1, "21", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdBack->click();
    EXPECT_FALSE(vb::Forms::isLoaded<frmStarSignDisplay>());
    auto& input = vb::Forms::get<frmChineseZodiacAndStarSignsMain>();
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(input.txtName->text(), "Ann");
    EXPECT_TRUE(input.optSex[1]->isChecked());
    EXPECT_EQ(input.cboDate->currentText(), "21");
    EXPECT_EQ(input.cboMonth->currentText(), "March");
    EXPECT_EQ(input.cboYear->currentText(), "1990");
    EXPECT_FALSE(vb::Forms::get<frmMain>().isVisible());
    EXPECT_FALSE(vb::Forms::get<frmNagScreen2>().isVisible());

    // Exit by the File menu ends at the main window, the input kept loaded and hidden.
    input.cmdProceed->click();
    vb::Forms::get<frmStarSignDisplay>().findChild<QAction*>("mnuExit")->trigger();
    EXPECT_FALSE(vb::Forms::isLoaded<frmStarSignDisplay>());
    EXPECT_TRUE(vb::Forms::get<frmMain>().isVisible());
    EXPECT_FALSE(input.isVisible());
    auto& again = openInput();
    // openInput hands back the same hidden instance with its entries intact.
    EXPECT_EQ(&again, &input);
    EXPECT_EQ(again.txtName->text(), "Ann");
}

// A failed Proceed comes first. Unloading the input afterwards makes the real reading start from a
// fresh window.
TEST_F(ZodiacTest, ChineseResultWindowShowsTheReading) {
    proceed({"", 0, "19", "February", "1985", 0});  // fails: no name
    ASSERT_EQ(sv.messageTexts(), QStringList{"Please Enter Your Name"});
    vb::Forms::unload<frmChineseZodiacAndStarSignsMain>();
    proceed({"Bo", 0, "20", "February", "1985", 0});
    auto& d = vb::Forms::get<frmChineseSignDisplay>();
    EXPECT_EQ(d.lblName->text(), "Mr. Bo");
    // The calendar selects the birth date and pages to its month and year.
    EXPECT_EQ(d.MV->selectedDate(), QDate(1985, 2, 20));
    EXPECT_EQ(d.MV->monthShown(), 2);
    EXPECT_EQ(d.MV->yearShown(), 1985);
    // 20 February 1985 reads as Wood Ox, and the text boxes carry that sign's fixed details.
    EXPECT_EQ(d.lblChineseSign->text(), "Ox");
    EXPECT_EQ(d.fraStarUserSignDetails->title(), "Ox");
    EXPECT_EQ(d.lblChineseElement->text(), "Wood");
    EXPECT_EQ(d.txtChineseElement->toPlainText(), modChineseStar::ChineseElementText);
    EXPECT_FALSE(d.txtChineseElement->toPlainText().isEmpty());
    EXPECT_EQ(d.txtRulingPlanet->toPlainText(), "Saturn");
    EXPECT_EQ(d.txtMostCompSign->toPlainText(), "Snake, Rooster");
    EXPECT_EQ(d.txtLeastCompSign->toPlainText(), "Goat");
    EXPECT_EQ(d.txtLuckyColor->toPlainText(), "Violet");
    EXPECT_EQ(d.txtGemStone->toPlainText(), "White Onyx");
    EXPECT_EQ(d.txtEnergy->toPlainText(), "Yin (positive)");
    EXPECT_EQ(d.txtLuckySeason->toPlainText(), "End of Winter");
    EXPECT_EQ(d.txtLuckyMonth->toPlainText(), "January");
    EXPECT_EQ(d.txtPositiveTraits->toPlainText(), modChineseStar::ChinesePositiveTraits);
    EXPECT_EQ(d.txtNegativeTraits->toPlainText(), modChineseStar::ChineseNegativeTraits);
    EXPECT_EQ(d.txtFamousPersons->toPlainText(), modChineseStar::ChineseFamousPersons);
}

// Each of the three ways of closing the Chinese result unloads it and shows frmNagScreen2 without
// ending the program.
TEST_F(ZodiacTest, ChineseWindowClosesIntoTheClosingWindow) {
    const struct {
        const char* how;
        std::function<void(frmChineseSignDisplay&)> close;
    } ways[] = {
        {"Exit button", [](frmChineseSignDisplay& d) { d.cmdExit->click(); }},
        {"File > Exit", [](frmChineseSignDisplay& d) { d.findChild<QAction*>("mnuExit")->trigger(); }},
        {"close box", [](frmChineseSignDisplay& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        proceed({"Bo", 0, "5", "May", "1975", 0});
        // The nag screen is hidden first, so its visibility afterwards can only come from the
        // close.
        vb::Forms::get<frmNagScreen2>().Hide();
        way.close(vb::Forms::get<frmChineseSignDisplay>());
        EXPECT_FALSE(vb::Forms::isLoaded<frmChineseSignDisplay>());
        EXPECT_TRUE(vb::Forms::get<frmNagScreen2>().isVisible());
        EXPECT_EQ(sv.programEnds, 0);
    }
}

// Unlike star sign Back, Chinese Back gives a blank input window with a fresh load's defaults, the
// star sign option chosen again.
TEST_F(ZodiacTest, ChineseBackShowsAFreshInputWithStarSignsChosen) {
    proceed({"Bo", 0, "5", "May", "1975", 0});
    vb::Forms::get<frmChineseSignDisplay>().findChild<QAction*>("mnuBack")->trigger();
    EXPECT_FALSE(vb::Forms::isLoaded<frmChineseSignDisplay>());
    auto& input = vb::Forms::get<frmChineseZodiacAndStarSignsMain>();
    EXPECT_TRUE(input.isVisible());
    EXPECT_TRUE(input.txtName->text().isEmpty());
    EXPECT_FALSE(input.optSex[0]->isChecked() || input.optSex[1]->isChecked());
    EXPECT_EQ(input.cboDate->currentText(), "1");
    EXPECT_EQ(input.cboMonth->currentText(), "January");
    EXPECT_EQ(input.cboYear->currentText(), "1936");
    EXPECT_TRUE(input.optOptions[1]->isChecked());
    EXPECT_FALSE(vb::Forms::get<frmNagScreen2>().isVisible());
}

TEST_F(ZodiacTest, ChineseReportRuns) {
    proceed({"  Bo Li ", 0, "22", "January", "2004", 0});
    // An empty script lets the modal run return at once. modalRuns then shows that Print opened
    // the save window modally exactly once.
    sv.modalScripts.push_back([](QWidget&) {});
    vb::Forms::get<frmChineseSignDisplay>().cmdPrint->click();
    EXPECT_EQ(sv.modalRuns, 1);
    auto* save = vb::Forms::find<frmChineseSignSave>();
    ASSERT_NE(save, nullptr);
    using namespace modChineseStar;
    // Each report line is its own bold run, coloured by palette index. The Chinese report writes
    // the date as 1/22/2004 and the trimmed name, leaves out ChineseElementText, and uses an 8.25
    // point font.
    const struct {
        QString text;
        int colour;
    } expected[] = {
        {"Name: Bo Li\r\n", 0},
        {"Date of Birth: 1/22/2004\r\n\r\n", 0},
        {"Sign: Monkey\r\n\r\n", 9},
        {"Element: Wood\r\n\r\n", 9},
        {"Ruling Planet: " + ChineseRulingPlanet + "\r\n\r\n", 1},
        {"Positive Traits: " + ChinesePositiveTraits + "\r\n\r\n", 2},
        {"Negative Traits: " + ChineseNegativeTraits + "\r\n\r\n", 3},
        {"Most Compatible Sign: Rat, Dragon\r\n\r\n", 4},
        {"Least Compatible Sign: Tiger\r\n\r\n", 6},
        {"Lucky Color: Yellow, Gold\r\n\r\n", 5},
        {"GemStone: Emerald\r\n\r\n", 13},
        {"Energy: Yang (Negative)\r\n\r\n", 4},
        {"Favourable Season: Early Autumn\r\n\r\n", 13},
        {"Favourable Month: August\r\n\r\n", 2},
        {"Famous Persons of this Star Sign are: " + ChineseFamousPersons + "\r\n\r\n", 12},
    };
    const auto& runs = save->RTB->runs();
    // The run count must match exactly, so an extra or missing line fails before any text is
    // compared.
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_TRUE(runs[i].bold) << i;
        EXPECT_EQ(runs[i].color, report::paletteColor(expected[i].colour)) << i;
    }
    EXPECT_FALSE(save->RTB->Text().contains(ChineseElementText));
    EXPECT_EQ(save->RTB->font().pointSizeF(), 8.25);
}

TEST_F(ZodiacTest, WesternReportRuns) {
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().findChild<QAction*>("mnuPrint")->trigger();
    auto* save = vb::Forms::find<frmStarSignSave>();
    ASSERT_NE(save, nullptr);
    using namespace modChineseStar;
    // The western report writes the date as "March 5, 1990" followed by four line breaks, and
    // never prints the sign name itself.
    const struct {
        QString text;
        int colour;
    } expected[] = {
        {"Name: Ann\r\n", 0},
        {"Date of Birth: March 5, 1990\r\n\r\n\r\n\r\n", 0},
        {"Element: Water\r\n\r\n", 8},
        {"Ruling Planet: Neptune and Jupiter\r\n\r\n", 1},
        {"Positive Traits: " + StarPositiveTraits + "\r\n\r\n", 2},
        {"Negative Traits: " + StarNegativeTraits + "\r\n\r\n", 3},
        {"Lucky Number: 2, 6\r\n\r\n", 4},
        {"Lucky Color: Sea green\r\n\r\n", 5},
        {"Lucky Day: Friday\r\n\r\n", 6},
        {"Compatibility: Taurus & Virgo\r\n\r\n", 9},
        {"Famous Persons of this Star Sign are: " + StarFamousPersons + "\r\n\r\n", 12},
        {"Birth Stone: Aquamarine\r\n\r\n", 13},
        {"Quality: Mutable\r\n\r\n", 11},
    };
    const auto& runs = save->RTB->runs();
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_TRUE(runs[i].bold) << i;
        EXPECT_EQ(runs[i].color, report::paletteColor(expected[i].colour)) << i;
    }
    EXPECT_FALSE(save->RTB->Text().contains(QLatin1String("Pisces")));
}

// Each Print rebuilds the report from the current globals instead of adding to it: 13 runs, not
// 26, and the new name.
TEST_F(ZodiacTest, ReportIsRebuiltForEachOpening) {
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    modChineseStar::BirthName = QStringLiteral("Changed");
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmStarSignSave>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->RTB->runs().size(), 13u);
    EXPECT_EQ(save->RTB->runs()[0].text, "Name: Changed\r\n");
}

// With a default printer, Print sends the report to a non-empty file at once, with no print
// dialog.
TEST_F(ZodiacTest, ReportsPrintToTheDefaultPrinterOrTellThereIsNone) {
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmStarSignSave>();
    ASSERT_NE(save, nullptr);
    save->cmdPrint->click();
    ASSERT_EQ(sv.printedFiles.size(), 1u);
    EXPECT_GT(QFileInfo(sv.printedFiles[0]).size(), 0);
    EXPECT_EQ(sv.printDialogs, 0);
    EXPECT_TRUE(sv.messages.empty());

    sv.hasDefaultPrinter = false;
    save->cmdPrint->click();
    // printedFiles stays at one: without a default printer nothing more is printed, and one
    // message mentions the printer.
    EXPECT_EQ(sv.printedFiles.size(), 1u);
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_NE(sv.messages[0].text.indexOf(QLatin1String("printer")), -1);
}

// A mouse click on the report box clears the clipboard at least twice, and its Click signal clears
// it once more.
TEST_F(ZodiacTest, ReportBoxGuardsTheClipboard) {
    proceed({"Bo", 0, "5", "May", "1975", 0});
    vb::Forms::get<frmChineseSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmChineseSignSave>();
    ASSERT_NE(save, nullptr);
    const int before = sv.clipboardClears;
    QTest::mouseClick(save->RTB->viewport(), Qt::LeftButton);
    EXPECT_GE(sv.clipboardClears, before + 2);  // down and up
    const int afterMouse = sv.clipboardClears;
    emit save->RTB->Click();
    EXPECT_EQ(sv.clipboardClears, afterMouse + 1);
}

} // namespace

namespace {

// Every window's promotional labels and Help menu open their pages.
TEST_F(ZodiacTest, LinksOpenTheirPages) {
    // Both save windows and the input window are opened first, so every window in the table
    // exists.
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    proceed({"Bo", 0, "5", "May", "1975", 0});
    vb::Forms::get<frmChineseSignDisplay>().cmdPrint->click();
    auto& input = openInput();

    const struct {
        QWidget* window;
        const char* control;
        const char* page;
    } links[] = {
        {&input, "Label61", "home-page"},
        {&input, "lblCobrand", "co-brand"},
        {&input, "lblFullBrand", "fully-branded"},
        {&vb::Forms::get<frmStarSignDisplay>(), "Label14", "home-page"},
        {&vb::Forms::get<frmStarSignDisplay>(), "lblCobrand", "co-brand"},
        {&vb::Forms::get<frmStarSignDisplay>(), "lblFullBrand", "fully-branded"},
        {&vb::Forms::get<frmStarSignDisplay>(), "mnuVisit", "home-page"},
        {&vb::Forms::get<frmStarSignDisplay>(), "mnuOnline", "help-web-page"},
        {&vb::Forms::get<frmStarSignDisplay>(), "mnuUpdate", "download-web-page"},
        {&vb::Forms::get<frmStarSignDisplay>(), "mnuMakeMoney", "fully-branded"},
        {&vb::Forms::get<frmChineseSignDisplay>(), "Label14", "home-page"},
        {&vb::Forms::get<frmChineseSignDisplay>(), "lblCobrand", "co-brand"},
        {&vb::Forms::get<frmChineseSignDisplay>(), "lblFullBrand", "fully-branded"},
        {&vb::Forms::get<frmChineseSignDisplay>(), "mnuMakeMoney", "fully-branded"},
        {&vb::Forms::get<frmChineseSignDisplay>(), "mnuUpdate", "download-web-page"},
        {&vb::Forms::get<frmStarSignSave>(), "Label3", "home-page"},
        {&vb::Forms::get<frmStarSignSave>(), "Label14", "home-page"},
        {&vb::Forms::get<frmStarSignSave>(), "lblCobrand", "co-brand"},
        {&vb::Forms::get<frmChineseSignSave>(), "Label1", "home-page"},
        {&vb::Forms::get<frmChineseSignSave>(), "Label14", "home-page"},
        {&vb::Forms::get<frmChineseSignSave>(), "lblFullBrand", "fully-branded"},
    };
    // Each control is tried as a ClickLabel first, then as a QAction. It must open exactly one
    // address, the one modHelp::PageAddress gives for its page key.
    for (const auto& link : links) {
        sv.openedUrls.clear();
        if (auto* label = link.window->findChild<vb::ClickLabel*>(QString::fromLatin1(link.control)))
            emit label->clicked();
        else if (auto* action = link.window->findChild<QAction*>(QString::fromLatin1(link.control)))
            action->trigger();
        else
            ADD_FAILURE() << link.window->objectName().toStdString() << " lacks " << link.control;
        ASSERT_EQ(sv.openedUrls.size(), 1u) << link.control;
        EXPECT_EQ(sv.openedUrls[0], modHelp::PageAddress(QString::fromLatin1(link.page)))
            << link.window->objectName().toStdString() << " " << link.control;
    }
    EXPECT_EQ(input.findChild<QMenuBar*>(), nullptr);  // the input window has no menu bar
}

} // namespace

/*
 * Drives the zodiac input window through the ZodiacTest fixture. Each test opens it with openInput
 * and fills it with enter or proceed from an Entries value: name, sex index, day, month and year
 * texts, and reading option. It then checks the widgets, the modChineseStar globals that a reading
 * fills, and which windows vb::Forms reports as loaded or visible. sv collects message boxes, so a
 * test can assert on their text and icon. In Entries a sex of 0 gives "Male", 1 gives "Female" and
 * -1 leaves both buttons clear. Option 1 asks for the star sign reading and 0 for the Chinese one.
 */
#include "zodiac_windows.h"

#include "zodiac/frmchinesesigndisplay.h"
#include "zodiac/frmstarsigndisplay.h"
#include "zodiac/zodiacreading.h"

#include "common/calendar.h"
#include "common/recordfile.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstdlib>

namespace {

using modChineseStar::BirthName;

// A fresh window starts blank with the star sign option chosen. The year list runs from 1936 to
// 2050, which is 2050 - 1936 + 1 = 115 entries, so the last one sits at index 114.
TEST_F(ZodiacTest, LoadShowsEmptyEntriesAndStarSignsChosen) {
    auto& w = openInput();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(vb::Forms::get<frmMain>().isVisible());
    EXPECT_EQ(w.windowTitle(), "Skyloom Chinese Zodiac And Star Signs Software");
    EXPECT_TRUE(w.txtName->text().isEmpty());
    EXPECT_FALSE(w.optSex[0]->isChecked() || w.optSex[1]->isChecked());
    EXPECT_TRUE(w.optOptions[1]->isChecked());
    EXPECT_EQ(w.cboDate->count(), 31);
    EXPECT_EQ(w.cboMonth->count(), 12);
    EXPECT_EQ(w.cboYear->count(), 115);
    EXPECT_EQ(w.cboDate->currentText(), "1");
    EXPECT_EQ(w.cboMonth->currentText(), "January");
    EXPECT_EQ(w.cboYear->currentText(), "1936");
    EXPECT_EQ(w.cboYear->itemText(114), "2050");
    EXPECT_FALSE(w.cboDate->isEditable());
    // The New Year start and end tables are used as parallel rows. Their first start, 4 February
    // 1935, lies before 1 January 1936, the earliest date the lists allow.
    EXPECT_EQ(modChineseStar::NewYearStart.size(), modChineseStar::NewYearEnd.size());
    EXPECT_EQ(modChineseStar::NewYearStart.front(), QDate(1935, 2, 4));
}

// Each radio button in both groups must paint a bright mark when checked and exactly the ground
// colour at the mark's centre when not.
TEST_F(ZodiacTest, ChosenOptionButtonShowsAFilledMark) {
    auto& w = openInput();
    w.optSex[0]->setChecked(true);
    // The colour at the middle of a button's mark.
    auto markColour = [](QRadioButton* b) {
        // The style reports where this button's indicator sits, and grabbing the widget reads the
        // pixel that was actually painted at its centre.
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect mark = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b);
        return b->grab().toImage().pixelColor(mark.center());
    };
    const QColor ground(40, 24, 96);
    for (auto* pair : {&w.optSex, &w.optOptions}) {
        for (QRadioButton* b : *pair) {
            SCOPED_TRACE(b->objectName().toStdString());
            const QColor c = markColour(b);
            if (b->isChecked()) {
                // A bright mark, far from the ground.
                const int distance = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                                     std::abs(c.blue() - ground.blue());
                EXPECT_GT(distance, 300) << c.name().toStdString();
            } else {
                EXPECT_EQ(c, ground) << c.name().toStdString();
            }
        }
    }
    // Checking optSex[0] leaves the options group alone, because each group is exclusive only
    // within itself.
    EXPECT_TRUE(w.optOptions[1]->isChecked());
    EXPECT_FALSE(w.optOptions[0]->isChecked());
}

// Cases that break several rules show that the checks run name, then sex, then date, and only the
// first failure is reported. Each failure gives one Information message, leaves BirthName
// untouched and keeps the window open.
TEST_F(ZodiacTest, ValidationStopsAtTheFirstFailure) {
    // The February messages have no space before "!" while the 30-day month ones do, and both
    // texts are pinned exactly. A name of three spaces passes the name check and fails on sex.
    const struct {
        Entries entries;
        const char* message;
        const char* focus;  // the control given the focus, or null
    } cases[] = {
        {{"", -1, "1", "January", "1990", 1}, "Please Enter Your Name", "txtName"},
        {{"", 0, "31", "April", "1990", 1}, "Please Enter Your Name", "txtName"},
        {{"Ann", -1, "31", "April", "1990", 1}, "Please Specify Your Sex", "cmdProceed"},
        {{"   ", -1, "1", "May", "1990", 1}, "Please Specify Your Sex", "cmdProceed"},
        {{"Ann", 1, "29", "February", "1997", 1}, "Please Enter Correct Date Or Month!", nullptr},
        {{"Ann", 1, "30", "February", "2000", 0}, "Please Enter Correct Date Or Month!", nullptr},
        {{"Ann", 1, "31", "April", "1990", 1}, "Please Enter Correct Date Or Month !", nullptr},
        {{"Ann", 1, "31", "June", "1990", 0}, "Please Enter Correct Date Or Month !", nullptr},
        {{"Ann", 1, "31", "September", "1990", 1}, "Please Enter Correct Date Or Month !", nullptr},
        {{"Ann", 1, "31", "November", "1990", 1}, "Please Enter Correct Date Or Month !", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Unloading first gives every case a freshly built window.
        vb::Forms::unload<frmChineseZodiacAndStarSignsMain>();
        auto& w = openInput();
        sv.messages.clear();
        // This sentinel still reads "unchanged" afterwards only if the failed Proceed stored no
        // name.
        BirthName = QStringLiteral("unchanged");
        w.activateWindow();
        // Focus starts on cmdOpen, so a date failure, which moves no focus, can be told apart from
        // name and sex failures, which move it to txtName and cmdProceed.
        w.cmdOpen->setFocus();
        enter(w, c.entries);
        w.cmdProceed->click();
        ASSERT_EQ(sv.messages.size(), 1u);
        EXPECT_EQ(sv.messages[0].text, c.message);
        EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
        EXPECT_EQ(BirthName, "unchanged");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget()->objectName(), c.focus ? c.focus : "cmdOpen");
    }
}

// Last days pass in both kinds of year: 29 February in 1996 and in 2000 (a century year divisible
// by 400), and 28 February in the common year 1997. Both ends of the year list, 1 January 1936 and
// 31 December 2050, pass too.
TEST_F(ZodiacTest, LastDaysOfEveryMonthPassInLeapAndCommonYears) {
    const struct {
        const char* day;
        const char* month;
        const char* year;
        const char* sign;
    } cases[] = {{"29", "February", "1996", "Pisces"}, {"29", "February", "2000", "Pisces"},
                 {"28", "February", "1997", "Pisces"}, {"30", "April", "1990", "Taurus"},
                 {"31", "December", "2050", "Capricorn"}, {"1", "January", "1936", "Capricorn"}};
    for (const auto& c : cases) {
        sv.messages.clear();
        proceed({"Ann", 1, c.day, c.month, c.year, 1});
        EXPECT_TRUE(sv.messages.empty()) << c.day << " " << c.month << " " << c.year;
        EXPECT_EQ(modChineseStar::StarSign, c.sign);
        // The expected date is rebuilt from the same texts, with cal::monthNumber turning a month
        // name into its number, so "April" gives 4.
        EXPECT_EQ(modChineseStar::BirthDate,
                  QDate(QString::fromLatin1(c.year).toInt(), cal::monthNumber(QString::fromLatin1(c.month)),
                        QString::fromLatin1(c.day).toInt()));
        // A star sign reading leaves its display open, so it is unloaded before the next case.
        vb::Forms::unload<frmStarSignDisplay>();
    }
}

// The stored name loses its leading and trailing spaces. The input window is hidden but still
// loaded, since find returns it.
TEST_F(ZodiacTest, StarSignsReadingShowsTheWesternWindowAndKeepsTheInput) {
    proceed({"  Ann Lee ", 1, "19", "February", "1990", 1});
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(BirthName, "Ann Lee");
    EXPECT_EQ(modChineseStar::Sex, "Female");
    EXPECT_EQ(modChineseStar::BirthDay, "19");
    EXPECT_EQ(modChineseStar::BirthMonthName, "February");
    EXPECT_EQ(modChineseStar::BirthYear, "1990");
    EXPECT_EQ(modChineseStar::BirthDate, QDate(1990, 2, 19));
    EXPECT_EQ(modChineseStar::StarSign, "Pisces");
    EXPECT_EQ(modChineseStar::StarElement, "Water");

    auto* input = vb::Forms::find<frmChineseZodiacAndStarSignsMain>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->isVisible());
    auto* display = vb::Forms::find<frmStarSignDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(vb::Forms::get<frmMain>().isVisible());
}

// Unlike the star sign reading, the Chinese reading unloads the input window and shows the main
// window behind the result. 23 January 1936 still reads as the Pig year.
TEST_F(ZodiacTest, ChineseReadingUnloadsTheInputAndShowsTheMainWindow) {
    proceed({"Bo", 0, "23", "January", "1936", 0});
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(modChineseStar::Sex, "Male");
    EXPECT_EQ(modChineseStar::ChineseSign, "Pig");
    EXPECT_EQ(modChineseStar::ChineseElement, "Wood");
    EXPECT_EQ(modChineseStar::ChineseLuckyMonth, "October");
    EXPECT_FALSE(vb::Forms::isLoaded<frmChineseZodiacAndStarSignsMain>());
    EXPECT_TRUE(vb::Forms::get<frmMain>().isVisible());
    auto* display = vb::Forms::find<frmChineseSignDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
}

// 1 and 24 January 1936 fall on either side of that year's New Year, moving from Wood Pig to Fire
// Rat. The sign also turns from 10 to 11 February 1937 (Rat to Ox) and from 6 to 7 February 2008
// (Fire Pig to Earth Rat). 31 December 2050 covers the end of the list.
TEST_F(ZodiacTest, ChineseSignsAcrossNewYearThroughTheWindow) {
    const struct {
        Entries entries;
        const char* element;
        const char* sign;
    } cases[] = {
        {{"A", 0, "1", "January", "1936", 0}, "Wood", "Pig"},
        {{"A", 0, "24", "January", "1936", 0}, "Fire", "Rat"},
        {{"A", 0, "10", "February", "1937", 0}, "Fire", "Rat"},
        {{"A", 0, "11", "February", "1937", 0}, "Fire", "Ox"},
        {{"A", 0, "6", "February", "2008", 0}, "Fire", "Pig"},
        {{"A", 0, "7", "February", "2008", 0}, "Earth", "Rat"},
        {{"A", 0, "31", "December", "2050", 0}, "Metal", "Horse"},
    };
    for (const auto& c : cases) {
        proceed(c.entries);
        EXPECT_EQ(modChineseStar::ChineseElement, c.element) << c.entries.day << c.entries.month << c.entries.year;
        EXPECT_EQ(modChineseStar::ChineseSign, c.sign) << c.entries.day << c.entries.month << c.entries.year;
        EXPECT_EQ(vb::Forms::get<frmChineseSignDisplay>().lblChineseSign->text(), c.sign);
    }
}

// A reading fills only its own kind's globals. The Chinese fields survive a star sign reading, and
// the star fields survive the next Chinese one.
TEST_F(ZodiacTest, EachReadingKeepsTheOtherKindsFields) {
    proceed({"Bo", 0, "5", "March", "1990", 0});
    const QString chineseSign = modChineseStar::ChineseSign, positive = modChineseStar::ChinesePositiveTraits;
    ASSERT_EQ(chineseSign, "Horse");
    proceed({"Bo", 0, "5", "August", "1991", 1});
    EXPECT_EQ(modChineseStar::StarSign, "Leo");
    EXPECT_EQ(modChineseStar::ChineseSign, chineseSign);
    EXPECT_EQ(modChineseStar::ChinesePositiveTraits, positive);
    const QString starPositive = modChineseStar::StarPositiveTraits;
    vb::Forms::unload<frmStarSignDisplay>();
    proceed({"Bo", 0, "5", "August", "2001", 0});
    EXPECT_EQ(modChineseStar::ChineseSign, "Snake");
    EXPECT_EQ(modChineseStar::StarSign, "Leo");
    EXPECT_EQ(modChineseStar::StarPositiveTraits, starPositive);
}

// A second Chinese reading reuses the open display, as the unchanged address shows. It rewrites
// every field, including the Ms. / Mrs. title for sex 1 and the calendar's chosen date.
TEST_F(ZodiacTest, SecondChineseReadingRefillsAnOpenResultWindow) {
    proceed({"Bo", 0, "5", "March", "1990", 0});
    auto& display = vb::Forms::get<frmChineseSignDisplay>();
    ASSERT_EQ(display.lblChineseSign->text(), "Horse");
    proceed({"Cy", 1, "5", "March", "1991", 0});
    EXPECT_EQ(&vb::Forms::get<frmChineseSignDisplay>(), &display);
    EXPECT_EQ(display.lblChineseSign->text(), "Goat");
    EXPECT_EQ(display.lblName->text(), "Ms. / Mrs. Cy");
    EXPECT_EQ(display.MV->selectedDate(), QDate(1991, 3, 5));
    EXPECT_EQ(display.txtLuckyMonth->toPlainText(), modChineseStar::ChineseLuckyMonth);
}

// The stored date and signs must not depend on the default QLocale, while the shown date of birth
// follows it. The loop only looks for the year, day and month digits because each locale orders
// them differently. de_DE is then checked exactly.
TEST_F(ZodiacTest, AnotherRegionalFormatGivesTheSameSignsAndDates) {
    for (const char* locale : {"de_DE", "en_GB", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        proceed({"Ann", 1, "19", "February", "1990", 1});
        EXPECT_EQ(modChineseStar::BirthDate, QDate(1990, 2, 19)) << locale;
        EXPECT_EQ(modChineseStar::StarSign, "Pisces") << locale;
        const QString shown = vb::Forms::get<frmStarSignDisplay>().lblDOB->text();
        EXPECT_TRUE(shown.contains(QLatin1String("1990")) && shown.contains(QLatin1String("19")) &&
                    shown.contains(QLatin1String("2")))
            << locale << " " << shown.toStdString();
        vb::Forms::unload<frmStarSignDisplay>();
        proceed({"Ann", 1, "19", "February", "1985", 0});
        EXPECT_EQ(modChineseStar::BirthDate, QDate(1985, 2, 19)) << locale;
        EXPECT_EQ(modChineseStar::ChineseSign, "Rat") << locale;
        EXPECT_EQ(modChineseStar::ChineseElement, "Wood") << locale;
        vb::Forms::unload<frmChineseSignDisplay>();
    }
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    proceed({"Ann", 1, "19", "February", "1990", 1});
    EXPECT_EQ(vb::Forms::get<frmStarSignDisplay>().lblDOB->text(), "19.02.1990");
}

} // namespace

namespace {

// Closing the window unloads it, so the next openInput builds a new, empty one. The star display's
// File > Exit only hides it.
TEST_F(ZodiacTest, ClosingTheInputWindowShowsTheMainWindow) {
    auto& input = openInput();
    enter(input, {"Ann", 1, "5", "March", "1990", 1});
    input.close();
    EXPECT_FALSE(vb::Forms::isLoaded<frmChineseZodiacAndStarSignsMain>());
    EXPECT_TRUE(vb::Forms::get<frmMain>().isVisible());
    EXPECT_TRUE(openInput().txtName->text().isEmpty());
}

} // namespace

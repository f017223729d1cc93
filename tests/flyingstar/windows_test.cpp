/*
 * Drives the Flying Star input form and chart form through their widgets and checks what the user
 * sees: lists, validation messages, name-box casing, the plotted grid, palace colours and moves
 * between windows. The FlyingStarWindows fixture opens the input form, picks a date and sector,
 * and plots by clicking the Next button. Dialogs, opened links and today's date pass through sv,
 * which records messages and URLs and lets a test move the date forward. Forms closed during a
 * test are destroyed with flushDeletes before the next lookup, so find and isLoaded see the
 * current state.
 */
#include "flyingstar/flyingstarchart.h"
#include "flyingstar/flyingstarui.h"
#include "flyingstar/frmflyingstamain.h"
#include "flyingstar/frmflyingstardisplay.h"
#include "flyingstar/frmflyingstasave.h"
#include "flyingstar/register.h"
#include "platform/controls.h"
#include "shell/frmmain.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace flyingstar;

namespace {

class FlyingStarWindows : public FormsTest {
protected:
    // Gets the input form from vb::Forms and shows it. Later calls return a reference to the same
    // form while it stays loaded.
    frmFlyingStaMain& openInput() {
        auto& w = vb::Forms::get<frmFlyingStaMain>();
        w.Show();
        return w;
    }
    // Picks day, month, year and sector by their texts.
    static void pick(frmFlyingStaMain& w, int day, const QString& month, int year, int sector) {
        // Days are set by index because the list starts at "1", so day 1 is index 0. Month and
        // year are set by their texts; since cboYear is not editable, a year outside its list
        // leaves the selection unchanged.
        w.cboDate->setCurrentIndex(day - 1);
        w.cboMonth->setCurrentText(month);
        w.cboYear->setCurrentText(QString::number(year));
        w.cboRangeOfDegree->setCurrentIndex(sector);
    }
    // Plotting goes through the same button the user clicks. The chart form is then looked up
    // rather than created here.
    frmFlyingStarDisplay& plot(frmFlyingStaMain& w) {
        w.cmdNext->click();
        frmFlyingStarDisplay* d = vb::Forms::find<frmFlyingStarDisplay>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Destroys objects queued with deleteLater without running an event loop, so a closed form is
    // gone before the next find or isLoaded.
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A fresh QLabel gives the palette's default text colour, which every unmarked palace must keep.
QColor standardTextColor() {
    QLabel plain;
    return plain.palette().color(QPalette::WindowText);
}

} // namespace

// There are 180 years because 2043 - 1864 + 1 = 180. The 24 sectors are 15 degrees each, the first
// running from 337.5 to 352.5.
TEST_F(FlyingStarWindows, OpensWithPresetListsAndEmptyName) {
    auto& w = openInput();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Skyloom Flying Star Feng Shui"));
    EXPECT_EQ(w.cboDate->count(), 31);
    EXPECT_EQ(w.cboMonth->count(), 12);
    ASSERT_EQ(w.cboYear->count(), 180);
    EXPECT_EQ(w.cboYear->itemText(0), QStringLiteral("1864"));
    EXPECT_EQ(w.cboYear->itemText(179), QStringLiteral("2043"));
    EXPECT_EQ(w.cboRangeOfDegree->count(), 24);
    EXPECT_EQ(w.cboDate->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w.cboMonth->currentText(), QStringLiteral("January"));
    EXPECT_EQ(w.cboYear->currentText(), QStringLiteral("1900"));
    EXPECT_EQ(w.cboRangeOfDegree->currentText(), QStringLiteral("N1 337.5-352.5"));
    EXPECT_TRUE(w.txtFirstName->text().isEmpty());
    EXPECT_FALSE(w.cboYear->isEditable());
    EXPECT_EQ(w.cmdNext->text(), QStringLiteral("Plot Flying Star &Chart "));
}

// The first load only stores the date. Opening again 20 days later shows one Yes/No reminder.
TEST_F(FlyingStarWindows, UpdateReminderRunsWhenTheWindowLoads) {
    openInput();  // first run: the date is stored, nothing asked
    EXPECT_TRUE(sv.messages.empty());
    vb::Forms::unload<frmFlyingStaMain>();
    flushDeletes();
    sv.todayValue = sv.todayValue.addDays(20);
    openInput();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_TRUE(sv.messages[0].text.contains(QStringLiteral("update")));
    EXPECT_EQ(sv.messages[0].buttons, vb::MsgButtons::YesNo);
}

// Letters a to z typed into the name box become capitals; text pasted or dropped
// there keeps its case, and is made one line as in every name box. Text the program
// sets is kept as it is.
TEST_F(FlyingStarWindows, TypedLettersBecomeCapitalsPastedAndDroppedTextKeepsItsCase) {
    // Each case starts from an empty, focused box. The expected cursor position shows where typing
    // continues after a paste or drop.
    auto& w = openInput();
    QLineEdit* box = w.txtFirstName;
    enum How { Type, Left, Paste, Drop };
    struct Step {
        How how;
        QString text;
    };
    auto run = [box](const Step& s) {
        switch (s.how) {
        case Type:
            QTest::keyClicks(box, s.text);
            break;
        case Left:
            QTest::keyClick(box, Qt::Key_Left);
            break;
        case Paste:
            QGuiApplication::clipboard()->setText(s.text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Drop: {
            // Dragged in from another program and let go at the end of the box.
            QMimeData data;
            data.setText(s.text);
            // Three pixels inside the right edge, so the dropped text goes to the end of whatever
            // is already in the box.
            const QPoint at(box->width() - 3, box->height() / 2);
            // Enter and move events come before the drop, as they would in a real drag; the drop
            // is then checked as accepted.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
            EXPECT_TRUE(drop.isAccepted());
            break;
        }
        }
    };
    // Worked example for the middle-paste case: typing "ab" shows "AB", Left puts the cursor at 1,
    // and pasting "xy" gives "AxyB" with the cursor at 3. In the line cases, each line break or
    // tab becomes one blank and \x01 is removed, so "\r\nmary\r\nann" dropped after "X" gives "X
    // mary ann", 10 characters.
    const struct {
        const char* name;
        std::vector<Step> steps;
        QString shown;
        int cursor;
    } cases[] = {
        {"typed", {{Type, "ab Cz9"}}, "AB CZ9", 6},
        {"pasted", {{Paste, "alice Ann \u00e9z"}}, "alice Ann \u00e9z", 12},
        {"dropped", {{Drop, "bob de Lee"}}, "bob de Lee", 10},
        {"typed, pasted, typed", {{Type, "ab "}, {Paste, "mary Ann"}, {Type, " cd"}}, "AB mary Ann CD", 14},
        {"typed, dropped, typed", {{Type, "ab "}, {Drop, "van der Berg"}, {Type, "e"}}, "AB van der BergE", 16},
        {"pasted into the middle of typed text", {{Type, "ab"}, {Left, ""}, {Paste, "xy"}}, "AxyB", 3},
        {"pasted over lines, with a control character", {{Paste, "mary\nann\tlee\x01"}}, "mary ann lee", 12},
        {"dropped over lines", {{Type, "x"}, {Drop, "\r\nmary\r\nann"}}, "X mary ann", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->clear();
        box->setFocus();
        for (const Step& s : c.steps)
            run(s);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(box->cursorPosition(), c.cursor);
    }
    // Text set by code bypasses the capitalising and gives no message.
    box->setText(QStringLiteral("set by the program"));
    EXPECT_EQ(box->text(), QStringLiteral("set by the program"));
    EXPECT_TRUE(sv.messages.empty());
}

// The name is checked before the date, so an empty name wins even on 31 April. A single blank
// counts as a name. February follows the Gregorian rule: 1900 is not a leap year, while 1904 and
// 2000 are. The 31-day check has its own message, with a blank before "!".
TEST_F(FlyingStarWindows, ChecksRunInOrderWithTheirMessages) {
    struct Case {
        const char* name;
        int day;
        const char* month;
        int year;
        const char* message;  // null: the chart is plotted
    };
    const Case cases[] = {
        {"", 1, "January", 1900, "Please Enter Your First Name"},
        {"", 31, "April", 1903, "Please Enter Your First Name"},
        {" ", 1, "January", 1900, nullptr},
        {"A", 29, "February", 1900, "Please Enter Correct Date Or Month!"},  // Gregorian: no leap year
        {"A", 29, "February", 1903, "Please Enter Correct Date Or Month!"},
        {"A", 30, "February", 1904, "Please Enter Correct Date Or Month!"},
        {"A", 29, "February", 1904, nullptr},
        {"A", 29, "February", 2000, nullptr},
        {"A", 28, "February", 1903, nullptr},
        {"A", 31, "April", 1950, "Please Enter Correct Date Or Month !"},
        {"A", 31, "June", 1950, "Please Enter Correct Date Or Month !"},
        {"A", 31, "September", 1950, "Please Enter Correct Date Or Month !"},
        {"A", 31, "November", 1950, "Please Enter Correct Date Or Month !"},
        {"A", 30, "November", 1950, nullptr},
        {"A", 31, "December", 1950, nullptr},
    };
    for (const Case& c : cases) {
        // Reopened each round because a successful plot hides the input form. Messages are cleared
        // after opening so that only the click's message is counted.
        auto& w = openInput();
        sv.messages.clear();
        w.txtFirstName->setText(QString::fromLatin1(c.name));
        pick(w, c.day, QString::fromLatin1(c.month), c.year, 0);
        w.cmdNext->click();
        const QString label = QStringLiteral("%1 %2 %3").arg(c.day).arg(QLatin1String(c.month)).arg(c.year);
        if (c.message) {
            ASSERT_EQ(sv.messages.size(), 1u) << label.toStdString();
            EXPECT_EQ(sv.messages[0].text, QString::fromLatin1(c.message)) << label.toStdString();
            EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
            EXPECT_FALSE(vb::Forms::isLoaded<frmFlyingStarDisplay>()) << label.toStdString();
            EXPECT_TRUE(w.isVisible());
        } else {
            EXPECT_TRUE(sv.messages.empty()) << label.toStdString();
            ASSERT_TRUE(vb::Forms::isLoaded<frmFlyingStarDisplay>()) << label.toStdString();
            // On success the input form is hidden. The chart form is then unloaded and destroyed
            // so that the next case starts without it.
            EXPECT_FALSE(w.isVisible());
            vb::Forms::unload<frmFlyingStarDisplay>();
            flushDeletes();
        }
    }
}

TEST_F(FlyingStarWindows, EmptyNameTakesTheFocusBack) {
    auto& w = openInput();
    // The window is made active so that QApplication::focusWidget reports focus inside it.
    QApplication::setActiveWindow(&w);
    w.cboYear->setFocus();
    w.cmdNext->click();
    EXPECT_EQ(QApplication::focusWidget(), w.txtFirstName);
}

// Name "lee" with the defaults, 1 January 1900 and sector N1, gives build year 1900, period 2,
// facing star 7 and mountain star 6.
TEST_F(FlyingStarWindows, PlotShowsTheWorkedExampleOnTheGrid) {
    auto& w = openInput();
    QTest::keyClicks(w.txtFirstName, "lee");
    auto& d = plot(w);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(modFlyingStar::BuildYear, 1900);
    EXPECT_EQ(modFlyingStar::Period, 2);
    EXPECT_EQ(w.FacingStar, 7);
    EXPECT_EQ(w.MountainStar, 6);

    // Each box, row by row from the top left: direction, mountain, period, facing.
    struct Box { const char* direction; const char* mountain; const char* period; const char* facing; };
    // The centre box has no direction label, and its 6, 2 and 7 are the mountain star, period and
    // facing star checked above.
    const Box boxes[9] = {
        {"South East", "7", "1", "6"}, {"South", "2", "6", "2"}, {"South West", "9", "8", "4"},
        {"East", "8", "9", "5"},       {nullptr, "6", "2", "7"}, {"West", "4", "4", "9"},
        {"North East", "3", "5", "1"}, {"North", "1", "7", "3"}, {"North West", "5", "3", "8"},
    };
    for (int box = 0; box < 9; ++box) {
        // Boxes are named by screen position, but the labels inside them are indexed by palace
        // through palaceOfBox, so the two indexes differ.
        QWidget* pic = d.findChild<QWidget*>(vb::arrayName(QStringLiteral("picPosition"), box));
        ASSERT_NE(pic, nullptr);
        const int palace = palaceOfBox(box);
        auto child = [&](const char* name) {
            return pic->findChild<QLabel*>(vb::arrayName(QLatin1String(name), palace));
        };
        ASSERT_NE(child("lblPosition"), nullptr) << box;
        EXPECT_EQ(child("lblMountain")->text(), QLatin1String(boxes[box].mountain)) << box;
        EXPECT_EQ(child("lblPosition")->text(), QLatin1String(boxes[box].period)) << box;
        EXPECT_EQ(child("lblBack")->text(), QLatin1String(boxes[box].facing)) << box;
        // Direction captions are found by text among all the labels in a box, because their object
        // names differ from box to box, such as Label2 and lblNW.
        if (boxes[box].direction) {
            QStringList texts;
            for (QLabel* l : pic->findChildren<QLabel*>())
                texts << l->text();
            EXPECT_TRUE(texts.contains(QLatin1String(boxes[box].direction))) << box;
        }
    }
    EXPECT_EQ(d.picPosition[1]->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("South"));
    EXPECT_EQ(d.picPosition[8]->findChild<QLabel*>(QStringLiteral("lblNW"))->text(), QStringLiteral("North West"));

    EXPECT_EQ(d.lblPeriodAnalysis[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(d.lblPeriodAnalysis[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(d.lblMountainNumber->text(), QStringLiteral("6"));
    EXPECT_EQ(d.lblFacingNumber->text(), QStringLiteral("7"));
    EXPECT_EQ(d.lblMountainDirectionAnalysis->text(), QStringLiteral("South"));
    EXPECT_EQ(d.lblFacingDirectionAnalysis->text(), QStringLiteral("North"));
}

// Only the year and sector should feed the chart, so 31 December and 1 January 1990, both in
// sector 14, must give the same 27 numbers.
TEST_F(FlyingStarWindows, DayAndMonthNeverChangeTheChart) {
    auto& w = openInput();
    w.txtFirstName->setText(QStringLiteral("A"));
    QStringList charts;
    for (auto [day, month] : {std::pair{31, "December"}, std::pair{1, "January"}}) {
        pick(w, day, QLatin1String(month), 1990, 14);
        auto& d = plot(w);
        QString all;
        for (int k = 0; k < 9; ++k)
            all += d.lblMountain[k]->text() + d.lblPosition[k]->text() + d.lblBack[k]->text();
        charts << all;
        d.cmdBack->click();
        // The old chart form is destroyed so that the next plot's find returns the new one.
        flushDeletes();
    }
    EXPECT_EQ(charts[0], charts[1]);
}

// In sector 0 North is the facing palace and South the mountain palace; in sector 7 they are East
// and West. Facing is maroon, mountain is green, the centre is red, and every other palace keeps
// the default colour.
TEST_F(FlyingStarWindows, OnlyTheCurrentFacingAndMountainPalacesAreMarked) {
    auto& w = openInput();
    w.txtFirstName->setText(QStringLiteral("A"));
    struct Case { int sector; int facing; int mountain; };
    for (const Case& c : {Case{0, North, South}, Case{7, East, West}}) {
        pick(w, 1, QStringLiteral("January"), 1900, c.sector);
        auto& d = plot(w);
        for (int k = 0; k < PalaceCount; ++k) {
            const QColor color = ui::textColor(d.lblPosition[k]);
            if (k == c.facing)
                EXPECT_EQ(color, QColor(128, 0, 0)) << k;
            else if (k == c.mountain)
                EXPECT_EQ(color, QColor(0, 128, 0)) << k;
            else if (k == Centre)
                EXPECT_EQ(color, QColor(255, 0, 0));
            else
                EXPECT_EQ(color, standardTextColor()) << k;
        }
        d.cmdBack->click();
        flushDeletes();
        EXPECT_TRUE(w.isVisible());
        // Back returns to the input form with the chosen sector still selected.
        EXPECT_EQ(w.cboRangeOfDegree->currentIndex(), c.sector);
    }
}

// With the reading registered, button 3 of the main menu opens the input form and hides the main
// window. Back on the chart returns to the input form and leaves the main window hidden. Exit on
// the chart closes both reading forms and shows the main window.
TEST_F(FlyingStarWindows, BackHidesTheMainWindowAndExitShowsIt) {
    flyingstar::registerReading();
    auto& main = vb::Forms::get<frmMain>();
    main.Show();
    main.cmdSelectOption[3]->click();
    auto* w = vb::Forms::find<frmFlyingStaMain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main.isVisible());

    w->txtFirstName->setText(QStringLiteral("A"));
    w->cboRangeOfDegree->setCurrentIndex(5);
    plot(*w).findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
    flushDeletes();
    EXPECT_FALSE(vb::Forms::isLoaded<frmFlyingStarDisplay>());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(w->isVisible());

    plot(*w).findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    flushDeletes();
    EXPECT_FALSE(vb::Forms::isLoaded<frmFlyingStarDisplay>());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(w->isVisible());

    // Reopening from the main window gives the same form with its name and sector kept. Only the
    // input form's own Exit unloads it.
    main.cmdSelectOption[3]->click();
    EXPECT_EQ(vb::Forms::find<frmFlyingStaMain>(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtFirstName->text(), QStringLiteral("A"));
    EXPECT_EQ(w->cboRangeOfDegree->currentIndex(), 5);

    w->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    flushDeletes();
    EXPECT_FALSE(vb::Forms::isLoaded<frmFlyingStaMain>());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(FlyingStarWindows, FileMenuPlotsLikeTheButton) {
    auto& w = openInput();
    w.txtFirstName->setText(QStringLiteral("A"));
    w.findChild<QAction*>(QStringLiteral("mnuNext"))->trigger();
    EXPECT_TRUE(vb::Forms::isLoaded<frmFlyingStarDisplay>());
}

// On both forms, the update action, the hidden mkmoney action and three clickable labels open five
// pages in that order. Each page is identified by the page key at the end of its URL; mkmoney and
// lblFullBrand both lead to "fully-branded".
TEST_F(FlyingStarWindows, MenusAndPromotionalLabelsOpenTheirPages) {
    auto& w = openInput();
    w.txtFirstName->setText(QStringLiteral("A"));
    auto& d = plot(w);
    for (vb::Form* form : {static_cast<vb::Form*>(&w), static_cast<vb::Form*>(&d)}) {
        sv.openedUrls.clear();
        QAction* update = form->findChild<QAction*>(QStringLiteral("mnuUpdate"));
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->text(), QStringLiteral("&Check for Software Update"));
        QAction* mkmoney = form->findChild<QAction*>(QStringLiteral("mkmoney"));
        ASSERT_NE(mkmoney, nullptr);
        // The action is hidden from the menu but can still be triggered.
        EXPECT_FALSE(mkmoney->isVisible());
        update->trigger();
        mkmoney->trigger();
        for (const char* name : {"Label61", "lblCobrand", "lblFullBrand"}) {
            auto* label = form->findChild<vb::ClickLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr) << name;
            // The signal is emitted directly, so no mouse event is needed.
            emit label->clicked();
        }
        ASSERT_EQ(sv.openedUrls.size(), 5u);
        const char* keys[5] = {"download-web-page", "fully-branded", "home-page", "co-brand", "fully-branded"};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(sv.openedUrls[i].endsWith(QStringLiteral("?page=") + QLatin1String(keys[i]))) << i;
    }
    // The Flying Star co-brand caption has no blanks before "Click".
    EXPECT_TRUE(d.findChild<vb::ClickLabel*>(QStringLiteral("lblCobrand"))
                    ->text()
                    .contains(QStringLiteral("details.Click Here")));
}

/*
 * The tests chart a birth through the input window, then check the frame window that hosts the
 * chart: its toolbar placed from twips, its menus, the palace reports shown modally, JPEG export
 * naming, the record file, and what Back and Exit leave behind. Each window test begins with
 * openChart, which fills the input lists, clicks Generate and asserts that the frame shows with
 * the chart window inside it. Answers for save and open dialogs and scripts for modal windows are
 * queued on sv before the click that uses them, so the order of the pushes must match the order in
 * which dialogs appear. One test checks frameLayout's numbers alone, with no window.
 */
#include "purplestar/display/frmpurplestarastrologymdi.h"

#include "common/chart.h"
#include "platform/filedialog.h"
#include "common/recordfile.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "purplestar/chart/chartcalc.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/chartpicture.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/palaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "shell/frmmain.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace purplestar;
namespace mp = modPurpleStarAstrology;

namespace {

class FrameWindow : public FormsTest {
protected:
    // input() goes through Forms::get and returns a reference, while chartWindow() and frame() go
    // through find and return null when that form is not loaded; the Back and Exit tests expect
    // exactly that null.
    frmPurpleStarAstrologyMain& input() { return vb::Forms::get<frmPurpleStarAstrologyMain>(); }
    frmPurpleStarAstrologyDisplay* chartWindow() { return vb::Forms::find<frmPurpleStarAstrologyDisplay>(); }
    frmPurpleStarAstrologyMdi* frame() { return vb::Forms::find<frmPurpleStarAstrologyMdi>(); }

    // Charts the birth through the input window, as the user does.
    void openChart(const QString& name, int day, int month, int year, int hour, int minute) {
        auto& w = input();
        w.txtName->setText(name);
        // Day and month are 1-based, so they lose one (day 5 is index 4); the year list starts at
        // FirstListYear (1985 is index 1985 - FirstListYear); hour and minute are their own index,
        // so hour 0 is index 0.
        w.cmbDate->setCurrentIndex(day - 1);
        w.cmbMonth->setCurrentIndex(month - 1);
        w.cmbYear->setCurrentIndex(year - FirstListYear);
        w.cmbHour->setCurrentIndex(hour);
        w.cmbMinute->setCurrentIndex(minute);
        w.cmdGenerateChart->click();
        // A failed ASSERT in this void helper returns from the helper only; the test that called
        // it goes on.
        ASSERT_NE(chartWindow(), nullptr);
        // The chart window loaded its frame window, which shows with it.
        ASSERT_NE(frame(), nullptr);
        ASSERT_EQ(frame()->chartWindow(), chartWindow());
        ASSERT_TRUE(frame()->isVisible());
        ASSERT_TRUE(frame()->isAncestorOf(chartWindow()));
    }

    // Runs while the report window is shown modally.
    void onReport(std::function<void(frmPurpleStarAstrologyPalaceAnalysis&)> f) {
        // The script is stored now and run later, when a report window is shown modally; it must
        // close the window with OK so the modal run ends and the click that opened it returns.
        sv.modalScripts.push_back([f](QWidget& w) {
            auto* report = qobject_cast<frmPurpleStarAstrologyPalaceAnalysis*>(&w);
            ASSERT_NE(report, nullptr);
            f(*report);
            report->cmdOk->click();
        });
    }

    // Headings come back in report order; the Body heading is left out, so twelve palace blocks
    // give twelve entries to compare with the squares' headings.
    static QStringList palaceHeadings(const vb::RichTextBox& box) {
        QStringList out;
        for (const auto& r : box.runs())
            if (r.text.endsWith(QStringLiteral("Palace :- ")) && r.text != BodyPalaceHeading)
                out << r.text;
        return out;
    }

    // Null-safe: a form that isn't loaded counts as not shown.
    bool shown(vb::Form* f) { return f && f->isVisible(); }
};

} // namespace

// Widths are in twips, at 15 per pixel as the next test uses, so 15360 is a 1024-pixel screen and
// Exit's 13905 sits at 927 pixels.
TEST(FrameLayout, PlacesForTheScreenWidth) {
    const FrameLayout l = frameLayout(15360);
    EXPECT_FLOAT_EQ(l.cmdMdiExit, 13905);
    EXPECT_FLOAT_EQ(l.cmdBack, 12525);
    EXPECT_FLOAT_EQ(l.cmdShowAll, 11125);
    EXPECT_FLOAT_EQ(l.cmdSavePicture, 9745);
    EXPECT_FLOAT_EQ(l.lblCorvanelBanner, 2280);
    EXPECT_FLOAT_EQ(l.chartLeft, 472.5f);
    EXPECT_FLOAT_EQ(l.chartTop, 160);
}

TEST_F(FrameWindow, HostsTheChartWithItsMenus) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    frmPurpleStarAstrologyMdi& f = *frame();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMaximized());
    EXPECT_TRUE(chartWindow()->isVisible());
    EXPECT_EQ(chartWindow()->window(), &f);
    EXPECT_FALSE(input().isVisible());

    // The toolbar buttons, right to left Exit, Back, Show All, Save as JPG.
    const FrameLayout l = f.layout();
    // The frame measures its screen in twips: pixel width times 15.
    EXPECT_EQ(f.screenWidthTwips(), float(f.screen()->geometry().width()) * 15.0f);
    const std::pair<QPushButton*, float> buttons[] = {
        {f.cmdSavePicture, l.cmdSavePicture}, {f.cmdShowAll, l.cmdShowAll}, {f.cmdBack, l.cmdBack},
        {f.cmdMdiExit, l.cmdMdiExit}};
    // Each button's x in pixels must match its twips left divided by 15 within one pixel; 9745
    // twips gives about 649.7.
    for (const auto& [b, left] : buttons)
        EXPECT_NEAR(b->x(), left / 15.0f, 1.0f) << b->objectName().toStdString();
    EXPECT_EQ(f.cmdSavePicture->text(), QStringLiteral("Save as &JPG"));
    EXPECT_EQ(f.cmdMdiExit->text(), QStringLiteral("&Exit"));

    // The chart window's File and Help menus are the frame's menu bar.
    QMenuBar* bar = f.menuBar();
    QStringList menus;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            menus << a->text();
    // Only visible actions count, so hidden entries on the bar don't change the list.
    EXPECT_EQ(menus, (QStringList{"&File", "&Help"}));
    for (const char* item : {"mnuSavejpg", "mnuShowAll", "mnuFileBack", "mnuExit", "mnuAbout"}) {
        QAction* a = bar->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr) << item;
        EXPECT_TRUE(a->isEnabled()) << item;
    }
}

// Restored and made narrower, the frame keeps its toolbar whole: the offer and
// the four buttons apart, all inside it, and the banner shows its whole text.
TEST_F(FrameWindow, NarrowedFrameKeepsItsToolbarAndBannerWhole) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    frmPurpleStarAstrologyMdi& f = *frame();
    f.showNormal();
    QCoreApplication::processEvents();
    QWidget* const toolbar[] = {f.lblCobrand, f.cmdSavePicture, f.cmdShowAll, f.cmdBack, f.cmdMdiExit};
    // Each width narrows the restored frame further; every pair of toolbar controls is checked
    // once, j starting after i.
    for (int requested : {700, 480, 300}) {
        SCOPED_TRACE(requested);
        f.resize(requested, f.height());
        QCoreApplication::processEvents();
        for (size_t i = 0; i < std::size(toolbar); ++i) {
            const QWidget* c = toolbar[i];
            const QRect r(c->mapTo(&f, QPoint(0, 0)), c->size());
            EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
            EXPECT_TRUE(f.Picture2->rect().contains(c->geometry())) << c->objectName().toStdString();
            EXPECT_TRUE(f.rect().contains(r)) << c->objectName().toStdString() << " at " << r.x() << ".." << r.right();
            for (size_t j = i + 1; j < std::size(toolbar); ++j)
                EXPECT_FALSE(c->geometry().intersects(toolbar[j]->geometry()))
                    << c->objectName().toStdString() << " / " << toolbar[j]->objectName().toStdString();
        }
        const QLabel* banner = f.lblCorvanelBanner;
        EXPECT_TRUE(f.Picture1->rect().contains(banner->geometry())) << banner->x() << ".." << banner->geometry().right();
        // The banner's wrapped text fits when the height it needs at its contents width is no more
        // than the height it has.
        EXPECT_LE(banner->heightForWidth(banner->contentsRect().width()), banner->contentsRect().height());
    }
    // Maximized again, everything goes back where the load put it.
    f.showMaximized();
    QCoreApplication::processEvents();
    // Maximizing again must put the buttons back at the layout's twips positions.
    EXPECT_NEAR(f.cmdSavePicture->x(), f.layout().cmdSavePicture / 15.0f, 1.0f);
}

TEST_F(FrameWindow, ShowAllReportsEverySquareWithSaveAndPrint) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    QStringList expected;
    for (int cell = 0; cell < 12; ++cell)
        expected << palaceHeading(chart::palaceKind(chartWindow()->label(CaptionArray::Palace, cell)->text()));
    // Stops here if any square's caption gives an empty heading, so the list comparison below
    // checks real headings.
    ASSERT_FALSE(expected.contains(QString()));

    // The first pass has no action and clicks the Show All button; the second triggers the menu
    // item; both must open the same full report.
    for (QAction* trigger : {static_cast<QAction*>(nullptr), frame()->menuBar()->findChild<QAction*>("mnuShowAll")}) {
        onReport([&](frmPurpleStarAstrologyPalaceAnalysis& r) {
            EXPECT_FALSE(r.cmdSave->isHidden());
            EXPECT_FALSE(r.cmdPrint->isHidden());
            EXPECT_FALSE(r.cmdOk->isHidden());
            const auto& runs = r.RTB->runs();
            ASSERT_FALSE(runs.empty());
            // The report opens with the introduction and a blank line and, below, ends with a bare
            // CRLF pair.
            EXPECT_EQ(runs.front().text, mp::IntroductionText + QStringLiteral("\r\n\r\n"));
            EXPECT_EQ(palaceHeadings(*r.RTB), expected);
            // One Body block in all, wherever the Body palace falls.
            EXPECT_EQ(r.RTB->Text().count(QStringLiteral("Body Palace :- ")), 1);
            EXPECT_EQ(runs.back().text, QStringLiteral("\r\n\r\n"));
            EXPECT_EQ(r.RTB->textCursor().position(), 0);  // opens at the head of the report
        });
        if (trigger)
            trigger->trigger();
        else
            frame()->cmdShowAll->click();
    }
    // One modal run per pass, and no queued script left over, so each script ran exactly once.
    EXPECT_EQ(sv.modalRuns, 2);
    EXPECT_TRUE(sv.modalScripts.empty());
}

TEST_F(FrameWindow, SquareClickReportsThatSquareWithOkOnly) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    // Clicking a square's cover opens that square's report modally, with only OK shown.
    for (int cell : {3, 7}) {
        const QString heading =
            palaceHeading(chart::palaceKind(chartWindow()->label(CaptionArray::Palace, cell)->text()));
        onReport([&](frmPurpleStarAstrologyPalaceAnalysis& r) {
            EXPECT_TRUE(r.cmdSave->isHidden());
            EXPECT_TRUE(r.cmdPrint->isHidden());
            EXPECT_FALSE(r.cmdOk->isHidden());
            EXPECT_EQ(r.RTB->runs().front().text, mp::IntroductionText + QStringLiteral("\r\n\r\n"));
            // value(0) gives an empty string when no heading was found, so a missing heading fails
            // the comparison instead of reading out of range.
            EXPECT_EQ(palaceHeadings(*r.RTB).value(0), heading);  // a fresh report of this square only
            EXPECT_EQ(r.RTB->Text().count(QStringLiteral("Details about the Star present in this house :-")), 1);
        });
        QTest::mouseClick(chartWindow()->lblCover[size_t(cell)], Qt::LeftButton);
    }
    // Square_Click writes the introduction and the analysis, and shows nothing.
    short five = 5;
    // Called directly, Square_Click writes the report without showing it, so modalRuns stays at
    // the two runs from the clicks.
    chartWindow()->Square_Click(five);
    auto& report = vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>();
    EXPECT_FALSE(report.isVisible());
    EXPECT_EQ(report.RTB->runs().front().text, mp::IntroductionText + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(palaceHeadings(*report.RTB).value(0),
              palaceHeading(chart::palaceKind(chartWindow()->label(CaptionArray::Palace, 5)->text())));
    EXPECT_EQ(sv.modalRuns, 2);

    // Show All afterwards offers Save and Print again.
    onReport([](frmPurpleStarAstrologyPalaceAnalysis& r) {
        EXPECT_TRUE(r.cmdSave->isVisibleTo(&r));
        EXPECT_TRUE(r.cmdPrint->isVisibleTo(&r));
    });
    frame()->cmdShowAll->click();
    // The third modal run is Show All's, whose script checks Save and Print are back.
    EXPECT_EQ(sv.modalRuns, 3);
}

TEST_F(FrameWindow, SaveAsJpgWritesUnderAFreeName) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    // The folder name holds a dot; the files expected below show the extension is still added to a
    // bare "Anna".
    const QString folder = sv.tempPath(QStringLiteral("Charts.v2"));
    QDir().mkpath(folder);

    // "Anna" is written as Anna.jpg; the next answer, "Anna.jpeg", becomes Anna_001.jpg, since
    // Anna.jpg already exists.
    sv.saveAnswers.push_back(folder + QStringLiteral("/Anna"));
    frame()->cmdSavePicture->click();
    sv.saveAnswers.push_back(folder + QStringLiteral("/Anna.jpeg"));
    frame()->menuBar()->findChild<QAction*>("mnuSavejpg")->trigger();
    // No answer is queued, so this third request gets none and writes nothing; it still counts
    // among the save requests.
    frame()->cmdSavePicture_Click();  // Cancel: nothing more

    ASSERT_EQ(sv.saveRequests.size(), 3u);
    EXPECT_EQ(sv.saveRequests[0].filter, QStringLiteral("JPEG Image (*.jpg)|*.jpg"));
    EXPECT_EQ(sv.saveRequests[0].defaultExt, QStringLiteral("JPG"));
    // Hidden files are listed too, so no stray file escapes the comparison.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"Anna.jpg", "Anna_001.jpg"}));
    QImageReader reader(folder + QStringLiteral("/Anna_001.jpg"));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), chartWindow()->size());
    // The chart window shows Anna.jpg, not the numbered Anna_001.jpg written second.
    EXPECT_EQ(chartWindow()->txtFile->text(), QStringLiteral("Anna.jpg"));
    EXPECT_EQ(chartWindow()->txtFolder->text(), folder);
    EXPECT_TRUE(sv.messages.empty());
}

// The picture is the chart as drawn: where the keyboard is (a palace reached with
// Tab, which shows its focus frame on screen, or the frame's button) changes nothing
// in it, to the byte.
TEST_F(FrameWindow, TheChartPictureIsTheSameWhereverTheKeyboardIs) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    frmPurpleStarAstrologyMdi& f = *frame();
    frmPurpleStarAstrologyDisplay& chart = *chartWindow();
    f.activateWindow();
    QCoreApplication::processEvents();
    const QString folder = sv.tempPath(QStringLiteral("focus"));
    ASSERT_TRUE(QDir().mkpath(folder));

    const struct {
        const char* name;
        QWidget* focus;
    } cases[] = {
        {"the frame's Show All button", f.cmdShowAll},
        {"the first palace", chart.lblCover[0]},
        {"the eighth palace", chart.lblCover[7]},
    };
    QByteArray first;
    QImage firstImage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reached with Tab, as the keyboard reaches it.
        for (int press = 0; press < 80 && QApplication::focusWidget() != c.focus; ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        // On screen a palace shows that it has the keyboard; the picture does not.
        const bool palace = c.focus != f.cmdShowAll;
        // A screen grab differs from the picture grab only when a palace shows its focus frame;
        // with the button focused the two match.
        EXPECT_EQ(chart.grab().toImage() != modPurpleStarAstrologySaveForm::GrabFormClientArea(chart), palace);
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".jpg");
        sv.saveAnswers.push_back(path);
        // The chart's own File menu, which leaves the keyboard where it is.
        f.menuBar()->findChild<QAction*>(QStringLiteral("mnuSavejpg"))->trigger();
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        // The first case's bytes and image are the reference that each later case must equal.
        if (first.isEmpty()) {
            first = bytes;
            firstImage = image;
            continue;
        }
        int differing = 0;
        // The size guard keeps pixel() inside the image when sizes differ; the mismatch is
        // reported just below.
        for (int y = 0; y < image.height() && image.size() == firstImage.size(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != firstImage.pixel(x, y);
        EXPECT_EQ(image.size(), firstImage.size());
        EXPECT_EQ(differing, 0);
        // Equal pixels alone are not enough: the JPEG files must match byte for byte.
        EXPECT_TRUE(bytes == first);
    }
    EXPECT_TRUE(sv.messages.empty());
}

TEST_F(FrameWindow, BackEmptiesTheInputWindow) {
    // Pass 0 uses the Back button, pass 1 the File menu's Back; each opens a fresh chart first.
    for (int path = 0; path < 2; ++path) {
        openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
        if (path == 0)
            frame()->cmdBack->click();
        else
            frame()->menuBar()->findChild<QAction*>("mnuFileBack")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(chartWindow(), nullptr) << path;
        EXPECT_EQ(frame(), nullptr) << path;
        auto& w = input();
        EXPECT_TRUE(w.isVisible()) << path;
        EXPECT_TRUE(w.txtName->text().isEmpty());
        // Every list is back at its first entry, and the name is empty.
        for (QComboBox* list : {w.cmbDate, w.cmbMonth, w.cmbYear, w.cmbHour, w.cmbMinute})
            EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
        EXPECT_FALSE(shown(vb::Forms::find<frmMain>())) << path;
    }
}

TEST_F(FrameWindow, ExitShowsTheMainWindowAndKeepsTheEntries) {
    // Three ways out: the Exit button, closing the frame, and the menu's Exit; each must unload
    // both chart and frame and show the main window.
    for (int path = 0; path < 3; ++path) {
        openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
        if (path == 0)
            frame()->cmdMdiExit->click();
        else if (path == 1)
            frame()->close();
        else
            frame()->menuBar()->findChild<QAction*>("mnuExit")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(chartWindow(), nullptr) << path;
        EXPECT_EQ(frame(), nullptr) << path;
        EXPECT_TRUE(shown(vb::Forms::find<frmMain>())) << path;
        auto& w = input();
        EXPECT_FALSE(w.isVisible()) << path;
        // The entries stay as typed, unlike Back, which empties them.
        EXPECT_EQ(w.txtName->text(), QStringLiteral("ANNA"));
        EXPECT_EQ(w.cmbMonth->currentText(), QStringLiteral("March"));
        // Hiding the main window again makes the next pass's check on it meaningful.
        vb::Forms::find<frmMain>()->Hide();
    }
}

TEST_F(FrameWindow, PurRecordRoundTripThroughTheInputWindow) {
    // Born at 0:00 on 31 December: the chart is drawn for the next day, the
    // record keeps the date as entered.
    openChart(QStringLiteral("ANNA LEE"), 31, 12, 1985, 0, 0);
    const QString path = sv.tempPath(QStringLiteral("anna.pur"));
    sv.saveAnswers.push_back(path);
    onReport([](frmPurpleStarAstrologyPalaceAnalysis& r) { r.cmdSave->click(); });
    frame()->cmdShowAll->click();
    // The record holds name, day, month name and year as entered, 31 December, not the next day
    // the chart is drawn for.
    EXPECT_EQ(*record::read(path, 10), (QStringList{"ANNA LEE", "31", "December", "1985"}));

    frame()->cmdBack->click();
    auto& w = input();
    // Hour 7 is set before opening the record; it is still 7 afterwards, since the record carries
    // no hour.
    w.cmbHour->setCurrentIndex(7);
    sv.openAnswers.push_back(path);
    w.cmdOpen->click();
    ASSERT_NE(chartWindow(), nullptr);
    EXPECT_EQ(w.txtName->text(), QStringLiteral("ANNA LEE"));
    EXPECT_EQ(w.cmbDate->currentText(), QStringLiteral("31"));
    EXPECT_EQ(w.cmbMonth->currentText(), QStringLiteral("December"));
    EXPECT_EQ(w.cmbYear->currentText(), QStringLiteral("1985"));
    EXPECT_EQ(w.cmbHour->currentText(), QStringLiteral("7"));
    // The chart state takes the day as entered, 31.
    EXPECT_EQ(mp::BirthDay, 31);
}

TEST_F(FrameWindow, AnalysisOfTheChartOnScreen) {
    // Born in the Zi hour: the Body palace is the Life palace.
    openChart(QStringLiteral("LEE"), 3, 8, 2002, 23, 45);
    ASSERT_EQ(mp::BodyCell, mp::LifeCell);
    auto& report = vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>();
    // With Body and Life in one cell, the Life report is Life heading, its text, the star details
    // line, then the Body heading at index 3.
    short life = mp::LifeCell;
    mp::ShowPalaceAnalysis(life);
    QStringList texts;
    for (const auto& r : report.RTB->runs())
        texts << r.text;
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("Life Palace :- "));
    EXPECT_EQ(texts[2], StarDetailsLine + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(texts[3], QStringLiteral("Body Palace :- "));
    EXPECT_FALSE(report.RTB->isVisible());  // written, never shown

    // Show All of the real chart: one Body block, each star with texts once.
    vb::RichTextBox all;
    // A fresh box gets the whole Show All report; each of the TextStarCount stars' headings
    // appears there once.
    WriteShowAll(all);
    EXPECT_EQ(all.Text().count(BodyPalaceHeading), 1);
    for (int s = 0; s < TextStarCount; ++s)
        EXPECT_EQ(all.Text().count(starTexts(TextStar(s)).heading), 1) << s;

    // The writers by name: a palace writer reads its own square whatever it is passed.
    vb::Forms::unload<frmPurpleStarAstrologyPalaceAnalysis>();
    short any = 7;
    Desc_For_Index_Three_Palace(any);
    short qiSha = mp::QiShaCell;
    Desc_For_Qi_Sha_Star(qiSha);
    const auto& runs = vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>().RTB->runs();
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, palaceHeading(chart::palaceKind(chartWindow()->label(CaptionArray::Palace, 3)->text())));
    EXPECT_EQ(runs[3].text, QStringLiteral("Qi Sha Star :- "));
    const int kind = chart::palaceKind(chartWindow()->label(CaptionArray::Palace, mp::QiShaCell)->text());
    // The Qi Sha text is chosen by the palace kind of the square that holds Qi Sha.
    EXPECT_EQ(runs[5].text, mp::QiShaPalaceTexts[size_t(kind)] + QStringLiteral("\r\n\r\n"));
}

TEST_F(FrameWindow, LinksOfTheFrame) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    // Each click opens one link, recorded in order; only the page ending of each is checked.
    QTest::mouseClick(frame()->lblCorvanelBanner, Qt::LeftButton);
    QTest::mouseClick(frame()->lblCobrand, Qt::LeftButton);
    ASSERT_EQ(sv.openedUrls.size(), 2u);
    EXPECT_TRUE(sv.openedUrls[0].endsWith(QStringLiteral("page=home-page")));
    EXPECT_TRUE(sv.openedUrls[1].endsWith(QStringLiteral("page=co-brand")));
    EXPECT_FALSE(frame()->lblCorvanelBanner->text().isEmpty());
}

TEST_F(FrameWindow, SaveAsJpgAsksNoOverwriteQuestionAndKeepsItsName) {
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    const QString folder = sv.tempPath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    sv.saveAnswers.push_back(folder + QStringLiteral("/Anna.jpg"));
    frame()->cmdSavePicture->click();
    // An empty answer is a Cancel; the next request must still carry the name and folder chosen
    // before it.
    sv.saveAnswers.push_back(std::nullopt);  // Cancel keeps the name too
    frame()->cmdSavePicture->click();
    sv.saveAnswers.push_back(folder + QStringLiteral("/Anna.jpg"));  // the same name again
    frame()->cmdSavePicture->click();

    ASSERT_EQ(sv.saveRequests.size(), 3u);
    // The dialog never asks about overwriting: a clash is saved under a numbered copy instead.
    for (const auto& r : sv.saveRequests)
        EXPECT_FALSE(r.flags & vb::FileFlag::OverwritePrompt);  // the export numbers a copy itself
    EXPECT_TRUE(vb::FileDialog(nullptr, sv.saveRequests[0], vb::FileDialogKind::Save)
                    .testOption(QFileDialog::DontConfirmOverwrite));
    // The first dialog starts with no name; requests 1 and 2 carry Anna.jpg and the folder, even
    // right after the Cancel.
    EXPECT_TRUE(sv.saveRequests[0].fileName.isEmpty());
    for (size_t i : {1u, 2u}) {  // the name chosen last, in the folder chosen last
        EXPECT_EQ(sv.saveRequests[i].fileName, QStringLiteral("Anna.jpg")) << i;
        EXPECT_EQ(sv.saveRequests[i].folder, folder) << i;
    }
    // Two files only: the cancelled request wrote nothing, and the repeated name became
    // Anna_001.jpg.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"Anna.jpg", "Anna_001.jpg"}));
    EXPECT_TRUE(sv.messages.empty());

    // A new chart gets a new frame window, whose dialog starts without a name,
    // still in the folder chosen last.
    frame()->cmdMdiExit->click();
    QCoreApplication::processEvents();
    openChart(QStringLiteral("ANNA"), 5, 3, 1985, 10, 30);
    frame()->cmdSavePicture->click();
    ASSERT_EQ(sv.saveRequests.size(), 4u);
    // The new frame's first request has no name but keeps the folder chosen in the old frame.
    EXPECT_TRUE(sv.saveRequests[3].fileName.isEmpty());
    EXPECT_EQ(sv.saveRequests[3].folder, folder);
}

/*
 * Drives the Nine Star Ki windows from end to end. The main window's first option button opens the
 * input window, the test fills a name and three combo boxes, and Proceed shows the display window,
 * whose Save button opens a modal report window that prints and saves. The fixture registers the
 * reading before each test and offers helpers to open, fill and calculate. Every check finds
 * widgets by object name, so renaming one breaks these tests. Dialog answers and modal-window
 * callbacks are pushed before the click that needs them, and the recorded messages and requests
 * are compared afterwards. The last test checks trigram and element pictures without any window.
 */
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/mod9starkiastrology.h"
#include "ninestarki/ninestarki.h"
#include "ninestarki/pictures.h"
#include "ninestarki/register.h"
#include "common/calendar.h"
#include "common/recordfile.h"
#include "shell/frmmain.h"
#include "shell/modhelp.h"
#include "platform/processsetup.h"
#include "platform/richtextbox.h"
#include "support/child_process.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTest>

namespace {

class NineStarKiWindows : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ninestarki::registerReading();
    }

    // Opens the reading from the main window's Nine Star Ki button.
    frm9StarKiAstrologyMain& openFromMainWindow() {
        frmMain& main = vb::Forms::get<frmMain>();
        main.Show();
        // The input window is fetched only after the click, so the test sees the window the button
        // showed.
        main.findChild<QPushButton*>(QStringLiteral("cmdSelectOption(0)"))->click();
        return vb::Forms::get<frm9StarKiAstrologyMain>();
    }

    static void enter(frm9StarKiAstrologyMain& w, const QString& name, int day, const QString& month,
                      int year) {
        // The box is cleared and then typed into with key clicks, so the text arrives as a user's
        // would, leading blanks included.
        auto* txt = w.findChild<QLineEdit*>(QStringLiteral("txtName"));
        txt->clear();
        QTest::keyClicks(txt, name);
        // Combo indices are zero-based positions. Day 3 is index 2, February (month 2) is index 1,
        // and because the year list starts at 1900, 1970 is index 70.
        w.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(day - 1);
        w.findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(cal::monthNumber(month) - 1);
        w.findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentIndex(year - 1900);
    }

    static void calculate(frm9StarKiAstrologyMain& w) {
        w.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();
    }

    static QString caption(QWidget& w, const QString& name) {
        return w.findChild<QLabel*>(name)->text();
    }
};

} // namespace

// Main window -> input -> calculate -> report (print and save) -> Back -> reopen the record.
TEST_F(NineStarKiWindows, CalculateReportBackAndReopen) {
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    EXPECT_TRUE(input.isVisible());
    EXPECT_FALSE(vb::Forms::get<frmMain>().isVisible());
    // The year list opens on 1970.
    EXPECT_EQ(input.findChild<QComboBox*>(QStringLiteral("cboYear"))->currentText(), QStringLiteral("1970"));

    // The leading blanks show that the stored name is trimmed while the box keeps what was typed.
    enter(input, QStringLiteral("  Ann Lee"), 3, QStringLiteral("February"), 1970);
    calculate(input);
    // On failure, every unexpected message text is joined into the output.
    ASSERT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(input.isVisible());
    auto* display = vb::Forms::find<frm9StarKiAstrologyDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    // The display opens on tab 0.
    EXPECT_EQ(display->findChild<QTabBar*>(QStringLiteral("TS"))->currentIndex(), 0);
    EXPECT_EQ(caption(*display, QStringLiteral("lblCaption")),
              QStringLiteral("Your 9 Star Ki is: 3 Wood, 3 Wood, 5 Soil/ Earth"));
    // 3 February 1970: digits 3 2 1 9 7 0.
    EXPECT_EQ(caption(*display, QStringLiteral("lblLoshuGrid(0)")), QStringLiteral("[1]\r\n1"));
    // No 4 appears in the digits, so cell 4 shows only its number, while cell 9 shows one 9.
    EXPECT_EQ(caption(*display, QStringLiteral("lblLoshuGrid(3)")), QStringLiteral("[4]\r\n"));
    EXPECT_EQ(caption(*display, QStringLiteral("lblLoshuGrid(8)")), QStringLiteral("[9]\r\n9"));
    EXPECT_EQ(caption(*display, QStringLiteral("lblFengShuiGroup")), QStringLiteral("East"));
    EXPECT_EQ(caption(*display, QStringLiteral("lblFengShuiElement")), QStringLiteral("Wood"));
    EXPECT_EQ(caption(*display, QStringLiteral("lblFengShuiTrigram")), QStringLiteral("Chen"));
    EXPECT_TRUE(caption(*display, QStringLiteral("lblElementDesc")).startsWith(QStringLiteral("Wood Element")));
    // The trigram label stores its picture key as a dynamic property, so the chosen picture can be
    // checked without comparing pixels.
    EXPECT_EQ(display->findChild<QLabel*>(QStringLiteral("imgTrigram"))->property("pictureKey").toString(),
              QStringLiteral("Chen"));
    const auto* chart = display->findChild<vb::RichTextBox*>(QStringLiteral("RTBLoshu"));
    const auto* relation = display->findChild<vb::RichTextBox*>(QStringLiteral("RTB"));
    // Computing the reading directly gives the runs that the panes must match, both as text and
    // run by run.
    const ninestarki::Reading expected = ninestarki::calculate(QStringLiteral("Ann Lee"), QStringLiteral("3"),
                                                               QStringLiteral("February"), QStringLiteral("1970"));
    EXPECT_EQ(chart->Text(), ninestarki::plainText(expected.ChartRuns));
    EXPECT_EQ(relation->Text(), ninestarki::plainText(expected.RelationshipRuns));
    ASSERT_EQ(chart->runs().size(), expected.ChartRuns.size());
    // Run 0 is the principal heading with colour number 1, which the box shows as (0, 0, 128).
    EXPECT_EQ(chart->runs()[0].color, QColor(0, 0, 128));
    EXPECT_TRUE(chart->runs()[0].bold);

    // The report window: two prints give two identical printouts; Save writes the record.
    const QString recordPath = sv.tempPath(QStringLiteral("ann"));
    sv.saveAnswers.push_back(recordPath);  // typed without extension
    QString printout;
    // The callback works the report window. Its RTB must hold the report as one plain run, two
    // prints must leave the same printout in RTB1, and Save writes the record before the window is
    // unloaded.
    sv.modalScripts.push_back([&](QWidget& w) {
        auto* report = w.findChild<vb::RichTextBox*>(QStringLiteral("RTB"));
        EXPECT_EQ(report->Text(), ninestarki::reportText(QStringLiteral("Ann Lee"), QStringLiteral("3 February 1970"),
                                                         chart->Text(), relation->Text()));
        ASSERT_EQ(report->runs().size(), 1u);
        EXPECT_FALSE(report->runs()[0].bold);
        w.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        printout = w.findChild<vb::RichTextBox*>(QStringLiteral("RTB1"))->Text();
        w.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        EXPECT_EQ(w.findChild<vb::RichTextBox*>(QStringLiteral("RTB1"))->Text(), printout);
        w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        static_cast<vb::Form&>(w).Unload();
    });
    // This one click must run exactly one modal window.
    display->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(sv.modalRuns, 1);
    // printout is copied out of the callback so it can be compared after the report window is
    // gone.
    EXPECT_EQ(printout, ninestarki::printoutText(modHelp::SiteBaseUrl(),
                                                 ninestarki::reportText(QStringLiteral("Ann Lee"),
                                                                        QStringLiteral("3 February 1970"),
                                                                        chart->Text(), relation->Text())));
    // Each of the two prints must produce a non-empty PDF file.
    ASSERT_EQ(sv.printedFiles.size(), 2u);
    for (const QString& pdf : sv.printedFiles)
        EXPECT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    // The save filter has the form "name | *.nsk", while the open filter below uses "name
    // (*.nsk)|*.nsk". Both are compared exactly.
    EXPECT_EQ(sv.saveRequests[0].filter, QStringLiteral("Skyloom Free 9 Star Ki Astrology | *.nsk"));
    EXPECT_EQ(sv.saveRequests[0].title, QStringLiteral("Skyloom Free 9 Star Ki Astrology"));
    // The file exists under the typed path plus ".nsk", so the extension is added when the answer
    // lacks it.
    QFile saved(recordPath + QStringLiteral(".nsk"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Comparing raw bytes pins down the record format itself, not just the fields read back. The
    // reopened reading is later saved to the same bytes.
    EXPECT_EQ(saved.readAll(), QByteArray("Dqq#Ohh\r\n6\r\nIheuxdu|\r\n4<:3\r\n"));
    saved.close();

    // Back: the input window (entries kept) and the main window are shown.
    display->findChild<QTabBar*>(QStringLiteral("TS"))->setCurrentIndex(2);
    display->findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
    // Posted deferred deletions are delivered so the display window is really gone before isLoaded
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vb::Forms::isLoaded<frm9StarKiAstrologyDisplay>());
    EXPECT_TRUE(input.isVisible());
    EXPECT_TRUE(vb::Forms::get<frmMain>().isVisible());
    // The box still holds the untrimmed text, so Back leaves the entries as typed.
    EXPECT_EQ(input.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("  Ann Lee"));

    // Another date, then reopen the record: the entries and the reading come back.
    enter(input, QStringLiteral("Bob"), 25, QStringLiteral("December"), 1999);
    sv.openAnswers.push_back(recordPath + QStringLiteral(".nsk"));
    input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    ASSERT_EQ(sv.openRequests.size(), 1u);
    EXPECT_EQ(sv.openRequests[0].filter, QStringLiteral("Skyloom Free 9 Star Ki Astrology (*.nsk)|*.nsk"));
    EXPECT_EQ(sv.openRequests[0].title, QStringLiteral("Select the source file"));
    EXPECT_TRUE(sv.messages.empty());
    // The record's trimmed name and date replace what was typed.
    EXPECT_EQ(input.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(input.findChild<QComboBox*>(QStringLiteral("cboDate"))->currentText(), QStringLiteral("3"));
    EXPECT_EQ(input.findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentText(), QStringLiteral("February"));
    // Opening a record goes straight to a fresh display window on tab 0.
    display = vb::Forms::find<frm9StarKiAstrologyDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(display->findChild<QTabBar*>(QStringLiteral("TS"))->currentIndex(), 0);
    EXPECT_EQ(display->findChild<vb::RichTextBox*>(QStringLiteral("RTBLoshu"))->Text(),
              ninestarki::plainText(expected.ChartRuns));
    // The reopen sets mod9StarKiAstrology::BirthName, just as Proceed does.
    EXPECT_EQ(mod9StarKiAstrology::BirthName, QStringLiteral("Ann Lee"));

    // Saving the reopened reading again gives the same file.
    const QString again = sv.tempPath(QStringLiteral("again.nsk"));
    sv.saveAnswers.push_back(again);
    sv.modalScripts.push_back([](QWidget& w) {
        w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        static_cast<vb::Form&>(w).Unload();
    });
    display->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The same bytes as the first save show that the save-open-save round trip loses nothing.
    EXPECT_EQ(second.readAll(), QByteArray("Dqq#Ohh\r\n6\r\nIheuxdu|\r\n4<:3\r\n"));
}

TEST_F(NineStarKiWindows, EntriesRefusedWithTheirMessages) {
    // icon is the icon each refusal must use: Critical for the missing name and Information for
    // the bad dates.
    struct Row { const char* name; int day; const char* month; int year; const char* message; vb::MsgIcon icon; };
    const Row rows[] = {
        {"", 1, "January", 1970, "Please Enter Your Name", vb::MsgIcon::Critical},
        {"A", 29, "February", 1900, "Please Enter Correct Date Or Month!", vb::MsgIcon::Information},
        {"A", 29, "February", 1997, "Please Enter Correct Date Or Month!", vb::MsgIcon::Information},
        {"A", 30, "February", 1996, "Please Enter Correct Date Or Month!", vb::MsgIcon::Information},
        {"A", 31, "April", 1970, "Please Enter Correct Date Or Month !", vb::MsgIcon::Information},
    };
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        sv.messages.clear();
        enter(input, QString::fromLatin1(r.name), r.day, QString::fromLatin1(r.month), r.year);
        auto* proceed = input.findChild<QPushButton*>(QStringLiteral("cmdProceed"));
        // Focus is put on Proceed first, so any later move of focus comes from the refusal itself.
        proceed->setFocus();
        calculate(input);
        // Each refusal must give exactly one message.
        ASSERT_EQ(sv.messages.size(), 1u);
        EXPECT_EQ(sv.messages[0].text, QLatin1String(r.message));
        EXPECT_EQ(sv.messages[0].icon, r.icon);
        // Only the missing name sends the focus back to its box.
        const bool noName = r.icon == vb::MsgIcon::Critical;
        EXPECT_EQ(input.focusWidget(),
                  noName ? static_cast<QWidget*>(input.findChild<QLineEdit*>(QStringLiteral("txtName"))) : proceed);
        EXPECT_TRUE(input.isVisible());
        // A refused entry never loads the display window.
        EXPECT_FALSE(vb::Forms::isLoaded<frm9StarKiAstrologyDisplay>());
    }
    // A name of blanks passes and is stored empty; 29 February 1996 is accepted.
    sv.messages.clear();
    // Blanks pass the name check and are trimmed to an empty name. 1996 is a leap year, so 29
    // February passes.
    enter(input, QStringLiteral("   "), 29, QStringLiteral("February"), 1996);
    calculate(input);
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_TRUE(vb::Forms::isLoaded<frm9StarKiAstrologyDisplay>());
    EXPECT_TRUE(mod9StarKiAstrology::BirthName.isEmpty());
    EXPECT_EQ(mod9StarKiAstrology::BirthDateText, QStringLiteral("29 February 1996"));
}

TEST_F(NineStarKiWindows, OpenRefusesOtherFilesAndKeepsListsOnUnknownValues) {
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    // Cancel: nothing happens.
    input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_TRUE(input.isVisible());

    const QString upper = sv.tempPath(QStringLiteral("a.NSK"));
    const QString text = sv.tempPath(QStringLiteral("a.txt"));
    // Both files hold a valid record, so the refusal rests on the path alone: both an upper-case
    // extension and another extension are rejected.
    for (const QString& path : {upper, text}) {
        ASSERT_TRUE(record::write(path, {QStringLiteral("Zed"), QStringLiteral("9"), QStringLiteral("May"),
                                         QStringLiteral("1980")}));
        sv.messages.clear();
        sv.openAnswers.push_back(path);
        input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        ASSERT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
        EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
        // The refused record's name never reaches the input box.
        EXPECT_NE(input.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Zed"));
    }

    // A year outside the list keeps the list's selection, and the calculation uses it.
    enter(input, QStringLiteral("X"), 1, QStringLiteral("January"), 2001);
    const QString odd = sv.tempPath(QStringLiteral("odd.nsk"));
    ASSERT_TRUE(record::write(odd, {QStringLiteral("Zed <b>bold</b>"), QStringLiteral("9"), QStringLiteral("May"),
                                    QStringLiteral("1850")}));
    sv.messages.clear();
    sv.openAnswers.push_back(odd);
    input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(input.findChild<QComboBox*>(QStringLiteral("cboYear"))->currentText(), QStringLiteral("2001"));
    // The date text joins the record's day and month to the year that was kept.
    EXPECT_EQ(mod9StarKiAstrology::BirthDateText, QStringLiteral("9 May 2001"));
    // Markup in the name is stored unchanged.
    EXPECT_EQ(mod9StarKiAstrology::BirthName, QStringLiteral("Zed <b>bold</b>"));

    // The name is shown as plain text in the report.
    sv.modalScripts.push_back([](QWidget& w) {
        auto* report = w.findChild<vb::RichTextBox*>(QStringLiteral("RTB"));
        // toPlainText still showing the tags proves the name was not read as rich text.
        EXPECT_TRUE(report->toPlainText().startsWith(QStringLiteral("Name: Zed <b>bold</b>")));
        static_cast<vb::Form&>(w).Unload();
    });
    vb::Forms::get<frm9StarKiAstrologyDisplay>().findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(sv.modalRuns, 1);
}

TEST_F(NineStarKiWindows, FailedSaveAndMissingPrinterAreReported) {
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    enter(input, QStringLiteral("Ann"), 5, QStringLiteral("March"), 1970);
    calculate(input);
    // With no default printer, Print gives a message that mentions the printer and produces no
    // file.
    sv.hasDefaultPrinter = false;
    // The folder does not exist, so the save cannot succeed.
    sv.saveAnswers.push_back(sv.tempPath(QStringLiteral("missing-folder/a.nsk")));
    sv.modalScripts.push_back([](QWidget& w) {
        w.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        static_cast<vb::Form&>(w).Unload();
    });
    vb::Forms::get<frm9StarKiAstrologyDisplay>().findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    EXPECT_TRUE(sv.printedFiles.empty());
    // Messages arrive in click order: the printer message first, then the save failure with a
    // Critical icon.
    ASSERT_EQ(sv.messages.size(), 2u);
    EXPECT_TRUE(sv.messages[0].text.contains(QStringLiteral("printer")));
    EXPECT_TRUE(sv.messages[1].text.startsWith(QStringLiteral("The reading could not be saved.")));
    EXPECT_EQ(sv.messages[1].icon, vb::MsgIcon::Critical);
    // A failed save leaves no file behind.
    EXPECT_FALSE(QFile::exists(sv.tempPath(QStringLiteral("missing-folder/a.nsk"))));
}

// A write that fails part-way (a file-size limit: EFBIG, as on a full disk) keeps the
// old record and tells the user.
TEST_F(NineStarKiWindows, AWriteThatFailsPartWayKeepsTheOldRecord) {
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    enter(input, QStringLiteral("Ann"), 5, QStringLiteral("March"), 1970);
    calculate(input);
    const QString path = sv.tempPath(QStringLiteral("old.nsk"));
    // A one-field record is written first. Its encoded size becomes the size limit, so the new,
    // longer record cannot be written in full.
    ASSERT_TRUE(record::write(path, {QStringLiteral("Old")}));
    const QByteArray old = record::encode({QStringLiteral("Old")});
    sv.saveAnswers.push_back(path);
    sv.modalScripts.push_back([](QWidget& w) {
        w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        static_cast<vb::Form&>(w).Unload();
    });
    // The checks run inside runInChild and are reported through its return code: 0 when all pass,
    // 1 for a wrong message count or icon, and 2 for a wrong text.
    const int code = runInChild([&] {
        vb::prepareProcess();
        limitFileSize(old.size());
        vb::Forms::get<frm9StarKiAstrologyDisplay>().findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        if (sv.messages.size() != 1 || sv.messages[0].icon != vb::MsgIcon::Critical)
            return 1;
        return sv.messages[0].text.startsWith(QStringLiteral("The reading could not be saved.")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file still holds the old bytes, so the failed write left the existing record untouched.
    EXPECT_EQ(f.readAll(), old);
}

TEST_F(NineStarKiWindows, CloseBoxShowsMainWindowAndCopyGuardClearsClipboard) {
    frm9StarKiAstrologyMain& input = openFromMainWindow();
    enter(input, QStringLiteral("Ann"), 5, QStringLiteral("March"), 1970);
    calculate(input);
    auto& display = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    for (const char* name : {"RTB", "RTBLoshu"}) {
        auto* box = display.findChild<vb::RichTextBox*>(QLatin1String(name));
        // The count is taken per box, so each box must clear the clipboard on its own click.
        const int before = sv.clipboardClears;
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        EXPECT_GE(sv.clipboardClears, before + 2) << name;   // down, up and click
    }
    // The tabs bring their panels to the front.
    auto* tabs = display.findChild<QTabBar*>(QStringLiteral("TS"));
    const char* const panels[] = {"picLoShuSquare", "picNineStar", "picRelationship"};
    // Tabs are walked from 2 down to 0, so each panel must come forward over the one shown before
    // it.
    for (int i : {2, 1, 0}) {
        tabs->setCurrentIndex(i);
        EXPECT_TRUE(display.findChild<QWidget*>(QLatin1String(panels[i]))->isVisible()) << panels[i];
    }
    // Closing with the close box, unlike Back, unloads the display and shows the main window but
    // leaves the input window hidden.
    display.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vb::Forms::isLoaded<frm9StarKiAstrologyDisplay>());
    EXPECT_TRUE(vb::Forms::get<frmMain>().isVisible());
    EXPECT_FALSE(input.isVisible());
    // The main window's button brings the input window back with its entries.
    openFromMainWindow();
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(input.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Ann"));
}

TEST(NineStarKiPictures, TrigramLinesAndPictureSizes) {
    for (const QString& key : ninestarki::trigramKeys()) {
        SCOPED_TRACE(key.toStdString());
        bool ok = false;
        // trigramLines reports through ok whether the key is known, and returns one flag per line.
        const std::array<bool, 3> lines = ninestarki::trigramLines(key, &ok);
        ASSERT_TRUE(ok);
        const QImage img = ninestarki::trigramPicture(key).toImage();
        ASSERT_EQ(img.size(), QSize(ninestarki::TrigramPictureWidth, ninestarki::TrigramPictureHeight));
        // The pixel at row 12 in the middle column is taken as the background yellow, so the line
        // checks rely on no line passing through it.
        const QRgb yellow = img.pixel(img.width() / 2, 12);
        for (int i = 0; i < 3; ++i) {
            // trigramLineY gives the row each line is drawn on, so the samples fall on the drawn
            // lines.
            const int y = ninestarki::trigramLineY(i);
            EXPECT_NE(img.pixel(35, y), yellow) << "line " << i;            // every line has its left part
            EXPECT_EQ(img.pixel(img.width() / 2, y) != yellow, lines[i]) << "line " << i;  // broken in the middle
        }
    }
    // "Chen": two broken lines over one whole line.
    EXPECT_EQ(ninestarki::trigramLines(QStringLiteral("Chen")), (std::array<bool, 3>{true, false, false}));
    for (const QString& key : ninestarki::elementKeys())
        EXPECT_EQ(ninestarki::elementPicture(key).size(), QSize(128, 128)) << key.toStdString();
    // Keys are case-exact, and "Qian" is not among the trigram keys, so both calls give null
    // pixmaps.
    EXPECT_TRUE(ninestarki::elementPicture(QStringLiteral("wood")).isNull());
    EXPECT_TRUE(ninestarki::trigramPicture(QStringLiteral("Qian")).isNull());
}

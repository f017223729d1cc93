/*
 * Drives the flying star forms end to end. The input form is filled in and submitted, and Print on
 * the result window opens the report window modally. Each test then reads the report's runs or
 * edits, prints, saves or follows its labels. sv answers the dialogs from queued answers and
 * records what happened: dialog requests, printed files, clipboard clears, opened addresses and
 * messages. Tests queue answers before acting and inspect the records afterwards.
 */
#include "flyingstar/frmflyingstamain.h"
#include "flyingstar/frmflyingstardisplay.h"
#include "flyingstar/frmflyingstasave.h"
#include "flyingstar/rtfwriter.h"
#include "platform/controls.h"
#include "platform/filedialog.h"
#include "platform/processsetup.h"
#include "platform/richtextbox.h"
#include "shell/modrtb.h"
#include "support/child_process.h"
#include "support/scripted_services.h"
#include "support/shownformats.h"
#include "rtf_support.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QMenuBar>

namespace {

// The report's heading colour (green) and body colour (dark red).
const QColor Green(0, 128, 0);
const QColor DarkRed(128, 0, 0);

class FlyingStarReport : public FormsTest {
protected:
    // Plots year and sector, then opens the report window from the result window.
    frmFlyingStaSave& openReport(int year = 1900, int sector = 0) {
        auto& input = vb::Forms::get<frmFlyingStaMain>();
        input.txtFirstName->setText(QStringLiteral("A"));
        input.cboYear->setCurrentText(QString::number(year));
        // The combo index is passed as the sector number, so 0 is the first North sector.
        input.cboRangeOfDegree->setCurrentIndex(sector);
        input.cmdNext->click();
        vb::Forms::find<frmFlyingStarDisplay>()->cmdPrint->click();
        frmFlyingStaSave* report = vb::Forms::find<frmFlyingStaSave>();
        EXPECT_NE(report, nullptr);
        return *report;
    }
    // Deferred deletions are delivered at once. The next openReport in the same test then finds
    // newly made windows instead of ones still waiting to be deleted.
    static void closeAll() {
        vb::Forms::unload<frmFlyingStaSave>();
        vb::Forms::unload<frmFlyingStarDisplay>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(FlyingStarReport, EightBlocksOfHeadingAndBodyRuns) {
    auto& r = openReport();
    EXPECT_EQ(sv.modalRuns, 1);
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Skyloom Flying Star Feng Shui"));
    const auto& runs = r.RTB->runs();
    // The sixteen runs are eight heading and body pairs. Even runs are bold green; odd runs are
    // plain dark red, and each body ends with a full stop and a blank line.
    ASSERT_EQ(runs.size(), 16u);
    for (size_t i = 0; i < runs.size(); ++i) {
        const bool heading = i % 2 == 0;
        EXPECT_EQ(runs[i].bold, heading) << i;
        EXPECT_EQ(runs[i].color, heading ? Green : DarkRed) << i;
        EXPECT_EQ(runs[i].size, 0) << i;
        if (!heading) {
            EXPECT_TRUE(runs[i].text.endsWith(QStringLiteral(".\r\n\r\n"))) << i;
        }
    }
    const QString headings[8] = {
        QStringLiteral("Your house was built in Period : 2\r\n"),
        QStringLiteral("Period Star 2 will be located in the Center Palace."),
        QStringLiteral("Direction of Mountain Palace of your house is : South\r\n"),
        QStringLiteral("The Mountain Star of your house is : 6\r\n"),
        QStringLiteral("Direction of Facing Palace of your house is : North\r\n"),
        QStringLiteral("The Facing Star of your house is : 7\r\n"),
        QStringLiteral("Stars :\r\n"),
        QStringLiteral("Palace :\r\n"),
    };
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(runs[2 * b].text, headings[b]) << b;
    // The second block's body goes on in the heading's line after one blank.
    EXPECT_TRUE(runs[3].text.startsWith(QStringLiteral(" The Period Star")));
    EXPECT_TRUE(runs[3].text.contains(QStringLiteral("'qi'")));
    EXPECT_EQ(runs[15].text, QStringLiteral("There is nine grid and each square of the grid is known as a "
                                            "Palace of your house.\r\n\r\n"));
    const QStringList lines = r.RTB->Text().split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Period Star 2 will be located in the Center Palace. The")));
}

TEST_F(FlyingStarReport, EveryNorthSectorReportsTheSameSummary) {
    // Sectors 0 to 2 form one group, so runs 4, 6, 8 and 10 (the mountain and facing headings)
    // must end alike. closeAll between rounds lets each round open fresh windows.
    for (int sector : {0, 1, 2}) {
        auto& r = openReport(1900, sector);
        const auto& runs = r.RTB->runs();
        ASSERT_EQ(runs.size(), 16u);
        EXPECT_TRUE(runs[4].text.endsWith(QStringLiteral("South\r\n"))) << sector;
        EXPECT_TRUE(runs[6].text.endsWith(QStringLiteral(": 6\r\n"))) << sector;
        EXPECT_TRUE(runs[8].text.endsWith(QStringLiteral("North\r\n"))) << sector;
        EXPECT_TRUE(runs[10].text.endsWith(QStringLiteral(": 7\r\n"))) << sector;
        closeAll();
    }
}

// The box is hooked only while the report is open. Mouse down, mouse up and click each clear the
// clipboard, and an edit clears it again. Closing unhooks the box but leaves the result window
// loaded.
TEST_F(FlyingStarReport, LinkDetectionAndCopyGuardWhileOpen) {
    auto& r = openReport();
    EXPECT_EQ(modRTB::hookedBox(), r.RTB);
    const int before = sv.clipboardClears;
    QTest::mouseClick(r.RTB->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(sv.clipboardClears, before + 3);  // mouse down, mouse up, click
    r.RTB->insertPlainText(QStringLiteral("x"));
    EXPECT_GT(sv.clipboardClears, before + 3);  // change
    r.close();  // the close box unloads
    EXPECT_FALSE(vb::Forms::isLoaded<frmFlyingStaSave>());
    EXPECT_EQ(modRTB::hookedBox(), nullptr);
    EXPECT_TRUE(vb::Forms::isLoaded<frmFlyingStarDisplay>());
}

// An address typed into the report is taken back by one Ctrl+Z with its link,
// and brought back by one Ctrl+Y, also when both keys are handled in one pass of
// the event loop; no Ctrl+Z leaves it in the report.
TEST_F(FlyingStarReport, UndoTakesBackATypedAddressWithItsLink) {
    vb::RichTextBox& box = *openReport().RTB;
    auto linkedText = [&box] { return underlinedRuns(*box.document()).join(QString()); };
    // The queue is drained after each shortcut, so whatever the box does after an edit, such as
    // marking an address as a link, has run before the next check.
    auto key = [&box](Qt::Key key) {
        QTest::keyClick(&box, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    box.moveToEnd();
    const QString before = box.toPlainText();
    QTest::keyClicks(&box, QStringLiteral(" www.a.example"));
    QCoreApplication::processEvents();
    const QString typed = box.toPlainText();
    ASSERT_EQ(typed, before + QStringLiteral(" www.a.example"));
    ASSERT_EQ(linkedText(), QStringLiteral("www.a.example"));

    key(Qt::Key_Z);
    EXPECT_EQ(box.toPlainText(), before);
    EXPECT_EQ(linkedText(), QString());
    key(Qt::Key_Y);
    EXPECT_EQ(box.toPlainText(), typed);
    EXPECT_EQ(linkedText(), QStringLiteral("www.a.example"));
    // Posted together, undo and redo are handled in one processEvents pass and must cancel each
    // other out.
    for (Qt::Key k : {Qt::Key_Z, Qt::Key_Y}) {
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, k, Qt::ControlModifier));
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, k, Qt::ControlModifier));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(box.toPlainText(), typed);
    EXPECT_EQ(linkedText(), QStringLiteral("www.a.example"));
    // Thirty undos reach past everything typed; at no step may the address or an underline come
    // back.
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Z);
        EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("www.a.example"))) << i;
        EXPECT_EQ(linkedText(), QString()) << i;
    }
}

TEST_F(FlyingStarReport, PrintsTheSelectionOnlyWhenThereIsOne) {
    auto& r = openReport();
    // Each printed file is recorded, so the whole report's size can be compared with the
    // selection's.
    r.cmdPrint->click();  // nothing selected: everything
    ASSERT_EQ(sv.printedFiles.size(), 1u);
    const qint64 whole = QFileInfo(sv.printedFiles[0]).size();
    EXPECT_GT(whole, 0);

    // The first block is selected, and the print dialog is answered with "selection only", so a
    // smaller file must be printed.
    QTextCursor c = r.RTB->textCursor();
    c.setPosition(0);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    r.RTB->setTextCursor(c);
    sv.printSelectionOnly = true;
    r.cmdPrint->click();
    ASSERT_EQ(sv.printedFiles.size(), 2u);
    const qint64 part = QFileInfo(sv.printedFiles[1]).size();
    EXPECT_GT(part, 0);
    EXPECT_LT(part, whole);

    sv.printDialogAnswers.push_back(false);  // Cancel
    r.cmdPrint->click();
    EXPECT_EQ(sv.printedFiles.size(), 2u);
    EXPECT_TRUE(sv.messages.empty());
}

TEST_F(FlyingStarReport, SavesAsRtfThatReadsBack) {
    auto& r = openReport();
    // The answer has no extension; the file is found at house.rtf, so the default extension rtf is
    // added.
    sv.saveAnswers.push_back(sv.tempPath(QStringLiteral("house")));
    r.cmdSave->click();
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    EXPECT_EQ(sv.saveRequests[0].filter, QStringLiteral("Rich Text Format | *.rtf "));
    EXPECT_EQ(sv.saveRequests[0].defaultExt, QStringLiteral("rtf"));
    EXPECT_EQ(sv.saveRequests[0].title, QStringLiteral("Skyloom Star Astrology"));
    EXPECT_TRUE(sv.saveRequests[0].fileName.isEmpty());
    EXPECT_TRUE(sv.messages.empty());

    const QString path = sv.tempPath(QStringLiteral("house.rtf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must hold exactly what rtf::fromBox makes of the box. unrtf must then find the
    // headings and bodies as text and the bold heading in HTML.
    EXPECT_EQ(f.readAll(), rtf::fromBox(*r.RTB));

    const QString text = readBackWithUnrtf(path, "--text");
    EXPECT_TRUE(text.contains(QStringLiteral("Your house was built in Period : 2\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Period Star 2 will be located in the Center Palace. The Period")));
    EXPECT_TRUE(text.contains(QStringLiteral("The Facing Star of your house is : 7\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("known as a Palace of your house.")));
    const QString html = readBackWithUnrtf(path, "--html");
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Stars :")) || html.contains(QStringLiteral("<b>Stars :</b>")))
        << html.toStdString();

    // An address typed into the report is saved as typed: the link the box shows
    // over it is not part of the report.
    r.RTB->moveToEnd();
    QTest::keyClicks(r.RTB, QStringLiteral(" www.a.example"));
    ASSERT_EQ(underlinedRuns(*r.RTB->document()), QStringList{QStringLiteral("www.a.example")});
    const QByteArray saved = rtf::fromBox(*r.RTB);
    EXPECT_TRUE(saved.contains("www.a.example"));
    // The saved file may contain neither an underline control word nor a pure blue colour-table
    // entry.
    EXPECT_FALSE(saved.contains("\\ul"));
    EXPECT_FALSE(saved.contains("\\blue255"));
}

TEST_F(FlyingStarReport, CancelIsSilentAndAFailureIsReported) {
    auto& r = openReport();
    // Cancelling still records one dialog request and shows no message.
    r.cmdSave->click();  // no answer queued: Cancel
    EXPECT_EQ(sv.saveRequests.size(), 1u);
    EXPECT_TRUE(sv.messages.empty());

    // A folder that does not exist makes the write fail. The user gets one critical message naming
    // the path, and no file is created.
    const QString bad = sv.tempPath(QStringLiteral("no-such-folder/house.rtf"));
    sv.saveAnswers.push_back(bad);
    r.cmdSave->click();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_TRUE(sv.messages[0].text.contains(bad));
    EXPECT_FALSE(QFile::exists(bad));
}

// A write that fails part-way (a file-size limit: EFBIG, as on a full disk) keeps the
// old report and tells the user.
TEST_F(FlyingStarReport, AWriteThatFailsPartWayKeepsTheOldReport) {
    auto& r = openReport();
    const QString path = sv.tempPath(QStringLiteral("old.rtf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    sv.saveAnswers.push_back(path);
    // The 64-byte limit and the save run inside runInChild. The code is 0 for one critical message
    // starting with the expected text, 1 when the message is missing or not critical, and 2 when
    // its text differs.
    const int code = runInChild([&] {
        vb::prepareProcess();
        limitFileSize(64);
        r.cmdSave->click();
        if (sv.messages.size() != 1 || sv.messages[0].icon != vb::MsgIcon::Critical)
            return 1;
        return sv.messages[0].text.startsWith(QStringLiteral("The report could not be saved")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST_F(FlyingStarReport, FilePrintOpensItAndItsLabelsOpenTheirPages) {
    // Year and sector keep the form's own values. File > Print opens the same modal report, which
    // has no menu bar of its own.
    auto& input = vb::Forms::get<frmFlyingStaMain>();
    input.txtFirstName->setText(QStringLiteral("A"));
    input.cmdNext->click();
    vb::Forms::find<frmFlyingStarDisplay>()->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    frmFlyingStaSave* r = vb::Forms::find<frmFlyingStaSave>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(sv.modalRuns, 1);
    EXPECT_EQ(r->RTB->runs().size(), 16u);
    EXPECT_EQ(r->findChild<QMenuBar*>(), nullptr);

    struct Case { const char* label; const char* page; };
    const Case cases[] = {{"Label1", "home-page"}, {"Label14", "home-page"}, {"Label7", "fully-branded"}};
    // Each label click must open exactly one address, ending in that label's page.
    for (const Case& c : cases) {
        sv.openedUrls.clear();
        auto* label = r->findChild<vb::ClickLabel*>(QLatin1String(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        emit label->clicked();
        ASSERT_EQ(sv.openedUrls.size(), 1u) << c.label;
        EXPECT_TRUE(sv.openedUrls[0].endsWith(QStringLiteral("?page=") + QLatin1String(c.page))) << c.label;
    }
}

TEST_F(FlyingStarReport, SaveDialogRefusesAFolderThatDoesNotExist) {
    auto& r = openReport();
    // The cancelled dialog's request supplies the flags that the dialog's checks below are run
    // with.
    r.cmdSave->click();  // Cancel
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    const vb::FileDialogRequest& request = sv.saveRequests[0];
    // Refused inside the dialog, before anything is written.
    const QString missing = sv.tempPath(QStringLiteral("no-such-folder/house.rtf"));
    EXPECT_TRUE(vb::fileDialogRefusal(missing, request.flags, vb::FileDialogKind::Save)
                    .contains(QStringLiteral("This folder does not exist.")));
    EXPECT_TRUE(vb::fileDialogRefusal(sv.tempPath(QStringLiteral("house.rtf")), request.flags,
                                      vb::FileDialogKind::Save)
                    .isEmpty());
    // Replacing a report is asked about.
    EXPECT_FALSE(vb::FileDialog(nullptr, request, vb::FileDialogKind::Save)
                     .testOption(QFileDialog::DontConfirmOverwrite));
}

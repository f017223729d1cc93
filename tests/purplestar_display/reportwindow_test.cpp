/*
 * Drives the palace analysis report window through scripted services (sv), which queue dialog
 * answers and record save requests, messages, printed files, clipboard clears and opened URLs.
 * SetUp fills the birth fields in mp that Save writes out. report() fetches the form through
 * vb::Forms::get, so after the form unloads the next call yields a fresh, empty one. The tests
 * cover the saved record format, cancel, overwrite, failure, printing a selection versus
 * everything, the buttons, the copy guard, the links and unloading.
 */
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"

#include "common/chart.h"
#include "common/recordfile.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/palaceanalysis.h"
#include "shell/modhelp.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace mp = modPurpleStarAstrology;

namespace {

class ReportWindow : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        mp::BirthName = QStringLiteral("ANNA LEE");
        mp::BirthDay = 5;
        mp::BirthMonthName = QStringLiteral("March");
        mp::BirthYear = 1985;
    }
    frmPurpleStarAstrologyPalaceAnalysis& report() { return vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>(); }
    int pageCount(const QString& pdf) {
        // Counts page objects in the PDF; the negative lookahead skips the "/Pages" tree node.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return int(QString::fromLatin1(fileBytes(pdf)).count(page));
    }
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        // A file that cannot be opened yields empty bytes, so comparisons fail rather than throw.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ReportWindow, SavesThePurRecordFromTheChartState) {
    const QString path = sv.tempPath(QStringLiteral("anna.pur"));
    // The scripted save dialog returns this queued path; with none queued it behaves as Cancel.
    sv.saveAnswers.push_back(path);
    report().RTB->setSelText(QStringLiteral("whatever the report shows"));
    report().cmdSave->click();

    ASSERT_EQ(sv.saveRequests.size(), 1u);
    const vb::FileDialogRequest& r = sv.saveRequests[0];
    EXPECT_EQ(r.filter, QStringLiteral("Skyloom Free Purple Star Astrology | *.pur"));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.defaultExt, QStringLiteral("pur"));
    // The flags are compared as one raw value.
    EXPECT_EQ(r.flags, 0x8806);
    EXPECT_EQ(r.title, QStringLiteral("Skyloom Free Purple Star Astrology"));

    QByteArray expected;
    for (const char* field : {"ANNA LEE", "5", "March", "1985"})
        expected += modHelp::EncodeString(QString::fromLatin1(field)).toLatin1() + "\r\n";
    EXPECT_EQ(fileBytes(path), expected);
    const auto lines = record::read(path, 5);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{"ANNA LEE", "5", "March", "1985"}));
    EXPECT_TRUE(sv.messages.empty());
}

TEST_F(ReportWindow, SaveFieldsAndFailures) {
    // Day without a leading zero or blank; a blank name is an empty first line.
    EXPECT_EQ(purplestar::purRecordFields(QString(), 7, QStringLiteral("July"), 2001),
              (QStringList{"", "7", "July", "2001"}));

    // Cancel writes nothing.
    const QString path = sv.tempPath(QStringLiteral("kept.pur"));
    ASSERT_TRUE(record::write(path, {"OLD", "1", "January", "1970"}));
    // The earlier bytes let the test detect whether the cancelled save touched the file.
    const QByteArray old = fileBytes(path);
    // No answer is queued, so the dialog cancels.
    report().cmdSave_Click();
    EXPECT_EQ(fileBytes(path), old);

    // Overwriting (confirmed in the dialog) leaves exactly the four new lines.
    sv.saveAnswers.push_back(path);
    report().cmdSave_Click();
    EXPECT_EQ(*record::read(path, 10), (QStringList{"ANNA LEE", "5", "March", "1985"}));

    // A folder that does not exist: the user is told, nothing is written.
    const QString bad = sv.tempPath(QStringLiteral("no-such-folder/x.pur"));
    sv.saveAnswers.push_back(bad);
    report().cmdSave_Click();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(bad));
}

TEST_F(ReportWindow, PrintsTheSelectionWhenThereIsOne) {
    mp::LoadInterpretationTexts();
    // Every star block for every palace fills the box enough that a full print spans more than
    // five pages.
    for (const QString& palace : chart::palaceNames())
        for (int i = 0; i < purplestar::TextStarCount; ++i)
            purplestar::writeStarBlock(*report().RTB, purplestar::TextStar(i), palace);

    // Nothing is selected and the default dialog answer prints, giving the first, long file.
    report().cmdPrint->click();                       // nothing selected: everything
    sv.printDialogAnswers.push_back(false);
    report().cmdPrint_Click();                        // Cancel: nothing printed
    QTextCursor c = report().RTB->textCursor();
    c.setPosition(0);
    // Selects the first 12 characters; the next print still covers only them, giving one page.
    c.setPosition(12, QTextCursor::KeepAnchor);
    report().RTB->setTextCursor(c);
    sv.printSelectionOnly = false;                    // the range picked in the dialog is ignored
    report().cmdPrint_Click();

    ASSERT_EQ(sv.printedFiles.size(), 2u);
    EXPECT_GT(pageCount(sv.printedFiles[0]), 5);
    EXPECT_EQ(pageCount(sv.printedFiles[1]), 1);
}

TEST_F(ReportWindow, ButtonsMenusLinksAndCopyGuard) {
    auto& w = report();
    for (QPushButton* b : {w.cmdSave, w.cmdPrint, w.cmdOk})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(w.cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w.cmdPrint->text(), QStringLiteral("&Print"));
    EXPECT_EQ(w.cmdOk->text(), QStringLiteral("&OK"));

    // The copy guard: mouse down, move and up, Click and Change.
    w.Show();
    w.RTB->setSelText(QStringLiteral("text"));
    // Setting the text already fired the Change guard at least once.
    const int afterChange = sv.clipboardClears;
    EXPECT_GE(afterChange, 1);
    QTest::mousePress(w.RTB->viewport(), Qt::LeftButton);
    QTest::mouseMove(w.RTB->viewport(), QPoint(5, 5));
    QTest::mouseRelease(w.RTB->viewport(), Qt::LeftButton);
    // Press, move and release each clear the clipboard at least once more.
    EXPECT_GE(sv.clipboardClears, afterChange + 3);

    QTest::mouseClick(w.Label1, Qt::LeftButton);
    QTest::mouseClick(w.lblCobrand, Qt::LeftButton);
    ASSERT_EQ(sv.openedUrls.size(), 2u);
    EXPECT_TRUE(sv.openedUrls[0].endsWith(QStringLiteral("home-page")));
    EXPECT_TRUE(sv.openedUrls[1].endsWith(QStringLiteral("co-brand")));
    EXPECT_TRUE(w.lblFullBrand->text().startsWith(QStringLiteral("Home Business Opportunity.")));

    // OK and File > Ok unload; the next showing starts empty.
    w.cmdOk->click();
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyPalaceAnalysis>());
    auto& again = report();
    EXPECT_TRUE(again.RTB->runs().empty());
    again.findChild<QAction*>(QStringLiteral("mnuOk"))->trigger();
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyPalaceAnalysis>());
}

/*
 * Drives the birth star input window through saving and opening .bir records, using the scripted
 * services sv, which record dialog requests and messages and hand back queued answers. Each save
 * fills the input window, computes the reading with cmdRashi, queues a path in sv.saveAnswers and
 * clicks Save in the report window. The record holds fifteen lines: name, date, time, longitude,
 * its side, latitude and its side, each encoded and ended by CRLF. Open tests queue a path in
 * sv.openAnswers and click cmdOpen, then check which entries, sides and calculation messages come
 * back. A click with no queued answer acts as a cancelled dialog.
 */
#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/frmbirthstarmain.h"
#include "birthstar/frmbirthstarsave.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "shell/modhelp.h"
#include "support/scripted_services.h"

#include <QFile>

namespace deg = modBirthStarNakshatraDegree;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the later content
// checks.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT_TRUE here ends only this helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class BirRecordTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // Clears SE_EPHE_PATH so the calculation never picks up an ephemeris path from the
        // machine's environment.
        qunsetenv("SE_EPHE_PATH");
    }
    // Enters a reading, computes it and saves it through the report window.
    QString saveReading(const QString& typedName) {
        frmBirthStarMain& w = vb::Forms::get<frmBirthStarMain>();
        // The name mixes an apostrophe, double quotes, a comma and a non-ASCII letter, so the
        // record must carry all of them through encoding.
        w.txtName->setText(QStringLiteral("O'Neil, \"Kit\" Åsa"));
        w.cboMonth->setCurrentText("October");
        w.cboDate->setCurrentText("31");
        w.cboYear->setCurrentText("2049");
        w.cboHH->setCurrentText("23");
        w.cboMM->setCurrentText("59");
        w.cboSS->setCurrentText("7");
        // A longitude degree of 999 lies outside any real range; the save and reopen tests show it
        // is stored and restored exactly as typed.
        w.txtLonD->setText("999");
        w.txtLonM->setText("0");
        w.txtLonS->setText("1");
        // Index 1 of optLong and of optLat are the sides the record stores as West and South.
        w.optLong[1]->setChecked(true);
        w.txtLatD->setText("0");
        w.txtLatM->setText("0");
        w.txtLatS->setText("0");
        w.optLat[1]->setChecked(true);
        w.cmdRashi->click();
        // The returned path has no extension; the saved file is read back at this path plus
        // ".bir".
        const QString path = sv.tempPath(typedName);
        sv.saveAnswers.push_back(path);
        frmBirthStarSave& report = vb::Forms::get<frmBirthStarSave>();
        report.cmdSave->click();
        return path;
    }
};

} // namespace

TEST_F(BirRecordTest, SaveWritesFifteenEncodedLines) {
    const QString typed = saveReading("reading");
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    const vb::FileDialogRequest& req = sv.saveRequests[0];
    EXPECT_EQ(req.title, "Save Your Birth Star Details");
    EXPECT_EQ(req.filter, "Rich Text Format | *.bir");
    EXPECT_EQ(req.filterIndex, 2);
    EXPECT_EQ(req.defaultExt, "bir");
    // The dialog flags are pinned to an exact value, so any change to the dialog options fails
    // here.
    EXPECT_EQ(req.flags, 0x8806);

    const QByteArray bytes = fileBytes(typed + ".bir");
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Fifteen CRLF-ended lines split on LF give sixteen pieces, the last one empty, and each kept
    // piece still ends in CR.
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_TRUE(lines.takeLast().isEmpty());
    const QStringList expected = {QStringLiteral("O'Neil, \"Kit\" Åsa"), "October", "31", "2049", "23", "59", "7",
                                  "999", "0", "1", "West", "0", "0", "0", "South"};
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << i;
        // Each line's bytes become a QString one byte per character before decoding, and the
        // result must match the entry byte for byte as UTF-8, Å and quotes included.
        EXPECT_EQ(modHelp::DecodeString(QString::fromLatin1(lines[i].chopped(1))).toUtf8(),
                  expected[i].toUtf8())
            << "line " << i + 1;
    }
    // Every byte is shifted by the codec: "October" is stored as "Rfwrehu", "West" as "Zhvw".
    EXPECT_EQ(lines[1], "Rfwrehu\r");
    EXPECT_EQ(lines[10], "Zhvw\r");
}

TEST_F(BirRecordTest, SavingOverAFileReplacesItAndCancelWritesNothing) {
    const QString path = sv.tempPath("old.bir");
    // The 5000-byte file is far longer than a record, so any leftover x's would show that the old
    // content was not replaced.
    writeBytes(path, QByteArray(5000, 'x'));
    // The typed name already ends in ".bir", and the record lands at that very path.
    saveReading("old.bir");
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.count('\n'), 15);
    EXPECT_FALSE(bytes.contains("xxxx"));

    // Cancel: no file, no message.
    const auto before = sv.messages.size();
    vb::Forms::get<frmBirthStarSave>().cmdSave->click();
    EXPECT_EQ(sv.messages.size(), before);
}

TEST_F(BirRecordTest, FailedSaveTellsTheUser) {
    saveReading("reading");
    // The folder does not exist, so the write fails and the report window must report it with a
    // Critical message.
    sv.saveAnswers.push_back(sv.tempPath("no-such-folder/x.bir"));
    vb::Forms::get<frmBirthStarSave>().cmdSave->click();
    ASSERT_FALSE(sv.messages.empty());
    EXPECT_EQ(sv.messages.back().icon, vb::MsgIcon::Critical);
    EXPECT_TRUE(sv.messages.back().text.startsWith("The reading could not be saved."));
}

TEST_F(BirRecordTest, ReopeningRestoresEntriesAndTheSameNakshatra) {
    const QString path = saveReading("round") + ".bir";
    // The nakshatra and Moon degree of the saved reading are kept, to compare with what reopening
    // computes.
    const QString nakshatra = deg::NakshatraName;
    const double degree = deg::MoonDegree;
    // All three windows are unloaded so the reopened input window starts with no entries.
    vb::Forms::unload<frmBirthStarSave>();
    vb::Forms::unload<frmBirthStarDisplay>();

    // A fresh input window with other entries.
    vb::Forms::unload<frmBirthStarMain>();
    frmBirthStarMain& w = vb::Forms::get<frmBirthStarMain>();
    // Clearing the name means the later equality shows that opening the file recalculated the
    // reading.
    deg::NakshatraName.clear();
    sv.openAnswers.push_back(path);
    w.cmdOpen->click();

    ASSERT_EQ(sv.openRequests.size(), 1u);
    EXPECT_EQ(sv.openRequests[0].title, "Select the source file");
    EXPECT_EQ(sv.openRequests[0].filter, "Skyloom Free Birth Star Astrology (*.bir)|*.bir");
    EXPECT_EQ(sv.openRequests[0].flags, 0x9004);

    EXPECT_EQ(w.txtName->text(), QStringLiteral("O'Neil, \"Kit\" Åsa"));
    const std::pair<QComboBox*, QString> lists[] = {{w.cboMonth, "October"}, {w.cboDate, "31"}, {w.cboYear, "2049"},
                                                    {w.cboHH, "23"},         {w.cboMM, "59"},   {w.cboSS, "7"}};
    for (auto [list, text] : lists)
        EXPECT_EQ(list->currentText(), text);
    EXPECT_EQ(w.txtLonD->text(), "999");
    EXPECT_EQ(w.txtLonS->text(), "1");
    EXPECT_TRUE(w.optLong[1]->isChecked());
    EXPECT_TRUE(w.optLat[1]->isChecked());
    EXPECT_EQ(deg::NakshatraName, nakshatra);
    // Exact equality on the degree holds because the same entries go through the same calculation.
    EXPECT_EQ(deg::MoonDegree, degree);
    // Opening a complete record also runs the calculation, which loads the result window.
    EXPECT_TRUE(vb::Forms::isLoaded<frmBirthStarDisplay>());
}

TEST_F(BirRecordTest, ShortOrOddRecordsFillWhatTheyHave) {
    struct Case {
        const char* what;
        QStringList lines;
        const char* message;  // the first message of the calculation, or null
        bool east, north;
    };
    // A complete record in save order, with East and North as the sides.
    const QStringList full = {"Mira", "May", "5", "1975", "6", "0", "0", "1", "2", "3", "East", "4", "5", "6", "North"};
    QStringList lowerEast = full;
    // "east" does not match "East", so the longitude side stays unset while North still matches.
    lowerEast[10] = "east";
    QStringList outsideList = full;
    // "Maybe" and "2051" are not items of the month and year lists, so those lists keep July and
    // 1980 while the text boxes and sides still load.
    outsideList[1] = "Maybe";
    outsideList[3] = "2051";
    const Case cases[] = {
        {"first line only", {"Mira"}, "Please Enter Degree of Longitude", false, false},
        {"side in lower case", lowerEast, nullptr, false, true},
        {"values outside the lists", outsideList, nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb::Forms::unload<frmBirthStarDisplay>();
        frmBirthStarMain& w = vb::Forms::get<frmBirthStarMain>();
        // These entries are set before each open so the checks can tell the fields the file filled
        // from the fields it left alone.
        w.cboMonth->setCurrentText("July");
        w.cboYear->setCurrentText("1980");
        w.txtLonD->setText("9");
        const QString path = sv.tempPath("case.bir");
        QFile::remove(path);
        QByteArray bytes;
        for (const QString& line : c.lines)
            bytes += modHelp::EncodeString(line).toLatin1() + "\r\n";
        writeBytes(path, bytes);
        // Cleared so that only messages from this open are counted.
        sv.messages.clear();
        sv.openAnswers.push_back(path);
        w.cmdOpen->click();

        EXPECT_EQ(w.txtName->text(), "Mira");
        EXPECT_EQ(w.optLong[0]->isChecked(), c.east);
        EXPECT_EQ(w.optLat[0]->isChecked(), c.north);
        // With only the name in the file, the text boxes are emptied (the 9 in txtLonD is gone),
        // the month list keeps July, and the calculation stops at its first check with one
        // message.
        if (c.message) {
            ASSERT_EQ(sv.messages.size(), 1u);
            EXPECT_EQ(sv.messages[0].text, c.message);
            EXPECT_TRUE(w.txtLonD->text().isEmpty());
            EXPECT_TRUE(w.txtLatS->text().isEmpty());
            EXPECT_EQ(w.cboMonth->currentText(), "July");
        } else {
            EXPECT_TRUE(sv.messages.empty());
            EXPECT_EQ(w.txtLonD->text(), "1");
            EXPECT_EQ(w.cboMonth->currentText(), c.lines[1] == "May" ? "May" : "July");
            EXPECT_EQ(w.cboYear->currentText(), c.lines[3] == "1975" ? "1975" : "1980");
        }
    }
}

TEST_F(BirRecordTest, OpenRefusesOtherExtensionsAndIgnoresCancel) {
    frmBirthStarMain& w = vb::Forms::get<frmBirthStarMain>();
    w.txtName->setText("Kept");
    // The upper-case ".BIR" is refused, so the extension check is case-sensitive, and the file's
    // name "Other" is never loaded.
    const QString upper = sv.tempPath("READING.BIR");
    writeBytes(upper, modHelp::EncodeString("Other").toLatin1() + "\r\n");
    sv.openAnswers.push_back(upper);
    w.cmdOpen->click();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].text, "Please Check The File.");
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);

    w.cmdOpen->click();  // Cancel
    EXPECT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(w.txtName->text(), "Kept");
}

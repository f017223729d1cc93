/*
 * Tests the .chi and .str record files: saving a reading from a save window, reopening it through
 * the input window's Open button, and reading odd or missing records. sv stands in for the file
 * dialogs. saveAnswers and openAnswers queue the path each dialog returns, and an empty queue acts
 * as Cancel. saveRequests and openRequests record each dialog's filter, title, default extension
 * and flags. record::encode and record::write build the expected bytes from five fields: name,
 * sex, day, month and year.
 */
#include "zodiac_windows.h"

#include "zodiac/frmchinesesigndisplay.h"
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/frmstarsigndisplay.h"
#include "zodiac/frmstarsignsave.h"
#include "zodiac/zodiacreading.h"

#include "common/recordfile.h"
#include "shell/frmmain.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// An unreadable or missing file gives an empty array.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saving a Chinese reading writes the trimmed name, sex, day, month and year as five CRLF-ended
// lines. The same file, reopened from a new input window, restores the reading.
TEST_F(ZodiacTest, ChiRecordRoundTrip) {
    proceed({"  Bo Li ", 0, "22", "January", "2004", 0});
    vb::Forms::get<frmChineseSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmChineseSignSave>();
    ASSERT_NE(save, nullptr);
    sv.saveAnswers.push_back(sv.tempPath("bo"));  // typed without an extension
    save->cmdSave->click();
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    EXPECT_EQ(sv.saveRequests[0].filter, "Rich Text Format | *.chi");
    EXPECT_EQ(sv.saveRequests[0].filterIndex, 2);
    EXPECT_EQ(sv.saveRequests[0].defaultExt, "chi");
    EXPECT_EQ(sv.saveRequests[0].flags, 0x8806);
    EXPECT_EQ(sv.saveRequests[0].title, "Save Your Chinese Astrology Result ....");
    // The record lands under the typed name with the default extension "chi" added.
    const QString path = sv.tempPath("bo.chi");
    EXPECT_EQ(fileBytes(path), record::encode({"Bo Li", "Male", "22", "January", "2004"}));
    EXPECT_EQ(fileBytes(path).count("\r\n"), 5);
    EXPECT_TRUE(sv.messages.empty());

    // Reopened from a fresh input window that shows other entries.
    vb::Forms::unload<frmChineseSignDisplay>();
    // The sign is cleared, so the Monkey check below passes only if Open recomputed the reading.
    modChineseStar::ChineseSign.clear();
    auto& input = openInput();
    // These entries differ from the record, so the checks prove the record replaced them.
    enter(input, {"Someone", 1, "3", "July", "1950", 1});
    sv.openAnswers.push_back(path);
    input.cmdOpen->click();
    ASSERT_EQ(sv.openRequests.size(), 1u);
    EXPECT_EQ(sv.openRequests[0].filter,
              "Skyloom Free Chinese Zodiac (*.chi)|*.chi|Skyloom Free Star Signs(*.str)|*.str");
    EXPECT_EQ(sv.openRequests[0].filterIndex, 2);
    EXPECT_EQ(sv.openRequests[0].defaultExt, "txt");
    EXPECT_EQ(sv.openRequests[0].flags, 0x9004);
    EXPECT_EQ(sv.openRequests[0].title, "Select the source file");
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(modChineseStar::BirthName, "Bo Li");
    EXPECT_EQ(modChineseStar::Sex, "Male");
    EXPECT_EQ(modChineseStar::BirthDate, QDate(2004, 1, 22));
    EXPECT_EQ(modChineseStar::ChineseSign, "Monkey");
    // Opening a .chi record ends like a Chinese Proceed: the input window is unloaded and the
    // Chinese display is shown, titled "Mr." for Male.
    EXPECT_FALSE(vb::Forms::isLoaded<frmChineseZodiacAndStarSignsMain>());
    ASSERT_TRUE(vb::Forms::isLoaded<frmChineseSignDisplay>());
    EXPECT_TRUE(vb::Forms::get<frmChineseSignDisplay>().isVisible());
    EXPECT_EQ(vb::Forms::get<frmChineseSignDisplay>().lblName->text(), "Mr. Bo Li");
}

// A .str record refills every input control, chooses the star sign option and leads on to the star
// sign display.
TEST_F(ZodiacTest, StrRecordRoundTrip) {
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmStarSignSave>();
    ASSERT_NE(save, nullptr);
    sv.saveAnswers.push_back(sv.tempPath("ann"));
    save->cmdSave->click();
    ASSERT_EQ(sv.saveRequests.size(), 1u);
    EXPECT_EQ(sv.saveRequests[0].filter, "Rich Text Format | *.str");
    EXPECT_EQ(sv.saveRequests[0].defaultExt, "str");
    EXPECT_EQ(sv.saveRequests[0].flags, 0x8806);
    EXPECT_EQ(sv.saveRequests[0].title, "Save Your Star Sign Result ....");
    const QString path = sv.tempPath("ann.str");
    EXPECT_EQ(fileBytes(path), record::encode({"Ann", "Female", "5", "March", "1990"}));

    // Back returns to the kept input window, where other entries are then typed over the saved
    // ones.
    vb::Forms::get<frmStarSignDisplay>().cmdBack->click();
    auto& input = vb::Forms::get<frmChineseZodiacAndStarSignsMain>();
    enter(input, {"Other", 0, "9", "October", "1960", 0});
    sv.openAnswers.push_back(path);
    input.cmdOpen->click();
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(input.txtName->text(), "Ann");
    EXPECT_TRUE(input.optSex[1]->isChecked());
    EXPECT_EQ(input.cboDate->currentText(), "5");
    EXPECT_EQ(input.cboMonth->currentText(), "March");
    EXPECT_EQ(input.cboYear->currentText(), "1990");
    EXPECT_TRUE(input.optOptions[1]->isChecked());
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(modChineseStar::StarSign, "Pisces");
    EXPECT_TRUE(vb::Forms::get<frmStarSignDisplay>().isVisible());
}

// Only the exact text "Male" checks optSex[0]. Other letter case, a trailing space, an empty line
// or "Female" all give the female button and "Female".
TEST_F(ZodiacTest, OnlyAnExactMaleLineChoosesMale) {
    const struct {
        const char* sex;
        int option;
    } cases[] = {{"Male", 0}, {"male", 1}, {"MALE", 1}, {"Male ", 1}, {"", 1}, {"Female", 1}};
    for (const auto& c : cases) {
        const QString path = sv.tempPath(QStringLiteral("sex.str"));
        // Each pass writes the record directly with record::write, not through a save window.
        ASSERT_TRUE(record::write(path, {"Ann", c.sex, "5", "March", "1990"}));
        auto& input = openInput();
        sv.openAnswers.push_back(path);
        input.cmdOpen->click();
        EXPECT_TRUE(input.optSex[c.option]->isChecked()) << c.sex;
        EXPECT_EQ(modChineseStar::Sex, c.option == 0 ? "Male" : "Female") << c.sex;
        vb::Forms::unload<frmStarSignDisplay>();
    }
}

// The extension check is exact and case-sensitive. .txt, .CHI, .Str and .ch are each refused with
// one Critical message, and the typed name stays.
TEST_F(ZodiacTest, OpenRefusesOtherExtensionsAndIgnoresCancel) {
    auto& input = openInput();
    enter(input, {"Ann", 1, "5", "March", "1990", 1});
    for (const char* name : {"a.txt", "a.CHI", "a.Str", "a.ch"}) {
        sv.messages.clear();
        const QString path = sv.tempPath(QString::fromLatin1(name));
        ASSERT_TRUE(record::write(path, {"Bo", "Male", "1", "May", "1980"}));
        sv.openAnswers.push_back(path);
        input.cmdOpen->click();
        ASSERT_EQ(sv.messages.size(), 1u) << name;
        EXPECT_EQ(sv.messages[0].text, "Please Check The File.");
        EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
        EXPECT_EQ(input.txtName->text(), "Ann");
    }
    sv.messages.clear();
    input.cmdOpen->click();  // no answer queued: Cancel
    // Cancel shows nothing, loads nothing and leaves the input window up.
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(input.txtName->text(), "Ann");
    EXPECT_TRUE(input.isVisible());
    EXPECT_FALSE(vb::Forms::isLoaded<frmStarSignDisplay>());
}

// A day, month or year text missing from its list leaves that list on its old choice while the
// name is still taken. The date here stays 5 March 1990 under the name Cy.
TEST_F(ZodiacTest, ShortOrUnreadableRecordsKeepWhatTheyLack) {
    auto& input = openInput();
    enter(input, {"Ann", 1, "5", "March", "1990", 1});

    // Unknown list texts leave the lists as they were.
    const QString odd = sv.tempPath("odd.str");
    ASSERT_TRUE(record::write(odd, {"Cy", "Male", "32", "march", "1935"}));
    sv.openAnswers.push_back(odd);
    input.cmdOpen->click();
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(modChineseStar::BirthName, "Cy");
    EXPECT_EQ(modChineseStar::BirthDate, QDate(1990, 3, 5));
    vb::Forms::get<frmStarSignDisplay>().cmdBack->click();

    // A record that cannot be read is reported and changes nothing.
    enter(input, {"Ann", 0, "5", "March", "1990", 0});
    // No file exists at this path. Open reports once, and every control keeps its value, including
    // the radio buttons set by the second enter.
    sv.openAnswers.push_back(sv.tempPath("missing.str"));
    input.cmdOpen->click();
    EXPECT_EQ(sv.messageTexts(), QStringList{"Please Check The File."});
    EXPECT_EQ(input.txtName->text(), "Ann");
    EXPECT_TRUE(input.optSex[0]->isChecked());
    EXPECT_TRUE(input.optOptions[0]->isChecked());
    EXPECT_EQ(input.cboMonth->currentText(), "March");
}

// With no answer queued, the save dialog still opens once but nothing is written or reported. A
// path inside a folder that does not exist makes the write fail with one Critical message and no
// file, and the save window stays open.
TEST_F(ZodiacTest, SaveCancelWritesNothingAndAFailedSaveIsReported) {
    proceed({"Ann", 1, "5", "March", "1990", 1});
    vb::Forms::get<frmStarSignDisplay>().cmdPrint->click();
    auto* save = vb::Forms::find<frmStarSignSave>();
    ASSERT_NE(save, nullptr);
    save->cmdSave->click();  // Cancel
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(sv.saveRequests.size(), 1u);

    sv.saveAnswers.push_back(sv.tempPath("no-such-folder/ann.str"));
    save->cmdSave->click();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(sv.tempPath("no-such-folder/ann.str")));
    EXPECT_TRUE(save->isVisible());
}

} // namespace

// Every reading's Open with a chosen file that cannot be read: the user is told and
// every entry of the input window stays as it was.

#include "birthstar/frmbirthstarmain.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <sys/stat.h>

namespace {

// What the user sees in the entries of a window.
QStringList entries(const QWidget& w) {
    // Each entry becomes "objectName=value": line edits by text, lists by current text, options as
    // 1 or 0. Comparing two snapshots therefore catches any change to text, selection or check
    // state.
    QStringList out;
    for (const QLineEdit* box : w.findChildren<QLineEdit*>())
        out << box->objectName() + QLatin1Char('=') + box->text();
    for (const QComboBox* list : w.findChildren<QComboBox*>())
        out << list->objectName() + QLatin1Char('=') + list->currentText();
    for (const QRadioButton* option : w.findChildren<QRadioButton*>())
        out << option->objectName() + QLatin1Char('=') + (option->isChecked() ? QLatin1Char('1') : QLatin1Char('0'));
    return out;
}

// Fills every entry with something other than what it shows at load.
void fillEntries(QWidget& w) {
    // Every list moves to its middle item; for example, a list of 12 items goes to index 6.
    for (QLineEdit* box : w.findChildren<QLineEdit*>())
        box->setText(QStringLiteral("12"));
    for (QComboBox* list : w.findChildren<QComboBox*>())
        list->setCurrentIndex(list->count() / 2);
    // The unchecked options are collected before any is checked. Checking an auto-exclusive option
    // unchecks its group mates, so deciding during the loop would see state the loop itself
    // changed.
    QList<QRadioButton*> unchecked;
    for (QRadioButton* option : w.findChildren<QRadioButton*>())
        if (!option->isChecked())
            unchecked << option;
    for (QRadioButton* option : unchecked)
        option->setChecked(true);
}

// A fixture with no members beyond FormsTest.
class OpenFaults : public FormsTest {};

} // namespace

// For each reading, four chosen paths fail in different ways. Each must produce exactly one
// critical "Please Check The File." message and leave the entries and the window untouched.
TEST_F(OpenFaults, AFileThatCannotBeReadKeepsEveryEntryAndIsReported) {
    const struct {
        const char* reading;
        const char* extension;
        std::function<vb::Form&()> input;
    } readings[] = {
        {"Nine Star Ki", "nsk", [] () -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); }},
        {"Birth Star", "bir", [] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); }},
        {"Chinese Zodiac", "chi", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); }},
        {"Star Signs", "str", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); }},
        {"Purple Star", "pur", [] () -> vb::Form& { return vb::Forms::get<frmPurpleStarAstrologyMain>(); }},
    };
    for (const auto& r : readings) {
        const QString ext = QLatin1String(r.extension);
        // This path is never created.
        const QString missing = sv.tempPath(QStringLiteral("gone.") + ext);
        const QString folder = sv.tempPath(QStringLiteral("folder.") + ext);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString fifo = sv.tempPath(QStringLiteral("fifo.") + ext);
        // A FIFO with no writer: a plain blocking open for reading would wait forever.
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString device = sv.tempPath(QStringLiteral("zero.") + ext);
        // A link to /dev/zero yields zero bytes without end, so reading it never reaches the end
        // of the file.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));

        vb::Form& w = r.input();
        w.Show();
        // The window is filled and snapshotted once; all four failed Opens are compared against
        // that same snapshot.
        fillEntries(w);
        const QStringList before = entries(w);
        for (const QString& path : {missing, folder, fifo, device}) {
            const std::string label = std::string(r.reading) + ": " + QFileInfo(path).fileName().toStdString();
            // Messages are cleared for each path, so the assertion counts only this Open's
            // message.
            sv.messages.clear();
            // This is the queued answer to the Open dialog that the click brings up.
            sv.openAnswers.push_back(path);
            w.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
            ASSERT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Check The File.")}) << label;
            EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical) << label;
            EXPECT_EQ(entries(w), before) << label;
            EXPECT_TRUE(w.isVisible()) << label;
        }
        // The FIFO and the link are removed. The folder stays, and the missing path never existed.
        w.Unload();
        QFile::remove(fifo);
        QFile::remove(device);
    }
}

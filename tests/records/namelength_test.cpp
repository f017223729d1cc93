// One field length for the boxes, the record writer and the reader: every name a
// box accepts comes back exactly from a saved record.

#include "birthstar/frmbirthstarmain.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "common/recordfile.h"
#include "support/scripted_services.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// The fixture adds nothing to FormsTest; the tests use its sv member for temporary paths, scripted
// open and save answers, modal scripts and the messages the program showed.
class NameLength : public FormsTest {};

} // namespace

// Every box whose text goes into a record field must cap its input at record::MaxFieldLength. If
// it did not, a box could accept a name longer than the field, and the record would give back a
// different name.
TEST_F(NameLength, EveryBoxOfARecordFieldTakesAFieldLength) {
    const struct {
        std::function<vb::Form&()> input;
        QStringList boxes;
    } windows[] = {
        {[]() -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); }, {QStringLiteral("txtName")}},
        {[]() -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); }, {QStringLiteral("txtName")}},
        {[]() -> vb::Form& { return vb::Forms::get<frmPurpleStarAstrologyMain>(); }, {QStringLiteral("txtName")}},
        {[]() -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); },
         {QStringLiteral("txtName"), QStringLiteral("txtLonD"), QStringLiteral("txtLonM"), QStringLiteral("txtLonS"),
          QStringLiteral("txtLatD"), QStringLiteral("txtLatM"), QStringLiteral("txtLatS")}},
    };
    // The windows are fetched but never shown, because maxLength is a property of the box and
    // needs no visible window.
    for (const auto& w : windows) {
        vb::Form& form = w.input();
        for (const QString& name : w.boxes) {
            auto* box = form.findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr) << form.objectName().toStdString() << ' ' << name.toStdString();
            EXPECT_EQ(box->maxLength(), record::MaxFieldLength)
                << form.objectName().toStdString() << ' ' << name.toStdString();
        }
    }
}

// A name pasted past the limit keeps whole characters only, and the reading saved
// with it reopens with exactly that name.
TEST_F(NameLength, ANameAtTheLimitComesBackExactly) {
    // One case for each UTF-8 length: 1, 2, 3 and 4 bytes. The 4-byte character is a surrogate
    // pair, so in the QString its size() is 2.
    const struct {
        const char* label;
        QString character;
    } cases[] = {
        {"1-byte", QStringLiteral("a")},
        {"2-byte", QString(QChar(0x00E9))},
        {"3-byte", QString(QChar(0x4E2D))},
        {"4-byte", QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    auto& input = vb::Forms::get<frm9StarKiAstrologyMain>();
    input.Show();
    auto* name = input.findChild<QLineEdit*>(QStringLiteral("txtName"));
    for (const auto& c : cases) {
        name->clear();
        // The insert is one character over the limit, so the box must cut it at maxLength UTF-16
        // units.
        name->insert(c.character.repeated(record::MaxFieldLength + 1));
        const QString accepted = name->text();
        // Only whole characters may remain: MaxFieldLength / size() of them. For example, if the
        // limit were 5, the 4-byte case would keep 5 / 2 = 2 characters (4 units), not half of a
        // third surrogate pair.
        EXPECT_EQ(accepted, c.character.repeated(record::MaxFieldLength / c.character.size())) << c.label;

        // Proceed brings up the display window, whose cmdSave is clicked below.
        input.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();
        const QString path = sv.tempPath(QStringLiteral("limit.nsk"));
        // Both answers must be queued before the click that asks for them. The save path is taken
        // by the report window's Save, and the script runs when that window opens modally.
        sv.saveAnswers.push_back(path);
        sv.modalScripts.push_back([](QWidget& report) {
            report.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
            // Unloading the report lets the modal call return, so the display's Save click comes
            // back.
            static_cast<vb::Form&>(report).Unload();
        });
        vb::Forms::get<frm9StarKiAstrologyDisplay>().findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();

        // The name is changed first, so a matching name after Open can only have come from the
        // record.
        name->setText(QStringLiteral("Other"));
        sv.openAnswers.push_back(path);
        input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        EXPECT_TRUE(sv.messages.empty()) << c.label;
        EXPECT_EQ(name->text(), accepted) << c.label;
        // The display window is unloaded so the next case's Proceed starts it afresh.
        vb::Forms::unload<frm9StarKiAstrologyDisplay>();
    }
}

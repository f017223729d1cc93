// What the program writes into a box the user can edit is where the box's undo
// history starts: undo takes back the user's own edits, one at a time, and never
// the program's text.

#include "birthstar/frmbirthstarmain.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "common/recordfile.h"
#include "flyingstar/frmflyingstamain.h"
#include "flyingstar/frmflyingstardisplay.h"
#include "flyingstar/frmflyingstasave.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "platform/richtextbox.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "support/scripted_services.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <functional>

namespace {

class ProgramFill : public FormsTest {
protected:
    // The box named name of window w, shown, with the keyboard.
    QWidget* box(vb::Form& w, const char* name) {
        auto* b = w.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        if (b) {
            b->activateWindow();
            b->setFocus();
        }
        return b;
    }
    // The box named name of an input window, after a record of fields was opened
    // there through its Open button.
    QWidget* opened(vb::Form& input, const QString& fileName, const QStringList& fields, const char* name) {
        const QString path = sv.tempPath(fileName);
        EXPECT_TRUE(record::write(path, fields));
        sv.openAnswers.push_back(path);
        input.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
        input.Show();
        return box(input, name);
    }
};

// What the user sees of a box: its text and, in a rich-text box, its formats.
struct Shown {
    std::string text;
    QString formatted;
    bool operator==(const Shown&) const = default;
};

Shown shown(QWidget* box) {
    if (auto* rich = qobject_cast<vb::RichTextBox*>(box))
        return {rich->toPlainText().toStdString(), rich->document()->toHtml()};
    const QString text = qobject_cast<QLineEdit*>(box)->text();
    return {text.toStdString(), text};
}

void PrintTo(const Shown& s, std::ostream* os) {
    *os << '"' << s.text << '"';
}

void press(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(box, key, modifiers);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(ProgramFill, UndoTakesBackTheUsersEditsAloneNeverWhatTheProgramWrote) {
    struct Case {
        const char* name;
        std::function<QWidget*()> fill;  // fills the box as the program does, and gives it
        Qt::Key typed = Qt::Key_K;        // a key the box takes
    };
    const std::vector<Case> cases = {
        {"Flying Star report as its window opens",
         [this] {
             auto& input = vb::Forms::get<frmFlyingStaMain>();
             input.txtFirstName->setText(QStringLiteral("A"));
             input.cmdNext->click();
             vb::Forms::find<frmFlyingStarDisplay>()->cmdPrint->click();
             frmFlyingStaSave* report = vb::Forms::find<frmFlyingStaSave>();
             EXPECT_TRUE(report && report->isVisible());
             return report ? box(*report, "RTB") : nullptr;
         }},
        {"Nine Star Ki name opened from a record",
         [this] {
             return opened(vb::Forms::get<frm9StarKiAstrologyMain>(), QStringLiteral("zed.nsk"),
                           {"Zed", "9", "May", "1980"}, "txtName");
         }},
        {"Chinese Zodiac name opened from a record",
         [this] {
             return opened(vb::Forms::get<frmChineseZodiacAndStarSignsMain>(), QStringLiteral("ann.chi"),
                           {"Ann", "Male", "5", "March", "1990"}, "txtName");
         }},
        {"Purple Star name opened from a record",
         [this] {
             return opened(vb::Forms::get<frmPurpleStarAstrologyMain>(), QStringLiteral("anna.pur"),
                           {"ANNA", "15", "March", "1975"}, "txtName");
         }},
        {"Birth Star name opened from a record",
         [this] {
             modBirthStarNakshatraDegree::BirthStarFields r;
             r.BirthName = QStringLiteral("Ravi");
             r.BirthMonthName = QStringLiteral("March");
             r.BirthDay = QStringLiteral("5");
             r.BirthYear = QStringLiteral("1985");
             r.BirthHour = r.BirthMinute = r.BirthSecond = QStringLiteral("10");
             r.LongitudeDegrees = QStringLiteral("77");
             r.LongitudeMinutes = r.LongitudeSeconds = QStringLiteral("12");
             r.LongitudeSide = QStringLiteral("East");
             r.LatitudeDegrees = QStringLiteral("28");
             r.LatitudeMinutes = r.LatitudeSeconds = QStringLiteral("36");
             r.LatitudeSide = QStringLiteral("North");
             // The next row takes the longitude box of the same record.
             return opened(vb::Forms::get<frmBirthStarMain>(), QStringLiteral("ravi.bir"), r.fields(), "txtName");
         }},
        {"Birth Star longitude degrees from the same record",
         [this] { return box(vb::Forms::get<frmBirthStarMain>(), "txtLonD"); }, Qt::Key_7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* b = c.fill();
        ASSERT_NE(b, nullptr);
        const Shown filled = shown(b);
        ASSERT_FALSE(filled.text.empty());

        // Right after the fill there is nothing to undo or redo.
        press(b, Qt::Key_Z);
        press(b, Qt::Key_Z);
        EXPECT_EQ(shown(b), filled) << "after two Ctrl+Z";
        press(b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(shown(b), filled) << "after Ctrl+Shift+Z";

        // One typed character is one step, taken back alone; the fill stays.
        press(b, c.typed, Qt::NoModifier);
        const Shown typed = shown(b);
        ASSERT_NE(typed, filled);
        press(b, Qt::Key_Z);
        EXPECT_EQ(shown(b), filled) << "after one Ctrl+Z";
        press(b, Qt::Key_Z);
        EXPECT_EQ(shown(b), filled) << "after another Ctrl+Z";
        press(b, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(shown(b), typed) << "after Ctrl+Shift+Z";
    }
}

// A box the program fills again after the user edited it starts its history anew
// there: undo never reaches back across the program's text into an older edit.
TEST_F(ProgramFill, ARefillStartsTheHistoryAnew) {
    vb::RichTextBox rich;
    rich.show();
    rich.setFocus();
    rich.setSelText(QStringLiteral("first report\r\n"));
    press(&rich, Qt::Key_X, Qt::NoModifier);
    ASSERT_EQ(rich.toPlainText().toStdString(), "first report\nx");
    {
        const vb::RichTextBox::Fill fill(rich);
        rich.clearAll();
        rich.setSelBold(true);
        rich.setSelText(QStringLiteral("second "));
        rich.setSelBold(false);
        rich.setSelText(QStringLiteral("report"));
    }
    rich.moveToEnd();
    const QString refilled = rich.document()->toHtml();
    EXPECT_FALSE(rich.document()->isUndoAvailable());
    for (int i = 0; i < 3; ++i)
        press(&rich, Qt::Key_Z);
    EXPECT_TRUE(rich.document()->toHtml() == refilled) << rich.toPlainText().toStdString();

    // Appended by the program after the user's edit: the same.
    press(&rich, Qt::Key_Y, Qt::NoModifier);
    rich.setSelText(QStringLiteral(" appended"));
    const QString appended = rich.document()->toHtml();
    for (int i = 0; i < 3; ++i)
        press(&rich, Qt::Key_Z);
    EXPECT_EQ(rich.toPlainText().toStdString(), "second reporty appended");
    EXPECT_TRUE(rich.document()->toHtml() == appended);
}

// Control characters never reach a name: not from a record file that carries them, not
// from a paste into a box. Box, report and record always show the same name.

#include "birthstar/frmbirthstarmain.h"
#include "flyingstar/frmflyingstamain.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "common/recordfile.h"
#include "common/textcodec.h"
#include "platform/richtextbox.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

namespace {

// Every line of text that a shown window of the program shows.
QStringList shownLines() {
    QStringList texts;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            texts << box->text();
        else if (auto* rich = qobject_cast<vb::RichTextBox*>(w))
            texts << rich->toPlainText();
    }
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& t : texts)
        lines << t.split(lineBreak);
    return lines;
}

QByteArray rawRecord(const QStringList& fields) {
    QByteArray out;
    for (const QString& f : fields)
        out += codec::encodeBytes(f.toUtf8()) + "\r\n";
    return out;
}

class ControlCharacters : public FormsTest {};

// A CR (stored as 0x10), a tab, DEL, a C1 control and a paragraph separator, each of
// which would start a forged line or change the name when it is saved again.
const QString Dirty = QStringLiteral("Ann\rForged\tB\x7F" "C\u0085D\u2029Forged");
const QString Clean = QStringLiteral("AnnForgedBCDForged");

} // namespace

TEST_F(ControlCharacters, ARecordWithControlCharactersReopensWithoutThem) {
    const QString day = QStringLiteral("15\t");  // a list entry, with a tab
    const struct {
        const char* extension;
        std::function<vb::Form&()> input;
        QStringList fields;
        std::map<QString, QString> shown;  // box or list, and what it shows after Open
    } readings[] = {
        {"nsk", [] () -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); },
         {Dirty, day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}},
        {"bir", [] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); },
         {Dirty, QStringLiteral("March"), day, QStringLiteral("1984"), QStringLiteral("10"), QStringLiteral("30"),
          QStringLiteral("0"), QStringLiteral("\u008577"), QStringLiteral("12"), QStringLiteral("0"),
          QStringLiteral("East"), QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("0\x7F"),
          QStringLiteral("North")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")},
          {QStringLiteral("txtLonD"), QStringLiteral("77")}, {QStringLiteral("txtLatS"), QStringLiteral("0")}}},
        {"chi", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); },
         {Dirty, QStringLiteral("Female"), day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}},
        {"str", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); },
         {Dirty, QStringLiteral("Male"), day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}},
        {"pur", [] () -> vb::Form& { return vb::Forms::get<frmPurpleStarAstrologyMain>(); },
         {Dirty.toUpper(), day, QStringLiteral("March"), QStringLiteral("1984"), QStringLiteral("0")},
         {{QStringLiteral("txtName"), Clean.toUpper()}}},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.extension);
        const QString path = sv.tempPath(QStringLiteral("dirty.") + QLatin1String(r.extension));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(rawRecord(r.fields));
        }
        // The reader itself.
        const std::optional<QStringList> lines = record::read(path, int(r.fields.size()));
        ASSERT_TRUE(lines);
        for (const QString& field : *lines)
            for (QChar c : field)
                EXPECT_FALSE(vb::isControlCharacter(c)) << field.toStdString();

        // The reading's Open, and the windows it shows.
        vb::Form& w = r.input();
        w.Show();
        sv.messages.clear();
        sv.openAnswers.push_back(path);
        w.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
        EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
        for (const auto& [name, text] : r.shown) {
            SCOPED_TRACE(name.toStdString());
            if (auto* box = w.findChild<QLineEdit*>(name))
                EXPECT_EQ(box->text(), text);
            else if (auto* list = w.findChild<QComboBox*>(name))
                EXPECT_EQ(list->currentText(), text);
            else
                ADD_FAILURE() << "no such entry";
        }
        for (const QString& line : shownLines())
            EXPECT_FALSE(line.trimmed().startsWith(QStringLiteral("Forged"), Qt::CaseInsensitive))
                << line.toStdString();
        vb::Forms::resetForTests();
    }
}

// Pasted, dropped, typed or set: the box keeps no control character, and the cursor stays
// after the same kept character.
TEST_F(ControlCharacters, NameAndPlaceBoxesDropControlCharactersAsTheyAreEntered) {
    const struct {
        std::function<vb::Form&()> input;
        const char* box;
    } boxes[] = {
        {[] () -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); }, "txtName"},
        {[] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); }, "txtName"},
        {[] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); }, "txtMCity"},
        {[] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); }, "txtMState"},
        {[] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); }, "txtMCountry"},
        {[] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); }, "txtName"},
        {[] () -> vb::Form& { return vb::Forms::get<frmFlyingStaMain>(); }, "txtFirstName"},
    };
    for (const auto& b : boxes) {
        vb::Form& w = b.input();
        SCOPED_TRACE(w.objectName().toStdString() + " " + b.box);
        w.Show();
        auto* box = w.findChild<QLineEdit*>(QLatin1String(b.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();

        box->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("Ann\nLee\tX"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("AnnLeeX"));
        EXPECT_EQ(box->cursorPosition(), 7);

        box->setText(QStringLiteral("ZZ"));
        box->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\nA\u2028B\u0085\x7F"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("ZABZ"));
        EXPECT_EQ(box->cursorPosition(), 3);

        box->setText(QStringLiteral("\tAnn\r\nLee\u2029"));
        EXPECT_EQ(box->text(), QStringLiteral("AnnLee"));
        vb::Forms::resetForTests();
    }
}

// The whole way: a pasted name is one line in the report and the same in the record.
TEST_F(ControlCharacters, APastedNameIsTheSameInBoxReportAndRecord) {
    auto& input = vb::Forms::get<frm9StarKiAstrologyMain>();
    input.Show();
    auto* name = input.findChild<QLineEdit*>(QStringLiteral("txtName"));
    name->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ann\nLee\tX"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(name->text(), QStringLiteral("AnnLeeX"));
    input.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();

    const QString path = sv.tempPath(QStringLiteral("pasted.nsk"));
    sv.saveAnswers.push_back(path);
    QStringList reportLines;
    sv.modalScripts.push_back([&](QWidget& report) {
        reportLines = report.findChild<vb::RichTextBox*>(QStringLiteral("RTB"))->Text().split(QStringLiteral("\r\n"));
        report.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        static_cast<vb::Form&>(report).Unload();
    });
    vb::Forms::get<frm9StarKiAstrologyDisplay>().findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    ASSERT_FALSE(reportLines.isEmpty());
    EXPECT_EQ(reportLines[0], QStringLiteral("Name: AnnLeeX"));
    EXPECT_EQ(record::read(path, 1), QStringList{QStringLiteral("AnnLeeX")});
}

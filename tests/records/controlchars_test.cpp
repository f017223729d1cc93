// Control characters and noncharacters never reach a name, and a line break between its
// words is one space: not from a record file that carries them, not from a paste into a
// box. Box, report and record always show the same name, on one line.

#include "birthstar/frmbirthstarmain.h"
#include "flyingstar/frmflyingstamain.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"
#include "common/recordfile.h"
#include "common/textcodec.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <map>
#include <vector>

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

// The paragraphs of every shown rich-text box (the report windows).
int shownParagraphs() {
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* rich = qobject_cast<vb::RichTextBox*>(w); rich && rich->isVisible())
            count += rich->document()->blockCount();
    return count;
}

// Checks the shown report: it has paragraphs, and none that a forged name could add.
// The first call (the clean name) records its paragraph count in cleanParagraphs; a
// later one (the forged name) must match it. Returns the shown lines.
QStringList expectReportUnforged(bool dirty, int& cleanParagraphs) {
    const int paragraphs = shownParagraphs();
    EXPECT_GT(paragraphs, 1);
    if (dirty)
        EXPECT_EQ(paragraphs, cleanParagraphs);
    else
        cleanParagraphs = paragraphs;
    const QStringList lines = shownLines();
    for (const QString& line : lines)
        EXPECT_FALSE(line.trimmed().startsWith(QStringLiteral("Forged"), Qt::CaseInsensitive)) << line.toStdString();
    return lines;
}

// Clicks the one shown button, or triggers the one item of a shown window's menu bar, of
// that name.
void press(const QString& name) {
    std::vector<std::function<void()>> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QPushButton* b : top->findChildren<QPushButton*>(name))
            if (b->isVisible())
                found.push_back([b] { b->click(); });
        for (QMenuBar* bar : top->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            for (QAction* a : bar->findChildren<QAction*>(name))
                found.push_back([a] { a->trigger(); });
    }
    ASSERT_EQ(found.size(), 1u) << name.toStdString();
    found.front()();
}

QByteArray rawRecord(const QStringList& fields) {
    QByteArray out;
    for (const QString& f : fields)
        out += codec::encodeBytes(f.toUtf8()) + "\r\n";
    return out;
}

class ControlCharacters : public FormsTest {};

// A CR (stored as 0x10), a tab, DEL, a C1 control, a paragraph separator and the rich-text
// frame markers U+FDD0 and U+FDD1 and a noncharacter of another plane, each of which would
// start a forged line or change the name when it is saved again.
const QString Dirty = QStringLiteral("Ann\rForged\tB\x7F" "C\u0085D\u2029Forged\uFDD0Forged\U0010FFFEForged\uFDD1Forged");
const QString Clean = QStringLiteral("Ann Forged BC D ForgedForgedForgedForged");

} // namespace

TEST_F(ControlCharacters, ARecordWithControlCharactersReopensWithoutThem) {
    const QString day = QStringLiteral("15\t");  // a list entry, with a tab
    const struct {
        const char* extension;
        std::function<vb::Form&()> input;
        QStringList fields;
        std::map<QString, QString> shown;  // box or list, and what it shows after Open
        const char* report;                // what shows the report
    } readings[] = {
        {"nsk", [] () -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); },
         {Dirty, day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}, "cmdSave"},
        {"bir", [] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); },
         {Dirty, QStringLiteral("March"), day, QStringLiteral("1984"), QStringLiteral("10"), QStringLiteral("30"),
          QStringLiteral("0"), QStringLiteral("\u008577"), QStringLiteral("12"), QStringLiteral("0"),
          QStringLiteral("East"), QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("0\x7F"),
          QStringLiteral("North")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")},
          {QStringLiteral("txtLonD"), QStringLiteral("77")}, {QStringLiteral("txtLatS"), QStringLiteral("0")}},
         "mnuSave"},
        {"chi", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); },
         {Dirty, QStringLiteral("Female"), day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}, "cmdPrint"},
        {"str", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); },
         {Dirty, QStringLiteral("Male"), day, QStringLiteral("March"), QStringLiteral("1984")},
         {{QStringLiteral("txtName"), Clean}, {QStringLiteral("cboDate"), QStringLiteral("15")}}, "cmdPrint"},
        {"pur", [] () -> vb::Form& { return vb::Forms::get<frmPurpleStarAstrologyMain>(); },
         {Dirty.toUpper(), day, QStringLiteral("March"), QStringLiteral("1984"), QStringLiteral("0")},
         {{QStringLiteral("txtName"), Clean.toUpper()}}, "mnuShowAll"},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.extension);
        // The reading opened from the record, with the clean name first: the dirty one
        // gives its report no paragraph more.
        int cleanParagraphs = -1;
        for (const bool dirty : {false, true}) {
            SCOPED_TRACE(dirty ? "dirty" : "clean");
            QStringList fields = r.fields;
            if (!dirty)
                fields[0] = r.shown.at(QStringLiteral("txtName"));
            const QString path = sv.tempPath(QStringLiteral("dirty.") + QLatin1String(r.extension));
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(rawRecord(fields));
            }
            // The reader itself.
            const std::optional<QStringList> lines = record::read(path, int(fields.size()));
            ASSERT_TRUE(lines);
            for (const QString& field : *lines)
                for (char32_t c : field.toUcs4())
                    EXPECT_FALSE(vb::isControlCharacter(c)) << field.toStdString();

            // The reading's Open, the windows it shows, and its report.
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
            press(QLatin1String(r.report));
            expectReportUnforged(dirty, cleanParagraphs);
            vb::Forms::resetForTests();
        }
    }
}

// Pasted or set: the box keeps no control character or noncharacter, a break between words
// is one space, and the cursor stays after the same character.
TEST_F(ControlCharacters, NameAndPlaceBoxesMakeEnteredTextOneLine) {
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
    const struct {
        const char* label;
        QString before;
        int cursor;
        QString pasted;
        QString after;
        int cursorAfter;
    } pastes[] = {
        {"words on lines", QString(), 0, QStringLiteral("Ann\nLee\tX"), QStringLiteral("Ann Lee X"), 9},
        {"every break, and a run", QString(), 0,
         QStringLiteral("1\r2\n3\r\n4\t5\v6\f7\u00858\u20289\u2029X\r\n\t\u2028Y"),
         QStringLiteral("1 2 3 4 5 6 7 8 9 X Y"), 21},
        {"into the middle", QStringLiteral("ZZ"), 1, QStringLiteral("\r\nA\u2028B\u0085\x7F"),
         QStringLiteral("Z A B Z"), 6},
        {"breaks at the ends", QString(), 0, QStringLiteral("\nAnn Lee\r\n"), QStringLiteral("Ann Lee"), 7},
        {"a break after the text there", QStringLiteral("Ann"), 3, QStringLiteral("\nLee"), QStringLiteral("Ann Lee"), 7},
        {"noncharacters; bidirectional and zero-width characters stay", QString(), 0,
         QStringLiteral("AN\uFDD0NA\uFDD1\U0001FFFE\u200F\u200D\uFFFF"), QStringLiteral("ANNA\u200F\u200D"), 6},
    };
    for (const auto& b : boxes) {
        vb::Form& w = b.input();
        SCOPED_TRACE(w.objectName().toStdString() + " " + b.box);
        w.Show();
        auto* box = w.findChild<QLineEdit*>(QLatin1String(b.box));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        for (const auto& p : pastes) {
            SCOPED_TRACE(p.label);
            box->setText(p.before);
            box->setCursorPosition(p.cursor);
            QGuiApplication::clipboard()->setText(p.pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), p.after);
            EXPECT_EQ(box->cursorPosition(), p.cursorAfter);
        }

        box->setText(QStringLiteral("\tAnn\r\nLee\u2029\uFDD0"));
        EXPECT_EQ(box->text(), QStringLiteral("Ann Lee"));
        vb::Forms::resetForTests();
    }
}

// The look-up searches for the place as the box shows it.
TEST_F(ControlCharacters, APastedCityIsSearchedForWithItsWordsApart) {
    auto& w = vb::Forms::get<frmBirthStarMain>();
    w.Show();
    auto* city = w.findChild<QLineEdit*>(QStringLiteral("txtMCity"));
    city->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("New\nYork"));
    QTest::keyClick(city, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(city->text(), QStringLiteral("New York"));
    w.findChild<QLineEdit*>(QStringLiteral("txtMState"))->setText(QStringLiteral("NY"));
    w.findChild<QLineEdit*>(QStringLiteral("txtMCountry"))->setText(QStringLiteral("USA"));
    w.findChild<QPushButton*>(QStringLiteral("cmdBrowser"))->click();
    ASSERT_EQ(sv.openedUrls.size(), 1u);
    EXPECT_EQ(sv.openedUrls[0], QStringLiteral("https://www.openstreetmap.org/search?query=New%20York%20NY%20USA"));
}

// The whole way: a pasted name is one line in the report, with no paragraph more than the
// same name typed plainly gives, and the same in the record.
TEST_F(ControlCharacters, APastedNameIsTheSameInBoxReportAndRecord) {
    const struct {
        const char* extension;
        std::function<vb::Form&()> input;
        std::function<void(vb::Form&)> enter;  // the other entries the reading needs
        const char* proceed;
        const char* report;  // what shows the report
        bool reportShowsName;  // the Birth Star name goes into the record only
    } readings[] = {
        {"nsk", [] () -> vb::Form& { return vb::Forms::get<frm9StarKiAstrologyMain>(); }, [](vb::Form&) {},
         "cmdProceed", "cmdSave", true},
        {"bir", [] () -> vb::Form& { return vb::Forms::get<frmBirthStarMain>(); },
         [](vb::Form& w) {
             for (const char* box : {"txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
                 w.findChild<QLineEdit*>(QLatin1String(box))->setText(QStringLiteral("1"));
         },
         "cmdRashi", "mnuSave", false},
        {"chi", [] () -> vb::Form& { return vb::Forms::get<frmChineseZodiacAndStarSignsMain>(); },
         [](vb::Form& w) {
             w.findChild<QAbstractButton*>(QStringLiteral("optSex(0)"))->setChecked(true);
             w.findChild<QAbstractButton*>(QStringLiteral("optOptions(0)"))->setChecked(true);
         },
         "cmdProceed", "cmdPrint", true},
    };
    const QString name = QStringLiteral("Ann LeeForged line X");
    for (const auto& r : readings) {
        SCOPED_TRACE(r.extension);
        int plainParagraphs = -1;
        for (const bool dirty : {false, true}) {
            SCOPED_TRACE(dirty ? "dirty" : "plain");
            vb::Form& input = r.input();
            input.Show();
            auto* box = input.findChild<QLineEdit*>(QStringLiteral("txtName"));
            box->setFocus();
            QGuiApplication::clipboard()->setText(dirty ? QStringLiteral("Ann\nLee\uFDD0Forged line\tX\n") : name);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(box->text(), name);
            r.enter(input);
            press(QLatin1String(r.proceed));
            QWidgetList shownBefore;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    shownBefore << top;
            press(QLatin1String(r.report));

            const QStringList lines = expectReportUnforged(dirty, plainParagraphs);
            EXPECT_EQ(!lines.filter(name).isEmpty(), r.reportShowsName);

            // Saved from the report window.
            QWidget* report = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !shownBefore.contains(top) && top->findChild<vb::RichTextBox*>())
                    report = top;
            ASSERT_NE(report, nullptr);
            const QString path = sv.tempPath(QStringLiteral("pasted.") + QLatin1String(r.extension));
            sv.saveAnswers.push_back(path);
            report->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
            const std::optional<QStringList> saved = record::read(path, 1);
            ASSERT_TRUE(saved);
            EXPECT_EQ(*saved, QStringList{name});
            vb::Forms::resetForTests();
        }
    }
}

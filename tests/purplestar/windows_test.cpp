/*
 * GUI tests for the purple-star input window and chart window, driven through their real widgets.
 * The `FormsTest` fixture's scripted services object `sv` records message boxes, file-dialog
 * requests and queued answers, program ends and the current date. Most tests fill the lists with
 * `enter`, click through `generate`, then find the chart window and compare its labels with fixed
 * text or with a chart computed by `computeChart` from the same inputs. `readInk` measures drawn
 * text in pixel images, so line counts and a trailing ellipsis are checked both on screen and in
 * the saved JPEG.
 */
#include "purplestar/chart/chartcalc.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/chart/register.h"
#include "purplestar/display/chartpicture.h"
#include "purplestar/display/fittedlabel.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"

#include "common/recordfile.h"
#include "platform/controls.h"
#include "shell/shellui.h"
#include "shell/frmmain.h"
#include "support/ink.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace purplestar;
namespace mps = modPurpleStarAstrology;

namespace {

class PurpleStarWindows : public FormsTest {
protected:
    // `get` returns a reference, so the input window exists after every call; calling it after
    // `Unload` loads it again and reruns the load logic. `find` returns null when no chart window
    // is loaded, which tests use to tell whether a chart was shown.
    frmPurpleStarAstrologyMain& input() { return vb::Forms::get<frmPurpleStarAstrologyMain>(); }
    frmPurpleStarAstrologyDisplay* display() { return vb::Forms::find<frmPurpleStarAstrologyDisplay>(); }

    // Selects list entries by index. Day and month lists start at 1 and January, so they are
    // offset by one. The year list starts at `FirstListYear`. Hour and minute lists start at 0, so
    // the value is the index.
    void enter(const QString& name, int day, int month, int year, int hour, int minute) {
        auto& w = input();
        w.txtName->setText(name);
        w.cmbDate->setCurrentIndex(day - 1);
        w.cmbMonth->setCurrentIndex(month - 1);
        w.cmbYear->setCurrentIndex(year - FirstListYear);
        w.cmbHour->setCurrentIndex(hour);
        w.cmbMinute->setCurrentIndex(minute);
    }
    void generate() { input().cmdGenerateChart->click(); }

    // `EXPECT_TRUE` rather than `ASSERT` lets a helper that returns a value still give the path
    // back after a failed write.
    QString writeRecord(const QString& fileName, const QStringList& fields) {
        const QString path = sv.tempPath(fileName);
        EXPECT_TRUE(record::write(path, fields));
        return path;
    }

    QString hint() { return display()->lblCaption->text(); }
    // Sends a button-less move event straight to `w`, with the local position and its global
    // equivalent. The hover hint updates without a real cursor.
    void moveMouse(QWidget* w, QPoint pos) {
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(PurpleStarWindows, InputWindowLoadFillsTheListsAndRunsTheUpdateReminder) {
    auto& w = input();
    // Each entry gives the list, its expected item count, and the texts at the first and last
    // index. The current text is expected to be the first item after load.
    const std::tuple<QComboBox*, int, const char*, const char*> lists[] = {
        {w.cmbDate, 31, "1", "31"}, {w.cmbMonth, 12, "January", "December"}, {w.cmbYear, 40, "1970", "2009"},
        {w.cmbHour, 24, "0", "23"}, {w.cmbMinute, 60, "0", "59"}};
    for (const auto& [list, count, first, last] : lists) {
        EXPECT_EQ(list->count(), count) << list->objectName().toStdString();
        EXPECT_EQ(list->currentText(), QString::fromLatin1(first));
        EXPECT_EQ(list->itemText(count - 1), QString::fromLatin1(last));
    }
    EXPECT_TRUE(sv.messages.empty());  // the first run only records the date
    EXPECT_TRUE(frmPurpleStarAstrologyMain::JpegWriterAvailable());

    // Each load runs the reminder again: three weeks later it asks.
    w.Unload();
    // Moving the scripted today three weeks ahead and loading the window again makes the reminder
    // ask, giving exactly one message.
    sv.todayValue = sv.todayValue.addDays(21);
    input();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_TRUE(sv.messages[0].text.startsWith(QStringLiteral("There maybe an update")));
}

TEST_F(PurpleStarWindows, MissingJpegWriterEndsTheProgram) {
    // The component check is swapped for one that fails, and restored before any assertion runs.
    // An early return on failure therefore cannot leave later tests with the failing check.
    frmPurpleStarAstrologyMain::RequiredComponentPresent = [] { return false; };
    purplestar::registerReading();
    shell::showReading(4);
    frmPurpleStarAstrologyMain::RequiredComponentPresent = &frmPurpleStarAstrologyMain::JpegWriterAvailable;

    ASSERT_EQ(sv.messages.size(), 1u);
    // The expected text joins its two lines with a carriage return and must match exactly. Ending
    // the program must also leave no form loaded.
    EXPECT_EQ(sv.messages[0].text, QStringLiteral("Required File Is Missing\rPlease Reinstall Software"));
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_EQ(sv.programEnds, 1);
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyMain>());
    EXPECT_TRUE(vb::Forms::loaded().empty());
}

// The default entry is 1 January 1970 at 0:00. At hour 0 the chart is drawn for the following day:
// the date list moves to 2 and the label reads January/2/1970. `mps::BirthDay` keeps the entered
// 1.
TEST_F(PurpleStarWindows, FreshWindowChartsTheNextDayAtMidnight) {
    auto& w = input();
    w.Show();
    w.txtName->setText(QStringLiteral("ANNA"));
    generate();
    ASSERT_NE(display(), nullptr);
    EXPECT_TRUE(display()->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.cmbDate->currentText(), QStringLiteral("2"));
    EXPECT_EQ(display()->lblDateOfBirth->text(), QStringLiteral("January/2/1970"));
    EXPECT_EQ(display()->lblTimeOfBirth->text(), QStringLiteral("0:0"));
    EXPECT_EQ(mps::BirthDay, 1);
    EXPECT_EQ(mps::BirthName, QStringLiteral("ANNA"));
}

TEST_F(PurpleStarWindows, ChartWindowShowsEveryLabelOfTheChart) {
    enter(QStringLiteral("ANNA"), 15, 3, 1975, 10, 30);
    generate();
    auto* d = display();
    ASSERT_NE(d, nullptr);
    // An independent `computeChart` run on the same inputs is the reference. Each caption label,
    // found by its array name and index, must show the model's caption as plain text.
    ChartModel m;
    ASSERT_EQ(computeChart({QStringLiteral("ANNA"), 15, 3, 1975, 10, 30}, m), ChartResult::Ok);
    for (int a = 0; a < CaptionArrayCount; ++a)
        for (int c = 0; c < 12; ++c) {
            const QString name = vb::arrayName(captionArrayName(CaptionArray(a)), c);
            auto* l = d->findChild<QLabel*>(name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_EQ(l->text(), m.caption(CaptionArray(a), c)) << name.toStdString();
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
    // Star labels all carry the same fixed caption per array, so only their visibility carries the
    // chart's content.
    for (int a = 0; a < StarArrayCount; ++a)
        for (int c = 0; c < 12; ++c) {
            const QString name = vb::arrayName(starArrayName(StarArray(a)), c);
            auto* l = d->findChild<QLabel*>(name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_EQ(l->isVisible(), m.isShown(StarArray(a), c)) << name.toStdString();
            EXPECT_EQ(l->text(), starArrayCaption(StarArray(a)));
        }
    const std::pair<const char*, const char*> singles[] = {
        {"lblName", "ANNA"},    {"lblTimeOfBirth", "10:30"}, {"lblDateOfBirth", "March/15/1975"},
        {"lblElement", "Earth"}, {"lblYear", "Yi"},           {"lblMonth", "2"},
        {"lblLifePalaceat", "Xu"}, {"lblBodyPalaceat", "Shen"}};
    for (const auto& [name, text] : singles)
        EXPECT_EQ(d->findChild<QLabel*>(QString::fromLatin1(name))->text(), QString::fromLatin1(text)) << name;
    // For this date, cell 8 holds the Life Palace and Zi Wei sits in cell 2. The open-record test
    // sees the same cell 2 as "Chen\r\nZi Wei".
    EXPECT_EQ(d->label(CaptionArray::Palace, 8)->text(), QStringLiteral("Life Palace"));
    EXPECT_EQ(mps::ZiWeiCell, 2);
    EXPECT_EQ(mps::PalaceNames[11], QStringLiteral("Parents"));
    EXPECT_EQ(mps::HeavenlyStems[0], QStringLiteral("Bing"));
}

TEST_F(PurpleStarWindows, NameOfAnyLengthShowsWholeInYourDetails) {
    struct Case {
        QString name;
        // `designSize` is true when the name needs no shrinking. Equal point sizes between
        // `fittedFont` and the label's own font show that no shrinking happened.
        bool designSize;  // shown in the design font, as a short name is
    };
    const Case cases[] = {
        {QStringLiteral("ANNA"), true},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"), false},  // 40 letters, no blank
        {QString(40, QLatin1Char('W')), false},
        {QStringLiteral("MARIA ALEXANDRA KONSTANTINOPOULOU SMITH"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        enter(c.name, 15, 3, 1975, 10, 30);
        generate();
        ASSERT_NE(display(), nullptr);
        auto* name = dynamic_cast<FittedLabel*>(display()->lblName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_TRUE(name->textFits());
        const QFont font = name->fittedFont();
        EXPECT_GE(font.pointSizeF(), 6.0);
        EXPECT_EQ(font.pointSizeF() == name->font().pointSizeF(), c.designSize);

        // The text, wrapped in its font, lies inside the label, and the label
        // inside the frame and above the next row.
        const QRect room = name->rect();
        // Lays the name out with word wrapping that may also break inside a word, in the fitted
        // font and within the label's rectangle. The resulting bounds must fit inside the label.
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap |
                                                                       Qt::TextWrapAnywhere,
                                                             c.name);
        EXPECT_TRUE(room.contains(needed)) << needed.width() << "x" << needed.height();
        const QRect box = name->geometry();
        EXPECT_TRUE(display()->Frame1->rect().contains(box));
        // The label must end above the top of `Label3`, the next row in `Frame1`, so a taller
        // wrapped name cannot overlap it.
        EXPECT_LT(box.bottom(), display()->Frame1->findChild<QLabel*>(QStringLiteral("Label3"))->y());

        // The chart's picture shows the name on as many lines as it needs.
        const QImage picture = modPurpleStarAstrologySaveForm::GrabFormClientArea(*display());
        const QRect onPicture(name->mapTo(display(), QPoint(0, 0)), name->size());
        // Scans the name's area of the grabbed form for pixels with red below 150 and keeps the
        // lowest such row. If that row lies beyond one line height, the name was drawn on more
        // than one line. For example, ink down to row 20 with a 13-pixel line height means a
        // second line.
        int lastInkRow = -1;
        for (int y = onPicture.top(); y <= onPicture.bottom(); ++y)
            for (int x = onPicture.left(); x <= onPicture.right(); ++x)
                if (picture.pixelColor(x, y).red() < 150)
                    lastInkRow = y - onPicture.top();
        const int lineHeight = QFontMetrics(font).height();
        EXPECT_EQ(lastInkRow > lineHeight, !c.designSize) << lastInkRow << " / " << lineHeight;
        // Going back to the input window lets the next case generate a fresh chart window.
        display()->mnuFileBack_Click();
    }
}

namespace {

// What a picture shows in a box of dark text on a light ground: its lines of ink,
// and whether the last line ends in a mark much lower than the line's letters, as
// the dots of an ellipsis are.
struct InkLines {
    // Number of separate vertical runs of inked rows in the box.
    int lines = 0;
    // True when the last mark on the last line is under half that line's height.
    bool endsInDots = false;
};

InkLines readInk(const QImage& picture, const QRect& box) {
    auto ink = [&](int x, int y) { return inked(picture, x, y); };
    auto rowInk = [&](int y, int left, int right) {
        for (int x = left; x <= right; ++x)
            if (ink(x, y))
                return true;
        return false;
    };
    InkLines out;
    int top = -1, bottom = -1, start = -1;
    // The loop runs one row past the box's bottom with `has` forced false there. A run of ink that
    // touches the bottom edge is therefore still closed and counted.
    for (int y = box.top(); y <= box.bottom() + 1; ++y) {
        const bool has = y <= box.bottom() && rowInk(y, box.left(), box.right());
        if (has && start < 0)
            start = y;
        if (!has && start >= 0) {
            ++out.lines;
            top = start;
            bottom = y - 1;
            start = -1;
        }
    }
    // With no ink at all, the result is zero lines and no dots, and `top` and `bottom` stay unset.
    if (out.lines == 0)
        return out;
    // The last mark of the last line: the rightmost run of inked columns.
    auto columnInk = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (ink(x, y))
                return true;
        return false;
    };
    // Walks left from the box's right edge to the last inked column of the last line. It then
    // extends left only while the neighbouring column is inked. The run found is the last separate
    // glyph or mark, such as the final dot of an ellipsis, since gaps separate the dots.
    int right = box.right();
    while (right > box.left() && !columnInk(right))
        --right;
    int left = right;
    while (left > box.left() && columnInk(left - 1))
        --left;
    // The bounds start inverted, so the first inked row found sets both through `min` and `max`.
    int markTop = bottom, markBottom = top;
    for (int y = top; y <= bottom; ++y)
        if (rowInk(y, left, right)) {
            markTop = std::min(markTop, y);
            markBottom = std::max(markBottom, y);
        }
    // Compares twice the mark's height with the line's height. A 2-row dot on a 14-row line gives
    // 4 < 14, counted as dots. A 10-row letter gives 20, which is not below 14.
    out.endsInDots = 2 * (markBottom - markTop + 1) < bottom - top + 1;
    return out;
}

} // namespace

// A name the box accepts shows whole while it fits, smaller down to the floor;
// beyond that the box holds as many lines as it can and the last ends in "…",
// in the window and in the saved picture alike.
TEST_F(PurpleStarWindows, LongNamesShowWholeOrEndInAnEllipsis) {
    struct Case {
        QString name;
        // Whether the name is expected to fit entirely at some size at or above the 6-point floor,
        // with no ellipsis.
        bool whole;
    };
    // Width matters as well as length. Sixty narrow I's still fit, while sixty wide W's are cut.
    // Names reach 255 characters, which the input box must accept whole.
    const Case cases[] = {
        {QString(40, QLatin1Char('I')), true},  {QString(40, QLatin1Char('W')), true},
        {QString(60, QLatin1Char('I')), true},  {QString(60, QLatin1Char('W')), false},
        {QStringLiteral("ANN").repeated(20), true}, {QString(255, QLatin1Char('I')), false},
        {QString(255, QLatin1Char('W')), false},
        {QStringLiteral("ANNA MARIA ").repeated(23).left(255), false},
    };
    // The single ellipsis character U+2026, not three full stops.
    const QString ellipsis(QChar(0x2026));
    const QString folder = sv.tempPath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case& c : cases) {
        // Only the first 12 characters and the length go into the trace, keeping failure output
        // short for 255-character names.
        SCOPED_TRACE(c.name.left(12).toStdString() + "… (" + std::to_string(c.name.size()) + ")");
        enter(c.name, 15, 3, 1975, 10, 30);
        ASSERT_EQ(input().txtName->text(), c.name);  // the box takes it all
        generate();
        ASSERT_NE(display(), nullptr);
        auto* name = dynamic_cast<FittedLabel*>(display()->lblName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(name->textFits(), c.whole);
        const QFont font = name->fittedFont();
        EXPECT_GE(font.pointSizeF(), 6.0);

        // Every shown line lies in the box.
        const QStringList lines = name->shownLines();
        ASSERT_FALSE(lines.isEmpty());
        const QFontMetricsF metrics(font);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), name->width()) << line.toStdString();
        // Allows one pixel for fractional line heights summed over several lines.
        EXPECT_LE(lines.size() * metrics.height(), name->height() + 1.0);
        // Lines are joined with no separator, so a name shown whole must read back exactly as
        // entered.
        const QString shown = lines.join(QString());
        if (c.whole) {
            EXPECT_EQ(shown, c.name);
        } else {
            // A cut name must be at the 6-point floor, end in the ellipsis, and show only a true
            // prefix of the name before it.
            EXPECT_EQ(font.pointSizeF(), 6.0);
            ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
            EXPECT_TRUE(c.name.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LT(shown.size() - 1, c.name.size());
        }

        // The window draws those lines; the saved JPEG shows the same.
        const InkLines onWindow = readInk(name->grab().toImage(), name->rect());
        EXPECT_EQ(onWindow.lines, lines.size());
        EXPECT_EQ(onWindow.endsInDots, !c.whole);
        const QImage grabbed = modPurpleStarAstrologySaveForm::GrabFormClientArea(*display());
        const modPurpleStarAstrologySaveForm::SaveOutcome saved =
            modPurpleStarAstrologySaveForm::SaveChartPicture(grabbed, folder + QStringLiteral("/Chart.jpg"));
        ASSERT_FALSE(saved.path.isEmpty());
        // The JPEG is read back from disk so what is checked is the encoded file, not the
        // in-memory grab. Its size must match the grab for the mapped box to line up.
        const QImage picture(saved.path);
        ASSERT_EQ(picture.size(), grabbed.size());
        const QRect box(name->mapTo(display(), QPoint(0, 0)), name->size());
        const InkLines onPicture = readInk(picture, box);
        EXPECT_EQ(onPicture.lines, lines.size());
        EXPECT_EQ(onPicture.endsInDots, !c.whole);
        // Each case removes its file, so the next save starts from the same folder state.
        QFile::remove(saved.path);
        display()->mnuFileBack_Click();
    }
}

// Each row gives a name, a date, and the expected message, or none when a chart should open.
// Messages are compared character for character. The first row pairs an empty name with 31
// February, so the name check must come before the date check.
TEST_F(PurpleStarWindows, ValidationOrderAndMessages) {
    const QString name = QStringLiteral("Please Enter Your Name !");
    const QString feb = QStringLiteral("Please Enter Correct Date Of Birth !");
    const QString thirty = QStringLiteral("Please Enter Correct Date Of of Birth !");
    struct Row { const char* name; int day, month, year; QString message; };
    const Row rows[] = {
        {"", 31, 2, 1981, name},   {"   ", 15, 3, 1975, {}}, {"A", 29, 2, 1980, {}},   {"A", 29, 2, 1984, {}},
        {"A", 29, 2, 2000, {}},    {"A", 29, 2, 1981, feb},  {"A", 30, 2, 1980, feb},  {"A", 31, 2, 1980, feb},
        {"A", 31, 4, 1990, thirty}, {"A", 31, 6, 1990, thirty}, {"A", 31, 9, 1990, thirty},
        {"A", 31, 11, 1990, thirty}, {"A", 30, 4, 1990, {}}, {"A", 31, 5, 1990, {}},
    };
    for (const Row& r : rows) {
        sv.messages.clear();
        enter(QString::fromLatin1(r.name), r.day, r.month, r.year, 12, 0);
        // Focus is moved away first, so the later focus check shows that validation itself placed
        // it.
        input().cmdOpen->setFocus();
        generate();
        const std::string what = std::string(r.name) + " " + std::to_string(r.day) + "/" + std::to_string(r.month) +
                                 "/" + std::to_string(r.year);
        if (r.message.isEmpty()) {
            EXPECT_TRUE(sv.messages.empty()) << what;
            EXPECT_NE(display(), nullptr) << what;
            // A valid row leaves a chart window; unloading it keeps the next row's `display()`
            // check meaningful.
            vb::Forms::unload<frmPurpleStarAstrologyDisplay>();
        } else {
            ASSERT_EQ(sv.messages.size(), 1u) << what;
            EXPECT_EQ(sv.messages[0].text, r.message) << what;
            EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information) << what;
            EXPECT_EQ(display(), nullptr) << what;
            // The focus goes to the entry at fault; the entries stay as they were.
            QWidget* atFault = r.message == name ? static_cast<QWidget*>(input().txtName) : input().cmbDate;
            EXPECT_EQ(input().focusWidget(), atFault) << what;
            EXPECT_EQ(input().cmbDate->currentIndex(), r.day - 1) << what;
        }
    }
}

TEST_F(PurpleStarWindows, NameKeyFilterJudgesEachCharacter) {
    auto& w = input();
    QLineEdit* box = w.txtName;
    // Letters are upper-cased as typed. The digit, hyphen and apostrophe are each refused with a
    // message of their own, giving three messages and "JONX".
    QTest::keyClicks(box, QStringLiteral("jo3n-'x"));
    EXPECT_EQ(box->text(), QStringLiteral("JONX"));
    EXPECT_EQ(sv.messageTexts(), QStringList(3, QStringLiteral("Please Enter Only Letters")));
    // Backspace removes the X and the space is accepted. The accented é is not entered. Together
    // these keys raise the message count from three to four.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral(" "));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(box, &accented);
    EXPECT_EQ(box->text(), QStringLiteral("JON "));
    EXPECT_EQ(sv.messages.size(), 4u);
    // Cursor movement keys pass through with no message.
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(sv.messages.size(), 4u);

    // Pasted text is judged character by character, as if typed.
    box->setCursorPosition(box->text().size());
    // At the end of "JON ", the pasted "ann 2b" becomes "ANN B". The digit is dropped with one
    // message, the space is kept, and the cursor ends after the pasted text.
    QGuiApplication::clipboard()->setText(QStringLiteral("ann 2b"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("JON ANN B"));
    EXPECT_EQ(sv.messages.size(), 5u);
    EXPECT_EQ(box->cursorPosition(), int(box->text().size()));
}

TEST_F(PurpleStarWindows, NameFromARecordIsKeptWhenTheUserTypesOn) {
    auto& w = input();
    // The record's name has lower case and a hyphen that typing would refuse. Loading it must keep
    // them and raise no message.
    sv.openAnswers.push_back(writeRecord(QStringLiteral("anna.pur"), {QStringLiteral("anna-1"), QStringLiteral("15"),
                                                                      QStringLiteral("March"),
                                                                      QStringLiteral("1975")}));
    w.cmdOpen->click();
    ASSERT_NE(display(), nullptr);
    // Leaving through Exit and showing the input window again keeps the loaded name in the box.
    display()->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    w.Show();
    ASSERT_EQ(w.txtName->text(), QStringLiteral("anna-1"));
    EXPECT_TRUE(sv.messages.empty());

    w.txtName->setFocus();
    w.txtName->end(false);
    QTest::keyClicks(w.txtName, QStringLiteral("b"));
    EXPECT_EQ(w.txtName->text(), QStringLiteral("anna-1B"));
    EXPECT_TRUE(sv.messages.empty());

    // A paste is judged by what it brings; the record's text stays.
    w.txtName->setCursorPosition(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("x-y"));
    w.txtName->paste();
    EXPECT_EQ(w.txtName->text(), QStringLiteral("annaXY-1B"));
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Enter Only Letters")});
}

// At 0:00 the chart would be for the day after 31 December 2009, past the end of the lists. That
// date is refused with a message, the input window stays, and both the lists and the `mps` birth
// fields keep the entered date.
TEST_F(PurpleStarWindows, LastDateAtMidnightLeavesNoChartWindow) {
    auto& w = input();
    w.Show();
    enter(QStringLiteral("ANNA"), 31, 12, 2009, 0, 0);
    generate();
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Enter Correct Date")});
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyDisplay>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.cmbDate->currentText(), QStringLiteral("31"));
    EXPECT_EQ(w.cmbMonth->currentText(), QStringLiteral("December"));
    EXPECT_EQ(w.cmbYear->currentText(), QStringLiteral("2009"));
    EXPECT_EQ(mps::BirthYear, 2009);
    EXPECT_EQ(mps::BirthDay, 31);
}

TEST_F(PurpleStarWindows, OpenPathReadsAPurRecordAndCharts) {
    auto& w = input();
    const QStringList anna = {QStringLiteral("ANNA"), QStringLiteral("15"), QStringLiteral("March"),
                              QStringLiteral("1975")};
    const QString path = writeRecord(QStringLiteral("anna.pur"), anna);

    // Cancel: nothing changes.
    w.txtName->setText(QStringLiteral("KEEP"));
    // No queued answer is available, so the dialog returns nothing. Its request is still recorded
    // with the filter, default extension, flags and title checked below, and nothing on the window
    // changes.
    w.cmdOpen->click();
    ASSERT_EQ(sv.openRequests.size(), 1u);
    const vb::FileDialogRequest& req = sv.openRequests[0];
    EXPECT_EQ(req.filter, QStringLiteral("Skyloom Free Purple Star Astrology (*.pur)|*.pur"));
    EXPECT_EQ(req.filterIndex, 2);
    EXPECT_EQ(req.defaultExt, QStringLiteral("pur"));
    EXPECT_EQ(req.flags, 0x9004);
    EXPECT_EQ(req.title, QStringLiteral("Select the source file"));
    EXPECT_TRUE(sv.messages.empty());
    EXPECT_EQ(w.txtName->text(), QStringLiteral("KEEP"));
    EXPECT_EQ(display(), nullptr);

    // Upper-case extension is refused.
    sv.openAnswers.push_back(sv.tempPath(QStringLiteral("anna.PUR")));
    w.cmdOpen->click();
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
    EXPECT_EQ(display(), nullptr);

    // With the time at 10:30 the stored date is charted as it is.
    w.cmbHour->setCurrentIndex(10);
    w.cmbMinute->setCurrentIndex(30);
    sv.openAnswers.push_back(path);
    w.cmdOpen->click();
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(w.txtName->text(), QStringLiteral("ANNA"));
    EXPECT_EQ(display()->lblDateOfBirth->text(), QStringLiteral("March/15/1975"));
    EXPECT_EQ(display()->label(CaptionArray::EarthlyBranches, 2)->text(), QStringLiteral("Chen\r\nZi Wei"));

    // Back, then the same record at 0:00 charts the next day but keeps the stored date.
    display()->mnuFileBack_Click();
    sv.openAnswers.push_back(path);
    w.cmdOpen->click();
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(display()->lblDateOfBirth->text(), QStringLiteral("March/16/1975"));
    EXPECT_EQ(mps::BirthDay, 15);
    EXPECT_EQ(mps::BirthMonthName, QStringLiteral("March"));
    EXPECT_EQ(mps::BirthYear, 1975);
}

TEST_F(PurpleStarWindows, OpenPathWithShortOrOddRecords) {
    auto& w = input();
    struct Case { const char* file; QStringList fields; QString message; const char* day; };
    // An empty record gives the name message. A name-only record or one with day "32" leaves the
    // date lists at the 7th, so the chart at 0:00 is for the 8th and `BirthDay` reads 7.
    const Case cases[] = {
        {"empty.pur", {}, QStringLiteral("Please Enter Your Name !"), "7"},
        {"nameonly.pur", {QStringLiteral("LEE")}, QString(), "8"},  // lists unchanged: 7 at 0:00 charts the 8th
        {"oddday.pur", {QStringLiteral("LEE"), QStringLiteral("32"), QStringLiteral("May"), QStringLiteral("1990")},
         QString(), "8"},
    };
    for (const Case& c : cases) {
        sv.messages.clear();
        // The lists are reset before each case because Back and a loaded record may both have
        // changed them.
        w.cmbDate->setCurrentIndex(6);
        w.cmbMonth->setCurrentIndex(0);
        w.cmbYear->setCurrentIndex(0);
        sv.openAnswers.push_back(writeRecord(QString::fromLatin1(c.file), c.fields));
        w.cmdOpen->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(sv.messages.empty()) << c.file;
            ASSERT_NE(display(), nullptr) << c.file;
            EXPECT_EQ(mps::BirthDay, 7) << c.file;
            display()->mnuFileBack_Click();
        } else {
            EXPECT_EQ(sv.messageTexts(), QStringList{c.message}) << c.file;
        }
    }
    EXPECT_EQ(w.cmbMonth->currentText(), QStringLiteral("January"));  // Back reset it
}

TEST_F(PurpleStarWindows, ChartWindowDesignState) {
    auto& d = vb::Forms::get<frmPurpleStarAstrologyDisplay>();
    // Before any chart, every star label is hidden within the form.
    for (int a = 0; a < StarArrayCount; ++a)
        for (int c = 0; c < 12; ++c)
            EXPECT_FALSE(d.label(StarArray(a), c)->isVisibleTo(&d)) << a << "/" << c;
    EXPECT_EQ(d.label(CaptionArray::EarthlyBranches, 0)->text(), QStringLiteral("Yin"));
    EXPECT_EQ(d.label(CaptionArray::EarthlyBranches, 11)->text(), QStringLiteral("Chou"));

    // Squares clockwise from the bottom-left corner, columns 240 px and rows 144 px apart.
    const std::pair<int, QPoint> squares[] = {{0, {0, 432}}, {3, {0, 0}},     {6, {720, 0}},
                                              {9, {720, 432}}, {11, {240, 432}}, {10, {480, 432}}};
    for (const auto& [cell, pos] : squares) {
        EXPECT_EQ(d.Square[cell]->pos(), pos) << cell;
        EXPECT_EQ(d.lblCover[cell]->geometry(), d.Square[cell]->geometry()) << cell;
        EXPECT_EQ(d.label(CaptionArray::Palace, cell)->pos(), pos + QPoint(4, 128)) << cell;
    }

    EXPECT_EQ(hint(), frmPurpleStarAstrologyDisplay::DefaultHint);
    // Hovering a square's cover, or a label inside `Frame1`, shows the square hint. Hovering the
    // bottom-right of `Frame1`, or the far corner of `gfg` after a cover, brings back the default
    // hint.
    moveMouse(d.lblCover[3], {10, 10});
    EXPECT_EQ(hint(), frmPurpleStarAstrologyDisplay::SquareHint);
    moveMouse(d.findChild<QLabel*>(QStringLiteral("Label4")), {2, 2});  // a label inside Frame1
    EXPECT_EQ(hint(), frmPurpleStarAstrologyDisplay::SquareHint);
    moveMouse(d.Frame1, {d.Frame1->width() - 4, d.Frame1->height() - 4});
    EXPECT_EQ(hint(), frmPurpleStarAstrologyDisplay::DefaultHint);
    moveMouse(d.lblCover[9], {5, 5});
    moveMouse(d.gfg, {d.gfg->width() - 2, d.gfg->height() - 2});
    EXPECT_EQ(hint(), frmPurpleStarAstrologyDisplay::DefaultHint);

    const std::pair<const char*, const char*> items[] = {
        {"mnuSavejpg", "Save as JPG"}, {"mnuShowAll", "Show All"}, {"mnuFileBack", "&Back"}, {"mnuExit", "E&xit"},
        {"mnuOnline", "&Online Help"}, {"mnuVisit", "&Visit Us Online"},
        {"mnuUpdate", "&Check for Software Update"}, {"mnuAbout", "&About Software"}};
    for (const auto& [name, caption] : items) {
        auto* a = d.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromLatin1(caption));
    }
    // The `mm` menu action exists but is not visible.
    EXPECT_FALSE(d.findChild<QAction*>(QStringLiteral("mm"))->isVisible());
}

TEST_F(PurpleStarWindows, BackEmptiesTheInputAndTheNextChartStartsFresh) {
    auto& w = input();
    enter(QStringLiteral("ANNA"), 15, 3, 1975, 10, 30);
    generate();
    // Back unloads the chart window and shows an emptied input window with every list at index 0.
    // The main window exists but stays hidden.
    display()->findChild<QAction*>(QStringLiteral("mnuFileBack"))->trigger();
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyDisplay>());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtName->text().isEmpty());
    for (QComboBox* list : {w.cmbDate, w.cmbMonth, w.cmbYear, w.cmbHour, w.cmbMinute})
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    ASSERT_NE(vb::Forms::find<frmMain>(), nullptr);
    EXPECT_FALSE(vb::Forms::find<frmMain>()->isVisible());

    enter(QStringLiteral("LEE"), 3, 8, 2002, 5, 45);
    generate();
    ASSERT_NE(display(), nullptr);
    // The second chart must show each star array in exactly one cell. A label left visible from
    // the first chart would make the count 2.
    for (int a = 0; a < StarArrayCount; ++a) {
        int shown = 0;
        for (int c = 0; c < 12; ++c)
            shown += display()->label(StarArray(a), c)->isVisible();
        EXPECT_EQ(shown, 1) << starArrayName(StarArray(a)).toStdString();
    }
}

TEST_F(PurpleStarWindows, ExitAndCloseShowTheMainWindow) {
    auto& w = input();
    enter(QStringLiteral("ANNA"), 15, 3, 1975, 10, 30);
    generate();
    // Exit unloads the chart window and shows the main window. The input window is hidden but
    // keeps its name.
    display()->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyDisplay>());
    ASSERT_NE(vb::Forms::find<frmMain>(), nullptr);
    EXPECT_TRUE(vb::Forms::find<frmMain>()->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.txtName->text(), QStringLiteral("ANNA"));

    vb::Forms::find<frmMain>()->Hide();
    // The input window's own exit button unloads it and shows the main window again.
    w.cmExit->click();
    EXPECT_FALSE(vb::Forms::isLoaded<frmPurpleStarAstrologyMain>());
    EXPECT_TRUE(vb::Forms::find<frmMain>()->isVisible());
}

TEST_F(PurpleStarWindows, MainWindowButtonOpensTheInputWindow) {
    // The reading is registered first so that option button 4 of the main window opens the
    // purple-star input window.
    purplestar::registerReading();
    auto& main = vb::Forms::get<frmMain>();
    main.Show();
    main.cmdSelectOption[4]->click();
    ASSERT_TRUE(vb::Forms::isLoaded<frmPurpleStarAstrologyMain>());
    EXPECT_TRUE(input().isVisible());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(PurpleStarWindows, EachLunarLookupOfTheInputWindowAnswersForItsOwnDecade) {
    auto& w = input();
    using Lookup = void (frmPurpleStarAstrologyMain::*)();
    // The four decade lookups on the input window, in the same decade order as `dates`.
    const Lookup lookups[4] = {&frmPurpleStarAstrologyMain::Get_Month_Calculation_firstone,
                               &frmPurpleStarAstrologyMain::Get_Month_Calculation_one,
                               &frmPurpleStarAstrologyMain::Get_Month_Calculation_Two,
                               &frmPurpleStarAstrologyMain::Get_Month_Calculation_Three};
    // 31 December of 1979, 1989, 1999 and 2009 give 11, 12, 11 and 11.
    const std::pair<int, short> dates[4] = {{1979, 11}, {1989, 12}, {1999, 11}, {2009, 11}};
    for (int decade = 0; decade < 4; ++decade) {
        enter(QStringLiteral("A"), 31, 12, dates[decade].first, 12, 0);
        for (int l = 0; l < 4; ++l) {
            // `LunarMonth` is cleared before each call, so a lookup that does not serve the
            // entered year must leave it at 0. Only the matching lookup writes the expected
            // number.
            mps::LunarMonth = 0;
            const Lookup lookup = lookups[l];
            (w.*lookup)();
            EXPECT_EQ(mps::LunarMonth, l == decade ? dates[decade].second : short(0))
                << dates[decade].first << " look-up " << l;
        }
    }
}

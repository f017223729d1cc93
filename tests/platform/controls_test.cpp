/*
 * Tests the helpers for text controls, each with a table of cases run through the same checks and
 * tagged with the row's label on failure. setTextLimit must cut inserted text at a character
 * boundary. TitleGroupBox must render exactly like a style-sheet group box. TextLabel's
 * heightForWidth must match a plain QLabel's after each change to what its layout depends on.
 * withoutControlCharacters must make text one line while tracking a position through the cleaning.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

// An insertion cut at the limit never leaves half a character (a lone surrogate)
// in the box, wherever the cursor is; whole characters up to the limit stay.
TEST(TextLimit, KeepsWholeCharactersOnly) {
    // Used to build insertions that reach the limit of 5 between the character's two code units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two code units
    const struct {
        const char* label;
        QString before;
        int cursor;
        QString inserted;
        QString after;
        int cursorAfter;
    } cases[] = {
        {"at the end", QStringLiteral("abcd"), 4, emoji + emoji, QStringLiteral("abcd"), 4},
        {"in the middle", QStringLiteral("abcd"), 2, emoji, QStringLiteral("abcd"), 2},
        {"one fits", QStringLiteral("abc"), 1, emoji + emoji, QStringLiteral("a") + emoji + QStringLiteral("bc"), 3},
        {"letters", QStringLiteral("abc"), 3, QStringLiteral("xyz"), QStringLiteral("abcxy"), 5},
    };
    for (bool paste : {false, true}) {
        // With the limit of 5, "one fits" leaves room for two code units after "abc", so one of
        // the two inserted characters goes in whole, giving length 5 with the cursor after it at
        // 3. "At the end" has room for one unit only, half a character, so nothing is inserted.
        // "Letters" keeps "xy" of "xyz".
        for (const auto& c : cases) {
            // A fresh box per case and per path, so no text, cursor or limit carries over between
            // rows.
            QLineEdit box;
            vb::setTextLimit(&box, 5);
            // setTextLimit is checked to set the box's own maxLength as well.
            EXPECT_EQ(box.maxLength(), 5);
            box.setText(c.before);
            // Set after setText, which moves the cursor to the end.
            box.setCursorPosition(c.cursor);
            // Each case runs once through insert() and once through paste(), which reads the
            // system clipboard; both must give the same text and cursor.
            if (paste) {
                QApplication::clipboard()->setText(c.inserted);
                box.paste();
            } else {
                box.insert(c.inserted);
            }
            EXPECT_EQ(box.text(), c.after) << c.label << (paste ? " (paste)" : "");
            EXPECT_EQ(box.cursorPosition(), c.cursorAfter) << c.label << (paste ? " (paste)" : "");
        }
    }
}

// The title group box looks exactly as a group box under the style sheet it stands for, with
// controls inside, on a coloured window (the controls keep the application's palette and font).
TEST(TitleGroupBox, LooksAsUnderTheStyleSheet) {
    // The same colour as the style sheet's rgb(255, 255, 192), so the two renderings can match
    // exactly.
    const QColor yellow(255, 255, 192);
    // Builds the same window either with plain QGroupBoxes styled by the sheet or with
    // TitleGroupBoxes given the colour directly. Everything else is equal, so any pixel difference
    // comes from the box.
    auto render = [&](bool styleSheet) {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        // A dark window colour and white window text, so a title drawn in the palette's text
        // colour instead of yellow would show up as differing pixels.
        pal.setColor(QPalette::Window, QColor(74, 29, 180));
        pal.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(pal);
        auto* column = new QVBoxLayout(&window);
        for (const char* title : {"Star Signs", "Flying Star Feng Shui"}) {
            QGroupBox* box;
            if (styleSheet) {
                box = new QGroupBox(QString::fromLatin1(title), &window);
                box->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(255, 255, 192); font-weight: bold; }"));
            } else {
                box = new vb::TitleGroupBox(QString::fromLatin1(title), yellow, &window);
            }
            auto* row = new QHBoxLayout(box);
            QPixmap picture(24, 24);
            picture.fill(Qt::yellow);
            auto* icon = new QLabel(box);
            icon->setPixmap(picture);
            row->addWidget(icon);
            row->addStretch();
            row->addWidget(new QPushButton(QString::fromLatin1(title), box));
            row->addWidget(new QLabel(QStringLiteral("label"), box));
            column->addWidget(box);
        }
        window.resize(420, 200);
        // Shown before the grab so the layouts are applied at the 420 by 200 size.
        window.show();
        return window.grab().toImage();
    };
    const QImage expected = render(true);
    const QImage actual = render(false);
    // Unequal sizes would let the pixel loop below read outside the smaller image, so this is
    // asserted first.
    ASSERT_EQ(actual.size(), expected.size());
    // Counts differing pixels instead of comparing the images whole, so a failure reports how many
    // pixels differ.
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The text label answers every width as QLabel does, also after each thing its text layout
// depends on has changed since it last answered.
TEST(TextLabel, HeightsFollowEveryChange) {
    // Separate parents, so the parent-font row reaches each label through its own parent.
    QWidget cachedParent, plainParent;
    auto& cached = *new vb::TextLabel(QStringLiteral("Know your stars better and understand what your personality means."),
                                      &cachedParent);
    // The reference is fixed to plain text so both labels take the sentence the same way until the
    // rich-text row changes both.
    auto& plain = *new QLabel(cached.text(), &plainParent);
    plain.setTextFormat(Qt::PlainText);
    QFont bold;
    bold.setBold(true);
    QFont large;
    large.setPointSize(large.pointSize() * 2);
    // Changes apply in order and accumulate: each row starts from the state the rows above left.
    // The margin row, for example, is measured with word wrap on and the larger font. The
    // parent-font row resets the label's own font so the bold font set on its parent is inherited.
    const struct {
        const char* label;
        std::function<void(QLabel&)> change;
    } changes[] = {
        {"as made", [](QLabel&) {}},
        {"word wrap", [](QLabel& l) { l.setWordWrap(true); }},
        {"text", [](QLabel& l) { l.setText(QStringLiteral("Choose one of the following softwares to get started.")); }},
        {"font", [&](QLabel& l) { l.setFont(large); }},
        {"margin", [](QLabel& l) { l.setMargin(7); }},
        {"indent", [](QLabel& l) { l.setIndent(30); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(10, 4, 25, 4); }},
        {"frame", [](QLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); l.setLineWidth(3); }},
        {"parent font", [&](QLabel& l) { l.setFont(QFont()); l.parentWidget()->setFont(bold); }},
        {"rich text", [](QLabel& l) { l.setTextFormat(Qt::RichText); l.setText(QStringLiteral("<b>Star</b> signs and more")); }},
    };
    for (const auto& c : changes) {
        c.change(cached);
        c.change(plain);
        // The same widths are asked twice, so an answer kept from the first pass must equal what
        // the second pass returns.
        for (int pass = 0; pass < 2; ++pass)
            for (int width : {40, 120, 300, 923})
                EXPECT_EQ(cached.heightForWidth(width), plain.heightForWidth(width)) << c.label << " at " << width;
    }
}

// A name is made one line: breaks between words become one space, breaks at the ends go,
// control characters and noncharacters (in every plane, as surrogate pairs) are dropped,
// and the position follows the same character. Format characters and the code points
// next to the noncharacters stay.
TEST(ControlCharacters, TextIsMadeOneLine) {
    const struct {
        const char* label;
        QString text;
        qsizetype position;
        QString clean;
        qsizetype cleanPosition;
    } cases[] = {
        {"plain", QStringLiteral("Ann Lee"), 3, QStringLiteral("Ann Lee"), 3},
        {"LF", QStringLiteral("New\nYork"), 8, QStringLiteral("New York"), 8},
        {"CR", QStringLiteral("New\rYork"), 4, QStringLiteral("New York"), 4},
        {"CR LF", QStringLiteral("New\r\nYork"), 5, QStringLiteral("New York"), 4},
        {"TAB", QStringLiteral("New\tYork"), 3, QStringLiteral("New York"), 3},
        {"VT", QStringLiteral("New\vYork"), 8, QStringLiteral("New York"), 8},
        {"FF", QStringLiteral("New\fYork"), 8, QStringLiteral("New York"), 8},
        {"NEL", QStringLiteral("New\u0085York"), 8, QStringLiteral("New York"), 8},
        {"LS", QStringLiteral("New\u2028York"), 8, QStringLiteral("New York"), 8},
        {"PS", QStringLiteral("New\u2029York"), 8, QStringLiteral("New York"), 8},
        {"a run, position inside it", QStringLiteral("Ann\r\n\t\v\f\u0085\u2028\u2029Lee"), 6,
         QStringLiteral("Ann Lee"), 4},
        {"a run broken by dropped characters", QStringLiteral("Ann\r\x01\uFDD0\nLee"), 7, QStringLiteral("Ann Lee"), 4},
        {"breaks at the ends", QStringLiteral("\r\n\tAnn Lee\r\n"), 12, QStringLiteral("Ann Lee"), 7},
        {"position in a leading run", QStringLiteral("\n\nAnn"), 1, QStringLiteral("Ann"), 0},
        {"only breaks", QStringLiteral("\r\n\t"), 3, QString(), 0},
        {"blanks are not breaks", QStringLiteral(" Ann \n Lee "), 11, QStringLiteral(" Ann   Lee "), 11},
        {"other control characters", QStringLiteral("A\x01" "B\x7F" "C\u009F" "D\x1C"), 8, QStringLiteral("ABCD"), 4},
        {"noncharacters of the first plane",
         QStringLiteral("AN\uFDD0NA\uFDD1 \uFDEF!\uFFFE\uFFFF"), 4, QStringLiteral("ANNA !"), 3},
        {"noncharacters of the other planes",
         QStringLiteral("A\U0001FFFE\U0001FFFFB\U0002FFFF\U000EFFFE\U0010FFFEC\U0010FFFF"), 5, QStringLiteral("ABC"), 1},
        {"neighbours of the noncharacters",
         QStringLiteral("\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000\U0010FFFD"), 0,
         QStringLiteral("\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000\U0010FFFD"), 0},
        {"bidirectional and zero-width characters",
         QStringLiteral("\u202BAnn\u202C\u200E\u200F\u2066Lee\u2069\u200B\u200C\u200D\u061C\uFEFF"), 3,
         QStringLiteral("\u202BAnn\u202C\u200E\u200F\u2066Lee\u2069\u200B\u200C\u200D\u061C\uFEFF"), 3},
    };
    for (const auto& c : cases) {
        qsizetype position = c.position;
        // The position goes in and comes back through the pointer.
        EXPECT_EQ(vb::withoutControlCharacters(c.text, &position), c.clean) << c.label;
        EXPECT_EQ(position, c.cleanPosition) << c.label;
        // Cleaning again, without a position, must return already clean text unchanged.
        EXPECT_EQ(vb::withoutControlCharacters(c.clean), c.clean) << c.label << " (cleaned again)";
    }
}

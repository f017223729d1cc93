#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

// An insertion cut at the limit never leaves half a character (a lone surrogate)
// in the box, wherever the cursor is; whole characters up to the limit stay.
TEST(TextLimit, KeepsWholeCharactersOnly) {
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
        for (const auto& c : cases) {
            QLineEdit box;
            vb::setTextLimit(&box, 5);
            EXPECT_EQ(box.maxLength(), 5);
            box.setText(c.before);
            box.setCursorPosition(c.cursor);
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

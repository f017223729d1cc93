/*
 * Checks the RTF writer three ways: rtf::escapeText on single strings, rtf::fromBox on a
 * RichTextBox filled by report::addRun, and rtf::save to disk. Saved files are read back through
 * unrtf in text and HTML modes. Each test builds its own box with makeBox and owns it through a
 * unique_ptr.
 */
#include "flyingstar/flyingstarui.h"
#include "flyingstar/rtfwriter.h"
#include "common/palette.h"
#include "platform/richtextbox.h"
#include "rtf_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns a new box that the caller must own. Its 9.75 pt Verdana is what the header's font table
// and the \fs20 of unsized runs are checked against.
vb::RichTextBox* makeBox() {
    auto* box = new vb::RichTextBox;
    box->setFont(flyingstar::ui::verdana(9.75));
    return box;
}

} // namespace

TEST(RtfWriter, EscapesEveryCharacterThatCouldBecomeMarkup) {
    struct Case { QString text; QByteArray rtf; };
    const Case cases[] = {
        {QStringLiteral("plain text 123."), "plain text 123."},
        {QStringLiteral("a\\b"), "a\\\\b"},
        {QStringLiteral("{\\rtf1 x}"), "\\{\\\\rtf1 x\\}"},
        {QStringLiteral("a\tb"), "a\\tab b"},
        {QString::fromUtf16(u"a\u2028b"), "a\\line b"},
        {QString::fromUtf16(u"\u0001\u001f\u007f"), ""},
        {QString::fromUtf16(u"\u00e9"), "\\u233\\'e9"},
        {QString::fromUtf16(u"\u20ac"), "\\u8364\\'80"},
        {QString::fromUtf16(u"\u2019"), "\\u8217\\'92"},
        {QString::fromUtf16(u"\u65e5"), "\\u26085\\'3f"},
        {QString::fromUtf16(u"\uffe0"), "\\u-32\\'3f"},
        {QString::fromUtf16(u"\U0001F600"), "\\u-10179\\'3f\\u-8704\\'3f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::escapeText(c.text), c.rtf) << c.text.toStdString();
}

TEST(RtfWriter, WritesFontColourSizeBoldAndParagraphs) {
    std::unique_ptr<vb::RichTextBox> box(makeBox());
    report::addRun(*box, QStringLiteral("Head\r\n"), true, QColor(0, 128, 0));
    report::addRun(*box, QStringLiteral("Body"), false, QColor(128, 0, 0), 12);
    const QByteArray rtf = rtf::fromBox(*box);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}"))
        << rtf.constData();
    // The colour table opens with an empty entry, so the first run's green is \cf1 and the second
    // run's maroon is \cf2.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red0\\green128\\blue0;\\red128\\green0\\blue0;}"));
    // 9.75 pt is 19.5 half-points, written whole.
    EXPECT_TRUE(rtf.contains("{\\f0\\fs20\\cf1\\b Head}\\par\n{\\f0\\fs24\\cf2 Body}")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\n"));
    // None of the runs contains a brace, so equal counts mean every group the writer opened was
    // closed.
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));
}

TEST(RtfWriter, TypedTextReadsBackLiterallyWithUnrtf) {
    QTemporaryDir dir;
    std::unique_ptr<vb::RichTextBox> box(makeBox());
    // Braces and control words in this name must come back as literal text, not as formatting or a
    // field.
    const QString typed = QString::fromUtf16(u"}{\\b0\\fs99 evil\\par {\\field x} caf\u00e9 \u20ac \u65e5");
    report::addRun(*box, QStringLiteral("Name : "), true, QColor(0, 128, 0));
    report::addRun(*box, typed + QStringLiteral("\r\n"), false, QColor(128, 0, 0));
    report::addRun(*box, QStringLiteral("End"), false, QColor(128, 0, 0));
    const QString path = dir.filePath(QStringLiteral("typed.rtf"));
    QString error;
    ASSERT_TRUE(rtf::save(*box, path, &error)) << error.toStdString();

    const QString text = readBackWithUnrtf(path, "--text");
    EXPECT_TRUE(text.contains(QStringLiteral("Name : }{\\b0\\fs99 evil\\par {\\field x} caf"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nEnd"))) << text.toStdString();

    const QString html = readBackWithUnrtf(path, "--html");
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Name : </b>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("caf&eacute; &euro; &#26085;"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("#008000")));
    EXPECT_TRUE(html.contains(QStringLiteral("#800000")));
}

TEST(RtfWriter, FailedSaveWritesNothingAndSaysWhy) {
    QTemporaryDir dir;
    std::unique_ptr<vb::RichTextBox> box(makeBox());
    report::addRun(*box, QStringLiteral("x"), false, QColor(0, 0, 0));
    // The subfolder does not exist inside the temporary directory, so the file cannot be opened
    // and save must return false with a message.
    const QString path = dir.filePath(QStringLiteral("missing/report.rtf"));
    QString error;
    EXPECT_FALSE(rtf::save(*box, path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    // Saving over an existing file replaces it whole.
    const QString existing = dir.filePath(QStringLiteral("old.rtf"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old content is longer than the new report, so any 'o' left past the end of the new
        // bytes would make the final comparison fail.
        f.write(QByteArray(4096, 'o'));
    }
    ASSERT_TRUE(rtf::save(*box, existing));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), rtf::fromBox(*box));
}

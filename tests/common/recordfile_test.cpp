#include "common/recordfile.h"
#include "common/textcodec.h"
#include "support/child_process.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>


TEST(RecordFile, WritesEncodedLinesEndedByCrLf) {
    EXPECT_EQ(record::encode({QStringLiteral("Ann"), QStringLiteral("5")}), QByteArray("Dqq\r\n8\r\n"));
    // No control character reaches the file, so a field cannot split into two lines: a break
    // between words is one space, one at an end is dropped.
    EXPECT_EQ(record::encode({QStringLiteral("A\r\nB\tC\n")}), QByteArray("D#E#F\r\n"));
}

TEST(RecordFile, RoundTripAndShortRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.nsk"));
    ASSERT_TRUE(record::write(path, {QStringLiteral("Zoë"), QStringLiteral("29"), QStringLiteral("February"),
                                     QStringLiteral("1984")}));
    auto lines = record::read(path, 4);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("Zoë"), QStringLiteral("29"), QStringLiteral("February"),
                                   QStringLiteral("1984")}));
    EXPECT_EQ(record::read(path, 2)->size(), 2);
    EXPECT_EQ(record::field(*lines, 7), QString());
    EXPECT_FALSE(record::read(dir.filePath(QStringLiteral("missing")), 4));
}

// The reader makes a field one line as the writer does: a stored 0x10 (a CR once decoded),
// a tab or another break between words comes back as one space, other control characters
// and noncharacters never come back, and the length is judged after that. Saved again,
// the record is the same.
TEST(RecordFile, StoredBreaksComeBackAsOneSpace) {
    QTemporaryDir dir;
    const QString full = QString(record::MaxFieldLength, QLatin1Char('n'));
    const struct {
        const char* label;
        QString stored;
        QString read;
    } cases[] = {
        {"CR", QStringLiteral("New\rYork"), QStringLiteral("New York")},
        {"CR and tab", QStringLiteral("Ann\r\tLee"), QStringLiteral("Ann Lee")},
        {"VT, FF and the separators", QStringLiteral("A\vB\fC\u2028D\u2029E\u0085F"), QStringLiteral("A B C D E F")},
        {"a run with other control characters",
         QStringLiteral("Ann\rDate of Birth: 1 January 2050\t\x7F" "\u0085\u2028\u2029!"),
         QStringLiteral("Ann Date of Birth: 1 January 2050 !")},
        {"at the ends", QStringLiteral("\t\rAnn\r"), QStringLiteral("Ann")},
        {"noncharacters", QStringLiteral("ANNA\uFDD0Principal Number: 9\uFDD1\U0010FFFF\uFFFE"),
         QStringLiteral("ANNAPrincipal Number: 9")},
        {"a full field with a break at its end", full + QStringLiteral("\t"), full},
        {"a full field with breaks in a run", full.left(100) + QStringLiteral("\r\r\r") + full.left(154),
         full.left(100) + QLatin1Char(' ') + full.left(154)},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("stored.nsk"));
        const QByteArray stored = codec::encodeBytes(c.stored.toUtf8());
        ASSERT_FALSE(stored.contains('\r') || stored.contains('\n')) << c.label;
        writeRaw(path, stored + "\r\n" + codec::encodeBytes("5") + "\r\n");
        const auto lines = record::read(path, 2);
        ASSERT_TRUE(lines) << c.label;
        EXPECT_EQ(*lines, (QStringList{c.read, QStringLiteral("5")})) << c.label;

        // Saved again and read back: the same bytes as the writer gives the stored field.
        const QString again = dir.filePath(QStringLiteral("again.nsk"));
        ASSERT_TRUE(record::write(again, *lines)) << c.label;
        QFile file(again);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), record::encode({c.stored, QStringLiteral("5")})) << c.label;
        EXPECT_EQ(record::read(again, 2), lines) << c.label;
    }
}

TEST(RecordFile, AcceptsCrLfCrAndLfLineEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed"));
    writeRaw(path, codec::encodeBytes("one") + "\r\n" + codec::encodeBytes("two") + "\r" +
                       codec::encodeBytes("three") + "\n\n" + codec::encodeBytes("five"));
    auto lines = record::read(path, 10);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                   QString(), QStringLiteral("five")}));
}

// Names of MaxFieldLength code units in characters of each UTF-8 length, and a
// leading byte-order mark, come back exactly.
TEST(RecordFile, FieldsAtTheLimitComeBackExactly) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two code units
    const struct {
        const char* label;
        QString name;
    } cases[] = {
        {"1-byte", QString(record::MaxFieldLength, QLatin1Char('a'))},
        {"2-byte", QString(record::MaxFieldLength, QChar(0x00E9))},
        {"3-byte", QString(record::MaxFieldLength, QChar(0x4E2D))},
        {"4-byte", emoji.repeated(record::MaxFieldLength / 2)},
        {"4-byte and 1-byte", emoji.repeated(record::MaxFieldLength / 2) + QLatin1Char('z')},
        {"leading BOM", QString(QChar(0xFEFF) + QStringLiteral("Ann"))},
        {"only BOMs", QString(record::MaxFieldLength, QChar(0xFEFF))},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limit.nsk"));
    for (const auto& c : cases) {
        ASSERT_LE(c.name.size(), record::MaxFieldLength) << c.label;
        ASSERT_TRUE(record::write(path, {c.name, QStringLiteral("5")})) << c.label;
        const auto lines = record::read(path, 4);
        ASSERT_TRUE(lines) << c.label;
        EXPECT_EQ(*lines, (QStringList{c.name, QStringLiteral("5")})) << c.label;
        EXPECT_LE(record::encode({c.name}).size(), record::MaxLineBytes + 2) << c.label;
    }
}

TEST(RecordFile, LongerFieldsAreRefusedWhenWrittenAndUnreadableWhenRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.chi"));
    ASSERT_TRUE(record::write(path, {QStringLiteral("old")}));
    QString error;
    EXPECT_FALSE(record::write(path, {QStringLiteral("x"), QString(record::MaxFieldLength + 1, QLatin1Char('n'))},
                               &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(record::read(path, 1)->value(0), QStringLiteral("old"));

    // Control characters are dropped before the length is judged.
    EXPECT_TRUE(record::write(path, {QString(record::MaxFieldLength, QLatin1Char('n')) + QStringLiteral("\t")}));

    // Written by something else: too many bytes, or few bytes giving too many code
    // units, make the whole file unreadable; nothing comes back cut.
    const QByteArray longest(record::MaxLineBytes, 'd');
    const struct {
        const char* label;
        QByteArray bytes;
        bool readable;
    } files[] = {
        {"a field at the limit, then more", QByteArray(record::MaxFieldLength, 'd') + "\r\nDqq\r\n", true},
        {"too many bytes in the first line", longest + "d\r\nnext\r\n", false},
        {"too many bytes in a later line", "Dqq\r\n" + longest + "d\r\n", false},
        {"too many code units in few bytes", QByteArray(record::MaxFieldLength + 1, 'd') + "\r\n", false},
        {"no line end at all", QByteArray(record::MaxLineBytes * 10, 'd'), false},
        {"a long line after the lines read", "Dqq\r\n8\r\n" + longest + longest, true},
    };
    for (const auto& f : files) {
        writeRaw(path, f.bytes);
        EXPECT_EQ(record::read(path, 2).has_value(), f.readable) << f.label;
    }
}

TEST(RecordFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.str"));
    ASSERT_TRUE(record::write(path, {QStringLiteral("old")}));
    QString error;
    EXPECT_FALSE(record::write(dir.filePath(QStringLiteral("no/such/folder/x")), {QStringLiteral("new")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(record::read(path, 1)->value(0), QStringLiteral("old"));
}

// Nothing but a regular file is read, and no more of it than the record holds: each
// of these returns at once as unreadable (the child is ended if it hangs).
TEST(RecordFile, OnlyRegularFilesAreReadAndNeverMoreThanARecord) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("x.nsk"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.nsk"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = dir.filePath(QStringLiteral("huge.nsk"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(512) << 20));  // sparse: 512 MB of zero bytes, no line end
    }
    const QString folder = dir.filePath(QStringLiteral("folder.nsk"));
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const QString& path : {fifo, zero, huge, folder}) {
        const int code = runInChild([&] { return record::read(path, 15) ? 1 : 0; }, 20);
        EXPECT_EQ(code, 0) << path.toStdString();
    }
}

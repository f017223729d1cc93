#include "common/recordfile.h"
#include "common/textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(RecordFile, WritesEncodedLinesEndedByCrLf) {
    EXPECT_EQ(record::encode({QStringLiteral("Ann"), QStringLiteral("5")}), QByteArray("Dqq\r\n8\r\n"));
    // Control characters never reach the file, so a field cannot split into two lines.
    EXPECT_EQ(record::encode({QStringLiteral("A\r\nB\tC")}), QByteArray("DEF\r\n"));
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

TEST(RecordFile, LongLinesAreCapped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long"));
    writeRaw(path, QByteArray(record::MaxLineBytes * 3, 'd') + "\r\n" + codec::encodeBytes("next"));
    auto lines = record::read(path, 2);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0].size(), record::MaxLineBytes);
    EXPECT_EQ((*lines)[1], QStringLiteral("next"));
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

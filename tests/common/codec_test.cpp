/*
 * Checks the text codec behind stored record fields. Encoding shifts every byte of the UTF-8 text
 * up by three and decoding shifts it down. Bytes that would leave the range 0 to 255 are dropped.
 * fromUtf8 keeps a leading byte-order mark and marks broken sequences.
 */
#include "common/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EmptyStaysEmpty) {
    EXPECT_TRUE(codec::EncodeString(QString()).isEmpty());
    EXPECT_TRUE(codec::DecodeString(QString()).isEmpty());
}

TEST(TextCodec, ShiftsEveryByteByThree) {
    // Each letter moves three places: D becomes G, u becomes x and n becomes q.
    EXPECT_EQ(codec::encodeBytes("Duration"), QByteArray("Gxudwlrq"));
    EXPECT_EQ(codec::decodeBytes("Gxudwlrq"), QByteArray("Duration"));
}

TEST(TextCodec, BytesLeavingTheRangeAreDropped) {
    const QByteArray high("a\xFD\xFE\xFF" "b");
    // 0xFD, 0xFE and 0xFF would pass 255, so they vanish, and only a and b remain, as d and e.
    EXPECT_EQ(codec::encodeBytes(high), QByteArray("de"));
    // Decoding text that was never encoded loses its lowest bytes and shifts the rest.
    EXPECT_EQ(codec::decodeBytes(QByteArray("\x01\x02\x03" "d", 4)), QByteArray("\x00" "a", 2));
}

TEST(TextCodec, RoundTripsAnyName) {
    // The names cover Latin, CJK, punctuation, a four-byte emoji, and the byte-order mark both at
    // the start and elsewhere.
    for (const QString& s : {QStringLiteral("Anne-Marie O'Neil"), QStringLiteral("Zoë Łukasz 李小龍"),
                             QStringLiteral("~!@#$%^&*()_+{}|:\"<>?"), QString(QChar(0xFEFF) + QStringLiteral("Ann")),
                             QString::fromUtf8("\xF0\x9F\x98\x80 \xEF\xBB\xBF")})
        EXPECT_EQ(codec::DecodeString(codec::EncodeString(s)), s);
}

TEST(TextCodec, KeepsALeadingByteOrderMarkAndMarksBrokenSequences) {
    EXPECT_EQ(codec::fromUtf8("\xEF\xBB\xBF" "Ann"), QString(QChar(0xFEFF) + QStringLiteral("Ann")));
    EXPECT_EQ(codec::decodeText(codec::encodeBytes("\xEF\xBB\xBF" "Ann")), QString(QChar(0xFEFF) + QStringLiteral("Ann")));
    // Otherwise as QString::fromUtf8: a broken or cut sequence is marked, not dropped.
    for (const QByteArray& broken : {QByteArray("Ann\xF0\x9F"), QByteArray("A\xFFnn"), QByteArray("\xEF\xBB")}) {
        EXPECT_EQ(codec::fromUtf8(broken), QString::fromUtf8(broken));
        EXPECT_TRUE(codec::fromUtf8(broken).contains(QChar(0xFFFD)));
    }
}

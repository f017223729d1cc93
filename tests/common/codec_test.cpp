#include "common/textcodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EmptyStaysEmpty) {
    EXPECT_TRUE(codec::EncodeString(QString()).isEmpty());
    EXPECT_TRUE(codec::DecodeString(QString()).isEmpty());
}

TEST(TextCodec, ShiftsEveryByteByThree) {
    EXPECT_EQ(codec::encodeBytes("Duration"), QByteArray("Gxudwlrq"));
    EXPECT_EQ(codec::decodeBytes("Gxudwlrq"), QByteArray("Duration"));
}

TEST(TextCodec, BytesLeavingTheRangeAreDropped) {
    const QByteArray high("a\xFD\xFE\xFF" "b");
    EXPECT_EQ(codec::encodeBytes(high), QByteArray("de"));
    // Decoding text that was never encoded loses its lowest bytes and shifts the rest.
    EXPECT_EQ(codec::decodeBytes(QByteArray("\x01\x02\x03" "d", 4)), QByteArray("\x00" "a", 2));
}

TEST(TextCodec, RoundTripsAnyName) {
    for (const QString& s : {QStringLiteral("Anne-Marie O'Neil"), QStringLiteral("Zoë Łukasz 李小龍"),
                             QStringLiteral("~!@#$%^&*()_+{}|:\"<>?")})
        EXPECT_EQ(codec::DecodeString(codec::EncodeString(s)), s);
}

#include "zodiac/zodiacreading.h"

#include <gtest/gtest.h>

TEST(StarSignDescription, FillsTheRowOfAKnownSign)
{
    QString sign = "Leo";
    modChineseStar::StarSignDescription(sign);
    EXPECT_EQ(modChineseStar::StarLuckyNumber, "8 & 9");
}

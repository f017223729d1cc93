#include "zodiac/zodiacreading.h"

#include <gtest/gtest.h>

TEST(ChineseSignDescription, FillsTheRowOfAKnownSign)
{
    QString element = "Fire", sign = "Pig";
    modChineseStar::ChineseSignDescription(element, sign);
    EXPECT_EQ(modChineseStar::ChineseLuckyMonth, "October");
}

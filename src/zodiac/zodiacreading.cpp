/*
 * Defines the reading record declared in zodiacreading.h: the birth details, the Chinese New Year
 * table and the Chinese and Western description strings, all empty or null until a reading fills
 * them.
 */
#include "zodiac/zodiacreading.h"

namespace modChineseStar {

QString BirthName, Sex, BirthDay, BirthMonthName, BirthYear;
QDate BirthDate;
std::vector<QDate> NewYearStart, NewYearEnd;

QString ChineseSign, ChineseElement, ChineseElementText, ChineseRulingPlanet, ChinesePositiveTraits,
    ChineseNegativeTraits, ChineseLuckyColor, ChineseMostCompatible, ChineseLeastCompatible,
    ChineseFamousPersons, ChineseGemStone, ChineseEnergy, ChineseLuckySeason, ChineseLuckyMonth;

QString StarSign, StarElement, StarRulingPlanet, StarPositiveTraits, StarNegativeTraits, StarLuckyNumber,
    StarLuckyColor, StarLuckyDay, StarCompatibility, StarFamousPersons, StarBirthStone, StarQuality;

} // namespace modChineseStar

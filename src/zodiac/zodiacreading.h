#pragma once
// The reading record of the Chinese Zodiac and Star Signs readings: module
// variables that live for the whole run and are overwritten by the next reading.

#include <QDate>
#include <QString>
#include <vector>

namespace modChineseStar {

extern QString BirthName, Sex, BirthDay, BirthMonthName, BirthYear;
extern QDate BirthDate;
// The Chinese New Year table, filled when the input window loads: row r holds the
// first and last day of the Chinese year zodiac::FirstChineseYear + r (1935..2050).
extern std::vector<QDate> NewYearStart, NewYearEnd;

// Chinese sign and its description fields.
extern QString ChineseSign, ChineseElement, ChineseElementText, ChineseRulingPlanet,
    ChinesePositiveTraits, ChineseNegativeTraits, ChineseLuckyColor, ChineseMostCompatible,
    ChineseLeastCompatible, ChineseFamousPersons, ChineseGemStone, ChineseEnergy, ChineseLuckySeason,
    ChineseLuckyMonth;

// Western sign and its description fields.
extern QString StarSign, StarElement, StarRulingPlanet, StarPositiveTraits, StarNegativeTraits,
    StarLuckyNumber, StarLuckyColor, StarLuckyDay, StarCompatibility, StarFamousPersons, StarBirthStone,
    StarQuality;

// Fills the Chinese description fields from the sign and element tables.
void ChineseSignDescription(QString& ChineseElement, QString& ChineseSign);
// Fills the eleven Western description fields from the sign table.
void StarSignDescription(QString& StarSign);

} // namespace modChineseStar

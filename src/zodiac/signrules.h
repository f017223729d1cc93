#pragma once
// The sign rules of the Chinese Zodiac and Star Signs readings, as plain functions
// of a date or of the entered texts: the Chinese New Year table with the animal and
// element of each of its rows, and the Western sun sign limits.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace zodiac {

// The table holds the Chinese years 1935 to 2050: 1935 is the Wood Pig year in
// which 1 to 23 January 1936 fall, 2050 the year that holds 31 December 2050.
inline constexpr int FirstChineseYear = 1935;
inline constexpr int LastChineseYear = 2050;
inline constexpr int NewYearRows = LastChineseYear - FirstChineseYear + 1;

// New Year's Day of every Chinese year from FirstChineseYear to LastChineseYear + 1
// (the last entry only closes the table).
const std::vector<QDate>& chineseNewYearDays();

// Row r of the table stands for the Chinese year FirstChineseYear + r: its first
// day and its last day (the day before the next New Year).
void fillNewYearTable(std::vector<QDate>& start, std::vector<QDate>& end);

// Animal ("Rat" .. "Pig") and element ("Fire", "Earth", "Metal", "Water", "Wood")
// of a Chinese year: 1936 is the Fire Rat, each element lasts two years.
QString animalOfYear(int chineseYear);
QString elementOfYear(int chineseYear);

struct ChineseSign {
    QString element;
    QString animal;
};

// The sign of the table row whose first and last days enclose date, both days
// included. Rows are in date order without gap or overlap. Nothing when no row
// holds the date.
std::optional<ChineseSign> chineseSign(const QDate& date, const std::vector<QDate>& start,
                                       const std::vector<QDate>& end);
// The same over the built-in table.
std::optional<ChineseSign> chineseSign(const QDate& date);

// The Western sun sign of a day of a month given by its exact English name
// ("January" .. "December", case-sensitive). Nothing for any other month text.
std::optional<QString> westernSign(const QString& monthName, int day);

// The twelve Western signs, Aries to Pisces; the position (1..12) of a sign name,
// or 0 when it is none of them (exact comparison).
const QStringList& westernSignNames();
int westernSignPosition(const QString& sign);

// A date in the user's regional short date form, the year always with four digits.
QString regionalShortDate(const QDate& date);

} // namespace zodiac

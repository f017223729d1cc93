/*
 * Implements the Chinese and Western sign rules over fixed tables. The Chinese New Year dates feed
 * two look-ups. One searches start and end rows supplied by the caller and built by
 * fillNewYearTable; the other searches a table of Julian day numbers built on first use. Both turn
 * row r into the Chinese year FirstChineseYear + r and work out its animal and element from that
 * year by arithmetic. Western signs come from per-month cut-off days keyed by the English month
 * name, and their positions come from a fixed name list.
 */
#include "zodiac/signrules.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace zodiac {

namespace {

// Chinese New Year's Day, Chinese years 1935 .. 2051, in China's civil calendar.
struct Ymd {
    short year;
    signed char month, day;
};
// There is one more entry than NewYearRows, because the last New Year only closes the final row.
// The entries must stay in ascending date order for the binary searches below.
constexpr Ymd NewYearDays[NewYearRows + 1] = {
    {1935, 2, 4},
    {1936, 1, 24}, {1937, 2, 11}, {1938, 1, 31}, {1939, 2, 19}, {1940, 2, 8},  {1941, 1, 27},
    {1942, 2, 15}, {1943, 2, 5},  {1944, 1, 25}, {1945, 2, 13}, {1946, 2, 2},  {1947, 1, 22},
    {1948, 2, 10}, {1949, 1, 29}, {1950, 2, 17}, {1951, 2, 6},  {1952, 1, 27}, {1953, 2, 14},
    {1954, 2, 3},  {1955, 1, 24}, {1956, 2, 12}, {1957, 1, 31}, {1958, 2, 18}, {1959, 2, 8},
    {1960, 1, 28}, {1961, 2, 15}, {1962, 2, 5},  {1963, 1, 25}, {1964, 2, 13}, {1965, 2, 2},
    {1966, 1, 21}, {1967, 2, 9},  {1968, 1, 30}, {1969, 2, 17}, {1970, 2, 6},  {1971, 1, 27},
    {1972, 2, 15}, {1973, 2, 3},  {1974, 1, 23}, {1975, 2, 11}, {1976, 1, 31}, {1977, 2, 18},
    {1978, 2, 7},  {1979, 1, 28}, {1980, 2, 16}, {1981, 2, 5},  {1982, 1, 25}, {1983, 2, 13},
    {1984, 2, 2},  {1985, 2, 20}, {1986, 2, 9},  {1987, 1, 29}, {1988, 2, 17}, {1989, 2, 6},
    {1990, 1, 27}, {1991, 2, 15}, {1992, 2, 4},  {1993, 1, 23}, {1994, 2, 10}, {1995, 1, 31},
    {1996, 2, 19}, {1997, 2, 7},  {1998, 1, 28}, {1999, 2, 16}, {2000, 2, 5},  {2001, 1, 24},
    {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},  {2006, 1, 29}, {2007, 2, 18},
    {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},  {2012, 1, 23}, {2013, 2, 10},
    {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},
    {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29},
    {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3},  {2031, 1, 23},
    {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},  {2036, 1, 28}, {2037, 2, 15},
    {2038, 2, 4},  {2039, 1, 24}, {2040, 2, 12}, {2041, 2, 1},  {2042, 1, 22}, {2043, 2, 10},
    {2044, 1, 30}, {2045, 2, 17}, {2046, 2, 6},  {2047, 1, 26}, {2048, 2, 14}, {2049, 2, 2},
    {2050, 1, 23},
    {2051, 2, 11},
};

// Indexed by (year - 1936) mod 12, with 1936 as the Rat year.
const char* const Animals[12] = {"Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
                                 "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};
const char* const Elements[5] = {"Fire", "Earth", "Metal", "Water", "Wood"};

// Integer division rounded toward minus infinity, so years before 1936 still land on the right
// cycle entry. floorDiv(-1, 2) is 0 - 1 = -1, where plain division gives 0.
int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
// floorMod(-1, 12) = -1 - (-1 * 12) = 11, so the year 1935 maps to Animals[11], the Pig.
int floorMod(int a, int b) {
    return a - floorDiv(a, b) * b;
}

// Day numbers of the built-in table, for the fast look-up.
struct DayTable {
    std::vector<qint64> start;  // NewYearRows + 1 entries
    DayTable() {
        for (const Ymd& d : NewYearDays)
            start.push_back(QDate(d.year, d.month, d.day).toJulianDay());
    }
};
// A function-local static, built once on the first call and shared by every later look-up.
const DayTable& dayTable() {
    static const DayTable t;
    return t;
}

ChineseSign signOfYear(int chineseYear) {
    return {elementOfYear(chineseYear), animalOfYear(chineseYear)};
}

} // namespace

const std::vector<QDate>& chineseNewYearDays() {
    static const std::vector<QDate> days = [] {
        std::vector<QDate> v;
        for (const Ymd& d : NewYearDays)
            v.emplace_back(d.year, d.month, d.day);
        return v;
    }();
    return days;
}

// start gets every New Year except the closing one, and end gets the day before each following New
// Year, so both hold NewYearRows entries. Row 0, for example, runs from 1935-02-04 to 1936-01-23.
void fillNewYearTable(std::vector<QDate>& start, std::vector<QDate>& end) {
    const std::vector<QDate>& days = chineseNewYearDays();
    start.assign(days.begin(), days.end() - 1);
    end.clear();
    for (std::size_t r = 1; r < days.size(); ++r)
        end.push_back(days[r].addDays(-1));
}

// 1936 gives index 0, Rat; 2024 gives 88 mod 12 = 4, Dragon.
QString animalOfYear(int chineseYear) {
    return QString::fromLatin1(Animals[floorMod(chineseYear - 1936, 12)]);
}

// Two consecutive years share an element: 1936 and 1937 both give 0, Fire. 1935 gives floorDiv(-1,
// 2) = -1, and floorMod(-1, 5) = 4, Wood.
QString elementOfYear(int chineseYear) {
    return QString::fromLatin1(Elements[floorMod(floorDiv(chineseYear - 1936, 2), 5)]);
}

std::optional<ChineseSign> chineseSign(const QDate& date, const std::vector<QDate>& start,
                                       const std::vector<QDate>& end) {
    if (!date.isValid())
        return std::nullopt;
    // The first row that starts after the date; the row before it is the candidate.
    auto after = std::upper_bound(start.begin(), start.end(), date);
    // The date falls before the first row's start.
    if (after == start.begin())
        return std::nullopt;
    const std::size_t row = std::size_t(after - start.begin()) - 1;
    // A date past the end of its candidate row gets nothing; this covers dates after the last row,
    // and gaps if the caller's rows have any.
    if (row >= end.size() || date > end[row])
        return std::nullopt;
    return signOfYear(FirstChineseYear + int(row));
}

std::optional<ChineseSign> chineseSign(const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    const std::vector<qint64>& start = dayTable().start;
    const qint64 day = date.toJulianDay();
    auto after = std::upper_bound(start.begin(), start.end(), day);
    // after == end means the date is on or after the closing New Year, 2051-02-11, which only
    // bounds the last row. For 2024-02-10, the row found is 89, which gives the year 2024: a
    // Dragon, and floorDiv(88, 2) = 44 with 44 mod 5 = 4, Wood.
    if (after == start.begin() || after == start.end())
        return std::nullopt;
    return signOfYear(FirstChineseYear + int(after - start.begin()) - 1);
}

std::optional<QString> westernSign(const QString& monthName, int day) {
    // Per month: the last day of the earlier sign; the later sign starts the day after.
    struct Limit {
        const char* month;
        int lastEarlierDay;
        const char* earlier;
        const char* later;
    };
    static const Limit limits[12] = {
        {"January", 19, "Capricorn", "Aquarius"},  {"February", 18, "Aquarius", "Pisces"},
        {"March", 20, "Pisces", "Aries"},          {"April", 20, "Aries", "Taurus"},
        {"May", 20, "Taurus", "Gemini"},           {"June", 20, "Gemini", "Cancer"},
        {"July", 20, "Cancer", "Leo"},             {"August", 20, "Leo", "Virgo"},
        {"September", 20, "Virgo", "Libra"},       {"October", 20, "Libra", "Scorpio"},
        {"November", 20, "Scorpio", "Sagittarius"}, {"December", 20, "Sagittarius", "Capricorn"},
    };
    // Linear search with an exact, case-sensitive match on the month name.
    for (const Limit& l : limits) {
        if (monthName != QLatin1String(l.month))
            continue;
        // January 19 gives Capricorn and January 20 gives Aquarius. The day is not checked against
        // the month's length, so a day of 0 or 40 still gets one of the two signs.
        return QString::fromLatin1(day > l.lastEarlierDay ? l.later : l.earlier);
    }
    return std::nullopt;
}

// The order from Aries to Pisces matches the 1..12 positions that starSignPicture takes.
const QStringList& westernSignNames() {
    static const QStringList names = {
        QStringLiteral("Aries"), QStringLiteral("Taurus"),  QStringLiteral("Gemini"),
        QStringLiteral("Cancer"), QStringLiteral("Leo"),     QStringLiteral("Virgo"),
        QStringLiteral("Libra"), QStringLiteral("Scorpio"), QStringLiteral("Sagittarius"),
        QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};
    return names;
}

int westernSignPosition(const QString& sign) {
    // indexOf returns -1 for an unknown name, which becomes 0; "Gemini" gives 2 + 1 = 3.
    return int(westernSignNames().indexOf(sign)) + 1;
}

QString regionalShortDate(const QDate& date) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A short format with only a two-digit year, such as d/M/yy, becomes d/M/yyyy. A format that
    // already has yyyy is left unchanged.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

} // namespace zodiac

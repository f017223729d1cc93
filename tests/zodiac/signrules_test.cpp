/*
 * Checks the zodiac sign rules with GoogleTest: the Chinese sign of a date, found either directly
 * or through the New Year table that fillNewYearTable builds; the element and animal of a year
 * number; the Western sign of a month name and day; its picture position; and the regional short
 * date. Each Chinese date test checks both chineseSign overloads, so the direct look-up and the
 * table look-up must agree. The regional date test changes the default QLocale and restores it
 * afterwards.
 */
#include "zodiac/signrules.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct ChineseCase {
    int y, m, d;
    const char* element;
    const char* animal;
};

TEST(ChineseSignRule, NewYearBoundaryDays) {
    // Cases come in pairs around a New Year: 1936-01-23 is still Wood Pig and 1936-01-24 starts
    // Fire Rat.
    const ChineseCase cases[] = {
        {1936, 1, 1, "Wood", "Pig"},     {1936, 1, 23, "Wood", "Pig"},   // before the Rat year
        {1936, 1, 24, "Fire", "Rat"},    {1937, 2, 10, "Fire", "Rat"},
        {1937, 2, 11, "Fire", "Ox"},     {1966, 1, 20, "Wood", "Snake"},
        {1966, 1, 21, "Fire", "Horse"},  {1985, 2, 19, "Wood", "Rat"},
        {1985, 2, 20, "Wood", "Ox"},     {1996, 2, 29, "Fire", "Rat"},
        {2004, 1, 21, "Water", "Goat"},  {2004, 1, 22, "Wood", "Monkey"},
        {2008, 2, 6, "Fire", "Pig"},     {2008, 2, 7, "Earth", "Rat"},
        {2020, 1, 24, "Earth", "Pig"},   {2020, 1, 25, "Metal", "Rat"},
        {2034, 2, 18, "Water", "Ox"},    {2034, 2, 19, "Wood", "Tiger"},
        {2050, 1, 22, "Earth", "Snake"}, {2050, 1, 23, "Metal", "Horse"},
        {2050, 12, 31, "Metal", "Horse"},
    };
    std::vector<QDate> start, end;
    zodiac::fillNewYearTable(start, end);
    for (const ChineseCase& c : cases) {
        const QDate date(c.y, c.m, c.d);
        // Both overloads of each case are checked: the one without a table and the one given start
        // and end.
        for (const auto& sign : {zodiac::chineseSign(date), zodiac::chineseSign(date, start, end)}) {
            ASSERT_TRUE(sign) << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(sign->element, c.element) << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(sign->animal, c.animal) << date.toString(Qt::ISODate).toStdString();
        }
    }
}

// These functions take only a year number, so no New Year day is involved: 1935 gives Wood Pig and
// 1936 gives Fire Rat.
TEST(ChineseSignRule, ElementAndAnimalByYear) {
    const struct {
        int year;
        const char* element;
        const char* animal;
    } cases[] = {{1935, "Wood", "Pig"},  {1936, "Fire", "Rat"},   {1937, "Fire", "Ox"},
                 {1938, "Earth", "Tiger"}, {1946, "Fire", "Dog"}, {1948, "Earth", "Rat"},
                 {1996, "Fire", "Rat"},  {2007, "Fire", "Pig"},   {2051, "Metal", "Goat"}};
    for (const auto& c : cases) {
        EXPECT_EQ(zodiac::elementOfYear(c.year), c.element) << c.year;
        EXPECT_EQ(zodiac::animalOfYear(c.year), c.animal) << c.year;
    }
}

TEST(ChineseSignRule, TableCoversEveryDayOfTheYearListOnce) {
    std::vector<QDate> start, end;
    zodiac::fillNewYearTable(start, end);
    // The table needs NewYearRows rows, and its span must begin on or before 1936-01-01 and end on
    // or after 2050-12-31.
    ASSERT_EQ(start.size(), std::size_t(zodiac::NewYearRows));
    ASSERT_EQ(end.size(), start.size());
    EXPECT_LE(start.front(), QDate(1936, 1, 1));
    EXPECT_GE(end.back(), QDate(2050, 12, 31));
    // Each row must end the day before the next row starts, so the rows leave no gap and do not
    // overlap.
    for (std::size_t r = 0; r + 1 < start.size(); ++r)
        EXPECT_EQ(end[r].addDays(1), start[r + 1]) << r;

    // Both look-ups agree on every day, and the sign only changes on a New Year.
    QString previous;
    for (QDate d(1936, 1, 1); d <= QDate(2050, 12, 31); d = d.addDays(1)) {
        const auto fast = zodiac::chineseSign(d);
        const auto rows = zodiac::chineseSign(d, start, end);
        ASSERT_TRUE(fast && rows) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(fast->animal, rows->animal);
        ASSERT_EQ(fast->element, rows->element);
        // std::binary_search assumes start is in ascending order.
        const bool newYear = std::binary_search(start.begin(), start.end(), d);
        // previous is empty only on the first day, which has no earlier sign to compare with.
        if (!previous.isEmpty()) {
            // The animal changes exactly on a row start: 2020-01-24 is Pig and 2020-01-25 begins
            // Rat.
            ASSERT_EQ(fast->animal != previous, newYear) << d.toString(Qt::ISODate).toStdString();
        }
        previous = fast->animal;
    }
}

TEST(ChineseSignRule, DatesOutsideTheTableHaveNoSign) {
    std::vector<QDate> start, end;
    zodiac::fillNewYearTable(start, end);
    // Dates on either side of the covered span and an invalid QDate give no sign from either
    // look-up.
    for (const QDate& d : {QDate(1935, 2, 3), QDate(2051, 2, 11), QDate()}) {
        EXPECT_FALSE(zodiac::chineseSign(d));
        EXPECT_FALSE(zodiac::chineseSign(d, start, end));
    }
    // With empty tables, even a covered date gets no sign.
    EXPECT_FALSE(zodiac::chineseSign(QDate(1990, 5, 5), {}, {}));
}

TEST(WesternSignRule, LimitDaysOfEveryMonth) {
    const struct {
        const char* month;
        int lastDay;
        const char* earlier;
        const char* later;
    } limits[] = {
        {"January", 19, "Capricorn", "Aquarius"}, {"February", 18, "Aquarius", "Pisces"},
        {"March", 20, "Pisces", "Aries"},         {"April", 20, "Aries", "Taurus"},
        {"May", 20, "Taurus", "Gemini"},          {"June", 20, "Gemini", "Cancer"},
        {"July", 20, "Cancer", "Leo"},            {"August", 20, "Leo", "Virgo"},
        {"September", 20, "Virgo", "Libra"},      {"October", 20, "Libra", "Scorpio"},
        {"November", 20, "Scorpio", "Sagittarius"}, {"December", 20, "Sagittarius", "Capricorn"},
    };
    // Each month is checked at day 1, its last day, the day after it and day 31; for March that
    // gives 20 Pisces and 21 Aries.
    for (const auto& l : limits) {
        const QString month = QString::fromLatin1(l.month);
        EXPECT_EQ(zodiac::westernSign(month, 1), l.earlier) << l.month;
        EXPECT_EQ(zodiac::westernSign(month, l.lastDay), l.earlier) << l.month;
        EXPECT_EQ(zodiac::westernSign(month, l.lastDay + 1), l.later) << l.month;
        EXPECT_EQ(zodiac::westernSign(month, 31), l.later) << l.month;
    }
    // February 29 comes after the limit of 18, so it gives Pisces.
    EXPECT_EQ(zodiac::westernSign(QStringLiteral("February"), 29), QStringLiteral("Pisces"));
}

TEST(WesternSignRule, MonthNamesMustMatchExactly) {
    // Only the exact capitalised name matches: other casing, a leading space, an empty text or an
    // abbreviation gives no sign.
    for (const char* text : {"march", "MARCH", " March", "", "Mar"})
        EXPECT_FALSE(zodiac::westernSign(QString::fromLatin1(text), 25)) << text;
}

TEST(WesternSignRule, PicturePositionsFollowTheZodiacOrder) {
    // Positions count from Aries as 1 to Pisces as 12; a name that does not match exactly gives 0.
    EXPECT_EQ(zodiac::westernSignPosition(QStringLiteral("Aries")), 1);
    EXPECT_EQ(zodiac::westernSignPosition(QStringLiteral("Pisces")), 12);
    EXPECT_EQ(zodiac::westernSignPosition(QStringLiteral("Sagittarius")), 9);
    EXPECT_EQ(zodiac::westernSignPosition(QStringLiteral("pisces")), 0);
    EXPECT_EQ(zodiac::westernSignPosition(QString()), 0);
}

TEST(RegionalDate, ShortFormWithFourDigitYear) {
    // A default-constructed QLocale holds the current default, so it can be restored once the loop
    // has changed it.
    const QLocale saved;
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {{"en_US", "2/19/1990"}, {"de_DE", "19.02.1990"}, {"en_GB", "19/02/1990"}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(zodiac::regionalShortDate(QDate(1990, 2, 19)), c.text) << c.locale;
    }
    QLocale::setDefault(saved);
}

} // namespace

/*
 * Tests the Nine Star Ki calculations one step at a time. It maps a month name and day to a solar
 * month and a year to the principal number, derives the character and energetic numbers from them,
 * and builds the Lo Shu grid captions from the birth digits. It also covers the Kua number and its
 * table row from a two-digit year, the element descriptions, and the order in which entry checks
 * fail. Most tests compare against hand-built tables. The energetic test instead rebuilds each
 * expected value from loshu::BaseNumbers, so it covers all 81 pairs. A single use of calculate
 * confirms that the parts combine into one Reading.
 */
#include "ninestarki/ninestarki.h"
#include "common/chart.h"
#include "common/calendar.h"

#include <gtest/gtest.h>

using namespace ninestarki;

namespace {

// Short alias for the calendar's month names. The entry test turns a name into the zero-based
// index that checkEntries takes.
const QStringList& months() { return cal::monthNames(); }

} // namespace

// The day before each solar month's start and the start day itself.
TEST(NineStarKiSolarMonth, BoundariesOfAllTwelveMonths) {
    // start is the first day of the solar month within that calendar month, and solar is that
    // solar month's number, counted from February as 1.
    struct Row { const char* month; int start; int solar; };
    const Row rows[] = {
        {"February", 4, 1}, {"March", 6, 2},    {"April", 6, 3},    {"May", 6, 4},
        {"June", 6, 5},     {"July", 8, 6},     {"August", 8, 7},   {"September", 8, 8},
        {"October", 9, 9},  {"November", 8, 10}, {"December", 8, 11}, {"January", 6, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.month);
        // The solar month before number 1 is 12, so a day before 4 February still belongs to month
        // 12.
        const int before = r.solar == 1 ? 12 : r.solar - 1;
        EXPECT_EQ(solarMonth(QString::fromLatin1(r.month), QString::number(r.start - 1)), before);
        EXPECT_EQ(solarMonth(QString::fromLatin1(r.month), QString::number(r.start)), r.solar);
        // Day 1 lies before every start day in the table (4 to 9), so it always falls in the
        // previous solar month.
        EXPECT_EQ(solarMonth(QString::fromLatin1(r.month), QStringLiteral("1")), before);
        // solarMonthStartDay takes the month number from cal::monthNumber, not the name.
        EXPECT_EQ(solarMonthStartDay(cal::monthNumber(QString::fromLatin1(r.month))), r.start);
    }
    // 31 December is past December's start on the 8th, so it stays in month 11.
    EXPECT_EQ(solarMonth(QStringLiteral("December"), QStringLiteral("31")), 11);
    // Any text that is none of the twelve names counts as December.
    EXPECT_EQ(solarMonth(QStringLiteral("december"), QStringLiteral("7")), 10);
    EXPECT_EQ(solarMonth(QString(), QStringLiteral("8")), 11);
}

TEST(NineStarKiPrincipal, FallsByOneEachYear) {
    struct Row { const char* year; int principal; };
    // Spot values make a failure show its year at once. 1900 and 1909, and likewise 1999 and 2008,
    // are nine years apart and share a number.
    const Row fixed[] = {{"1900", 1}, {"1909", 1}, {"1970", 3}, {"1999", 1}, {"2000", 9},
                         {"2008", 1}, {"2050", 4}};
    for (const Row& r : fixed)
        EXPECT_EQ(principalNumber(QString::fromLatin1(r.year)), r.principal) << r.year;
    // From 1900 (principal 1) the number falls by one a year, 9 following 1.
    int expected = 1;
    // A counter that wraps from 1 to 9 checks the nine-year cycle over all 151 years. 1900 gives
    // 1, 1901 gives 9 and 1902 gives 8. 2050 is 150 steps on, 150 mod 9 is 6, and six steps down
    // from 1 end at 4, which matches the fixed row.
    for (int year = 1900; year <= 2050; ++year) {
        EXPECT_EQ(principalNumber(QString::number(year)), expected) << year;
        expected = expected == 1 ? 9 : expected - 1;
    }
}

TEST(NineStarKiCharacter, MonthStarTableByPrincipalGroup) {
    // Rows are picked by (p - 1) % 3, so principals 1, 4 and 7 share the first row, 2, 5 and 8 the
    // second, and 3, 6 and 9 the third. Columns are solar months 1 to 12. For example, principal 3
    // in solar month 12 gives rows[2][11] = 3.
    const int rows[3][12] = {{8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 6},
                             {2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9},
                             {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3}};
    for (int p = 1; p <= 9; ++p)
        for (int sm = 1; sm <= 12; ++sm)
            EXPECT_EQ(characterNumber(p, sm), rows[(p - 1) % 3][sm - 1]) << p << " " << sm;
    // Principal numbers outside 1 to 9 give 0 instead of a table value.
    EXPECT_EQ(characterNumber(0, 5), 0);
    EXPECT_EQ(characterNumber(10, 5), 0);
}

// Fly the character number to the centre of the Lo Shu square; the principal
// number then stands in the palace whose base number is the energetic number.
TEST(NineStarKiEnergetic, AllPairsFollowTheMagicSquare) {
    for (int p = 1; p <= 9; ++p) {
        for (int c = 1; c <= 9; ++c) {
            int energetic = 0;
            for (int base : loshu::BaseNumbers) {
                // The base number is shifted by c - 5 and wrapped into 1..9. The second modulo
                // keeps the result non-negative when base - 5 + c - 1 is negative. For c = 3 and
                // base 1: (1 - 5 + 2) % 9 = -2, then (-2 + 9) % 9 = 7, and adding 1 gives 8.
                const int flown = ((base - 5 + c - 1) % 9 + 9) % 9 + 1;
                // energetic keeps the base that flies to p, and stays 0 if none does.
                if (flown == p)
                    energetic = base;
            }
            EXPECT_EQ(energeticNumber(p, c), energetic) << "P" << p << " C" << c;
        }
    }
    // A principal of 0 gives an energetic number of 0.
    EXPECT_EQ(energeticNumber(0, 3), 0);
}

TEST(NineStarKiNumbers, WholeDates) {
    // sm, p, c and e are the expected solar month, principal, character and energetic numbers.
    struct Row { const char* day; const char* month; const char* year; int sm, p, c, e; };
    // The rows straddle month starts: 3 and 4 February fall either side of the 4 February start,
    // and 5 and 6 January either side of 6 January. The principal stays 3 in all four rows while
    // the character changes.
    const Row rows[] = {
        {"3", "February", "1970", 12, 3, 3, 5},
        {"4", "February", "1970", 1, 3, 5, 3},
        {"5", "January", "1970", 11, 3, 4, 4},
        {"6", "January", "1970", 12, 3, 3, 5},
    };
    for (const Row& r : rows) {
        // The name "A" only needs to pass as a name. Every number comes back together in one
        // Reading.
        const Reading reading = calculate(QStringLiteral("A"), QString::fromLatin1(r.day),
                                          QString::fromLatin1(r.month), QString::fromLatin1(r.year));
        SCOPED_TRACE(reading.BirthDateText.toStdString());
        EXPECT_EQ(reading.SolarMonth, r.sm);
        EXPECT_EQ(reading.PrincipalNumber, r.p);
        EXPECT_EQ(reading.CharacterNumber, r.c);
        EXPECT_EQ(reading.EnergeticNumber, r.e);
        // The grid carries the energetic digit second in its cell's caption.
        EXPECT_EQ(reading.GridCaptions[r.e - 1].at(1), QChar(u'0' + r.e));
    }
}

TEST(NineStarKiGrid, CaptionsOfBirthDigits) {
    struct Row {
        const char* day; const char* month; const char* year; const char* digits;
        // cells[k] is the text under cell k + 1. Each digit appears as often as it occurs in the
        // birth digits, and zeros are never shown.
        std::array<const char*, 9> cells;
    };
    const Row rows[] = {
        {"5", "March", "1970", "531970", {"1", "", "3", "", "5", "", "7", "", "9"}},
        {"25", "December", "1999", "25121999", {"11", "22", "", "", "5", "", "", "", "999"}},
        {"10", "October", "2000", "10102000", {"11", "2", "", "", "", "", "", "", ""}},
        {"31", "January", "1988", "3111988", {"111", "", "3", "", "", "", "", "88", "9"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.digits);
        const QString digits = birthDigits(QString::fromLatin1(r.day), QString::fromLatin1(r.month),
                                           QString::fromLatin1(r.year));
        EXPECT_EQ(digits, QString::fromLatin1(r.digits));
        const auto captions = gridCaptions(digits);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(captions[k], QStringLiteral("[%1]\r\n").arg(k + 1) + QString::fromLatin1(r.cells[k]));
    }
    // A month name that is none of the twelve adds no digits.
    EXPECT_EQ(birthDigits(QStringLiteral("5"), QStringLiteral("march"), QStringLiteral("1970")),
              QStringLiteral("51970"));
}

TEST(NineStarKiKua, NumbersAndTable) {
    struct Row { const char* digits; int kua; const char* group; const char* element; const char* trigram; };
    // kuaNumber takes only the last two digits of the year, as text. For example, "99" and "00"
    // both give 1.
    const Row rows[] = {
        {"70", 3, "East", "Wood", "Chen"},   {"99", 1, "East", "Water", "Kan"},
        {"00", 1, "East", "Water", "Kan"},   {"50", 5, "West", "Earth", "Kun"},
        {"19", 9, "West", "Fire", "Li"},     {"91", 9, "West", "Fire", "Li"},
        {"08", 2, "West", "Earth", "Kun"},   {"06", 4, "East", "Wood", "Sun"},
        {"04", 6, "West", "Metal", "Chien"}, {"03", 7, "West", "Metal", "Tui"},
        {"02", 8, "West", "Earth", "Ken"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.digits);
        const int kua = kuaNumber(QString::fromLatin1(r.digits));
        EXPECT_EQ(kua, r.kua);
        const KuaRow* row = kuaRow(kua);
        // ASSERT ends this row before row is dereferenced if kuaRow returned null.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->group, QLatin1String(r.group));
        EXPECT_EQ(row->element, QLatin1String(r.element));
        EXPECT_EQ(row->trigram, QLatin1String(r.trigram));
        // The row's element and trigram must appear in elementKeys and trigramKeys, the same lists
        // the picture test walks.
        EXPECT_TRUE(elementKeys().contains(row->element));
        EXPECT_TRUE(trigramKeys().contains(row->trigram));
    }
    // Every year's digit sum of ten gives Kua 9; every listed year gives 1..9.
    for (const char* d : {"28", "37", "46", "55", "64", "73", "82"})
        EXPECT_EQ(kuaNumber(QString::fromLatin1(d)), 9) << d;
    // mid(2, 2) keeps the last two digits, turning "1988" into "88". The range check runs over
    // every year ending from 1900 to 2050.
    for (int year = 1900; year <= 2050; ++year) {
        const int kua = kuaNumber(QString::number(year).mid(2, 2));
        EXPECT_TRUE(kua >= 1 && kua <= 9) << year;
    }
    // Kua numbers 0 and 10 have no row.
    EXPECT_EQ(kuaRow(0), nullptr);
    EXPECT_EQ(kuaRow(10), nullptr);
}

TEST(NineStarKiKua, ElementDescriptions) {
    const char* const rows[][3] = {
        {"Water", "Compatible elements: Wood and Metal.", "Challenging elements: Fire and Earth."},
        {"Earth", "Compatible elements: Fire and Metal.", "Challenging elements: Water and Wood."},
        {"Wood", "Compatible elements: Water and Fire.", "Challenging elements: Earth and Metal."},
        {"Metal", "Compatible elements: Earth and Water.", "Challenging elements: Fire and Wood."},
        {"Fire", "Compatible elements: Wood and Earth.", "Challenging elements: Metal and Water."},
    };
    for (const auto& r : rows) {
        const std::optional<QString> d = elementDescription(QString::fromLatin1(r[0]));
        ASSERT_TRUE(d.has_value()) << r[0];
        // The description is three paragraphs separated by a blank line: a text beginning with the
        // element's name, then the compatible line, then the challenging line.
        const QStringList parts = d->split(QStringLiteral("\r\n\r\n"));
        ASSERT_EQ(parts.size(), 3) << r[0];
        EXPECT_TRUE(parts[0].startsWith(QLatin1String(r[0]) + QLatin1String(" Element symbolizes")));
        EXPECT_EQ(parts[1], QLatin1String(r[1]));
        EXPECT_EQ(parts[2], QLatin1String(r[2]));
    }
    // Lookup is case-exact.
    EXPECT_FALSE(elementDescription(QStringLiteral("water")).has_value());
}

TEST(NineStarKiEntries, ChecksInOrderWithExactMessages) {
    // day is one-based in the table. Both day and month become zero-based list positions when
    // passed, as in the input window's combo boxes.
    struct Row { const char* name; int day; const char* month; const char* year; EntryCheck check; };
    const Row rows[] = {
        {"", 30, "February", "1997", EntryCheck::NoName},  // the name comes first
        {"   ", 1, "January", "1970", EntryCheck::Ok},      // blanks pass
        {"A", 29, "February", "1996", EntryCheck::Ok},
        {"A", 29, "February", "2000", EntryCheck::Ok},
        {"A", 29, "February", "1900", EntryCheck::BadFebruaryDay},  // 1900 is no leap year
        {"A", 29, "February", "1997", EntryCheck::BadFebruaryDay},
        {"A", 30, "February", "1996", EntryCheck::BadFebruaryDay},
        {"A", 31, "February", "2000", EntryCheck::BadFebruaryDay},
        {"A", 28, "February", "1997", EntryCheck::Ok},
        {"A", 31, "April", "1970", EntryCheck::BadThirtyDayMonthDay},
        {"A", 31, "June", "1970", EntryCheck::BadThirtyDayMonthDay},
        {"A", 31, "September", "1970", EntryCheck::BadThirtyDayMonthDay},
        {"A", 31, "November", "1970", EntryCheck::BadThirtyDayMonthDay},
        {"A", 30, "April", "1970", EntryCheck::Ok},
        {"A", 31, "May", "1970", EntryCheck::Ok},
        {"A", 31, "December", "1970", EntryCheck::Ok},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(r.day).arg(QLatin1String(r.month), QLatin1String(r.year))
                         .toStdString());
        // For example, 31 April becomes day index 30 and month index 3, because indexOf counts
        // from January as 0.
        EXPECT_EQ(checkEntries(QString::fromLatin1(r.name), r.day - 1,
                               int(months().indexOf(QLatin1String(r.month))), QString::fromLatin1(r.year)),
                  r.check);
    }
    // The two date messages differ only by a space before the exclamation mark, so exact
    // comparison keeps them apart.
    EXPECT_EQ(entryMessage(EntryCheck::NoName), QStringLiteral("Please Enter Your Name"));
    EXPECT_EQ(entryMessage(EntryCheck::BadFebruaryDay), QStringLiteral("Please Enter Correct Date Or Month!"));
    EXPECT_EQ(entryMessage(EntryCheck::BadThirtyDayMonthDay),
              QStringLiteral("Please Enter Correct Date Or Month !"));
    // Ok has an empty message.
    EXPECT_TRUE(entryMessage(EntryCheck::Ok).isEmpty());
}

/*
 * Checks the lunar-month table through `monthNumber` and `lookup`. `Pins` fixes the expected
 * number at chosen Gregorian dates: the day a number changes and the day before, leap months that
 * repeat a number, 29 February, year ends, and day positions past a month's real end. The
 * remaining tests sweep whole months and every day position of every year from `FirstYear` to
 * `LastYear` for range and step rules. The last test checks that each decade lookup writes its
 * result only for its own year positions and leaves the output untouched otherwise.
 */
#include "purplestar/chart/lunarmonthtable.h"

#include <gtest/gtest.h>

using namespace purplestar::lunar;

namespace {

// One checked date and the lunar month number expected for it. `what` is streamed into the failure
// message so a failing row can be found without its index.
struct Row { int year, month, day, lunar; const char* what; };

// Rows come in pairs where a boundary is pinned, such as the 7th and 8th of January 1970, so a
// one-day shift fails on one side. Days such as 30 February 1990 and 31 April 2009 are included on
// purpose: the table answers for all 31 day positions of every month, not only real dates.
const Row Pins[] = {
    {1970, 1, 1, 11, "first date"},
    {1970, 1, 7, 11, "day before a change"},
    {1970, 1, 8, 12, "change day takes the new number"},
    {1970, 2, 6, 1, "new year 1970"},
    {1976, 1, 31, 1, "change on the 31st"},
    {1976, 1, 30, 12, "day before it"},
    {1970, 9, 1, 8, "change on the 1st"},
    {1970, 8, 31, 7, "day before it"},
    {1981, 7, 1, 5, "July 1981, first range"},
    {1981, 7, 2, 6, "July 1981, second range"},
    {1981, 7, 30, 6, "July 1981, second range end"},
    {1981, 7, 31, 7, "July 1981, third range"},
    {1986, 12, 1, 10, "December 1986, first range"},
    {1986, 12, 2, 11, "December 1986, second range"},
    {1986, 12, 31, 12, "December 1986, third range"},
    {1989, 8, 1, 6, "August 1989, first range"},
    {1989, 8, 2, 7, "August 1989, second range"},
    {1989, 8, 31, 8, "August 1989, third range"},
    {1997, 10, 1, 8, "October 1997, first range"},
    {1997, 10, 2, 9, "October 1997, second range"},
    {1997, 10, 30, 9, "October 1997, second range end"},
    {1997, 10, 31, 10, "October 1997, third range"},
    {2000, 7, 1, 5, "July 2000, first range"},
    {2000, 7, 2, 6, "July 2000, second range"},
    {2000, 7, 31, 7, "July 2000, third range"},
    {1971, 5, 24, 5, "leap month 1971 begins"},
    {1971, 6, 23, 5, "leap month 1971 continues"},
    {1971, 7, 22, 6, "after the leap month 1971"},
    {1990, 6, 23, 5, "leap month 1990"},
    {1990, 7, 21, 5, "leap month 1990 ends"},
    {1993, 4, 22, 3, "leap month 1993"},
    {1993, 5, 20, 3, "leap month 1993 ends"},
    {1995, 9, 25, 8, "leap month 1995"},
    {1995, 10, 23, 8, "leap month 1995 ends"},
    {1998, 6, 24, 5, "leap month 1998"},
    {1998, 7, 22, 5, "leap month 1998 ends"},
    {2001, 5, 23, 4, "leap month 2001"},
    {2001, 6, 20, 4, "leap month 2001 ends"},
    {2001, 6, 21, 5, "after the leap month 2001"},
    {2004, 3, 21, 2, "leap month 2004"},
    {2004, 4, 19, 3, "after the leap month 2004"},
    {2006, 8, 24, 7, "leap month 2006"},
    {2006, 9, 22, 8, "after the leap month 2006"},
    {2009, 6, 23, 5, "leap month 2009"},
    {2009, 7, 22, 6, "after the leap month 2009"},
    {1972, 2, 29, 1, "29 February 1972"},
    {1976, 2, 29, 1, "29 February 1976"},
    {1976, 3, 1, 2, "1 March 1976"},
    {1980, 2, 29, 1, "29 February 1980"},
    {1984, 2, 29, 1, "29 February 1984"},
    {1988, 2, 29, 1, "29 February 1988"},
    {2000, 2, 29, 1, "29 February 2000"},
    {2004, 2, 29, 2, "29 February 2004"},
    {2008, 2, 29, 1, "29 February 2008"},
    {1979, 12, 31, 11, "31 December 1979"},
    {1980, 1, 1, 11, "1 January 1980"},
    {1989, 12, 31, 12, "31 December 1989"},
    {1990, 1, 26, 12, "26 January 1990"},
    {1990, 1, 27, 1, "27 January 1990"},
    {1995, 1, 30, 12, "30 January 1995"},
    {1995, 1, 31, 1, "31 January 1995"},
    {1991, 1, 1, 11, "1 January 1991"},
    {1999, 12, 31, 11, "31 December 1999"},
    {2000, 1, 6, 11, "6 January 2000"},
    {2000, 1, 7, 12, "7 January 2000"},
    {2000, 2, 4, 12, "4 February 2000"},
    {2000, 2, 5, 1, "5 February 2000"},
    {2003, 4, 1, 2, "1 April 2003"},
    {2003, 4, 2, 3, "2 April 2003"},
    {2003, 5, 30, 4, "30 May 2003"},
    {2003, 5, 31, 5, "31 May 2003"},
    {2005, 11, 1, 9, "1 November 2005"},
    {2005, 11, 2, 10, "2 November 2005"},
    {2005, 12, 30, 11, "30 December 2005"},
    {2005, 12, 31, 12, "31 December 2005"},
    {2009, 12, 31, 11, "last list date"},
    {1990, 2, 30, 2, "day past the end of February 1990"},
    {2000, 2, 30, 1, "day past the end of February 2000"},
    {2009, 4, 31, 4, "31 April 2009"},
    {2010, 1, 15, 12, "2010 row"},
    {2010, 12, 31, 11, "last 2010 date"},
};

} // namespace

TEST(PurpleStarLunarMonth, TablePins) {
    for (const Row& r : Pins)
        EXPECT_EQ(monthNumber(r.year, r.month, r.day), r.lunar) << r.what;
}

// Each listed month must carry one number on every day position, including positions past the
// month's end such as 31 June. The `day` field is 0 and unused here.
TEST(PurpleStarLunarMonth, MonthsWithASingleNumber) {
    const Row whole[] = {{1990, 6, 0, 5, "June 1990"},   {1993, 4, 0, 3, "April 1993"},
                         {1995, 9, 0, 8, "September 1995"}, {1998, 6, 0, 5, "June 1998"},
                         {2001, 5, 0, 4, "May 2001"},    {2003, 2, 0, 1, "February 2003"},
                         {2004, 3, 0, 2, "March 2004"},  {2006, 8, 0, 7, "August 2006"},
                         {2009, 6, 0, 5, "June 2009"},   {1971, 6, 0, 5, "June 1971"}};
    for (const Row& r : whole)
        for (int day = 1; day <= 31; ++day)
            EXPECT_EQ(monthNumber(r.year, r.month, day), r.lunar) << r.what << " day " << day;
}

TEST(PurpleStarLunarMonth, EveryDayHasANumberAndNumbersStepByOne) {
    // Zero stands for "no real day seen yet", so the step check is skipped on the very first date.
    int previous = 0;
    for (int y = FirstYear; y <= LastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                const int v = monthNumber(y, m, d);
                // Range is asserted for all 31 positions, unreal days included, before those days
                // are skipped.
                ASSERT_GE(v, 1) << y << "-" << m << "-" << d;
                ASSERT_LE(v, 12) << y << "-" << m << "-" << d;
                // Month length with the simple divisible-by-four rule. It matches the Gregorian
                // rule for every year from 1901 to 2099, 2000 included, so it covers the swept
                // years.
                const bool realDay = d <= (m == 2 ? (y % 4 == 0 ? 29 : 28) : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31);
                if (!realDay)
                    continue;
                if (previous != 0) {
                    // A number may repeat, as in a leap month, or rise by one. `previous % 12 + 1`
                    // wraps 12 to 1, so 12 followed by 1 passes while 12 followed by 2 fails.
                    EXPECT_TRUE(v == previous || v == previous % 12 + 1) << y << "-" << m << "-" << d;
                }
                previous = v;
            }
}

TEST(PurpleStarLunarMonth, EachLookupAnswersOnlyForItsOwnYears) {
    // `range` gives the first and last year positions a lookup serves. `yearPos` counts years from
    // `FirstYear`, and `answers` says whether the lookup should claim that year.
    struct Case { DecadeRange range; int yearPos; bool answers; };
    const Case cases[] = {
        {FirstOneYears, 0, true},  {FirstOneYears, 9, true},  {FirstOneYears, 10, false},
        {OneYears, 9, false},      {OneYears, 10, true},      {OneYears, 19, true},   {OneYears, 20, false},
        {TwoYears, 19, false},     {TwoYears, 20, true},      {TwoYears, 29, true},   {TwoYears, 30, false},
        {ThreeYears, 29, false},   {ThreeYears, 30, true},    {ThreeYears, 39, true}, {ThreeYears, 40, true},
        {ThreeYears, 41, false},
    };
    for (const Case& c : cases) {
        short lunar = 99;
        // Month index 5 and day index 14 are zero-based, meaning 15 June, the same date that
        // `monthNumber` is asked about below. The 99 sentinel shows whether `lookup` wrote to
        // `lunar`. `ThreeYears` still answers at position 40 and stops at 41, so it spans eleven
        // positions.
        EXPECT_EQ(lookup(c.range.first, c.range.last, c.yearPos, 5, 14, lunar), c.answers) << c.yearPos;
        const short want = c.answers ? short(monthNumber(FirstYear + c.yearPos, 6, 15)) : short(99);
        EXPECT_EQ(lunar, want) << "year position " << c.yearPos;
    }
    // Positions outside the month and day lists leave the number alone.
    short lunar = 7;
    // Month index −1 or 12 and day index −1 or 31 fall outside the zero-based lists. Each call
    // must return false without writing, so `lunar` keeps its 7.
    EXPECT_FALSE(lookup(0, 9, 0, -1, 0, lunar));
    EXPECT_FALSE(lookup(0, 9, 0, 12, 0, lunar));
    EXPECT_FALSE(lookup(0, 9, 0, 0, -1, lunar));
    EXPECT_FALSE(lookup(0, 9, 0, 0, 31, lunar));
    EXPECT_EQ(lunar, 7);
}

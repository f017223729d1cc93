/*
 * Checks the calendar helpers (leap years, date validity, half-to-even rounding, month names) and
 * the twelve-cell chart helpers for branch names, palace kinds and index wrapping.
 */
#include "common/calendar.h"
#include "common/chart.h"

#include <gtest/gtest.h>

TEST(Calendar, GregorianLeapYears) {
    // 1900 and 2100 divide by 100 but not by 400, so they are not leap years; 2000 divides by 400,
    // so it is.
    struct { int year; bool leap; } rows[] = {{1900, false}, {1984, true}, {2000, true}, {2023, false}, {2100, false}};
    for (auto r : rows)
        EXPECT_EQ(cal::isLeapYear(r.year), r.leap) << r.year;
    EXPECT_FALSE(cal::isValidDate(1900, 2, 29));
    EXPECT_TRUE(cal::isValidDate(2000, 2, 29));
    EXPECT_FALSE(cal::isValidDate(2001, 4, 31));
    EXPECT_TRUE(cal::isValidDate(2001, 12, 31));
}

TEST(Calendar, RoundHalfToEven) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 and 5.5 go up, and -2.5 gives -2.
    struct { double x; long long n; } rows[] = {{2.5, 2}, {5.5, 6}, {3.5, 4}, {1.49, 1}, {6.99, 7}, {-2.5, -2}};
    for (auto r : rows)
        EXPECT_EQ(cal::roundHalfEven(r.x), r.n) << r.x;
}

TEST(Calendar, MonthNamesAndChartNames) {
    EXPECT_EQ(cal::monthNames().size(), 12);
    EXPECT_EQ(cal::monthNumber(QStringLiteral("December")), 12);
    // Month lookup is case-sensitive and gives 0 for an unknown name.
    EXPECT_EQ(cal::monthNumber(QStringLiteral("december")), 0);
    EXPECT_EQ(chart::cellBranches()[0], QStringLiteral("Yin"));
    EXPECT_EQ(chart::cellBranches()[11], QStringLiteral("Chou"));
    EXPECT_EQ(chart::palaceKind(QStringLiteral("Parents")), 11);
    EXPECT_EQ(chart::palaceKind(QStringLiteral("Sibling")), -1);
    // wrap12 brings any index into 0 to 11: -1 becomes 11, and 25 becomes 1.
    EXPECT_EQ(chart::wrap12(-1), 11);
    EXPECT_EQ(chart::wrap12(25), 1);
}

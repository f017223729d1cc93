// Checks the Chinese New Year table against an independent astronomical
// computation: new moons, the winter solstice and the principal solar terms from
// the Swiss Ephemeris, counted in China's civil time (UTC+8).

#include "zodiac/signrules.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <vector>

namespace {

// Julian day number of the civil day in China (UTC+8) at a UT instant.
long chinaDay(double jdUt) {
    return long(std::floor(jdUt + 8.0 / 24.0 + 0.5));
}

double longitude(int body, double jdUt) {
    double x[6];
    char err[AS_MAXCH];
    swe_calc_ut(jdUt, body, SEFLG_SWIEPH, x, err);
    return x[0];
}

// Moon minus Sun, 0..360.
double elongation(double jdUt) {
    double d = std::fmod(longitude(SE_MOON, jdUt) - longitude(SE_SUN, jdUt), 360.0);
    return d < 0 ? d + 360.0 : d;
}

// The first new moon at or after jdUt.
double nextNewMoon(double jdUt) {
    double t = jdUt;
    double previous = elongation(t);
    for (;;) {
        const double t2 = t + 0.5;
        const double e = elongation(t2);
        if (e < previous) {  // passed 0 degrees
            double a = t, b = t2;
            for (int i = 0; i < 40; ++i) {
                const double m = (a + b) / 2;
                (elongation(m) < 180.0 ? b : a) = m;
            }
            return (a + b) / 2;
        }
        previous = e;
        t = t2;
    }
}

double sunCrossing(double lon, double jdUt) {
    char err[AS_MAXCH];
    return swe_solcross_ut(lon, jdUt, SEFLG_SWIEPH, err);
}

// Start of the lunar month that holds the winter solstice of a Gregorian year.
double eleventhMonth(int year) {
    const double solstice = sunCrossing(270.0, swe_julday(year, 12, 1, 0.0, SE_GREG_CAL));
    double moon = nextNewMoon(solstice - 35.0);
    for (;;) {
        const double next = nextNewMoon(moon + 1.0);
        if (chinaDay(next) > chinaDay(solstice))
            return moon;
        moon = next;
    }
}

bool holdsPrincipalTerm(double monthStart, double nextMonthStart) {
    for (int k = 0; k < 12; ++k) {
        const long day = chinaDay(sunCrossing(30.0 * k, monthStart - 1.0));
        if (day >= chinaDay(monthStart) && day < chinaDay(nextMonthStart))
            return true;
    }
    return false;
}

// New Year's Day of a Gregorian year: the start of the first month after the
// twelfth, where a year of thirteen months between two eleventh months makes the
// first month without a principal term a leap month.
QDate chineseNewYear(int year) {
    const double from = eleventhMonth(year - 1), to = eleventhMonth(year);
    std::vector<double> months;
    for (double m = from; chinaDay(m) < chinaDay(to); m = nextNewMoon(m + 1.0))
        months.push_back(m);
    months.push_back(to);
    int first = 2;
    if (months.size() == 14) {
        for (int i = 1; i < 13; ++i) {
            if (!holdsPrincipalTerm(months[i], months[i + 1])) {
                if (i <= 2)
                    first = 3;
                break;
            }
        }
    }
    return QDate::fromJulianDay(chinaDay(months[first]));
}

class NewYearOracle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without the data files the library falls back to its analytic theory,
        // which is still far finer than a day.
        static char path[] = "/usr/share/libswe/ephe";
        swe_set_ephe_path(path);
    }
    static void TearDownTestSuite() { swe_close(); }
};

TEST_F(NewYearOracle, EveryNewYearOfTheTableIsTheAstronomicalOne) {
    const std::vector<QDate>& days = zodiac::chineseNewYearDays();
    ASSERT_EQ(days.size(), std::size_t(zodiac::NewYearRows + 1));
    for (int r = 0; r < int(days.size()); ++r) {
        const int year = zodiac::FirstChineseYear + r;
        EXPECT_EQ(days[r], chineseNewYear(year)) << "Chinese year " << year;
    }
}

TEST_F(NewYearOracle, SignChangesExactlyOnEachComputedNewYear) {
    for (int year = 1936; year <= 2050; ++year) {
        const QDate newYear = chineseNewYear(year);
        const auto before = zodiac::chineseSign(newYear.addDays(-1));
        const auto on = zodiac::chineseSign(newYear);
        ASSERT_TRUE(before && on) << year;
        EXPECT_EQ(before->animal, zodiac::animalOfYear(year - 1)) << year;
        EXPECT_EQ(on->animal, zodiac::animalOfYear(year)) << year;
        EXPECT_EQ(on->element, zodiac::elementOfYear(year)) << year;
    }
}

} // namespace

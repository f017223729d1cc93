// Checks the whole lunar-month table against the Chinese calendar computed
// independently: new moons and principal solar terms from the Swiss Ephemeris,
// dated in China Standard Time (UTC+8).

#include "purplestar/chart/lunarmonthtable.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <set>
#include <swephexp.h>
#include <vector>

namespace {

double longitude(double jdUt, int body) {
    double x[6] = {};
    char err[AS_MAXCH] = {};
    swe_calc_ut(jdUt, body, SEFLG_SWIEPH, x, err);
    return x[0];
}

// Signed difference in -180..180.
double signedDegrees(double a) {
    return std::remainder(a, 360.0);
}

// The moment in (a, b) where f turns from negative to non-negative.
double bisect(double a, double b, const std::function<double(double)>& f) {
    for (int i = 0; i < 50; ++i) {
        const double mid = (a + b) / 2;
        (f(mid) < 0 ? a : b) = mid;
    }
    return (a + b) / 2;
}

// Julian day number of the civil date in China at the moment jdUt.
long chinaDay(double jdUt) {
    return static_cast<long>(std::floor(jdUt + 0.5 + 8.0 / 24.0));
}

struct LunarMonth {
    long firstDay;  // China civil day of the new moon
    int number = 0;
    bool hasPrincipalTerm = false;
    bool holdsWinterSolstice = false;
};

// Lunar months covering from..to (China civil days), numbered by the rule: the
// month holding the winter solstice is 11; in a year of 13 months between two
// such months, the first month without a principal term is a leap month and
// keeps the number of the month before it.
std::vector<LunarMonth> chineseMonths(double fromJd, double toJd) {
    const QString ephe = QStringLiteral("/usr/share/libswe/ephe");
    if (QDir(ephe).exists())
        swe_set_ephe_path(QDir::toNativeSeparators(ephe).toLocal8Bit().constData());

    auto elongation = [](double jd) { return signedDegrees(longitude(jd, SE_MOON) - longitude(jd, SE_SUN)); };
    std::vector<LunarMonth> months;
    for (double jd = fromJd; jd < toJd; jd += 1.0) {
        if (elongation(jd) < 0 && elongation(jd + 1) >= 0 && std::fabs(elongation(jd + 1)) < 30)
            months.push_back({chinaDay(bisect(jd, jd + 1, elongation))});
    }
    // Principal terms: the Sun at a multiple of 30 degrees; 270 is the winter solstice.
    std::vector<std::pair<long, bool>> terms;
    for (double jd = fromJd; jd < toJd; jd += 1.0) {
        const int a = int(longitude(jd, SE_SUN) / 30), b = int(longitude(jd + 1, SE_SUN) / 30);
        if (a != b) {
            const double target = b * 30.0;
            const double t = bisect(jd, jd + 1, [target](double x) { return signedDegrees(longitude(x, SE_SUN) - target); });
            terms.push_back({chinaDay(t), b == 9});
        }
    }
    for (size_t i = 0; i + 1 < months.size(); ++i)
        for (const auto& [day, solstice] : terms)
            if (day >= months[i].firstDay && day < months[i + 1].firstDay) {
                months[i].hasPrincipalTerm = true;
                months[i].holdsWinterSolstice |= solstice;
            }
    months.pop_back();  // its end, and so its terms, are unknown

    std::vector<size_t> elevens;
    for (size_t i = 0; i < months.size(); ++i)
        if (months[i].holdsWinterSolstice)
            elevens.push_back(i);
    for (size_t k = 0; k + 1 < elevens.size(); ++k) {
        const size_t from = elevens[k], to = elevens[k + 1];
        const bool leapYear = to - from == 13;
        bool leapTaken = false;
        int number = 11;
        months[from].number = 11;
        for (size_t i = from + 1; i < to; ++i) {
            if (leapYear && !leapTaken && !months[i].hasPrincipalTerm)
                leapTaken = true;  // keeps the number before it
            else
                number = number % 12 + 1;
            months[i].number = number;
        }
    }
    return months;
}

struct Difference {
    QDate date;
    int table, calendar;
    bool operator<(const Difference& o) const { return date < o.date; }
};

} // namespace

TEST(PurpleStarLunarOracle, TableAgreesWithTheAstronomicalCalendar) {
    const double from = swe_julday(1969, 10, 1, 0.0, SE_GREG_CAL);
    const double to = swe_julday(2012, 2, 1, 0.0, SE_GREG_CAL);
    const std::vector<LunarMonth> months = chineseMonths(from, to);
    ASSERT_GT(months.size(), 500u);

    // Dates on which the system's table keeps a convention of its own. None:
    // the table agrees with the calendar on every date from 1970 to 2010.
    const std::set<QDate> accepted = {};

    std::vector<Difference> found;
    size_t m = 0;
    const QDate first(purplestar::lunar::FirstYear, 1, 1), last(purplestar::lunar::LastYear, 12, 31);
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const long jdn = d.toJulianDay();
        while (m + 1 < months.size() && months[m + 1].firstDay <= jdn)
            ++m;
        ASSERT_LE(months[m].firstDay, jdn);
        ASSERT_NE(months[m].number, 0) << d.toString(Qt::ISODate).toStdString();
        const int table = purplestar::lunar::monthNumber(d.year(), d.month(), d.day());
        if (table != months[m].number)
            found.push_back({d, table, months[m].number});
    }
    std::set<QDate> foundDates;
    for (const Difference& f : found) {
        foundDates.insert(f.date);
        if (!accepted.count(f.date))
            ADD_FAILURE() << f.date.toString(Qt::ISODate).toStdString() << ": table " << f.table << ", calendar "
                          << f.calendar;
    }
    for (const QDate& a : accepted)
        EXPECT_TRUE(foundDates.count(a)) << "accepted difference no longer found: "
                                         << a.toString(Qt::ISODate).toStdString();
}

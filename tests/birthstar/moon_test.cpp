/*
 * Checks the Moon's sidereal longitude from the ephemeris library against reference values. It
 * covers how CalculateMoonDegree stores the whole degree and the exact longitude, and how
 * out-of-range hours and impossible dates carry over into neighbouring days. It also checks that a
 * library error leaves the stored degree alone. Pure helpers are tested last: degree truncation,
 * the five-hour offset, and the mapping from longitude to one of 27 nakshatras.
 */
#include "birthstar/ephemeris.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace deg = modBirthStarNakshatraDegree;

namespace {

class MoonTest : public ::testing::Test {
protected:
    // The environment path is cleared so the files in the program folder are the ones used.
    void SetUp() override { qunsetenv("SE_EPHE_PATH"); }
};

// hour is the value already handed to the library, for example -4.5 for an entry of 0:30.
struct Instant {
    const char* name;
    int year, month, day;
    double hour;
    double longitude;  // Lahiri sidereal, from the ephemeris files
};

// Reference positions computed once with the same library and data files.
const Instant kInstants[] = {
    {"J2000 morning", 2000, 1, 1, 7.0, 196.962787963503},
    {"summer 1985", 1985, 7, 15, 5.5, 56.231330739138},
    {"first day, negative hour", 1900, 1, 1, -5.0, 246.974206248832},
    {"last day of 2050", 2050, 12, 31, 18.0 + 59.0 / 60.0, 117.670181982055},
    {"half hour past midnight", 1990, 3, 10, -4.5, 126.126162027072},
};

} // namespace

// Every reference instant must come from the files, match within 1e-7, and be read from
// semo_18.se1 beside the executable.
TEST_F(MoonTest, MatchesReferenceLongitudesFromTheProgramFolderFiles) {
    const QString folder = QCoreApplication::applicationDirPath();
    for (const Instant& t : kInstants) {
        SCOPED_TRACE(t.name);
        const ephemeris::MoonPosition p = ephemeris::siderealMoon(folder, t.year, t.month, t.day, t.hour);
        ASSERT_TRUE(p.ok) << p.error.toStdString();
        EXPECT_TRUE(p.fromFiles) << "flag " << p.returnFlag;
        EXPECT_NEAR(p.longitude, t.longitude, 1e-7);
        const QString file = ephemeris::moonFileInUse();
        EXPECT_EQ(QFileInfo(file).canonicalFilePath(),
                  QFileInfo(QDir(folder).filePath(QStringLiteral("semo_18.se1"))).canonicalFilePath());
    }
}

// The returned value is the floor of the longitude and is also stored in MoonDegree, while
// MoonLongitude keeps the exact value.
TEST_F(MoonTest, CalculateMoonDegreeKeepsTheWholeDegreeAndTheExactLongitude) {
    for (const Instant& t : kInstants) {
        SCOPED_TRACE(t.name);
        const std::optional<double> d = deg::CalculateMoonDegree(t.year, t.month, t.day, t.hour);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, std::floor(t.longitude));
        EXPECT_EQ(deg::MoonDegree, *d);
        EXPECT_NEAR(deg::MoonLongitude, t.longitude, 1e-7);
    }
}

// Pairs that name the same moment must give the same longitude. For example, -4.5 hours on 10
// March is 19.5 hours on 9 March. 2001 has 28 February days, so 30 February is 2 March.
TEST_F(MoonTest, HoursOutsideTheDayAndImpossibleDatesCarryOver) {
    struct Same {
        int y1, m1, d1;
        double h1;
        int y2, m2, d2;
        double h2;
    };
    const Same cases[] = {
        {1990, 3, 10, -4.5, 1990, 3, 9, 19.5},    // negative hour: the previous day
        {2000, 1, 1, -5.0, 1999, 12, 31, 19.0},   // across the year
        {2023, 12, 31, 25.0, 2024, 1, 1, 1.0},    // 24 or more: the next day
        {2001, 2, 30, 12.0, 2001, 3, 2, 12.0},    // 30 February runs into March
    };
    for (const Same& c : cases) {
        const auto a = deg::MoonAt(c.y1, c.m1, c.d1, c.h1);
        const auto b = deg::MoonAt(c.y2, c.m2, c.d2, c.h2);
        ASSERT_TRUE(a.computed && b.computed);
        EXPECT_DOUBLE_EQ(a.longitude, b.longitude) << c.y1 << "-" << c.m1 << "-" << c.d1;
    }
}

// A failed calculation returns no value, fills the error text and keeps MoonDegree from the
// previous success.
TEST_F(MoonTest, LibraryErrorLeavesTheDegreeUnchanged) {
    ASSERT_TRUE(deg::CalculateMoonDegree(2000, 1, 1, 7.0).has_value());
    const double before = deg::MoonDegree;
    QString error;
    // Beyond every ephemeris the library knows: it returns an error.
    EXPECT_FALSE(deg::CalculateMoonDegree(5000, 1, 1, 0.0, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(deg::MoonDegree, before);
}

// The whole degree is truncated, not rounded, and 360.0 gives 359, so the result stays within 0 to
// 359.
TEST(BirthStarCalculation, WholeDegreeTruncates) {
    const std::pair<double, double> cases[] = {{0.0, 0},    {0.4, 0},      {9.99, 9},   {99.5, 99},
                                               {359.99, 359}, {360.0, 359}, {45.2, 45}, {123.9, 123}};
    for (auto [longitude, whole] : cases)
        EXPECT_EQ(deg::WholeDegree(longitude), whole) << longitude;
}

// The value is hour + minute / 60 - 5. For example, 4:59 gives 4 + 59/60 - 5 = -1/60.
TEST(BirthStarCalculation, HourValueSubtractsFiveHours) {
    struct Case {
        int h, m;
        double value;
    };
    const Case cases[] = {{0, 30, -4.5},           {4, 59, -1.0 / 60.0}, {5, 0, 0.0},
                          {23, 59, 18 + 59 / 60.0}, {10, 5, 5 + 5 / 60.0}, {10, 50, 5 + 50 / 60.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(deg::HourValue(c.h, c.m), c.value, 1e-12) << c.h << ":" << c.m;
}

// Each nakshatra spans 40/3 degrees (13 deg 20 min), and the index is the longitude divided by
// that span, rounded down. 13.34 / 13.333 gives 1.0005, so Bharani. 346.66 gives 25.9995, so
// Uttara Bhadrapada, while 346.67 gives 26.0002, so Revati.
TEST(BirthStarCalculation, NakshatraFollowsTheExactLongitude) {
    struct Case {
        double longitude;
        const char* name;
    };
    const Case cases[] = {
        {0.0, "Ashwini"},          {13.33, "Ashwini"},          {13.34, "Bharani"},
        {26.66, "Bharani"},        {26.67, "Krittika"},         {39.99, "Krittika"},
        {40.0, "Rohini"},          {40.49, "Rohini"},           {80.0, "Punarvasu"},
        {120.0, "Magha"},          {200.5, "Vishakha"},         {346.66, "Uttara Bhadrapada"},
        {346.67, "Revati"},        {359.999, "Revati"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deg::NakshatraForLongitude(c.longitude), QString::fromLatin1(c.name)) << c.longitude;
}

// The 27 names must equal the first column of the description table, row by row. Points 1e-9
// inside both ends of each span must map to that row's index.
TEST(BirthStarCalculation, NamesAreTheDescriptionTableKeysInOrder) {
    const auto& table = modBirthStarNakshatraInformation::NakshatraTable();
    ASSERT_EQ(deg::NakshatraNames().size(), 27);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(deg::NakshatraNames().at(i), table[i][0]);
        // Each span of 13 deg 20 min, start and end, maps to its own row.
        EXPECT_EQ(deg::NakshatraIndex(i * 40.0 / 3.0 + 1e-9), i);
        EXPECT_EQ(deg::NakshatraIndex((i + 1) * 40.0 / 3.0 - 1e-9), i);
    }
}

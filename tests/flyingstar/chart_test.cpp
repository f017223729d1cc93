/*
 * Checks the flying star arithmetic against fixed numbers: build year to period through a table of
 * twenty-year rows, the 24 sectors grouped in threes with a facing palace and the opposite
 * mountain palace, the period chart counted on from the centre, and the flights whose direction
 * depends on the star's parity and the sector's place in its group. Worked charts pin whole
 * results palace by palace, and the grid test ties palace indices to the drawn boxes.
 */
#include "flyingstar/flyingstarchart.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace flyingstar;

// Each period covers twenty years, from 1864 to 1883 for period 1 up to 2024 to 2043 for period 9.
// Years on either side of that span give 0, as 1863 and 2044 show.
TEST(FlyingStarPeriod, BoundsOfEveryPeriod) {
    struct Case { int year; int period; };
    const Case cases[] = {
        {1863, 0}, {1864, 1}, {1883, 1}, {1884, 2}, {1900, 2}, {1903, 2}, {1904, 3},
        {1943, 4}, {1944, 5}, {1963, 5}, {1964, 6}, {2003, 7}, {2004, 8}, {2023, 8},
        {2024, 9}, {2043, 9}, {2044, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodOfYear(c.year), c.period) << c.year;
}

// The rows must chain. Row i holds period i + 1 and covers 20 years inclusive (last minus first is
// 19). Each row starts the year after the previous row ends.
TEST(FlyingStarPeriod, TableCoversEveryListedYearWithoutGap) {
    const auto& t = periodTable();
    EXPECT_EQ(t.front().firstYear, FirstYear);
    EXPECT_EQ(t.back().lastYear, LastYear);
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].period, int(i) + 1);
        EXPECT_EQ(t[i].lastYear - t[i].firstYear, 19);
        if (i > 0) {
            EXPECT_EQ(t[i].firstYear, t[i - 1].lastYear + 1);
        }
    }
}

// GetPeriod reads the module-wide BuildYear and sets Period and the zero-based PeriodIndex only
// when a row matches. So 1800 leaves the 0 set beforehand, and 2100 keeps the 9 from 2024.
TEST(FlyingStarPeriod, ModuleLookupKeepsThePeriodWhenNoRowMatches) {
    modFlyingStar::Period = 0;
    modFlyingStar::BuildYear = 1800;
    modFlyingStar::GetPeriod();
    EXPECT_EQ(modFlyingStar::Period, 0);
    modFlyingStar::BuildYear = 2024;
    modFlyingStar::GetPeriod();
    EXPECT_EQ(modFlyingStar::Period, 9);
    EXPECT_EQ(modFlyingStar::PeriodIndex, 8);
    modFlyingStar::BuildYear = 2100;
    modFlyingStar::GetPeriod();
    EXPECT_EQ(modFlyingStar::Period, 9);
}

// Each text is the code and the range (337.5 + 15 * index) mod 360, 15 degrees wide.
TEST(FlyingStarSectors, TextsFollowTheRangeRule) {
    const char* codes[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const QStringList& texts = sectorTexts();
    ASSERT_EQ(texts.size(), SectorCount);
    for (int i = 0; i < SectorCount; ++i) {
        // For example, i = 23 gives 337.5 + 345 = 682.5, which fmod brings to 322.5, ending at
        // 337.5. i = 1 crosses north, from 352.5 to 7.5.
        const double from = std::fmod(337.5 + 15.0 * i, 360.0);
        const double to = std::fmod(from + 15.0, 360.0);
        const QString expected = QStringLiteral("%1%2 %3-%4")
                                     .arg(QLatin1String(codes[i / 3]))
                                     .arg(i % 3 + 1)
                                     .arg(from, 0, 'f', 1)
                                     .arg(to, 0, 'f', 1);
        EXPECT_EQ(texts[i], expected) << i;
    }
    EXPECT_EQ(texts[1], QStringLiteral("N2 352.5-7.5"));
    EXPECT_EQ(texts[23], QStringLiteral("NW3 322.5-337.5"));
}

TEST(FlyingStarSectors, GroupsGiveFacingAndMountainDirections) {
    struct Case { const char* facing; const char* mountain; };
    const Case cases[8] = {
        {"North", "South"}, {"North East", "South West"}, {"East", "West"},
        {"South East", "North West"}, {"South", "North"}, {"South West", "North East"},
        {"West", "East"}, {"North West", "South East"},
    };
    for (int sector = 0; sector < SectorCount; ++sector) {
        const SectorGroup& g = sectorGroups()[sectorGroup(sector)];
        EXPECT_EQ(directionText(g.facingPalace), QLatin1String(cases[sector / 3].facing)) << sector;
        EXPECT_EQ(directionText(g.mountainPalace), QLatin1String(cases[sector / 3].mountain)) << sector;
        // The mountain palace is opposite the facing palace: base numbers add up to 10.
        EXPECT_EQ(loShuBase(g.facingPalace) + loShuBase(g.mountainPalace), 10) << sector;
    }
}

// periodChart(p) gives palace k the number p + k, wrapped into 1..9. Palace 0 is the centre, so
// periodChart(5) reproduces every palace's Lo Shu base number.
TEST(FlyingStarChart, PeriodChartRunsOnFromTheCentre) {
    EXPECT_EQ(periodChart(2), (Numbers{2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(periodChart(9), (Numbers{9, 1, 2, 3, 4, 5, 6, 7, 8}));
    Numbers base{};
    for (int k = 0; k < PalaceCount; ++k)
        base[k] = loShuBase(k);
    EXPECT_EQ(periodChart(5), base);
    EXPECT_EQ(base, (Numbers{5, 6, 7, 8, 9, 1, 2, 3, 4}));
}

// A star flies forward when the sector's place matches its parity: the first sector of a group
// (sector % 3 == 0) with an odd star, or the second or third with an even one. Star 7 in sector 0
// flies forward; star 6 in sector 0 flies backward.
TEST(FlyingStarChart, DirectionRuleOverSectorPositionsAndParities) {
    for (int sector = 0; sector < SectorCount; ++sector)
        for (int star = 1; star <= 9; ++star) {
            const bool odd = star == 1 || star == 3 || star == 5 || star == 7 || star == 9;
            const bool first = sector == 0 || sector == 3 || sector == 6 || sector == 9 ||
                               sector == 12 || sector == 15 || sector == 18 || sector == 21;
            EXPECT_EQ(fliesForward(star, sector), first == odd) << star << " in " << sector;
        }
}

// Backward subtracts one and wraps 1 to 9, which (n + 7) % 9 + 1 gives: n = 1 yields 9.
TEST(FlyingStarChart, FlightsWrapAndArePermutations) {
    EXPECT_EQ(flight(9, true), (Numbers{9, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(flight(1, false), (Numbers{1, 9, 8, 7, 6, 5, 4, 3, 2}));
    for (int star = 1; star <= 9; ++star)
        for (bool forward : {true, false}) {
            Numbers n = flight(star, forward);
            EXPECT_EQ(n[0], star);
            for (int k = 1; k < PalaceCount; ++k) {
                const int expectedNext = forward ? (n[k - 1] % 9) + 1 : (n[k - 1] + 7) % 9 + 1;
                EXPECT_EQ(n[k], expectedNext);
            }
            std::sort(n.begin(), n.end());
            EXPECT_EQ(n, (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        }
}

// North is palace 5 and South is palace 4, which hold 7 and 6 in period 2's chart. In sector 0 the
// odd 7 flies forward and the even 6 backward; in sector 1 both reverse.
TEST(FlyingStarChart, WorkedExample1900FacingN1AndN2) {
    const Chart c = chartFor(periodOfYear(1900), 0);
    EXPECT_EQ(c.period, 2);
    EXPECT_EQ(c.periodNumbers, (Numbers{2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(c.facingPalace, North);
    EXPECT_EQ(c.mountainPalace, South);
    EXPECT_EQ(c.facingStar, 7);
    EXPECT_EQ(c.mountainStar, 6);
    EXPECT_EQ(c.mountainFlight, (Numbers{6, 5, 4, 3, 2, 1, 9, 8, 7}));
    EXPECT_EQ(c.facingFlight, (Numbers{7, 8, 9, 1, 2, 3, 4, 5, 6}));

    // The drawn grid, row by row from the top left: mountain, period, facing.
    const int grid[9][3] = {
        {7, 1, 6}, {2, 6, 2}, {9, 8, 4},
        {8, 9, 5}, {6, 2, 7}, {4, 4, 9},
        {3, 5, 1}, {1, 7, 3}, {5, 3, 8},
    };
    for (int box = 0; box < PalaceCount; ++box) {
        const int p = palaceOfBox(box);
        EXPECT_EQ(c.mountainFlight[p], grid[box][0]) << box;
        EXPECT_EQ(c.periodNumbers[p], grid[box][1]) << box;
        EXPECT_EQ(c.facingFlight[p], grid[box][2]) << box;
    }

    const Chart second = chartFor(2, 1);
    EXPECT_EQ(second.mountainFlight, (Numbers{6, 7, 8, 9, 1, 2, 3, 4, 5}));
    EXPECT_EQ(second.facingFlight, (Numbers{7, 6, 5, 4, 3, 2, 1, 9, 8}));
}

// South (palace 4) holds 5 and North (palace 5) holds 6. The 5 follows the odd rule: forward in
// sector 12, backward in 13 and 14.
TEST(FlyingStarChart, PeriodOneFacingSouthFliesTheFiveAsOdd) {
    struct Case { int sector; Numbers facing; Numbers mountain; };
    const Case cases[] = {
        {12, {5, 6, 7, 8, 9, 1, 2, 3, 4}, {6, 5, 4, 3, 2, 1, 9, 8, 7}},
        {13, {5, 4, 3, 2, 1, 9, 8, 7, 6}, {6, 7, 8, 9, 1, 2, 3, 4, 5}},
        {14, {5, 4, 3, 2, 1, 9, 8, 7, 6}, {6, 7, 8, 9, 1, 2, 3, 4, 5}},
    };
    for (const Case& k : cases) {
        const Chart c = chartFor(1, k.sector);
        EXPECT_EQ(c.facingPalace, South);
        EXPECT_EQ(c.facingStar, 5);
        EXPECT_EQ(c.mountainStar, 6);
        EXPECT_EQ(c.facingFlight, k.facing) << k.sector;
        EXPECT_EQ(c.mountainFlight, k.mountain) << k.sector;
    }
}

// Both stars are shared within a group; only the first sector's flights can differ. Each flight
// starts with its own star in palace 0.
TEST(FlyingStarChart, SectorsOfOneGroupShareTheChart) {
    for (int period = 1; period <= 9; ++period)
        for (int group = 0; group < 8; ++group) {
            const Chart first = chartFor(period, group * 3);
            const Chart second = chartFor(period, group * 3 + 1);
            const Chart third = chartFor(period, group * 3 + 2);
            for (const Chart* c : {&second, &third}) {
                EXPECT_EQ(c->periodNumbers, first.periodNumbers);
                EXPECT_EQ(c->facingStar, first.facingStar);
                EXPECT_EQ(c->mountainStar, first.mountainStar);
            }
            EXPECT_EQ(second.mountainFlight, third.mountainFlight);
            EXPECT_EQ(second.facingFlight, third.facingFlight);
            EXPECT_NE(first.facingStar, first.mountainStar);
            EXPECT_EQ(first.mountainFlight[0], first.mountainStar);
            EXPECT_EQ(first.facingFlight[0], first.facingStar);
        }
}

// With South at the top the boxes hold palaces 8 4 6 / 7 0 2 / 3 5 1, so North, palace 5, is at
// the bottom middle.
TEST(FlyingStarGrid, BoxesShowPalacesSouthAtTheTop) {
    const int expected[9] = {8, 4, 6, 7, 0, 2, 3, 5, 1};
    for (int box = 0; box < PalaceCount; ++box) {
        EXPECT_EQ(palaceOfBox(box), expected[box]) << box;
        EXPECT_EQ(boxOfPalace(expected[box]), box);
    }
    // The drawn Lo Shu square: 4 9 2 / 3 5 7 / 8 1 6.
    const int base[9] = {4, 9, 2, 3, 5, 7, 8, 1, 6};
    for (int box = 0; box < PalaceCount; ++box)
        EXPECT_EQ(loShuBase(palaceOfBox(box)), base[box]) << box;
}

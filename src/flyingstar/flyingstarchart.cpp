/*
 * Holds the fixed tables of the Flying Star reading and builds a chart from a period and a facing
 * sector. The period numbers fly forward from the centre, and the sector's group picks the facing
 * and mountain palaces. The numbers found in those palaces become the two stars, and each star
 * flies forward or backward by its parity and by the sector's place in its group. The grid
 * functions map between screen boxes and palace indexes. modFlyingStar keeps the build year and
 * its period as shared state, which GetPeriod overwrites.
 */
#include "flyingstar/flyingstarchart.h"

namespace flyingstar {

const std::array<PeriodRow, 9>& periodTable() {
    static const std::array<PeriodRow, 9> table = {{
        {1, 1864, 1883},
        {2, 1884, 1903},
        {3, 1904, 1923},
        {4, 1924, 1943},
        {5, 1944, 1963},
        {6, 1964, 1983},
        {7, 1984, 2003},
        {8, 2004, 2023},
        {9, 2024, 2043},
    }};
    return table;
}

// Example: 1990 fails neither test against row 7 (1984..2003) and gives 7; 1850 and 2050 match no
// row and give 0.
int periodOfYear(int year) {
    for (const PeriodRow& row : periodTable())
        if (!(year > row.lastYear) && !(year < row.firstYear))
            return row.period;
    return 0;
}

QString directionText(int palace) {
    static const std::array<const char*, PalaceCount> names = {
        "", "North West", "West", "North East", "South", "North", "South West", "East", "South East",
    };
    // Indexes outside 0..8 give an empty text rather than reading past the table.
    if (palace < 0 || palace >= PalaceCount)
        return QString();
    return QString::fromLatin1(names[palace]);
}

const QStringList& sectorTexts() {
    static const QStringList texts = {
        QStringLiteral("N1 337.5-352.5"),   QStringLiteral("N2 352.5-7.5"),
        QStringLiteral("N3 7.5-22.5"),      QStringLiteral("NE1 22.5-37.5"),
        QStringLiteral("NE2 37.5-52.5"),    QStringLiteral("NE3 52.5-67.5"),
        QStringLiteral("E1 67.5-82.5"),     QStringLiteral("E2 82.5-97.5"),
        QStringLiteral("E3 97.5-112.5"),    QStringLiteral("SE1 112.5-127.5"),
        QStringLiteral("SE2 127.5-142.5"),  QStringLiteral("SE3 142.5-157.5"),
        QStringLiteral("S1 157.5-172.5"),   QStringLiteral("S2 172.5-187.5"),
        QStringLiteral("S3 187.5-202.5"),   QStringLiteral("SW1 202.5-217.5"),
        QStringLiteral("SW2 217.5-232.5"),  QStringLiteral("SW3 232.5-247.5"),
        QStringLiteral("W1 247.5-262.5"),   QStringLiteral("W2 262.5-277.5"),
        QStringLiteral("W3 277.5-292.5"),   QStringLiteral("NW1 292.5-307.5"),
        QStringLiteral("NW2 307.5-322.5"),  QStringLiteral("NW3 322.5-337.5"),
    };
    return texts;
}

const std::array<SectorGroup, 8>& sectorGroups() {
    static const std::array<SectorGroup, 8> groups = {{
        {North, South},          // N
        {NorthEast, SouthWest},  // NE
        {East, West},            // E
        {SouthEast, NorthWest},  // SE
        {South, North},          // S
        {SouthWest, NorthEast},  // SW
        {West, East},            // W
        {NorthWest, SouthEast},  // NW
    }};
    return groups;
}

// Worked case, period 8 and sector 0 (N1): the period numbers by palace are 8,9,1,2,3,4,5,6,7.
// Group 0 takes North (5) as facing and South (4) as mountain, so the facing star is 4 and the
// mountain star 3. In a first sector the odd 3 flies forward (3,4,5,...) and the even 4 flies
// backward (4,3,2,...).
Chart chartFor(int period, int sector) {
    Chart c;
    c.period = period;
    c.periodNumbers = periodChart(period);
    const SectorGroup& g = sectorGroups()[sectorGroup(sector)];
    c.facingPalace = g.facingPalace;
    c.mountainPalace = g.mountainPalace;
    c.facingStar = c.periodNumbers[g.facingPalace];
    c.mountainStar = c.periodNumbers[g.mountainPalace];
    c.mountainFlight = flight(c.mountainStar, fliesForward(c.mountainStar, sector));
    c.facingFlight = flight(c.facingStar, fliesForward(c.facingStar, sector));
    return c;
}

namespace {
// Row by row from the top left: SE, S, SW / E, centre, W / NE, N, NW.
constexpr std::array<int, PalaceCount> BoxPalaces = {
    SouthEast, South, SouthWest, East, Centre, West, NorthEast, North, NorthWest,
};
} // namespace

// box must be 0..8; there is no range check here.
int palaceOfBox(int box) {
    return BoxPalaces[box];
}

int boxOfPalace(int palace) {
    for (int b = 0; b < PalaceCount; ++b)
        if (BoxPalaces[b] == palace)
            return b;
    // -1 when no box shows the palace, which happens for values outside 0..8.
    return -1;
}

} // namespace flyingstar

namespace modFlyingStar {

std::int16_t BuildYear = 0;
std::int16_t Period = 0;
std::int16_t PeriodIndex = 0;

void GetPeriod() {
    const auto& table = flyingstar::periodTable();
    // PeriodIndex is left at the matching row, or at 9 when no row matches.
    for (PeriodIndex = 0; PeriodIndex < std::int16_t(table.size()); ++PeriodIndex) {
        const auto& row = table[PeriodIndex];
        if (!(BuildYear > row.lastYear) && !(BuildYear < row.firstYear)) {
            Period = std::int16_t(row.period);
            return;
        }
    }
}

} // namespace modFlyingStar

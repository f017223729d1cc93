#pragma once
// The Flying Star chart of a building: the period of its construction year, the
// period chart on the nine palaces, the facing and mountain stars and their
// flights. Plain values only; no window, file or clock is read.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace flyingstar {

inline constexpr int FirstYear = 1864;
inline constexpr int LastYear = 2043;
inline constexpr int SectorCount = 24;
inline constexpr int PalaceCount = 9;

// Palace indexes, in the order of the flight path through the Lo Shu grid.
enum Palace : int {
    Centre = 0,
    NorthWest = 1,
    West = 2,
    NorthEast = 3,
    South = 4,
    North = 5,
    SouthWest = 6,
    East = 7,
    SouthEast = 8,
};

using Numbers = std::array<int, PalaceCount>;

struct PeriodRow {
    int period;
    int firstYear;
    int lastYear;
};
// The nine 20-year periods, period 1 first.
const std::array<PeriodRow, 9>& periodTable();
// The period 1..9 whose years enclose year (both ends included), or 0.
int periodOfYear(int year);

// Lo Shu base number of a palace: ((palace + 4) mod 9) + 1.
constexpr int loShuBase(int palace) { return ((palace + 4) % 9) + 1; }
// "North West", "West", ...; the centre has the empty text.
QString directionText(int palace);

// The 24 facing sector texts ("N1 337.5-352.5" ... "NW3 322.5-337.5").
const QStringList& sectorTexts();
// Sector group 0..7 (N, NE, E, SE, S, SW, W, NW) of a sector list index.
constexpr int sectorGroup(int sector) { return sector / 3; }
// Whether the sector is the first of its group (N1, NE1, ...).
constexpr bool isFirstSector(int sector) { return sector % 3 == 0; }

struct SectorGroup {
    int facingPalace;
    int mountainPalace;
};
// Facing and mountain palaces of a group 0..7.
const std::array<SectorGroup, 8>& sectorGroups();

// Direction of a star's flight: in the first sector of a group an odd star flies
// forward and an even one backward; in the second and third the reverse. The 5
// counts as odd.
constexpr bool fliesForward(int star, int sector) {
    const bool odd = (star % 2) != 0;
    return isFirstSector(sector) ? odd : !odd;
}

// Numbers by palace index from start, stepping forward (9 then 1) or backward
// (1 then 9).
constexpr Numbers flight(int start, bool forward) {
    Numbers n{};
    for (int k = 0; k < PalaceCount; ++k) {
        const int step = forward ? k : 9 - k;
        n[k] = ((start - 1 + step) % 9) + 1;
    }
    return n;
}

// The period chart: the period in the centre, then onward along the path.
constexpr Numbers periodChart(int period) { return flight(period, true); }

struct Chart {
    int period = 0;
    Numbers periodNumbers{};
    int facingPalace = 0;
    int mountainPalace = 0;
    int facingStar = 0;
    int mountainStar = 0;
    Numbers mountainFlight{};
    Numbers facingFlight{};
};

// The chart of a period 1..9 and a sector list index 0..23.
Chart chartFor(int period, int sector);

// Grid boxes count row by row from the top left (South East), South at the top.
// The palace index shown in a box, and the box that shows a palace.
int palaceOfBox(int box);
int boxOfPalace(int palace);

} // namespace flyingstar

// Module state of the reading: the build year and the period found for it,
// overwritten by each calculation.
namespace modFlyingStar {

extern std::int16_t BuildYear;
extern std::int16_t Period;
extern std::int16_t PeriodIndex;

// Sets Period from BuildYear by the period table; with no matching row Period
// keeps its value.
void GetPeriod();

} // namespace modFlyingStar

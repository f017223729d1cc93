#pragma once
// The lunar-month table: for every Gregorian month from January 1970 to
// December 2010, the lunar month number of each day 1..31 (a leap month keeps
// the number of the month before it; a day past a short month's end takes the
// month's last number).

namespace purplestar::lunar {

inline constexpr int FirstYear = 1970;
inline constexpr int LastYear = 2010;

// Lunar month 1..12 of day (1..31) of month (1..12) of year, or 0 outside the table.
int monthNumber(int year, int month, int day);

// One of the four decade look-ups, on the 0-based positions of the year list
// (1970 at 0), the month list and the day list: sets lunarMonth, and returns
// true, only when yearPos lies in firstYearPos..lastYearPos and the date is in
// the table; otherwise lunarMonth keeps its value.
bool lookup(int firstYearPos, int lastYearPos, int yearPos, int monthPos, int dayPos, short& lunarMonth);

// Year positions owned by each look-up.
struct DecadeRange { int first, last; };
inline constexpr DecadeRange FirstOneYears{0, 9};     // Get_Month_Calculation_firstone
inline constexpr DecadeRange OneYears{10, 19};        // Get_Month_Calculation_one
inline constexpr DecadeRange TwoYears{20, 29};        // Get_Month_Calculation_Two
inline constexpr DecadeRange ThreeYears{30, 40};      // Get_Month_Calculation_Three (with 2010)

} // namespace purplestar::lunar

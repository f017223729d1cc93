#pragma once
// The one door to the Swiss Ephemeris: the Moon's sidereal (Lahiri) longitude.

#include <QString>

namespace ephemeris {

struct MoonPosition {
    bool ok = false;           // false when the library returned an error
    double longitude = 0;      // sidereal ecliptic longitude in degrees, 0 <= L < 360
    int returnFlag = 0;        // the library's return flag
    bool fromFiles = false;    // the position came from the ephemeris files
    QString error;             // the library's message, if any
};

// The Moon at the given Gregorian date and decimal hour of Universal Time (an
// hour outside 0..24 counts from midnight of the date), with the data files
// looked for in folder.
MoonPosition siderealMoon(const QString& folder, int year, int month, int day, double hour);

// The Moon data file the library has open now (empty when none).
QString moonFileInUse();

} // namespace ephemeris

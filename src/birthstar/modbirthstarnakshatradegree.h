#pragma once
// The Birth Star calculation: the entered record, the Moon's whole degree and the
// nakshatra it falls in.

#include <QString>
#include <QStringList>
#include <optional>

namespace modBirthStarNakshatraDegree {

inline constexpr int RecordFieldCount = 15;

// The entered data, in the order of the bir record file.
struct BirthStarFields {
    QString BirthName, BirthMonthName, BirthDay, BirthYear, BirthHour, BirthMinute, BirthSecond;
    QString LongitudeDegrees, LongitudeMinutes, LongitudeSeconds, LongitudeSide;
    QString LatitudeDegrees, LatitudeMinutes, LatitudeSeconds, LatitudeSide;

    QStringList fields() const;
    // Missing fields count as empty.
    static BirthStarFields fromFields(const QStringList& fields);
    bool operator==(const BirthStarFields&) const = default;
};

// The record of the last calculation, the Moon's whole sidereal degree (0..359),
// its exact longitude, and the nakshatra found.
extern BirthStarFields BirthStarRecord;
extern double MoonDegree;
extern double MoonLongitude;
extern QString NakshatraName;

// The 27 nakshatra names in zodiac order, Ashwini to Revati.
const QStringList& NakshatraNames();

// Decimal hours handed to the ephemeris: the entered time less a fixed five hours.
double HourValue(int hour, int minute);
// The whole degree of a longitude (truncated; 0..359).
double WholeDegree(double longitude);
// The nakshatra of an exact sidereal longitude: one per 13 deg 20 min, 0..26.
int NakshatraIndex(double longitude);
QString NakshatraForLongitude(double longitude);

struct MoonResult {
    double longitude = 0;
    double degree = 0;
    bool computed = false;  // false when the library reported an error
    QString error;          // the library's message
};
// The Moon at the given Gregorian date and decimal hour (Universal Time), with the
// ephemeris files of the program's folder.
MoonResult MoonAt(int year, int month, int day, double hour);

// Sets MoonDegree and MoonLongitude from the ephemeris and returns the whole
// degree; nullopt (and both unchanged) when the library reports an error, with
// the library's message in error when given.
std::optional<double> CalculateMoonDegree(int year, int month, int day, double hour,
                                          QString* error = nullptr);

} // namespace modBirthStarNakshatraDegree

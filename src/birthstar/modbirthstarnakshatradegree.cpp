/*
 * Keeps the state of the last calculation as module variables and supplies the helpers that turn a
 * time and a longitude into a degree and a nakshatra. fields and fromFields map the record to and
 * from its 15-item list in one fixed order. CalculateMoonDegree asks the ephemeris through MoonAt
 * and writes MoonLongitude and MoonDegree only when the computation succeeds.
 */
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/ephemeris.h"
#include "platform/services.h"

#include <cmath>

namespace modBirthStarNakshatraDegree {

BirthStarFields BirthStarRecord;
double MoonDegree = 0;
double MoonLongitude = 0;
QString NakshatraName;

QStringList BirthStarFields::fields() const {
    return {BirthName,        BirthMonthName,   BirthDay,         BirthYear,       BirthHour,
            BirthMinute,      BirthSecond,      LongitudeDegrees, LongitudeMinutes, LongitudeSeconds,
            LongitudeSide,    LatitudeDegrees,  LatitudeMinutes,  LatitudeSeconds, LatitudeSide};
}

BirthStarFields BirthStarFields::fromFields(const QStringList& f) {
    // Entries past the end of the list come back empty, and entries beyond the fifteenth are
    // ignored.
    auto at = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
    BirthStarFields r;
    QString* targets[RecordFieldCount] = {
        &r.BirthName,        &r.BirthMonthName,   &r.BirthDay,         &r.BirthYear,       &r.BirthHour,
        &r.BirthMinute,      &r.BirthSecond,      &r.LongitudeDegrees, &r.LongitudeMinutes, &r.LongitudeSeconds,
        &r.LongitudeSide,    &r.LatitudeDegrees,  &r.LatitudeMinutes,  &r.LatitudeSeconds, &r.LatitudeSide};
    for (int i = 0; i < RecordFieldCount; ++i)
        *targets[i] = at(i);
    return r;
}

const QStringList& NakshatraNames() {
    static const QStringList names = {
        QStringLiteral("Ashwini"),         QStringLiteral("Bharani"),           QStringLiteral("Krittika"),
        QStringLiteral("Rohini"),          QStringLiteral("Mrigasira"),         QStringLiteral("Ardra"),
        QStringLiteral("Punarvasu"),       QStringLiteral("Pushya"),            QStringLiteral("Ashlesha"),
        QStringLiteral("Magha"),           QStringLiteral("Poorva Phalguni"),   QStringLiteral("Uttara Phalguni"),
        QStringLiteral("Hasta"),           QStringLiteral("Chitra"),            QStringLiteral("Swati"),
        QStringLiteral("Vishakha"),        QStringLiteral("Anuradha"),          QStringLiteral("Jyeshtha"),
        QStringLiteral("Moola"),           QStringLiteral("Purva Ashadha"),     QStringLiteral("Uttara Ashadha"),
        QStringLiteral("Shravana"),        QStringLiteral("Dhanistha"),         QStringLiteral("Shatabhisha"),
        QStringLiteral("Poorva Bhadrapada"), QStringLiteral("Uttara Bhadrapada"), QStringLiteral("Revati")};
    return names;
}

double HourValue(int hour, int minute) {
    // Example: 10:30 gives 5.5, while 02:00 gives -3.0, so early times reach the ephemeris as
    // negative hours.
    return (hour - 5) + minute / 60.0;
}

double WholeDegree(double longitude) {
    // Example: 359.7 gives 359, and -0.2 floors to -1, which then clamps to 0.
    const double d = std::floor(longitude);
    return d < 0 ? 0 : (d > 359 ? 359 : d);
}

int NakshatraIndex(double longitude) {
    // Each nakshatra spans 360/27 = 13.33 degrees. For 125.0, 125.0 * 27 / 360 = 9.375, which
    // gives index 9, Magha. A longitude of 360 would give 27 and clamps to 26.
    const int i = static_cast<int>(std::floor(longitude * 27.0 / 360.0));
    return i < 0 ? 0 : (i > 26 ? 26 : i);
}

QString NakshatraForLongitude(double longitude) {
    return NakshatraNames().at(NakshatraIndex(longitude));
}

MoonResult MoonAt(int year, int month, int day, double hour) {
    const ephemeris::MoonPosition p =
        ephemeris::siderealMoon(vb::services().programFolder(), year, month, day, hour);
    MoonResult r;
    // The error text is copied even on success. On failure, longitude and degree stay 0.
    r.error = p.error;
    if (!p.ok)
        return r;
    r.computed = true;
    r.longitude = p.longitude;
    r.degree = WholeDegree(p.longitude);
    return r;
}

std::optional<double> CalculateMoonDegree(int year, int month, int day, double hour, QString* error) {
    const MoonResult r = MoonAt(year, month, day, hour);
    if (!r.computed) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    // Reached only after a successful computation; on failure, MoonLongitude and MoonDegree keep
    // their earlier values.
    MoonLongitude = r.longitude;
    MoonDegree = r.degree;
    return MoonDegree;
}

} // namespace modBirthStarNakshatraDegree

#include "birthstar/ephemeris.h"

#include <QByteArray>
#include <QDir>
#include <array>
#include <cmath>
#include <swephexp.h>

namespace ephemeris {

namespace {
// Setting the path makes the library close its files and drop its caches, so it
// is set only when the folder differs from the one in use.
QByteArray& pathInUse() {
    static QByteArray path;
    return path;
}
bool& pathSet() {
    static bool set = false;
    return set;
}
} // namespace

MoonPosition siderealMoon(const QString& folder, int year, int month, int day, double hour) {
    const QByteArray path = QFile::encodeName(QDir::toNativeSeparators(folder));
    if (!pathSet() || path != pathInUse()) {
        swe_set_ephe_path(path.constData());
        pathInUse() = path;
        pathSet() = true;
    }
    const double jd = swe_julday(year, month, day, hour, SE_GREG_CAL);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);

    std::array<double, 6> xx{};
    char serr[AS_MAXCH] = {};
    const int32 flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_SIDEREAL;
    const int32 ret = swe_calc_ut(jd, SE_MOON, flags, xx.data(), serr);

    MoonPosition p;
    p.returnFlag = ret;
    p.error = QString::fromLocal8Bit(serr).trimmed();
    p.ok = ret >= 0 && std::isfinite(xx[0]);
    p.fromFiles = p.ok && (ret & SEFLG_SWIEPH) != 0;
    if (p.ok) {
        double l = std::fmod(xx[0], 360.0);
        if (l < 0)
            l += 360.0;
        p.longitude = l;
    }
    return p;
}

QString moonFileInUse() {
    double start = 0, end = 0;
    int denum = 0;
    const char* name = swe_get_current_file_data(1, &start, &end, &denum);
    return name ? QFile::decodeName(name) : QString();
}

} // namespace ephemeris

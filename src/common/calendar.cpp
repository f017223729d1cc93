/*
 * Gregorian calendar helpers that use month numbers 1 to 12; a month outside that range has 0
 * days, so isValidDate rejects every day in it.
 */
#include "common/calendar.h"

#include <cmath>

namespace cal {

const QStringList& monthNames() {
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

int monthNumber(const QString& name) {
    // indexOf gives -1 for an unknown or differently cased name, which the +1 turns into 0.
    return int(monthNames().indexOf(name)) + 1;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // 1900 is divisible by 100 but not by 400, so its February has 28 days; 2000 gives 29.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return day >= 1 && day <= daysInMonth(year, month);
}

long long roundHalfEven(double x) {
    // nearbyint follows the current rounding mode; under the default, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(x));  // default rounding mode: to even
}

QStringList numberList(int from, int to) {
    QStringList out;
    // When from is greater than to, the list is empty.
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace cal

#pragma once
// Month names, leap years and Basic-style number helpers shared by the readings.

#include <QString>
#include <QStringList>

namespace cal {

// "January" .. "December".
const QStringList& monthNames();
// 1..12 for an exact month name, 0 otherwise.
int monthNumber(const QString& name);
// Gregorian leap year.
bool isLeapYear(int year);
// Days in the month (1..12) of year, Gregorian.
int daysInMonth(int year, int month);
// Whether day/month/year names a real Gregorian date.
bool isValidDate(int year, int month, int day);

// Basic's rounding: to the nearest whole number, halves to the even one.
long long roundHalfEven(double x);

// "1".."n" as texts.
QStringList numberList(int from, int to);

} // namespace cal

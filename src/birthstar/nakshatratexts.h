#pragma once
// The six long description texts of each nakshatra (columns 16 to 21 of the table).

#include <QString>

namespace modBirthStarNakshatraInformation {

inline constexpr int LongTextCount = 6;

// Long text `field` (0 = general and physical features .. 5 = health) of table row `row`.
QString NakshatraLongText(int row, int field);

} // namespace modBirthStarNakshatraInformation

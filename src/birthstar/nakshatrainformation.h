#pragma once
// The descriptions of the 27 nakshatras, and the one found by the last calculation.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace modBirthStarNakshatraInformation {

inline constexpr int NakshatraCount = 27;
inline constexpr int ColumnCount = 22;  // 0: the name (key); 1..21: the description fields

// 27 rows in zodiac order (Ashwini .. Revati), 22 columns.
const std::array<std::array<QString, ColumnCount>, NakshatraCount>& NakshatraTable();

// The 21 description fields of the last nakshatra loaded, in column order.
extern QString RullingDeva, PurposeOfTheDeva, RullingPlanet, AnimalSymbol, Symbol, AstronomicalName,
    Element, PartOfBody, Nature, Gender, PurposeInLife, Dosha, Temperaments, BestDirection,
    LuckyGemstone, GeneralAndPhysicalFeatures, PositiveHumanTraits, NegativeHumanTraits,
    BestCareerOptions, DomesticLife, Health;

// Copies the row whose name equals NakshatraName exactly (case-sensitive) into the
// 21 fields; an unknown name changes nothing.
void LoadNakshatraInformation(const QString& NakshatraName);

// The 21 fields, in column order (1..21).
QStringList NakshatraInfo();

// The nakshatra's picture (its name and symbol); a null pixmap for an unknown key.
QPixmap NakshatraPicture(const QString& key, const QSize& size);

} // namespace modBirthStarNakshatraInformation

/*
 * Looks up a Western sign by its English name and fills the module's eleven Star description
 * fields from two parallel tables: the short facts in kStarSigns here and the three long texts in
 * signtext::StarSignTexts. Both tables run Aries to Pisces, so the index of the row found in one
 * picks the same sign's texts in the other. Reordering either table alone would pair a sign with
 * another sign's texts.
 */
#include "zodiac/zodiacreading.h"

namespace modChineseStar {

namespace signtext {
// Long texts of the twelve Western signs, Aries to Pisces: positive traits,
// negative traits, famous persons (signtextwestern.cpp).
extern const char* const StarSignTexts[12][3];
} // namespace signtext

namespace {

// One sign's short facts, each a UTF-8 string copied unchanged into the matching Star field; some
// hold two values joined as written, e.g. luckyNumber "8 & 9" for Leo.
struct StarSignRow {
    const char* sign;
    const char* element;
    const char* rulingPlanet;
    const char* luckyNumber;
    const char* luckyColor;
    const char* luckyDay;
    const char* compatibility;
    const char* birthStone;
    const char* quality;
};

// The joining words ("&", "and", a comma) differ from row to row on purpose.
constexpr StarSignRow kStarSigns[12] = {
    {"Aries", "Fire", "Mars", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond", "Cardinal"},
    {"Taurus", "Earth", "Venus", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald", "Fixed"},
    {"Gemini", "Air", "Mercury", "5", "Yellow", "Wednesday", "Aquarius & Libra", "Agate", "Mutable"},
    {"Cancer", "Water", "The Moon", "2", "Silver", "Monday", "Pisces & Scorpio", "Pearl", "Cardinal"},
    {"Leo", "Fire", "The Sun", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby", "Fixed"},
    {"Virgo", "Earth", "Mercury", "3 & 5", "Blue", "Wednesday", "Capricorn & Taurus", "Sapphire", "Mutable"},
    {"Libra", "Air", "Venus", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"},
    {"Scorpio", "Water", "Pluto and Mars", "2 & 4", "Burgundy and Black", "Tuesday", "Cancer & Pisces", "Topaz",
     "Fixed"},
    {"Sagittarius", "Fire", "Jupiter", "5 & 7", "Purple", "Thursday", "Aries & Leo", "Turquoise", "Mutable"},
    {"Capricorn", "Earth", "Saturn", "8, 2", "Brown", "Saturday", "Taurus & Virgo", "Garnet", "Cardinal"},
    {"Aquarius", "Air", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Taurus & Virgo", "Amethyst", "Fixed"},
    {"Pisces", "Water", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Taurus & Virgo", "Aquamarine",
     "Mutable"},
};

} // namespace

// The parameter shadows the module's StarSign variable, so the match is made against the argument
// and not against the stored sign. A name that matches no row (spelling and case must be exact,
// e.g. "aries" fails) leaves every field with what the last reading put there.
void StarSignDescription(QString& StarSign)
{
    for (int i = 0; i < 12; ++i) {
        const StarSignRow& row = kStarSigns[i];
        if (StarSign != QLatin1String(row.sign))
            continue;
        const char* const* texts = signtext::StarSignTexts[i];
        StarElement = QString::fromUtf8(row.element);
        StarRulingPlanet = QString::fromUtf8(row.rulingPlanet);
        StarPositiveTraits = QString::fromUtf8(texts[0]);
        StarNegativeTraits = QString::fromUtf8(texts[1]);
        StarLuckyNumber = QString::fromUtf8(row.luckyNumber);
        StarLuckyColor = QString::fromUtf8(row.luckyColor);
        StarLuckyDay = QString::fromUtf8(row.luckyDay);
        StarCompatibility = QString::fromUtf8(row.compatibility);
        StarFamousPersons = QString::fromUtf8(texts[2]);
        StarBirthStone = QString::fromUtf8(row.birthStone);
        StarQuality = QString::fromUtf8(row.quality);
        return;
    }
}

} // namespace modChineseStar

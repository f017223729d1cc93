#include "zodiac/zodiacreading.h"

namespace modChineseStar {

namespace signtext {
// Long texts of the twelve animal signs, Rat to Pig: positive traits, negative
// traits, famous persons; and the five element paragraphs, Metal, Water, Wood,
// Fire, Earth (signtextchinese.cpp).
extern const char* const ChineseSignTexts[12][3];
extern const char* const ChineseElementTexts[5];
} // namespace signtext

namespace {

struct ChineseSignRow {
    const char* sign;
    const char* rulingPlanet;
    const char* mostCompatible;
    const char* leastCompatible;
    const char* luckyColor;
    const char* gemStone;
    const char* energy;
    const char* luckySeason;
    const char* luckyMonth;
};

// The energy texts come in four spellings, each kept as it is; Dog and Pig
// share the month "October", Rat and Dog the season "Winter".
constexpr ChineseSignRow kChineseSigns[12] = {
    {"Rat", "Jupiter", "Dragon, Monkey", "Horse", "Light Blue", "Carbuncle, Red Garnet", "Yin (positive)", "Winter",
     "December"},
    {"Ox", "Saturn", "Snake, Rooster", "Goat", "Violet", "White Onyx", "Yin (positive)", "End of Winter", "January"},
    {"Tiger", "Uranus", "Horse, Dog", "Monkey", "Green", "Sapphire", "Yang (Negative)", "Early Spring", "February"},
    {"Rabbit", "Jupiter", "Goat, Pig", "Rooster", "Pale Green", "Chrysolite", "Yin (positive)", "Mid Spring", "March"},
    {"Dragon", "Mars", "Rat, Monkey", "Dog", "Turquoise", "Amethyst", "Yang (Negative)", "End of Spring", "April"},
    {"Snake", "Venus", "Ox, Rooster", "Tiger, Pig", "Red", "Mossagate", "Yin (Positive Energy)", "Early Summer", "May"},
    {"Horse", "Mercury", "Tiger, Dog", "Rat", "Orange", "Beryl", "Yang (Negative)", "Mid Summer", "June"},
    {"Goat", "Moon", "Rabbit, Pig", "Ox", "Pink, Purple", "Emerald", "Yin (Positive)", "End of Summer", "July"},
    {"Monkey", "Sun", "Rat, Dragon", "Tiger", "Yellow, Gold", "Emerald", "Yang (Negative)", "Early Autumn", "August"},
    {"Rooster", "Mercury", "Ox, Dragon, Snake", "Rabbit", "Peach, Apricot", "Pin Jasper", "Yin (Positive)",
     "Mid Autumn", "September"},
    {"Dog", "Venus", "Tiger, Horse", "Dragon", "Pale Yellow", "Diamond", "Yang (Negative)", "Winter", "October"},
    {"Pig", "Mars", "Rabbit, Goat", "Snake", "Dark Blue", "Topaz", "Yin (Positive)", "Early Winter", "October"},
};

constexpr const char* kElements[5] = {"Metal", "Water", "Wood", "Fire", "Earth"};

} // namespace

// Both parameters may be the record's own ChineseElement and ChineseSign, so
// they are read through the references at each step, as the fields change.
void ChineseSignDescription(QString& ChineseElement, QString& ChineseSign)
{
    for (int i = 0; i < 12; ++i) {
        const ChineseSignRow& row = kChineseSigns[i];
        if (ChineseSign != QLatin1String(row.sign))
            continue;
        const char* const* texts = signtext::ChineseSignTexts[i];
        modChineseStar::ChineseSign = ChineseSign;
        modChineseStar::ChineseElement = ChineseElement;
        ChineseRulingPlanet = QString::fromUtf8(row.rulingPlanet);
        ChinesePositiveTraits = QString::fromUtf8(texts[0]);
        ChineseNegativeTraits = QString::fromUtf8(texts[1]);
        ChineseMostCompatible = QString::fromUtf8(row.mostCompatible);
        ChineseLeastCompatible = QString::fromUtf8(row.leastCompatible);
        ChineseLuckyColor = QString::fromUtf8(row.luckyColor);
        ChineseGemStone = QString::fromUtf8(row.gemStone);
        ChineseEnergy = QString::fromUtf8(row.energy);
        ChineseLuckySeason = QString::fromUtf8(row.luckySeason);
        ChineseLuckyMonth = QString::fromUtf8(row.luckyMonth);
        ChineseFamousPersons = QString::fromUtf8(texts[2]);
        break;
    }
    for (int i = 0; i < 5; ++i) {
        if (ChineseElement == QLatin1String(kElements[i])) {
            ChineseElementText = QString::fromUtf8(signtext::ChineseElementTexts[i]);
            break;
        }
    }
}

} // namespace modChineseStar

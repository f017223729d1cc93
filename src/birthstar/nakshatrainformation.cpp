/*
 * Holds the descriptions of the 27 nakshatras and the module strings of the one last loaded. The
 * table is built once, on first use, by merging the 15 short fields of kShortRows with the long
 * texts from NakshatraLongText into 22 columns per row. LoadNakshatraInformation finds a row by
 * exact name and copies columns 1 to 21 into the module strings through kInfoFields. NakshatraInfo
 * reads those strings back as a list, and the report reads them directly. The column orders of
 * kShortRows, the long texts and kInfoFields must stay aligned.
 */
#include "birthstar/nakshatrainformation.h"

#include "birthstar/nakshatratexts.h"

namespace modBirthStarNakshatraInformation {

// All are empty until the first successful LoadNakshatraInformation, and each later successful
// load overwrites every one of them.
QString RullingDeva, PurposeOfTheDeva, RullingPlanet, AnimalSymbol, Symbol, AstronomicalName, Element,
    PartOfBody, Nature, Gender, PurposeInLife, Dosha, Temperaments, BestDirection, LuckyGemstone,
    GeneralAndPhysicalFeatures, PositiveHumanTraits, NegativeHumanTraits, BestCareerOptions, DomesticLife,
    Health;

namespace {

// Short columns run from 1 to 15, and the long texts fill columns 16 onward. LongTextCount
// therefore must not exceed ColumnCount - 1 - 15 = 6, or buildTable writes past the row.
constexpr int ShortFieldCount = 15;

// Key and columns 1 to 15 of every row, in zodiac order.
struct ShortRow {
    // Matched exactly, case included, against the name given to LoadNakshatraInformation. The keys
    // are spelled as in NakshatraNames.
    const char* key;
    // In kInfoFields order: deva, its purpose, planet, animal, symbol, astronomical name, element,
    // part of body, nature, gender, purpose in life, dosha, temperament, direction and gemstone.
    // Ashwini's row, for example, runs from "Ashwina Kumara" to "Cat's Eye".
    const char* fields[ShortFieldCount];
};

// Row i is the nakshatra of NakshatraIndex i, so the rows must keep zodiac order. The array bound
// rejects more than 27 rows.
constexpr ShortRow kShortRows[NakshatraCount] = {
    {"Ashwini", {"Ashwina Kumara", "Physician of the Demi Gods", "Ketu", "Horse", "Head of a Horse", "Beta Arietis",
                 "Prithvi (Earth)", "Upper Part of Feet", "Light / Swift", "Male", "Dharma", "Vata", "Deva (Godly)",
                 "North-East", "Cat's Eye"}},
    {"Bharani", {"Yamaraja", "Punisher of Death", "Venus", "Elephant", "Yoni ( Female Sexual Organ)", "35 Arietis",
                 "Prithvi (Earth)", "Soles", "Ferocious", "Male", "Artha", "Pitta", "Manushya (Human)", "North-East",
                 "Diamond"}},
    {"Krittika", {"Agni", "The Demi God of Fire", "Sun", "Sheep", "A Razor", "Eta Tauri", "Prithvi (Earth)", "Head",
                  "Sharp & Soft", "Female", "Kama", "Kapha", "Rakshasa (Demon)", "Central", "Ruby"}},
    {"Rohini", {"Brahma", "Creator of the Universe", "Moon", "Serpent", "A Chariot", "Aldebaran", "Prithvi (Earth)",
                "Forehead", "Fixed", "Male", "Moksha", "Kapha", "Manushya (Human)", "Central", "White Pearl"}},
    {"Mrigasira", {"Chandra", "Moon, Deity of the Mind", "Mars", "Serpent", "Head of a Deer", "Lambda Orionis",
                   "Prithvi (Earth)", "Eye Brows", "Soft", "Female", "Moksha", "Pitta", "Deva (Godly)", "Central",
                   "Red Coral"}},
    {"Ardra", {"Rudra", "Shiva, Lord of Destruction & Anger", "Rahu", "Dog", "Precious Stone", "Alpha Orionis",
               "Jala (Water)", "Eyes", "Sharp & Dreadful", "Female", "Kama", "Vata", "Manushya (Human)", "East",
               "Gomeda"}},
    {"Punarvasu", {"Aditi", "Mother of the Demigods", "Jupiter", "Cat", "A Bow / A House", "Beta Geminorium",
                   "Jala (Water)", "Nose", "Mutable", "Female", "Artha", "Vata", "Deva (Godly)", "East",
                   "Yellow Sapphire"}},
    {"Pushya", {"Brihaspati", "Jupiter, Teacher of the Demigods", "Saturn", "Sheep", "A Circle / A Flower/ An Arrow",
                "Delta Cancri", "Jala (Water)", "Face", "Light / Swift", "Male", "Dharma", "Pitta", "Deva (Godly)",
                "East", "Blue Sapphire"}},
    {"Ashlesha", {"Naga", "The Serpent Demigod", "Mercury", "Cat", "A Serpent", "Alpha Hydroe", "Jala (Water)", "Ears",
                  "Sharp & Dreadful", "Male", "Dharma", "Kapha", "Rakshasa (Demon)", "South-East", "Emerald"}},
    {"Magha", {"Pitara", "The Forefathers", "Ketu", "Rat", "A House or a Palaquin", "Regulus", "Jala (Water)",
               "Lips & Chin", "Ferocious", "Male", "Artha", "Kapha", "Rakshasa (Demon)", "South-East", "Cat's Eye"}},
    {"Poorva Phalguni", {"Bhaga", "The Demi God of Lavishness", "Venus", "Rat", "A Fire Place", "Delta Leonis",
                         "Jala (Water)", "Right Hand", "Ferocious", "Female", "Kama", "Pitta", "Manushya (Human)",
                         "South-East", "Diamond"}},
    {"Uttara Phalguni", {"Aryama", "Lord of the Manes", "Sun", "Cow", "A Small Bed", "Beta Leonis", "Tejo (Fire)",
                         "Left Hand", "Fixed", "Male", "Moksha", "Vata", "Manushya (Human)", "South", "Ruby"}},
    {"Hasta", {"Aditya", "The Sun, Demi God of Light", "Moon", "Buffalo", "The Fist", "Delta Corvi", "Tejo (Fire)",
               "Fingers", "Light / Swift", "Female", "Moksha", "Vata", "Deva (Godly)", "South", "White Pearl"}},
    {"Chitra", {"Thvasta", "Vishwakarma, Architect of the Demigods", "Mars", "Tiger", "A Pearl",
                "Spica Virginis -Vegus", "Tejo (Fire)", "Neck", "Soft", "Female", "Kama", "Pitta", "Rakshasa (Demon)",
                "South", "Coral"}},
    {"Swati", {"Vayu", "Demi God of Wind", "Rahu", "Buffalo", "A Coral", "Arcturus", "Tejo (Fire)", "Chest", "Mutable",
               "Male", "Artha", "Kapha", "Deva (Godly)", "South-West", "Gomeda"}},
    {"Vishakha", {"Shakragni", "Combination of Indra & Agni", "Jupiter", "Tiger", "A Potter's Wheel", "Alpha Libroe",
                  "Tejo (Fire)", "Breasts", "Sharp & Soft", "Male", "Dharma", "Kapha", "Rakshasa (Demon)",
                  "South-West", "Yellow Sapphire"}},
    {"Anuradha", {"Mitra", "Demi God of Brain", "Saturn", "Hare", "A Lotus Flower", "Delta Scorpio", "Tejo (Fire)",
                  "Stomach", "Soft", "Female", "Dharma", "Pitta", "Deva (Godly)", "South-West", "Blue Sapphire"}},
    {"Jyeshtha", {"Indra", "Vasava, King of the Demigods", "Mercury", "Hare", "An Umbrella", "Antares", "Vayu (Air)",
                  "Right Side of Trunk", "Sharp & Dreadful", "Male", "Artha", "Vata", "Rakshasa (Demon)", "West",
                  "Emerald"}},
    {"Moola", {"Nirriti", "Rakshasa, King of Demons", "Ketu", "Dog", "Tail of a Lion", "Lambda Scorpio", "Vayu (Air)",
               "Left Side of Trunk", "Sharp & Dreadful", "Male", "Kama", "Vata", "Rakshasa (Demon)", "West",
               "Cat's Eye"}},
    {"Purva Ashadha", {"Varuna", "Demi God of Water", "Venus", "Monkey", "Tusk of an Elephant / A Handfan",
                       "Delta Sagittari", "Vayu (Air)", "Back", "Ferocious", "Male", "Moksha", "Pitta",
                       "Manushya (Human)", "West", "Diamond"}},
    {"Uttara Ashadha", {"Vishwadeva", "Demi God of the Stars", "Sun", "Mongoose", "A Small Cot", "Sigma Sagittari",
                        "Vayu (Air)", "Waist", "Fixed", "Male", "Moksha", "Kapha", "Manushya (Human)", "North-West",
                        "Ruby"}},
    {"Shravana", {"Govinda", "Lord Vishnu", "Moon", "Monkey", "An Ear /An Arrow / Three Footprints", "Alpha Aquiloe",
                  "Vayu (Air)", "Sex Organs", "Mutable", "Female", "Artha", "Kapha", "Manushya (Human)", "North-West",
                  "White Pearl"}},
    {"Dhanistha", {"Vasu", "Deity of the Sun", "Mars", "Lion", "A Musical Drum / A Flute", "Beta Delphinum",
                   "Akasha (Space)", "Anus", "Mutable", "Female", "Dharma", "Pitta", "Rakshasa (Demon)", "North-West",
                   "Red Coral"}},
    {"Shatabhisha", {"Varuna", "God of the Rains", "Rahu", "Horse", "Hundred Flowers / A Circle", "Lambda Aquarius",
                     "Akasha (Space)", "Right Thigh", "Mutable", "Female", "Dharma", "Vata", "Rakshasa (Demon)",
                     "North", "Gomeda"}},
    {"Poorva Bhadrapada", {"Ajaekapat", "A form of Shiva", "Jupiter", "Lion", "A Sword", "Alpha Pegasi",
                           "Akasha (Space)", "Left Thigh", "Ferocious", "Male", "Artha", "Vata", "Manushya (Human)",
                           "North", "Yellow Sapphire"}},
    {"Uttara Bhadrapada", {"Ahirbudhanya", "The Snake that holds the Universe", "Saturn", "Cow",
                           "Twins or the Number Two", "Gama Pegasi", "Akasha (Space)", "Shins", "Fixed", "Female",
                           "Kama", "Pitta", "Manushya (Human)", "North", "Blue Sapphire"}},
    {"Revati", {"Pushan", "Demi God for Agriculture", "Mercury", "Elephant", "A Fish", "Zeta Piscum",
                "Akasha (Space)", "Ankles", "Soft", "Female", "Moksha", "Kapha", "Deva (Godly)", "North-East",
                "Emerald"}},
};

using Table = std::array<std::array<QString, ColumnCount>, NakshatraCount>;

// Column 0 takes the key, columns 1 to 15 the short fields, and columns 16 onward the long texts
// of the same row index. Example: table[0][0] is "Ashwini", table[0][3] is "Ketu", and
// table[0][16] is NakshatraLongText(0, 0).
Table buildTable()
{
    Table table;
    for (int row = 0; row < NakshatraCount; ++row) {
        // fromLatin1 reads each literal byte for byte as Latin-1.
        table[row][0] = QString::fromLatin1(kShortRows[row].key);
        for (int f = 0; f < ShortFieldCount; ++f)
            table[row][1 + f] = QString::fromLatin1(kShortRows[row].fields[f]);
        for (int f = 0; f < LongTextCount; ++f)
            table[row][1 + ShortFieldCount + f] = NakshatraLongText(row, f);
    }
    return table;
}

// The 21 module variables, in column order 1..21.
QString* const kInfoFields[ColumnCount - 1] = {
    &RullingDeva,   &PurposeOfTheDeva,   &RullingPlanet, &AnimalSymbol,        &Symbol,
    &AstronomicalName, &Element,         &PartOfBody,    &Nature,              &Gender,
    &PurposeInLife, &Dosha,              &Temperaments,  &BestDirection,       &LuckyGemstone,
    &GeneralAndPhysicalFeatures, &PositiveHumanTraits, &NegativeHumanTraits, &BestCareerOptions,
    &DomesticLife,  &Health,
};

} // namespace

const Table& NakshatraTable()
{
    // The table is a function-local static, so it is built on the first call rather than at
    // program start. The language also runs that initialisation only once, even when several
    // threads call at the same time.
    static const Table table = buildTable();
    return table;
}

// Searches the 27 rows in order and stops at the first match. An unknown name leaves every field
// as it was, so a report built afterwards still shows the previous nakshatra. Example: "Magha"
// matches row 9 and sets RullingDeva to "Pitara" and RullingPlanet to "Ketu".
void LoadNakshatraInformation(const QString& NakshatraName)
{
    for (const auto& row : NakshatraTable()) {
        if (row[0] == NakshatraName) {
            // Column c goes to kInfoFields[c - 1], so column 1 fills RullingDeva and column 21
            // fills Health.
            for (int c = 1; c < ColumnCount; ++c)
                *kInfoFields[c - 1] = row[c];
            return;
        }
    }
}

// Returns the 21 strings in column order. Before any load, all of them are empty.
QStringList NakshatraInfo()
{
    QStringList values;
    values.reserve(ColumnCount - 1);
    for (const QString* field : kInfoFields)
        values.append(*field);
    return values;
}

} // namespace modBirthStarNakshatraInformation

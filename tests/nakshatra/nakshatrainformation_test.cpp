/*
 * Pins the nakshatra data table and the lookup that copies one row into module variables.
 * NakshatraTable holds 27 rows keyed in zodiac order: short fields first, then long texts from
 * General to Health. LoadNakshatraInformation fills the 21 module variables only when the name
 * equals a key exactly, and NakshatraInfo returns those same 21 values in column order. Two
 * file-scope lists capture the variables during static initialisation, before any test runs a
 * lookup.
 */
#include "birthstar/nakshatrainformation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace nk = modBirthStarNakshatraInformation;

namespace {

// The module variables as the program finds them, before any test runs a lookup,
// and after misses made before the first successful lookup.
const QStringList kInfoAtStart = nk::NakshatraInfo();
// Runs after kInfoAtStart because both are initialised in declaration order within this file. Each
// miss differs from a key only by case, a leading blank or being empty.
const QStringList kInfoAfterEarlyMisses = [] {
    for (const char* miss : {"", "ashwini", "REVATI", " Rohini"})
        nk::LoadNakshatraInformation(QString::fromLatin1(miss));
    return nk::NakshatraInfo();
}();

// Index in this array equals table row, so row 0 is Ashwini and row 26 is Revati.
const char* const kKeys[nk::NakshatraCount] = {
    "Ashwini",  "Bharani",         "Krittika",        "Rohini",     "Mrigasira",     "Ardra",
    "Punarvasu", "Pushya",         "Ashlesha",        "Magha",      "Poorva Phalguni", "Uttara Phalguni",
    "Hasta",    "Chitra",          "Swati",           "Vishakha",   "Anuradha",      "Jyeshtha",
    "Moola",    "Purva Ashadha",   "Uttara Ashadha",  "Shravana",   "Dhanistha",     "Shatabhisha",
    "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati",
};

// The column index in the table. Columns after Key are in the same order as moduleVariables and
// NakshatraInfo.
enum Column {
    Key = 0, RullingDeva, PurposeOfTheDeva, RullingPlanet, AnimalSymbol, Symbol, AstronomicalName, Element,
    PartOfBody, Nature, Gender, PurposeInLife, Dosha, Temperaments, BestDirection, LuckyGemstone,
    General, Positive, Negative, Career, Domestic, Health
};

QString cell(int row, int column) { return nk::NakshatraTable()[row][column]; }

// Skips the key column, so column c lands at index c - 1.
QStringList rowFields(int row)
{
    QStringList fields;
    for (int c = 1; c < nk::ColumnCount; ++c)
        fields.append(cell(row, c));
    return fields;
}

// Reads each variable by name, so comparing this list with rowFields also checks that
// NakshatraInfo keeps the same order.
QStringList moduleVariables()
{
    return {nk::RullingDeva,   nk::PurposeOfTheDeva, nk::RullingPlanet, nk::AnimalSymbol, nk::Symbol,
            nk::AstronomicalName, nk::Element,    nk::PartOfBody,    nk::Nature,       nk::Gender,
            nk::PurposeInLife, nk::Dosha,         nk::Temperaments,  nk::BestDirection, nk::LuckyGemstone,
            nk::GeneralAndPhysicalFeatures, nk::PositiveHumanTraits, nk::NegativeHumanTraits,
            nk::BestCareerOptions, nk::DomesticLife, nk::Health};
}

} // namespace

TEST(NakshatraTable, KeysAreTheTwentySevenNamesInZodiacOrder)
{
    for (int row = 0; row < nk::NakshatraCount; ++row)
        EXPECT_EQ(cell(row, Key), QString::fromLatin1(kKeys[row])) << "row " << row;
}

// Planet and gem repeat every 9 rows and dosha every 6. Row 13 has "Coral" where the gem cycle
// gives "Red Coral". The direction index is ((row + 1) % 27) / 3: for example, rows 26, 0 and 1
// give 0, North-East, and rows 2 to 4 give Central.
TEST(NakshatraTable, ShortColumnsFollowTheirCycles)
{
    const QStringList planets = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    const QStringList gems = {"Cat's Eye", "Diamond", "Ruby", "White Pearl", "Red Coral",
                              "Gomeda", "Yellow Sapphire", "Blue Sapphire", "Emerald"};
    const QStringList doshas = {"Vata", "Pitta", "Kapha", "Kapha", "Pitta", "Vata"};
    struct Run { int first, last; const char* value; };
    const Run elements[] = {{0, 4, "Prithvi (Earth)"}, {5, 10, "Jala (Water)"}, {11, 16, "Tejo (Fire)"},
                            {17, 21, "Vayu (Air)"}, {22, 26, "Akasha (Space)"}};
    const char* const directions[] = {"North-East", "Central", "East", "South-East", "South",
                                      "South-West", "West", "North-West", "North"};
    for (int row = 0; row < nk::NakshatraCount; ++row) {
        SCOPED_TRACE(kKeys[row]);
        EXPECT_EQ(cell(row, RullingPlanet), planets[row % 9]);
        EXPECT_EQ(cell(row, LuckyGemstone), row == 13 ? QStringLiteral("Coral") : gems[row % 9]);
        EXPECT_EQ(cell(row, Dosha), doshas[row % 6]);
        EXPECT_EQ(cell(row, BestDirection), QString::fromLatin1(directions[((row + 1) % 27) / 3]));
        for (const Run& run : elements) {
            if (row >= run.first && row <= run.last) {
                EXPECT_EQ(cell(row, Element), QString::fromLatin1(run.value));
            }
        }
        EXPECT_TRUE(cell(row, Gender) == "Male" || cell(row, Gender) == "Female");
        EXPECT_TRUE(QStringList({"Dharma", "Artha", "Kama", "Moksha"}).contains(cell(row, PurposeInLife)));
        EXPECT_TRUE(QStringList({"Deva (Godly)", "Manushya (Human)", "Rakshasa (Demon)"})
                        .contains(cell(row, Temperaments)));
    }
}

// Each animal appears in exactly two rows, except Mongoose, which appears only in row 20, Uttara
// Ashadha.
TEST(NakshatraTable, AnimalsComeInPairsExceptTheMongoose)
{
    QMap<QString, int> count;
    for (int row = 0; row < nk::NakshatraCount; ++row)
        ++count[cell(row, AnimalSymbol)];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        EXPECT_EQ(it.value(), it.key() == "Mongoose" ? 1 : 2) << it.key().toStdString();
    EXPECT_EQ(cell(20, AnimalSymbol), "Mongoose");
}

TEST(NakshatraTable, ShortFieldsKeepTheirOwnSpellings)
{
    struct Case { int row; int column; const char* text; };
    // These exact strings, with their own spacing and punctuation, must survive any edit to the
    // table.
    const Case cases[] = {
        {1, Symbol, "Yoni ( Female Sexual Organ)"},
        {5, PurposeOfTheDeva, "Shiva, Lord of Destruction & Anger"},
        {6, AstronomicalName, "Beta Geminorium"},
        {7, Symbol, "A Circle / A Flower/ An Arrow"},
        {9, Symbol, "A House or a Palaquin"},
        {13, AstronomicalName, "Spica Virginis -Vegus"},
        {13, RullingDeva, "Thvasta"},
        {15, Symbol, "A Potter's Wheel"},
        {21, Symbol, "An Ear /An Arrow / Three Footprints"},
        {24, RullingDeva, "Ajaekapat"},
        {25, AstronomicalName, "Gama Pegasi"},
        {26, PartOfBody, "Ankles"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.row, c.column), QString::fromLatin1(c.text)) << kKeys[c.row] << " column " << c.column;
}

// Columns Key through LuckyGemstone must be non-empty, carry no leading or trailing blanks, and
// use only printable ASCII from 0x20 to 0x7E.
TEST(NakshatraTable, KeysAndShortFieldsArePlainAsciiWithoutOuterBlanks)
{
    for (int row = 0; row < nk::NakshatraCount; ++row) {
        for (int c = Key; c <= LuckyGemstone; ++c) {
            const QString text = cell(row, c);
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
            for (QChar ch : text)
                EXPECT_TRUE(ch.unicode() >= 0x20 && ch.unicode() < 0x7F);
        }
    }
}

TEST(NakshatraLookup, StartsEmptyAndEarlyMissesLeaveItEmpty)
{
    // Before any lookup there are 21 fields, all empty, and misses made before the first hit leave
    // them that way.
    ASSERT_EQ(kInfoAtStart.size(), 21);
    for (const QString& field : kInfoAtStart)
        EXPECT_TRUE(field.isEmpty());
    EXPECT_EQ(kInfoAfterEarlyMisses, kInfoAtStart);
}

TEST(NakshatraLookup, EveryKeyFillsAllTwentyOneFieldsFromItsRow)
{
    // Go backwards so that every lookup replaces a different row's values.
    for (int row = nk::NakshatraCount - 1; row >= 0; --row) {
        nk::LoadNakshatraInformation(QString::fromLatin1(kKeys[row]));
        EXPECT_EQ(moduleVariables(), rowFields(row)) << kKeys[row];
        // NakshatraInfo must agree with the module variables after every lookup, not only after
        // the first.
        EXPECT_EQ(nk::NakshatraInfo(), rowFields(row)) << kKeys[row];
    }
}

TEST(NakshatraLookup, SecondLookupReplacesEveryField)
{
    nk::LoadNakshatraInformation("Ashwini");
    nk::LoadNakshatraInformation("Revati");
    const QStringList revati = rowFields(26);
    const QStringList ashwini = rowFields(0);
    EXPECT_EQ(moduleVariables(), revati);
    // The rows share short values (a gender, an element) but none of their long texts.
    for (int i = General - 1; i < nk::ColumnCount - 1; ++i)
        EXPECT_NE(revati[i], ashwini[i]);
}

TEST(NakshatraLookup, NamesThatAreNotKeysChangeNothing)
{
    // Near misses: wrong case, outer blanks, a line ending, a doubled or missing blank, other
    // spellings and a word that is no key.
    const char* const misses[] = {
        "",           " ",         "rohini",           "ROHINI",           " Ashwini",
        "Ashwini ",   "Revati\r\n", "Purva Phalguni",  "Poorva Ashadha",   "Jyeshta",
        "Poorva  Phalguni", "PoorvaPhalguni", "Uttara phalguni", "Nakshatra", "Mrigashira",
    };
    nk::LoadNakshatraInformation("Hasta");
    const QStringList before = nk::NakshatraInfo();
    for (const char* miss : misses) {
        nk::LoadNakshatraInformation(QString::fromLatin1(miss));
        EXPECT_EQ(nk::NakshatraInfo(), before) << '"' << miss << '"';
    }
    // Hasta is row 12, so the values kept through all the misses are still that row.
    EXPECT_EQ(before, rowFields(12));
}

TEST(NakshatraTexts, LongTextsAreSingleTrimmedParagraphsOfTheRightLength)
{
    // A sentence ends at ., ! or ? followed by whitespace or the end of the text.
    const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
    for (int row = 0; row < nk::NakshatraCount; ++row) {
        for (int c = General; c <= Health; ++c) {
            const QString text = cell(row, c);
            SCOPED_TRACE(std::string(kKeys[row]) + " column " + std::to_string(c));
            // Only Vishakha's positive text, row 15, has two paragraphs, joined by "\r\n\r\n".
            const bool twoParagraphs = row == 15 && c == Positive;
            const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
            ASSERT_EQ(paragraphs.size(), twoParagraphs ? 2 : 1);
            for (const QString& paragraph : paragraphs) {
                EXPECT_FALSE(paragraph.isEmpty());
                EXPECT_EQ(paragraph, paragraph.trimmed());
                EXPECT_FALSE(paragraph.contains(QLatin1Char('\r')) || paragraph.contains(QLatin1Char('\n')));
                EXPECT_FALSE(paragraph.contains(QStringLiteral("  ")));
                // Printable ASCII only, except the degree sign, which is allowed in General texts.
                for (QChar ch : paragraph)
                    EXPECT_TRUE((ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
                                || (c == General && ch == QChar(0x00B0)))
                        << "character " << int(ch.unicode());
            }
            const qsizetype sentences = text.count(sentenceEnd);
            // General, Positive and Negative have at least three sentences. Career, Domestic and
            // Health have one to three.
            if (c <= Negative)
                EXPECT_GE(sentences, 3);
            else
                EXPECT_TRUE(sentences >= 1 && sentences <= 3) << sentences;
            EXPECT_TRUE(text.endsWith(QLatin1Char('.')));
        }
    }
}

TEST(NakshatraTexts, GeneralTextsNameTheirPlaceAndThirteenDegreeTwentySpan)
{
    const char* const ordinals[nk::NakshatraCount] = {
        "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth",
        "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth",
        "seventeenth", "eighteenth", "nineteenth", "twentieth", "twenty-first", "twenty-second",
        "twenty-third", "twenty-fourth", "twenty-fifth", "twenty-sixth", "twenty-seventh"};
    const QStringList signs = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                               "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // "from 26°40' of Aries to 10°00' of Taurus", or "from 3°20' to 16°40' of Cancer".
    const QRegularExpression span(QString::fromUtf8("(\\d+)°(\\d\\d)'(?: of (\\w+))? to (\\d+)°(\\d\\d)' of (\\w+)"));
    for (int row = 0; row < nk::NakshatraCount; ++row) {
        const QString text = cell(row, General);
        SCOPED_TRACE(kKeys[row]);
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(kKeys[row]) + " is the " + ordinals[row] + " "));
        const auto match = span.match(text);
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(text.count(QChar(0x00B0)), 2);
        const int endSign = signs.indexOf(match.captured(6));
        const int startSign = match.captured(3).isEmpty() ? endSign : signs.indexOf(match.captured(3));
        ASSERT_GE(startSign, 0);
        ASSERT_GE(endSign, 0);
        // Each sign spans 30 degrees, or 1800 minutes, and each nakshatra spans 13°20', or 800
        // minutes. For example, row 2 runs "from 26°40' of Aries to 10°00' of Taurus": 26 * 60 +
        // 40 = 1600 = 2 * 800 and 1800 + 600 = 2400 = 3 * 800. A text without a start sign uses
        // the end sign for both ends.
        const int startMinutes = startSign * 1800 + match.captured(1).toInt() * 60 + match.captured(2).toInt();
        const int endMinutes = endSign * 1800 + match.captured(4).toInt() * 60 + match.captured(5).toInt();
        EXPECT_EQ(startMinutes, row * 800);
        EXPECT_EQ(endMinutes, (row + 1) * 800);
        EXPECT_LT(match.captured(2).toInt(), 60);
        EXPECT_LT(match.captured(5).toInt(), 60);
        // End degrees may reach 30 because Revati must end at 27 * 800 = 21600 minutes. There is
        // no thirteenth sign, so that end can only be written as 30°00' of Pisces: 11 * 1800 + 30
        // * 60 = 21600.
        EXPECT_TRUE(match.captured(4).toInt() <= 30);
    }
}

TEST(NakshatraTexts, NoTwoRowsShareALongText)
{
    // Each long column is checked separately, so the same text may still appear in different
    // columns.
    for (int c = General; c <= Health; ++c) {
        QSet<QString> seen;
        for (int row = 0; row < nk::NakshatraCount; ++row) {
            EXPECT_FALSE(seen.contains(cell(row, c))) << kKeys[row] << " column " << c;
            seen.insert(cell(row, c));
        }
    }
}

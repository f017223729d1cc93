/*
 * Tests ChineseSignDescription, which takes an element name and a sign name and writes the Chinese
 * fields of the modChineseStar record. Each test starts with every field holding a numbered
 * marker, so a field the procedure left alone can be told from one it wrote. The sign and the
 * element are looked up separately, by exact, case-sensitive names. A known sign fills the sign
 * fields, and the element name is copied as given. A known element fills ChineseElementText.
 * Further tests check text shape and distinctness, passing the record's own fields as arguments,
 * and that each famous person's birth year falls in the sign's year, using knownBirthDates and
 * famousNames.
 */
#include "birthdates.h"
#include "zodiac/zodiacreading.h"

#include <gtest/gtest.h>

#include <QSet>
#include <array>

namespace zr = modChineseStar;

namespace {

// Animals in cycle order from Rat, so an index of (year − 1936) mod 12 picks the year's animal.
const std::array<const char*, 12> kAnimals = {"Rat",  "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
                                              "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};
const std::array<const char*, 5> kElements = {"Metal", "Water", "Wood", "Fire", "Earth"};

// The fields a known sign fills, ChineseSign and ChineseElement included.
std::array<QString*, 13> signFields()
{
    // ChineseElementText is left out because it depends only on the element and is checked on its
    // own.
    return {&zr::ChineseSign,          &zr::ChineseElement,      &zr::ChineseRulingPlanet,
            &zr::ChinesePositiveTraits, &zr::ChineseNegativeTraits, &zr::ChineseMostCompatible,
            &zr::ChineseLeastCompatible, &zr::ChineseLuckyColor,  &zr::ChineseGemStone,
            &zr::ChineseEnergy,         &zr::ChineseLuckySeason,  &zr::ChineseLuckyMonth,
            &zr::ChineseFamousPersons};
}

void fillWithMarkers()
{
    // Markers are numbered by position, so a field written with another field's marker still fails
    // the check.
    int n = 0;
    for (QString* f : signFields())
        *f = QStringLiteral("marker %1").arg(n++);
    zr::ChineseElementText = QStringLiteral("element marker");
}

void expectSignFieldsUntouched()
{
    int n = 0;
    for (QString* f : signFields())
        EXPECT_EQ(*f, QStringLiteral("marker %1").arg(n++));
}

void describe(const QString& element, const QString& sign)
{
    // Passes copies so the call cannot alter the caller's strings, however the procedure treats
    // its arguments.
    QString e = element, s = sign;
    zr::ChineseSignDescription(e, s);
}

// The animal of a birth date later than 20 February, when every Chinese year
// has begun; 1936 is a Rat year.
QString animalOfYear(int year)
{
    // The extra + 12 and second % keep the index in 0..11 before 1936. For 1935, −1 % 12 = −1,
    // then 11 % 12 = 11 gives Pig; 1948 gives 0, Rat.
    return QString::fromLatin1(kAnimals[((year - 1936) % 12 + 12) % 12]);
}

class ChineseSignDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override { fillWithMarkers(); }
};

} // namespace

TEST_F(ChineseSignDescriptionTest, EverySignFillsItsShortFieldsExactly)
{
    struct Row {
        const char* sign;
        // planet, most compatible, least compatible, colour, gem stone, energy, season, month
        std::array<const char*, 8> fields;
    };
    // Some values repeat across signs: Dog and Pig both have October, and Goat and Monkey both
    // have Emerald. A sign matched to the wrong row can therefore pass a single field but not the
    // whole row.
    const Row rows[] = {
        {"Rat", {"Jupiter", "Dragon, Monkey", "Horse", "Light Blue", "Carbuncle, Red Garnet", "Yin (positive)",
                 "Winter", "December"}},
        {"Ox", {"Saturn", "Snake, Rooster", "Goat", "Violet", "White Onyx", "Yin (positive)", "End of Winter",
                "January"}},
        {"Tiger", {"Uranus", "Horse, Dog", "Monkey", "Green", "Sapphire", "Yang (Negative)", "Early Spring",
                   "February"}},
        {"Rabbit", {"Jupiter", "Goat, Pig", "Rooster", "Pale Green", "Chrysolite", "Yin (positive)", "Mid Spring",
                    "March"}},
        {"Dragon", {"Mars", "Rat, Monkey", "Dog", "Turquoise", "Amethyst", "Yang (Negative)", "End of Spring",
                    "April"}},
        {"Snake", {"Venus", "Ox, Rooster", "Tiger, Pig", "Red", "Mossagate", "Yin (Positive Energy)",
                   "Early Summer", "May"}},
        {"Horse", {"Mercury", "Tiger, Dog", "Rat", "Orange", "Beryl", "Yang (Negative)", "Mid Summer", "June"}},
        {"Goat", {"Moon", "Rabbit, Pig", "Ox", "Pink, Purple", "Emerald", "Yin (Positive)", "End of Summer",
                  "July"}},
        {"Monkey", {"Sun", "Rat, Dragon", "Tiger", "Yellow, Gold", "Emerald", "Yang (Negative)", "Early Autumn",
                    "August"}},
        {"Rooster", {"Mercury", "Ox, Dragon, Snake", "Rabbit", "Peach, Apricot", "Pin Jasper", "Yin (Positive)",
                     "Mid Autumn", "September"}},
        {"Dog", {"Venus", "Tiger, Horse", "Dragon", "Pale Yellow", "Diamond", "Yang (Negative)", "Winter",
                 "October"}},
        {"Pig", {"Mars", "Rabbit, Goat", "Snake", "Dark Blue", "Topaz", "Yin (Positive)", "Early Winter",
                 "October"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sign);
        // The element is held fixed because only the sign's fields are compared here.
        describe("Wood", r.sign);
        EXPECT_EQ(zr::ChineseSign, r.sign);
        EXPECT_EQ(zr::ChineseElement, "Wood");
        const std::array<QString, 8> got = {zr::ChineseRulingPlanet, zr::ChineseMostCompatible,
                                            zr::ChineseLeastCompatible, zr::ChineseLuckyColor,
                                            zr::ChineseGemStone,     zr::ChineseEnergy,
                                            zr::ChineseLuckySeason,  zr::ChineseLuckyMonth};
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], QString::fromUtf8(r.fields[i])) << "field " << i;
    }
}

TEST_F(ChineseSignDescriptionTest, EverySignAndElementGivesCleanTexts)
{
    QSet<QString> positives, negatives, persons, elementTexts;
    for (const char* sign : kAnimals) {
        SCOPED_TRACE(sign);
        // Markers are refilled for each sign so a value left by the previous sign cannot pass.
        fillWithMarkers();
        describe("Metal", sign);
        for (QString* f : signFields()) {
            EXPECT_FALSE(f->isEmpty());
            EXPECT_FALSE(f->startsWith("marker"));
            EXPECT_EQ(*f, f->trimmed());
            // Texts must be single-line, with no doubled spaces.
            EXPECT_FALSE(f->contains('\n') || f->contains('\r') || f->contains("  ")) << f->toStdString();
        }
        for (const QString* t : {&zr::ChinesePositiveTraits, &zr::ChineseNegativeTraits}) {
            EXPECT_TRUE(t->startsWith("You ")) << t->toStdString();
            EXPECT_TRUE(t->endsWith('.')) << t->toStdString();
        }
        positives.insert(zr::ChinesePositiveTraits);
        negatives.insert(zr::ChineseNegativeTraits);
        persons.insert(zr::ChineseFamousPersons);
    }
    // Twelve distinct values in each set mean no two signs share a trait text or famous-persons
    // list.
    EXPECT_EQ(positives.size(), 12);
    EXPECT_EQ(negatives.size(), 12);
    EXPECT_EQ(persons.size(), 12);

    for (const char* element : kElements) {
        SCOPED_TRACE(element);
        // The element text is reset before each element so the previous element's text cannot
        // pass.
        zr::ChineseElementText = "element marker";
        describe(element, "Dog");
        const QString& t = zr::ChineseElementText;
        EXPECT_NE(t, "element marker");
        EXPECT_EQ(t, t.trimmed());
        EXPECT_TRUE(t.startsWith("You ")) << t.toStdString();
        EXPECT_TRUE(t.endsWith('.'));
        EXPECT_FALSE(t.contains('\n') || t.contains('\r') || t.contains("  "));
        elementTexts.insert(t);
    }
    // Each of the five elements gives its own text.
    EXPECT_EQ(elementTexts.size(), 5);
}

TEST_F(ChineseSignDescriptionTest, PigWithFireFillsThePigRowAndTheFireText)
{
    describe("Fire", "Pig");
    EXPECT_EQ(zr::ChineseSign, "Pig");
    EXPECT_EQ(zr::ChineseElement, "Fire");
    EXPECT_EQ(zr::ChineseLuckyMonth, "October");
    EXPECT_EQ(zr::ChineseLeastCompatible, "Snake");
    const QString fireText = zr::ChineseElementText;

    describe("Earth", "Dog");
    // Dog shares Pig's lucky month, yet the element text follows Earth, not the sign.
    EXPECT_EQ(zr::ChineseLuckyMonth, "October");
    EXPECT_NE(zr::ChineseElementText, fireText);

    // A later reading with the same element gives the same text again.
    describe("Fire", "Rat");
    // Fire's text is the same whether paired with Pig or Rat, so it depends on the element alone.
    EXPECT_EQ(zr::ChineseElementText, fireText);
}

TEST_F(ChineseSignDescriptionTest, UnknownSignChangesNoSignFieldButAKnownElementStillCounts)
{
    // Sign names must match exactly: empty, lower-case, upper-case, padded and foreign names are
    // all unknown.
    for (const char* sign : {"", "rat", "RAT", " Rat", "Rat ", "Sheep", "Aries"}) {
        SCOPED_TRACE(sign);
        fillWithMarkers();
        describe("Water", sign);
        expectSignFieldsUntouched();
        // A known element such as Water still writes its text when the sign is unknown.
        EXPECT_NE(zr::ChineseElementText, "element marker");
        EXPECT_FALSE(zr::ChineseElementText.isEmpty());
    }
    // Neither name known: nothing at all changes.
    fillWithMarkers();
    // Neither name is known, so even the element text keeps its marker.
    describe("Gold", "Cat");
    expectSignFieldsUntouched();
    EXPECT_EQ(zr::ChineseElementText, "element marker");
}

TEST_F(ChineseSignDescriptionTest, UnknownElementKeepsItsTextAndIsCopiedAsGiven)
{
    for (const char* element : {"", "fire", "FIRE", " Fire", "Fire ", "Air", "Gold"}) {
        SCOPED_TRACE(element);
        fillWithMarkers();
        describe(element, "Horse");
        EXPECT_EQ(zr::ChineseSign, "Horse");
        // The element field takes the given string even when it matches no element, while the sign
        // row is still filled.
        EXPECT_EQ(zr::ChineseElement, QString::fromLatin1(element));
        EXPECT_EQ(zr::ChineseRulingPlanet, "Mercury");
        EXPECT_EQ(zr::ChineseElementText, "element marker");
    }
}

TEST_F(ChineseSignDescriptionTest, WorksOnTheRecordsOwnFieldsAndLeavesTheWesternOnes)
{
    zr::StarSign = "Leo";
    zr::StarLuckyNumber = "8 & 9";
    zr::ChineseElement = "Earth";
    zr::ChineseSign = "Monkey";
    // Passes the record's own fields as the arguments, so writing them must not clobber the names
    // being looked up.
    zr::ChineseSignDescription(zr::ChineseElement, zr::ChineseSign);
    EXPECT_EQ(zr::ChineseSign, "Monkey");
    EXPECT_EQ(zr::ChineseElement, "Earth");
    EXPECT_EQ(zr::ChineseLuckyColor, "Yellow, Gold");
    EXPECT_NE(zr::ChineseElementText, "element marker");
    // Western fields are outside this procedure's reach.
    EXPECT_EQ(zr::StarSign, "Leo");
    EXPECT_EQ(zr::StarLuckyNumber, "8 & 9");
}

TEST_F(ChineseSignDescriptionTest, MonkeyPraisesTheFunLoverBeforeTheShowOff)
{
    describe("Fire", "Monkey");
    const QString& text = zr::ChinesePositiveTraits;
    const qsizetype funLover = text.indexOf("fun-loving and vivacious");
    const qsizetype showOff = text.indexOf("show-off with an analytical mind");
    ASSERT_GE(funLover, 0);
    ASSERT_GE(showOff, 0);
    // Phrase order within Monkey's positive text is fixed.
    EXPECT_LT(funLover, showOff);
}

TEST_F(ChineseSignDescriptionTest, EveryFamousPersonIsBornInAYearOfTheSign)
{
    const auto& dates = knownBirthDates();
    for (const char* sign : kAnimals) {
        SCOPED_TRACE(sign);
        describe("Fire", sign);
        const QStringList names = famousNames(zr::ChineseFamousPersons);
        EXPECT_GE(names.size(), 3);
        EXPECT_LE(names.size(), 8);
        // Equal set and list sizes mean no name appears twice.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name repeats";
        for (const QString& name : names) {
            const auto it = dates.find(name);
            ASSERT_NE(it, dates.end()) << "no birth date known for " << name.toStdString();
            const QDate born = it->second;
            // New Year falls on 21 January to 20 February; a later birthday
            // lies in the Chinese year that began in the same calendar year.
            EXPECT_TRUE(born.month() > 2 || (born.month() == 2 && born.day() > 20))
                << name.toStdString() << " is born too close to New Year to be sure";
            EXPECT_EQ(animalOfYear(born.year()), sign) << name.toStdString();
        }
    }
}

/*
 * Tests StarSignDescription, which looks up a Western sign name and writes the eleven Western
 * description fields of the modChineseStar record. As in the Chinese tests, each field starts with
 * a numbered marker so untouched fields can be detected. The tests check exact short values per
 * sign, single-line texts that are distinct per sign, and that an unknown name leaves every field
 * as it was. They also check that the StarSign field and the Chinese fields are never written, and
 * that each famous person's birthday falls under the sign by the date limits in westernSignOf.
 */
#include "birthdates.h"
#include "zodiac/zodiacreading.h"

#include <gtest/gtest.h>

#include <QSet>
#include <array>

namespace zr = modChineseStar;

namespace {

// Signs in zodiac order from Aries.
const std::array<const char*, 12> kSigns = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                            "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The eleven Western description fields, in the order the procedure writes them.
std::array<QString*, 11> westernFields()
{
    return {&zr::StarElement, &zr::StarRulingPlanet, &zr::StarPositiveTraits, &zr::StarNegativeTraits,
            &zr::StarLuckyNumber, &zr::StarLuckyColor, &zr::StarLuckyDay, &zr::StarCompatibility,
            &zr::StarFamousPersons, &zr::StarBirthStone, &zr::StarQuality};
}

void fillWithMarkers()
{
    int n = 0;
    for (QString* f : westernFields())
        *f = QStringLiteral("marker %1").arg(n++);
}

void describe(const QString& sign)
{
    // Passes a copy so the caller's string is not exposed to the procedure's argument.
    QString copy = sign;
    zr::StarSignDescription(copy);
}

// The sun sign of a birthday, by the program's own limits: the later sign of
// each month starts on this day.
QString westernSignOf(const QDate& d)
{
    struct Month { int firstDayOfLater; const char* earlier; const char* later; };
    // For each month, the day on which the later sign starts. For example, 18 February gives
    // Aquarius and 19 February gives Pisces; 20 January already gives Aquarius.
    static const Month months[12] = {
        {20, "Capricorn", "Aquarius"}, {19, "Aquarius", "Pisces"},  {21, "Pisces", "Aries"},
        {21, "Aries", "Taurus"},       {21, "Taurus", "Gemini"},    {21, "Gemini", "Cancer"},
        {21, "Cancer", "Leo"},         {21, "Leo", "Virgo"},        {21, "Virgo", "Libra"},
        {21, "Libra", "Scorpio"},      {21, "Scorpio", "Sagittarius"}, {21, "Sagittarius", "Capricorn"},
    };
    // Expects a valid date, as month 1 to 12 indexes the table.
    const Month& m = months[d.month() - 1];
    return QString::fromLatin1(d.day() >= m.firstDayOfLater ? m.later : m.earlier);
}

class StarSignDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override { fillWithMarkers(); }
};

} // namespace

TEST_F(StarSignDescriptionTest, EverySignFillsItsShortFieldsExactly)
{
    struct Row {
        const char* sign;
        std::array<const char*, 8> fields; // element, planet, number, colour, day, compatibility, stone, quality
    };
    // Several values repeat across signs, such as "Taurus & Virgo" for Capricorn's neighbours
    // Aquarius and Pisces. Libra and Aquarius write "and" where others use "&", so matching must
    // be exact.
    const Row rows[] = {
        {"Aries", {"Fire", "Mars", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond", "Cardinal"}},
        {"Taurus", {"Earth", "Venus", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald", "Fixed"}},
        {"Gemini", {"Air", "Mercury", "5", "Yellow", "Wednesday", "Aquarius & Libra", "Agate", "Mutable"}},
        {"Cancer", {"Water", "The Moon", "2", "Silver", "Monday", "Pisces & Scorpio", "Pearl", "Cardinal"}},
        {"Leo", {"Fire", "The Sun", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby", "Fixed"}},
        {"Virgo", {"Earth", "Mercury", "3 & 5", "Blue", "Wednesday", "Capricorn & Taurus", "Sapphire", "Mutable"}},
        {"Libra", {"Air", "Venus", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"}},
        {"Scorpio",
         {"Water", "Pluto and Mars", "2 & 4", "Burgundy and Black", "Tuesday", "Cancer & Pisces", "Topaz", "Fixed"}},
        {"Sagittarius", {"Fire", "Jupiter", "5 & 7", "Purple", "Thursday", "Aries & Leo", "Turquoise", "Mutable"}},
        {"Capricorn", {"Earth", "Saturn", "8, 2", "Brown", "Saturday", "Taurus & Virgo", "Garnet", "Cardinal"}},
        {"Aquarius",
         {"Air", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Taurus & Virgo", "Amethyst", "Fixed"}},
        {"Pisces",
         {"Water", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Taurus & Virgo", "Aquamarine", "Mutable"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sign);
        describe(r.sign);
        const std::array<QString, 8> got = {zr::StarElement,  zr::StarRulingPlanet, zr::StarLuckyNumber,
                                            zr::StarLuckyColor, zr::StarLuckyDay,   zr::StarCompatibility,
                                            zr::StarBirthStone, zr::StarQuality};
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], QString::fromUtf8(r.fields[i])) << "field " << i;
    }
}

TEST_F(StarSignDescriptionTest, EverySignReplacesAllElevenFieldsWithCleanTexts)
{
    QSet<QString> positives, negatives, persons;
    for (const char* sign : kSigns) {
        SCOPED_TRACE(sign);
        // Markers are refilled for each sign so a field left from the previous sign cannot pass.
        fillWithMarkers();
        describe(sign);
        for (QString* f : westernFields()) {
            EXPECT_FALSE(f->isEmpty());
            EXPECT_FALSE(f->startsWith("marker"));
            EXPECT_EQ(*f, f->trimmed());
            EXPECT_FALSE(f->contains('\n') || f->contains('\r') || f->contains("  ")) << f->toStdString();
        }
        // Trait paragraphs speak to the reader and end a sentence.
        for (const QString* t : {&zr::StarPositiveTraits, &zr::StarNegativeTraits}) {
            EXPECT_TRUE(t->startsWith("You ")) << t->toStdString();
            EXPECT_TRUE(t->endsWith('.')) << t->toStdString();
        }
        positives.insert(zr::StarPositiveTraits);
        negatives.insert(zr::StarNegativeTraits);
        persons.insert(zr::StarFamousPersons);
    }
    // Twelve distinct values per set mean no two signs share a trait text or famous-persons list.
    EXPECT_EQ(positives.size(), 12);
    EXPECT_EQ(negatives.size(), 12);
    EXPECT_EQ(persons.size(), 12);
}

TEST_F(StarSignDescriptionTest, UnknownNamesChangeNoField)
{
    // Lookup is exact: case changes, surrounding spaces or tabs, prefixes, Chinese names and Latin
    // forms are all unknown.
    for (const char* key : {"", "aries", "ARIES", " Aries", "Aries ", "Aries\t", "Ari", "Rat", "Capricornus"}) {
        SCOPED_TRACE(key);
        fillWithMarkers();
        describe(QString::fromLatin1(key));
        int n = 0;
        for (QString* f : westernFields())
            EXPECT_EQ(*f, QStringLiteral("marker %1").arg(n++));
    }
}

TEST_F(StarSignDescriptionTest, KeepsTheSignAndTheChineseFields)
{
    zr::StarSign = "Pisces";
    zr::ChineseSign = "Rat";
    zr::ChineseLuckyMonth = "December";
    QString sign = "Leo";
    // The argument and StarSign keep their values, and Chinese fields set beforehand survive.
    zr::StarSignDescription(sign);
    EXPECT_EQ(sign, "Leo");
    EXPECT_EQ(zr::StarSign, "Pisces");
    EXPECT_EQ(zr::ChineseSign, "Rat");
    EXPECT_EQ(zr::ChineseLuckyMonth, "December");

    // The caller may pass the record's own field.
    zr::StarSign = "Cancer";
    // The record's own StarSign may be passed; it stays unchanged, and the fields for Cancer are
    // still written.
    zr::StarSignDescription(zr::StarSign);
    EXPECT_EQ(zr::StarSign, "Cancer");
    EXPECT_EQ(zr::StarRulingPlanet, "The Moon");
}

TEST_F(StarSignDescriptionTest, LeoPraisesTheLeaderBeforeThePerformer)
{
    describe("Leo");
    const QString& text = zr::StarPositiveTraits;
    const qsizetype leader = text.indexOf("leader with a magnetic personality");
    const qsizetype drama = text.indexOf("fond of drama");
    ASSERT_GE(leader, 0);
    ASSERT_GE(drama, 0);
    // Phrase order within Leo's positive text is fixed.
    EXPECT_LT(leader, drama);
}

TEST_F(StarSignDescriptionTest, EveryFamousPersonIsBornUnderTheSign)
{
    const auto& dates = knownBirthDates();
    for (const char* sign : kSigns) {
        SCOPED_TRACE(sign);
        describe(sign);
        const QStringList names = famousNames(zr::StarFamousPersons);
        EXPECT_GE(names.size(), 3);
        EXPECT_LE(names.size(), 8);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name repeats";
        for (const QString& name : names) {
            const auto it = dates.find(name);
            ASSERT_NE(it, dates.end()) << "no birth date known for " << name.toStdString();
            // Each name needs a known birth date whose sign, by the table in westernSignOf,
            // matches the sign described.
            EXPECT_EQ(westernSignOf(it->second), sign) << name.toStdString();
        }
    }
}

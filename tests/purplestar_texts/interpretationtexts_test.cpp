/*
 * Checks the global interpretation strings that LoadInterpretationTexts fills: the introduction,
 * twelve palace texts, each star's general text and twelve palace texts, and the body palace text.
 * A star table and a flat list of labelled slots drive most tests. Each test calls the loader and
 * then checks the slots' length, characters, opening sentence, uniqueness, and that a reload
 * restores them. The introduction test needs no load, so its place in the run order matters.
 */
#include "purplestar/display/interpretationtexts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

using namespace modPurpleStarAstrology;

namespace {

// The introduction's exact first sentence, checked both before any load and after one, where a
// space must follow it.
const QString IntroOpening =
    QStringLiteral("Zi Wei Dou Shu is a branch of traditional Chinese Astrology based on the Chinese Lunar Calendar.");

// Holds pointers to the globals rather than copies, so every read sees what the latest load wrote;
// a null opening skips the epithet check.
struct StarSlots {
    const char* name;
    const QString* general;
    const PalaceTextArray* palaces;
    const char* opening;  // phrase the first sentence of the general text must hold
};

// Built once on first call; the order of these thirteen rows is the order in which allSlots lists
// the stars.
const std::vector<StarSlots>& stars() {
    static const std::vector<StarSlots> table = {
        {"Zi Wei", &ZiWeiGeneralText, &ZiWeiPalaceTexts, "the Emperor Star"},
        {"Tian Ji", &TianJiGeneralText, &TianJiPalaceTexts, nullptr},
        {"Tai Yang", &TaiYangGeneralText, &TaiYangPalaceTexts, "the Sun star"},
        {"Wu Qu", &WuQuGeneralText, &WuQuPalaceTexts, "the Army General"},
        {"Tian Tong", &TianTongGeneralText, &TianTongPalaceTexts, "the relaxed lovers of life"},
        {"Lian Zhen", &LianZhenGeneralText, &LianZhenPalaceTexts, "the Politician"},
        {"Tian Fu", &TianFuGeneralText, &TianFuPalaceTexts, "the Emperor's Treasury"},
        {"Tai Yin", &TaiYinGeneralText, &TaiYinPalaceTexts, "the Moon"},
        {"Tan Lang", &TanLangGeneralText, &TanLangPalaceTexts, "the greedy wolf"},
        {"Ju Men", &JuMenGeneralText, &JuMenPalaceTexts, "the Big Door or Big Mouth"},
        {"Tian Xing", &TianXingGeneralText, &TianXingPalaceTexts, "the Emperor's Minister"},
        {"Tian Liang", &TianLiangGeneralText, &TianLiangPalaceTexts, "the Longevity star"},
        {"Qi Sha", &QiShaGeneralText, &QiShaPalaceTexts, "the Seven Killings"},
    };
    return table;
}

// Every slot with a label for failure messages, in loading order.
std::vector<std::pair<QString, QString>> allSlots() {
    // Count: 1 introduction + 12 palaces + 13 stars × (1 general + 12 palaces) + 1 body palace =
    // 183, the size asserted below.
    std::vector<std::pair<QString, QString>> entries;
    entries.emplace_back("introduction", IntroductionText);
    for (int k = 0; k < 12; ++k) entries.emplace_back(QString("palace %1").arg(k), PalaceTexts[k]);
    for (const auto& s : stars()) {
        entries.emplace_back(QString("%1 general").arg(s.name), *s.general);
        for (int k = 0; k < 12; ++k) entries.emplace_back(QString("%1 palace %2").arg(s.name).arg(k), (*s.palaces)[k]);
    }
    entries.emplace_back("body palace", BodyPalaceText);
    return entries;
}

// Cuts at the first ". " and keeps the period, so "Also known as the Ming Gong. It..." gives "Also
// known as the Ming Gong."; a text without ". " is returned whole.
QString firstSentence(const QString& text) {
    const int end = text.indexOf(QLatin1String(". "));
    return end < 0 ? text : text.left(end + 1);
}

} // namespace

// Declared first so that, run in one process, it sees the state before any load.
TEST(PurpleStarTexts, IntroductionIsAtHandBeforeLoading) {
    EXPECT_TRUE(IntroductionText.startsWith(IntroOpening)) << IntroductionText.toStdString();
    const QString before = IntroductionText;
    LoadInterpretationTexts();
    EXPECT_EQ(IntroductionText, before);
}

TEST(PurpleStarTexts, EverySlotIsOneNonEmptyParagraphOfPrintableAscii) {
    LoadInterpretationTexts();
    const auto entries = allSlots();
    ASSERT_EQ(entries.size(), 183u);
    int total = 0;
    for (const auto& [label, text] : entries) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_GE(text.size(), 38);
        EXPECT_LE(text.size(), 637);
        EXPECT_EQ(text, text.trimmed());
        EXPECT_FALSE(text.contains(QLatin1String("  ")));
        for (const QChar c : text) {
            // ASSERT ends the whole test at the first character outside printable ASCII, so at
            // most one such character is reported.
            ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() <= 0x7E) << "character " << int(c.unicode());
        }
        total += int(text.size());
    }
    // The whole set is of the order of 30,000 characters.
    EXPECT_GT(total, 15000);
    EXPECT_LT(total, 36000);
}

TEST(PurpleStarTexts, PalaceTextsOpenWithTheirChineseNames) {
    LoadInterpretationTexts();
    const char* names[12] = {"Ming Gong", "Xiong Di Gong", "Fu Qi Gong", "Zi Nu Gong", "Cai Ang Gong",
                             "Ji E Gong", "Qian Yi Gong", "Pu Yi Gong", "Shi Ye Gong", "Tian Zhai Gong",
                             "Fu De Gong", "Fu Mu Gong"};
    for (int k = 0; k < 12; ++k) {
        // names[k] follows the palace order of PalaceTexts, from Ming Gong at 0 to Fu Mu Gong at
        // 11.
        EXPECT_EQ(firstSentence(PalaceTexts[k]), QString("Also known as the %1.").arg(names[k])) << k;
    }
    EXPECT_EQ(firstSentence(BodyPalaceText), QStringLiteral("Also known as the Shen Gong."));
    EXPECT_TRUE(IntroductionText.startsWith(IntroOpening + ' '));
}

TEST(PurpleStarTexts, GeneralTextsIntroduceEachStarByItsEpithet) {
    LoadInterpretationTexts();
    for (const auto& s : stars()) {
        SCOPED_TRACE(s.name);
        const QString first = firstSentence(*s.general);
        EXPECT_TRUE(first.startsWith(QString("%1 ").arg(s.name))) << first.toStdString();
        if (s.opening) {
            EXPECT_TRUE(first.contains(QLatin1String(s.opening))) << first.toStdString();
        }
    }
    EXPECT_EQ(firstSentence(TianJiGeneralText),
              QStringLiteral("Tian Ji is one of the most active of all the other stars."));
}

TEST(PurpleStarTexts, StarPalaceTextsSpeakOfTheirPalace) {
    LoadInterpretationTexts();
    // How each palace kind may be named in a star's text.
    const QStringList names[12] = {{"Life"},     {"Siblings"}, {"Marriage"}, {"Children"},
                                   {"money"},    {"Health"},   {"Travel"},   {"Friends"},
                                   {"Career"},   {"Property"}, {"karma"},    {"Parents"}};
    for (const auto& s : stars()) {
        for (int k = 0; k < 12; ++k) {
            const QString first = firstSentence((*s.palaces)[k]);
            // A palace counts as named when the first sentence holds one of its names followed by
            // " palace", e.g. "Life palace"; case matters, hence "money" and "karma".
            const bool named = std::any_of(names[k].begin(), names[k].end(), [&](const QString& n) {
                return first.contains(n + " palace");
            });
            EXPECT_TRUE(named) << s.name << " " << k << ": " << first.toStdString();
        }
    }
}

TEST(PurpleStarTexts, TianXingSharesTheTianJiTextsOfFriendsToParents) {
    LoadInterpretationTexts();
    // Slots 7 to 10 must be identical; slot 11 must differ only in the star's name.
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(TianXingPalaceTexts[k], TianJiPalaceTexts[k]) << k;
    ASSERT_TRUE(TianJiPalaceTexts[11].contains("Tian Ji"));
    // The copy is needed because QString::replace changes the string it is called on, which would
    // otherwise alter Tian Ji's slot.
    EXPECT_EQ(TianXingPalaceTexts[11], QString(TianJiPalaceTexts[11]).replace("Tian Ji", "Tian Xing"));
    EXPECT_NE(TianXingPalaceTexts[11], TianJiPalaceTexts[11]);
}

TEST(PurpleStarTexts, EveryOtherTextIsUnique) {
    LoadInterpretationTexts();
    std::map<QString, QString> seen;
    for (const auto& [label, text] : allSlots()) {
        // mid(17) drops "Tian Xing palace " (17 characters) to leave the index; slot 11 is named
        // apart because "11" also passes the >= 7 test.
        if (label.startsWith("Tian Xing palace ") && label != "Tian Xing palace 11" &&
            label.mid(17).toInt() >= 7) {
            continue;  // the shared entries, checked above
        }
        // Keyed by text, so a repeat fails to insert and the iterator gives the label that first
        // held that text.
        const auto [it, inserted] = seen.emplace(text, label);
        EXPECT_TRUE(inserted) << label.toStdString() << " repeats " << it->second.toStdString();
    }
}

TEST(PurpleStarTexts, ReloadingGivesTheSameTexts) {
    LoadInterpretationTexts();
    const auto first = allSlots();
    // Overwrite a few entries to see that a load restores every one of them.
    IntroductionText.clear();
    PalaceTexts[4] = "x";
    QiShaPalaceTexts[11].clear();
    BodyPalaceText.clear();
    LoadInterpretationTexts();
    // Compares label and text pair by pair, so a slot the load left cleared or changed, or a
    // shifted order, fails here.
    EXPECT_EQ(allSlots(), first);
}

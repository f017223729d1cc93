/*
 * Tests the palace analysis writers by building AnalysisChart values and checking the runs they
 * write into a RichTextBox: text, boldness, size and colour. Captions are placed from a chosen
 * Life cell, and stars are put into chosen cells. Headings are expected at size 9 in
 * HeadingColour. Texts are expected at size 8, each ending in CrLf2. The fixture loads the
 * interpretation texts before each test so the mp:: tables used in expected values are filled. The
 * introduction test uses no fixture and runs without loading them.
 */
#include "purplestar/display/palaceanalysis.h"

#include "common/chart.h"
#include "platform/richtextbox.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace purplestar;
namespace mp = modPurpleStarAstrology;

namespace {

// Two CRLF pairs: every text run ends with this, leaving an empty line after each block, and in
// writeAllSquares a run made only of this separates squares.
const QString CrLf2 = QStringLiteral("\r\n\r\n");

// One expected run; boldness is absent because expectRuns requires every run to be bold.
struct Run {
    QString text;
    double size;
    QColor colour;
};

// The palace names placed from the Life cell, as the chart calculation places them.
std::array<QString, 12> captionsFromLife(int lifeCell) {
    std::array<QString, 12> c;
    for (int j = 0; j < 12; ++j)
        c[size_t(chart::wrap12(lifeCell - j))] = chart::palaceNames()[size_t(j)];
    return c;
}

AnalysisChart chartWithStarsAt(int cell) {
    AnalysisChart c;
    c.palaceCaptions = captionsFromLife(0);
    c.bodyCell = -1;
    c.starCells.fill(cell);
    return c;
}

void expectRuns(const vb::RichTextBox& box, const std::vector<Run>& expected) {
    const auto& runs = box.runs();
    // Asserting the count first stops the loop from indexing past either vector.
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
        EXPECT_TRUE(runs[i].bold) << "run " << i;
        EXPECT_EQ(runs[i].size, expected[i].size) << "run " << i;
        EXPECT_EQ(runs[i].color, expected[i].colour) << "run " << i;
    }
}

// Collects heading runs in written order by their trailing " :- "; text runs end in CrLf2 and so
// never match.
QStringList headings(const vb::RichTextBox& box) {
    QStringList out;
    for (const auto& r : box.runs())
        if (r.text.endsWith(QStringLiteral(" :- ")))
            out << r.text;
    return out;
}

class PalaceAnalysis : public ::testing::Test {
protected:
    void SetUp() override { mp::LoadInterpretationTexts(); }
    vb::RichTextBox box;
};

} // namespace

TEST_F(PalaceAnalysis, BodyCellThatIsTheLifeCell) {
    // Life and Body in cell 0 (Yin), with Zi Wei and Tian Fu there as well.
    AnalysisChart c;
    c.palaceCaptions = captionsFromLife(0);
    c.bodyCell = 0;
    // Entries 0 and 6 are the two stars placed in cell 0; every other star lies in another cell.
    c.starCells = {0, 11, 9, 8, 7, 4, 0, 1, 2, 3, 3, 5, 6};
    // Expected order: palace heading and text, the details line, the Body block because bodyCell
    // equals the square, then the star blocks.
    writeSquareAnalysis(box, 0, c);
    expectRuns(box, {
        {QStringLiteral("Life Palace :- "), 9, HeadingColour},
        {mp::PalaceTexts[0] + CrLf2, 8, DescriptionColour},
        {StarDetailsLine + CrLf2, 8, StarDetailsColour},
        {QStringLiteral("Body Palace :- "), 9, HeadingColour},
        {mp::BodyPalaceText + CrLf2, 8, DescriptionColour},
        {QStringLiteral("Zi Wei Star :- "), 9, HeadingColour},
        {mp::ZiWeiGeneralText + CrLf2, 8, GeneralColour},
        {mp::ZiWeiPalaceTexts[0] + CrLf2, 8, DescriptionColour},
        {QStringLiteral("Tian Fu Star :- "), 9, HeadingColour},
        {mp::TianFuGeneralText + CrLf2, 8, GeneralColour},
        {mp::TianFuPalaceTexts[0] + CrLf2, 8, DescriptionColour},
    });
    // Pins the details colour to a fixed RGB value so a change to the constant is caught.
    EXPECT_EQ(QColor(128, 0, 0), StarDetailsColour);
    // As text: heading and text share a line, every block ends with an empty line.
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral("Life Palace :- ") + mp::PalaceTexts[0] + CrLf2 +
                                      StarDetailsLine + CrLf2 + QStringLiteral("Body Palace :- ")));
    EXPECT_TRUE(box.Text().endsWith(mp::TianFuPalaceTexts[0] + CrLf2));
}

TEST_F(PalaceAnalysis, StarsFollowTheTableOrder) {
    const QStringList table = {
        "Zi Wei Star :- ",   "Tian Ji Star :- ", "Tai Yang Star :- ", "Wu Qu Star :- ",     "Tian Tong Star :- ",
        "Lian Zhen Star :- ", "Tian Fu Star :- ", "Tai Yin Star :- ",  "Tan Lang Star :- ",  "Ju Men Star :- ",
        "Tian Xing Star :- ", "Tian Liang Star :- ", "Qi Sha Star :- "};
    // All 13 stars share cell 4, so the headings must come out in exactly the table order.
    writeSquareAnalysis(box, 4, chartWithStarsAt(4));
    EXPECT_EQ(headings(box), QStringList{palaceHeading(8)} + table);  // cell 4 holds Career from Life at 0

    // Tian Xing beside a major star: after Ju Men, before Tian Liang and Qi Sha.
    struct { TextStar other; QStringList order; } pairs[] = {
        {TextStar::ZiWei, {"Zi Wei Star :- ", "Tian Xing Star :- "}},
        {TextStar::JuMen, {"Ju Men Star :- ", "Tian Xing Star :- "}},
        {TextStar::TianLiang, {"Tian Xing Star :- ", "Tian Liang Star :- "}},
        {TextStar::QiSha, {"Tian Xing Star :- ", "Qi Sha Star :- "}},
    };
    // Each pass puts only Tian Xing and one other star in cell 7 to check which of the two is
    // written first.
    for (const auto& p : pairs) {
        vb::RichTextBox b;
        AnalysisChart c = chartWithStarsAt(-1);
        c.starCells[size_t(TextStar::TianXing)] = 7;
        c.starCells[size_t(p.other)] = 7;
        writeSquareAnalysis(b, 7, c);
        // With Life at 0, cell 7 holds palace 5 (Health), because 0 − 5 wraps to 7.
        EXPECT_EQ(headings(b), QStringList{palaceHeading(chart::palaceKind(c.palaceCaptions[7]))} + p.order);
    }
}

TEST_F(PalaceAnalysis, SquareWithoutStarsEndsWithTheDetailsLine) {
    writeSquareAnalysis(box, 2, chartWithStarsAt(-1));
    // With no stars, a square writes only its palace heading, its palace text and the details
    // line.
    ASSERT_EQ(box.runs().size(), 3u);
    EXPECT_EQ(box.runs().back().text, StarDetailsLine + CrLf2);
    // Cells outside 0..11 write nothing but still load the texts.
    for (int index : {-1, 12, 100}) {
        vb::RichTextBox b;
        writeSquareAnalysis(b, index, chartWithStarsAt(index));
        EXPECT_TRUE(b.runs().empty()) << index;
    }
}

TEST_F(PalaceAnalysis, CaptionsMatchExactly) {
    const char* expectedHeadings[12] = {
        "Life Palace :- ",   "Sibling Palace :- ", "Marriage Palace :- ", "Children Palace :- ",
        "Wealth Palace :- ", "Health Palace :- ",  "Travel Palace :- ",   "Friends Palace :- ",
        "Carrer Palace :- ", "Property Palace :- ", "Fortune Palace :- ", "Parents Palace :- "};
    // Each canonical caption gives six runs: the palace heading, its text, the details line, the
    // star heading, the general text, and the text indexed by palace k.
    for (int k = 0; k < 12; ++k) {
        vb::RichTextBox b;
        const QString caption = chart::palaceNames()[size_t(k)];
        writePalaceBlock(b, caption);
        writeStarBlock(b, TextStar::TianXing, caption);
        ASSERT_EQ(b.runs().size(), 6u) << k;
        EXPECT_EQ(b.runs()[0].text, QString::fromLatin1(expectedHeadings[k]));
        EXPECT_EQ(b.runs()[1].text, mp::PalaceTexts[size_t(k)] + CrLf2);
        EXPECT_EQ(b.runs()[5].text, mp::TianXingPalaceTexts[size_t(k)] + CrLf2);
    }
    // Captions that differ in case, padding or spelling, or that are empty or partial, match no
    // palace, so the two calls together write only the details line.
    for (const char* caption : {"life palace", "Life Palace ", " Parents", "", "Sibling", "Carrer", "PARENTS"}) {
        vb::RichTextBox b;
        writePalaceBlock(b, QString::fromLatin1(caption));
        writeStarBlock(b, TextStar::ZiWei, QString::fromLatin1(caption));
        ASSERT_EQ(b.runs().size(), 1u) << caption;
        EXPECT_EQ(b.runs()[0].text, StarDetailsLine + CrLf2);
        EXPECT_EQ(b.Text(), StarDetailsLine + CrLf2);
    }
}

// Nothing removes repeats, so a second call appends the same three runs; "Parents" picks palace
// text 11.
TEST_F(PalaceAnalysis, StarBlockRepeatsWhenWrittenTwice) {
    writeStarBlock(box, TextStar::QiSha, QStringLiteral("Parents"));
    writeStarBlock(box, TextStar::QiSha, QStringLiteral("Parents"));
    expectRuns(box, {
        {QStringLiteral("Qi Sha Star :- "), 9, HeadingColour},
        {mp::QiShaGeneralText + CrLf2, 8, GeneralColour},
        {mp::QiShaPalaceTexts[11] + CrLf2, 8, DescriptionColour},
        {QStringLiteral("Qi Sha Star :- "), 9, HeadingColour},
        {mp::QiShaGeneralText + CrLf2, 8, GeneralColour},
        {mp::QiShaPalaceTexts[11] + CrLf2, 8, DescriptionColour},
    });
}

TEST_F(PalaceAnalysis, ShowAllWritesEverySquareInCellOrder) {
    AnalysisChart c;
    c.palaceCaptions = captionsFromLife(5);
    c.bodyCell = 9;
    // Each of the 13 stars sits in a valid cell, so every star heading should appear exactly once
    // across the twelve squares.
    c.starCells = {6, 5, 3, 2, 1, 10, 6, 7, 8, 9, 9, 11, 0};
    writeAllSquares(box, c);

    const auto& runs = box.runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().text, mp::IntroductionText + CrLf2);
    EXPECT_EQ(runs.front().color, GeneralColour);
    EXPECT_EQ(runs.front().size, 8);

    QStringList palaceHeadings, starHeadings;
    int bodyBlocks = 0, extraPairs = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const QString& t = runs[i].text;
        // The Body heading also ends in "Palace :- ", so it is excluded before counting palace
        // headings.
        if (t.endsWith(QStringLiteral("Palace :- ")) && t != BodyPalaceHeading)
            palaceHeadings << t;
        else if (t == BodyPalaceHeading)
            ++bodyBlocks;
        else if (t.endsWith(QStringLiteral("Star :- ")))
            starHeadings << t;
        else if (t == CrLf2) {
            // The pair after each square keeps the formatting of the run before it.
            ++extraPairs;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(runs[i].color, runs[i - 1].color);
            EXPECT_EQ(runs[i].size, runs[i - 1].size);
        }
    }
    QStringList expected;
    for (int cell = 0; cell < 12; ++cell)
        expected << palaceHeading(chart::palaceKind(c.palaceCaptions[size_t(cell)]));
    EXPECT_EQ(palaceHeadings, expected);
    EXPECT_EQ(bodyBlocks, 1);
    // One bare separator follows each of the 12 squares.
    EXPECT_EQ(extraPairs, 12);
    EXPECT_EQ(starHeadings.size(), 13);
    EXPECT_EQ(QSet<QString>(starHeadings.begin(), starHeadings.end()).size(), 13);
    // The output ends with the last square's separator.
    EXPECT_EQ(runs.back().text, CrLf2);
}

// Plain TEST with no fixture, so writeIntroduction is checked before any interpretation texts are
// loaded.
TEST(PalaceAnalysisIntroduction, IntroductionRun) {
    // The introduction is written before the first analysis loads the texts.
    vb::RichTextBox box;
    writeIntroduction(box);
    ASSERT_EQ(box.runs().size(), 1u);
    EXPECT_TRUE(box.runs()[0].text.startsWith(QStringLiteral("Zi Wei Dou Shu is a branch")));
    EXPECT_TRUE(box.runs()[0].text.endsWith(CrLf2));
    EXPECT_TRUE(box.runs()[0].bold);
    EXPECT_EQ(box.runs()[0].color, QColor(0, 0, 0));
}

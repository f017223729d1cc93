/*
 * Checks the runs of text that make up the chart and relationship panes, and the report, printout
 * and record built from them. A Run holds text, a bold flag and a colour number. chartRuns builds
 * 13 runs for each of the principal, character and energetic numbers from numberRow's rows, and
 * relationshipRuns builds 15 runs for one principal. plainText joins runs into the strings that
 * reportText combines, and recordFields and record::encode give the saved bytes. isRecordPath
 * decides which paths count as records.
 */
#include "ninestarki/ninestarki.h"
#include "common/recordfile.h"

#include <gtest/gtest.h>

using namespace ninestarki;

namespace {

// CR LF ends every line in these texts, and two in a row mark a paragraph break.
const QString CRLF = QStringLiteral("\r\n");

// Index of the first run whose text starts with prefix, or -1.
int findRun(const Runs& runs, const QString& prefix) {
    // The first match wins, so a prefix that also begins a later run still reports the earliest
    // index.
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].text.startsWith(prefix))
            return int(i);
    return -1;
}

} // namespace

TEST(NineStarKiChartText, RunsOfThreeNumberBlocks) {
    // 3 February 1970: P 3, C 3, E 5.
    const Runs runs = chartRuns(3, 3, 5);
    // Each block is 13 runs: the heading, its tail, an introduction, the significance heading, the
    // description, then four heading/value pairs.
    ASSERT_EQ(runs.size(), 3u * 13u);
    EXPECT_EQ(runs[0], (ninestarki::Run{QStringLiteral("Your Principal Number: 3"), true, 1}));
    EXPECT_EQ(runs[1], (ninestarki::Run{QStringLiteral(" ,which reflects your overall nature.") + CRLF, false, 1}));
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[2].colour, 1);  // the introduction keeps the heading's colour
    EXPECT_TRUE(runs[2].text.endsWith(CRLF + CRLF));

    const NumberRow& three = *numberRow(3);
    const NumberRow& five = *numberRow(5);
    // The block's body uses colour 7, unlike the heading's colour 1.
    EXPECT_EQ(runs[3], (ninestarki::Run{QStringLiteral("Significance of Principle Number: ") + CRLF, true, 7}));
    EXPECT_EQ(runs[4], (ninestarki::Run{three.Description + CRLF + CRLF, false, 7}));
    const char* const headings[] = {"Lucky Color: ", "Element: ", "Best Career Options: ", "Compatible Numbers: "};
    const QString* values[] = {&three.LuckyColour, &three.ElementName, &three.Careers, &three.CompatibleNumbers};
    for (int i = 0; i < 4; ++i) {
        // Headings sit at offsets 5, 7, 9 and 11 and their values at 6, 8, 10 and 12, and each
        // value ends in a blank line.
        EXPECT_EQ(runs[5 + 2 * i], (ninestarki::Run{QLatin1String(headings[i]) + CRLF, true, 7}));
        EXPECT_EQ(runs[6 + 2 * i], (ninestarki::Run{*values[i] + CRLF + CRLF, false, 7}));
    }

    struct Head { int index; const char* text; int colour; };
    // The second and third blocks start at 13 and 26. Their number headings use colours 4 and 5,
    // while every significance heading uses 7.
    const Head heads[] = {{13, "Your Character Number: 3", 4}, {16, "Significance of Character Number: ", 7},
                          {26, "Your Energetic Number: 5", 5}, {29, "Significance of Energetic Number: ", 7}};
    for (const Head& h : heads) {
        EXPECT_TRUE(runs[h.index].text.startsWith(QLatin1String(h.text))) << h.text;
        EXPECT_TRUE(runs[h.index].bold);
        EXPECT_EQ(runs[h.index].colour, h.colour);
    }
    EXPECT_EQ(runs[14].text, QStringLiteral(" ,which reflects your personality.") + CRLF);
    EXPECT_EQ(runs[27].text,
              QStringLiteral(" ,which reflects the inner person of you as perceived by others.") + CRLF);
    // The first two blocks are alike, the third is number 5's.
    for (int i = 4; i < 13; ++i)
        EXPECT_EQ(runs[i].text, runs[i + 13].text);
    // Run 30 is the third block's description slot (26 + 4), so it carries number 5's text.
    EXPECT_EQ(runs[30].text, five.Description + CRLF + CRLF);

    // plainText concatenates run texts directly, so the first line keeps the heading and tail
    // exactly as written, including the blank before the comma.
    const QString text = plainText(runs);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Your Principal Number: 3 ,which reflects your overall nature.\r\n")));
    EXPECT_TRUE(text.endsWith(five.CompatibleNumbers + CRLF + CRLF));
    // The caption names each number with its element, in principal, character, energetic order.
    EXPECT_EQ(summaryCaption(3, 3, 5), QStringLiteral("Your 9 Star Ki is: 3 Wood, 3 Wood, 5 Soil/ Earth"));
}

TEST(NineStarKiChartText, NumberTableColumns) {
    const NumberRow& one = *numberRow(1);
    EXPECT_EQ(one.ElementName, QStringLiteral("Water"));
    // Number lists are stored as text with uneven spacing ("7,6" against "2, 5, 8"), so
    // comparisons must match it exactly.
    EXPECT_EQ(numberRow(2)->YouSupport, QStringLiteral("7,6"));
    EXPECT_EQ(numberRow(3)->CompatibleNumbers, QStringLiteral("2, 5, 8"));
    EXPECT_EQ(numberRow(9)->Careers, QStringLiteral("Fashion Designer, Models, Politician, Journalists"));
    for (int n = 1; n <= 9; ++n) {
        // Every description has exactly one paragraph break and does not end with a blank line.
        const QStringList parts = numberRow(n)->Description.split(CRLF + CRLF);
        EXPECT_EQ(parts.size(), 2) << n;
        EXPECT_FALSE(parts.back().isEmpty());
    }
    // Numbers outside 1 to 9 have no row.
    EXPECT_EQ(numberRow(0), nullptr);
    EXPECT_EQ(numberRow(10), nullptr);
}

TEST(NineStarKiRelationshipText, ColumnsUnderTheirHeadings) {
    struct Row { int p; const char* supports; const char* controls; const char* youSupport; const char* youControl; };
    // Each row gives, for one principal, the numbers printed after each of the four partner lines.
    const Row rows[] = {{1, "6,7", "9", "3", "9"}, {2, "9", "1", "7,6", "3,4"}, {9, "3,4", "6,7", "2,5,8", "1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.p);
        const Runs runs = relationshipRuns(r.p);
        // The 15 runs are a title, a same-element line, one run not checked here, then four
        // sections of three runs starting at 3, 6, 9 and 12.
        ASSERT_EQ(runs.size(), 15u);
        EXPECT_EQ(runs[0], (ninestarki::Run{QStringLiteral("Partners who influence your energy level\r\n\r\n"), true, 1}));
        // The same-element line prints the principal number itself.
        EXPECT_EQ(runs[1], (ninestarki::Run{QStringLiteral("Both Partners Have Same Element: %1\r\n").arg(r.p), true, 4}));
        const struct { const char* title; const char* partners; const char* numbers; } sections[] = {
            {"Who Supports Your Relationship", "Partners with 9 Star Ki Numbers Who Support Your Relationship: ",
             r.supports},
            {"Who Controls You", "Partners with 9 Star Ki Numbers Who Control Your Relationship: ", r.controls},
            {"Who Do You Support", "Partners with 9 Star Ki Numbers Who Leave You Drained in Your Relationship: ",
             r.youSupport},
            {"Who Do You Control", "Partners with 9 Star Ki Numbers Whom You Control in Your Relationship: ",
             r.youControl},
        };
        for (int i = 0; i < 4; ++i) {
            const int at = findRun(runs, QLatin1String(sections[i].title));
            // Each title must first appear at 3 + 3i, so no earlier run may begin with it.
            ASSERT_EQ(at, 3 + 3 * i) << sections[i].title;
            EXPECT_EQ(runs[at], (ninestarki::Run{QLatin1String(sections[i].title) + CRLF, true, 4}));
            EXPECT_EQ(runs[at + 1],
                      (ninestarki::Run{QLatin1String(sections[i].partners) + QLatin1String(sections[i].numbers) + CRLF, true, 5}));
            EXPECT_FALSE(runs[at + 2].bold);
            EXPECT_EQ(runs[at + 2].colour, 5);
        }
        // The steadying text is given word for word.
        EXPECT_EQ(runs[11].text, QStringLiteral("As human beings we all need someone to control us. To control a "
                                                "person means to keep him/ her steady.\r\n\r\n"));
        const QString text = plainText(runs);
        // The last run carries no trailing line break, so the joined text ends without one.
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(text.endsWith(runs.back().text));
    }
    // Outside 1..9 only the heading is written.
    EXPECT_EQ(relationshipRuns(0).size(), 1u);
}

TEST(NineStarKiReport, ReportPrintoutAndRecord) {
    const Reading r = calculate(QStringLiteral("  Ann Lee "), QStringLiteral("5"), QStringLiteral("March"),
                                QStringLiteral("1970"));
    // Blanks around the name are trimmed before it is stored.
    EXPECT_EQ(r.BirthName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(r.BirthDateText, QStringLiteral("5 March 1970"));
    // 5 March 1970 gives Kua 3, as the "70" row of the Kua test does.
    EXPECT_EQ(r.KuaNumber, 3);
    const QString chart = plainText(r.ChartRuns);
    const QString relation = plainText(r.RelationshipRuns);
    const QString report = reportText(r.BirthName, r.BirthDateText, chart, relation);
    // The report is the name and date lines, each followed by a blank line, then the chart text, a
    // blank line, and the relationship text.
    EXPECT_EQ(report, QStringLiteral("Name: Ann Lee\r\n\r\nDate of Birth: 5 March 1970\r\n\r\n") + chart +
                          QStringLiteral("\r\n\r\n") + relation);
    // The printout puts the site line both above and below the report, with a blank line between
    // each part.
    EXPECT_EQ(printoutText(QStringLiteral("https://example.org"), QStringLiteral("R")),
              QStringLiteral("Report Generated By https://example.org\r\n\r\nR\r\n\r\n"
                             "Report Generated By https://example.org"));

    // Fields are stored as text in name, day, month name, year order.
    const QStringList fields = recordFields(r.BirthName, r.BirthDay, r.BirthMonthName, r.BirthYear);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("5"), QStringLiteral("March"),
                                   QStringLiteral("1970")}));
    // Each byte shifted by three, every line ended by CR LF.
    EXPECT_EQ(record::encode(fields), QByteArray("Dqq#Ohh\r\n8\r\nPdufk\r\n4<:3\r\n"));
}

TEST(NineStarKiRecord, PathMustEndInLowerCaseNsk) {
    // Only the exact lower-case ending counts, and no dot is needed: "/tmp/ansk" passes, while
    // "a.NSK" and a path with a trailing blank fail.
    const std::pair<const char*, bool> rows[] = {{"/tmp/a.nsk", true},  {"/tmp/a.NSK", false}, {"/tmp/a.txt", false},
                                                 {"/tmp/ansk", true},   {"/tmp/a.nsk ", false}, {"", false}};
    for (const auto& [path, ok] : rows)
        EXPECT_EQ(isRecordPath(QString::fromLatin1(path)), ok) << path;
}

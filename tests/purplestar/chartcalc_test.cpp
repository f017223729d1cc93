/*
 * Tests the purple-star chart calculation through computeChart, which fills a ChartModel with
 * display captions, per-cell star visibility and a ChartState of numeric results. It also tests
 * the helper functions the chart uses: hour branch, life and body cells, element bureau, the Zi
 * Wei table, day advance and the transform table. A fixed chart for 15 March 1975 at 10:30 pins
 * every caption and star. Other tests check one rule at a time, often by scanning the list years
 * with findChart for any chart with a wanted property. Cells are numbered 0 to 11, while hour
 * branches and lunar months run 1 to 12.
 */
#include "purplestar/chart/chartcalc.h"

#include "common/chart.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>

using namespace purplestar;
using mps = modPurpleStarAstrology::Star;

namespace {

// Computes a chart for the given date and time into a fresh model. A result other than Ok is
// reported but does not stop the test, so the caller still gets the model and its later checks
// fail as well. The default name is the one the worked chart checks.
ChartModel chartOf(int day, int month, int year, int hour, int minute, const QString& name = QStringLiteral("ANNA")) {
    ChartModel m;
    const ChartResult r = computeChart({name, day, month, year, hour, minute}, m);
    EXPECT_EQ(r, ChartResult::Ok) << day << "/" << month << "/" << year;
    return m;
}

// The cell whose caption in array a is text, or -1.
int cellOf(const ChartModel& m, CaptionArray a, const QString& text) {
    // Scans cells in order, so if two cells carry the same text the lower cell wins; -1 never
    // equals an expected cell, so a missing star fails the comparison.
    for (int c = 0; c < 12; ++c)
        if (m.caption(a, c) == text)
            return c;
    return -1;
}

// Collects the visible cells in ascending order, so comparing with a one-element vector checks
// both the position and that no other cell of the array is shown.
std::vector<int> shownCells(const ChartModel& m, StarArray a) {
    std::vector<int> cells;
    for (int c = 0; c < 12; ++c)
        if (m.isShown(a, c))
            cells.push_back(c);
    return cells;
}

// The first chart of the list years (at the given time) that matches.
std::optional<ChartModel> findChart(int hour, int minute, const std::function<bool(const ChartModel&)>& match) {
    // One model is reused and overwritten by each computeChart call, and a copy is returned on the
    // first match. Scanning year, then month, then day makes the result the earliest matching
    // date, so every run picks the same chart. Dates whose computation is not Ok are skipped
    // rather than failing.
    ChartModel m;
    for (int y = FirstListYear; y <= LastListYear; ++y)
        for (int mo = 1; mo <= 12; ++mo)
            for (int d = 1; d <= chartMonthLength(y, mo); ++d)
                if (computeChart({QStringLiteral("X"), d, mo, y, hour, minute}, m) == ChartResult::Ok && match(m))
                    return m;
    // No date in the range matched at this time; every caller asserts on this before
    // dereferencing.
    return std::nullopt;
}

// Converts as Latin-1; every expected text here is plain ASCII.
QString s(const char* t) { return QString::fromLatin1(t); }

} // namespace

// The worked chart: 15 March 1975 at 10:30.
TEST(PurpleStarChart, WorkedChartGoldenFixture) {
    // The time is not midnight, so the entered date is used as is. Later tests reuse several of
    // these numbers as worked examples.
    const ChartModel m = chartOf(15, 3, 1975, 10, 30);
    using CA = CaptionArray;
    // Expected caption text per array and cell; any cell not listed must be empty. Life cell 8 of
    // the stem array also carries the element bureau after a CRLF.
    const std::map<CA, std::map<int, const char*>> captions = {
        {CA::PalaceSteam, {{0, "Wu"}, {1, "Ji"}, {2, "Geng"}, {3, "Xin"}, {4, "Ren"}, {5, "Gui"}, {6, "Jia"},
                           {7, "Yi"}, {8, "Bing\r\nEarth"}, {9, "Ding"}, {10, "Wu"}, {11, "Ji"}}},
        {CA::Palace, {{8, "Life Palace"}, {7, "Siblings"}, {6, "Marriage"}, {5, "Children"}, {4, "Wealth"},
                      {3, "Health"}, {2, "Travel"}, {1, "Friends"}, {0, "Career"}, {11, "Property"},
                      {10, "Fortune"}, {9, "Parents"}}},
        {CA::Body, {{6, "* Body"}}},
        {CA::MajorStars, {{1, "Tian Ji"}, {11, "Tai Yang"}, {10, "Wu Qu"}, {9, "Tian Tong"}, {6, "Lian Zhen"}}},
        {CA::TianFu, {{10, "Tian Fu"}, {11, "Tai Yin"}, {0, "Tan Lang"}, {1, "Ju Men"}, {2, "Tian Xiang"},
                      {3, "Tian Liang"}, {4, "Qi Sha"}, {8, "Po Jun"}}},
        {CA::WenChang, {{3, "Wen Chang"}}}, {CA::WenQi, {{7, "Wen Qu"}}},   {CA::DiJie, {{2, "Di Jie"}}},
        {CA::DiKong, {{4, "Di Kong"}}},     {CA::TaiFu, {{9, "Tai Fu"}}},    {CA::FengGao, {{5, "Feng Gao"}}},
        {CA::ZuoFu, {{3, "Zuo Fu"}}},       {CA::YouBi, {{7, "You Bi"}}},    {CA::TianYao, {{0, "Tian Yao"}}},
        {CA::TianXing, {{8, "Tian Xing"}}}, {CA::SanTai, {{5, "San Tai"}}},  {CA::BaZuo, {{5, "Ba Zuo"}}},
        {CA::EnGuang, {{4, "En Guang"}}},   {CA::TianGui, {{8, "Tian Gui"}}},
    };
    // Every caption array from index 1 up must have an entry in the map, so adding an array
    // without extending the map stops the test. The branch captions, which have no entry, get
    // their own loop below.
    for (int a = 1; a < CaptionArrayCount; ++a) {
        const auto it = captions.find(CA(a));
        ASSERT_NE(it, captions.end()) << captionArrayName(CA(a)).toStdString();
        for (int c = 0; c < 12; ++c) {
            const auto cell = it->second.find(c);
            // An unlisted cell expects an empty QString, so a stray caption anywhere in the array
            // also fails.
            const QString want = cell == it->second.end() ? QString() : s(cell->second);
            EXPECT_EQ(m.caption(CA(a), c), want) << captionArrayName(CA(a)).toStdString() << "(" << c << ")";
        }
    }
    // Branch captions are the plain cell branch names, except Zi Wei's cell 2, which appends a
    // CRLF and the star name; this agrees with ZiWeiCell 2 and ZiWeiBranch Chen below.
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(m.caption(CA::EarthlyBranches, c),
                  c == 2 ? s("Chen\r\nZi Wei") : chart::cellBranches()[c]) << c;

    using SA = StarArray;
    // Each visibility array maps to the one cell that must be shown for this chart.
    const std::map<SA, int> stars = {
        {SA::JieShen, 6}, {SA::TianWu, 6}, {SA::TianYue, 3}, {SA::YinSha, 10},  {SA::LuCun, 1},
        {SA::QingYang, 0}, {SA::TuoLuo, 2}, {SA::TianKui, 10}, {SA::TianYueTwo, 6}, {SA::HuaJi, 11},
        {SA::Huake, 2},   {SA::HuaQuan, 3}, {SA::HuaLu, 1},   {SA::TianGuan, 2},  {SA::TianFutwo, 6}};
    // Map keys are unique, so equal sizes mean every star array is covered and any new array must
    // be listed here.
    ASSERT_EQ(int(stars.size()), StarArrayCount);
    for (const auto& [array, cell] : stars)
        EXPECT_EQ(shownCells(m, array), std::vector<int>{cell}) << starArrayName(array).toStdString();

    EXPECT_EQ(m.Name, s("ANNA"));
    EXPECT_EQ(m.TimeOfBirth, s("10:30"));
    // Dates read month name, day, year; Month below holds the lunar month number, not March.
    EXPECT_EQ(m.DateOfBirth, s("March/15/1975"));
    EXPECT_EQ(m.Element, s("Earth"));
    EXPECT_EQ(m.Year, s("Yi"));
    EXPECT_EQ(m.Month, s("2"));
    EXPECT_EQ(m.LifePalaceat, s("Xu"));
    EXPECT_EQ(m.BodyPalaceat, s("Shen"));

    // Worked numbers: 10:30 gives hour branch 6 and lunar month 2. The life cell is therefore
    // wrap12(2 − 6) = 8 and the body cell wrap12(2 + 6 − 2) = 6, the formulas LifeAndBodyCellsWrap
    // checks. These are the Xu and Shen palaces in the display fields above.
    const ChartState& st = m.state;
    EXPECT_EQ(st.BirthName, s("ANNA"));
    EXPECT_EQ(st.BirthDay, 15);
    EXPECT_EQ(st.BirthMonthName, s("March"));
    EXPECT_EQ(st.BirthYear, 1975);
    EXPECT_EQ(st.HourBranch, 6);
    EXPECT_EQ(st.LunarMonth, 2);
    EXPECT_EQ(st.LifeCell, 8);
    EXPECT_EQ(st.BodyCell, 6);
    EXPECT_EQ(st.ElementBureau, s("Earth"));
    EXPECT_EQ(st.YearStem, s("Yi"));
    EXPECT_EQ(st.ZiWeiBranch, s("Chen"));
    EXPECT_EQ(st.ZiWeiCell, 2);
    // The state cell fields are short and compared with int expectations; failure messages carry
    // the index because the pairs have no names. Each value repeats the matching caption cell in
    // the maps above.
    const std::pair<short, int> cells[] = {
        {st.TianJiCell, 1},   {st.TaiYangCell, 11}, {st.WuQuCell, 10},    {st.TianTongCell, 9},
        {st.LianZhenCell, 6}, {st.TianFuCell, 10},  {st.TaiYinCell, 11},  {st.TanLangCell, 0},
        {st.JuMenCell, 1},    {st.TianXingCell, 8}, {st.TianLiangCell, 3}, {st.QiShaCell, 4}};
    for (size_t i = 0; i < std::size(cells); ++i)
        EXPECT_EQ(cells[i].first, cells[i].second) << "star cell " << i;
}

// Leading and trailing spaces are stripped in the state record while the display name keeps them;
// the inner space survives in both.
TEST(PurpleStarChart, NameIsTrimmedForTheRecordButShownAsTyped) {
    const ChartModel m = chartOf(15, 3, 1975, 10, 30, QStringLiteral("  ANNA LEE "));
    EXPECT_EQ(m.state.BirthName, s("ANNA LEE"));
    EXPECT_EQ(m.Name, s("  ANNA LEE "));
}

// Each row gives an entered date, the expected next date and a label. The rows cover the ends of
// 30- and 31-day months, February in common and leap years, and year ends.
TEST(PurpleStarChart, DateAdvanceAtMidnight) {
    struct Row { int d, m, y, wd, wm, wy; const char* name; };
    const Row rows[] = {
        {15, 3, 1975, 16, 3, 1975, "mid-month"},
        {31, 1, 1980, 1, 2, 1980, "31 January"},
        {28, 2, 1971, 1, 3, 1971, "28 February, common year"},
        {28, 2, 1972, 29, 2, 1972, "28 February, leap year"},
        {29, 2, 1972, 1, 3, 1972, "29 February"},
        {28, 2, 2000, 29, 2, 2000, "2000 is divisible by 4"},
        {30, 4, 1990, 1, 5, 1990, "30 April"},
        {30, 6, 1990, 1, 7, 1990, "30 June"},
        {30, 9, 1990, 1, 10, 1990, "30 September"},
        {30, 11, 1990, 1, 12, 1990, "30 November"},
        {30, 5, 1990, 31, 5, 1990, "30 May"},
        {31, 12, 1979, 1, 1, 1980, "31 December 1979"},
        {31, 12, 1999, 1, 1, 2000, "31 December 1999"},
    };
    for (const Row& r : rows) {
        int d = r.d, m = r.m, y = r.y;
        EXPECT_TRUE(advanceOneDay(d, m, y)) << r.name;
        EXPECT_EQ(std::make_tuple(d, m, y), std::make_tuple(r.wd, r.wm, r.wy)) << r.name;
    }
    // advanceOneDay returns false for this date and leaves all three values untouched.
    int d = 31, m = 12, y = 2009;
    EXPECT_FALSE(advanceOneDay(d, m, y));
    EXPECT_EQ(std::make_tuple(d, m, y), std::make_tuple(31, 12, 2009));

    // Exactly 0:00 on that date fails with NoNextDay, while one minute later needs no advance and
    // succeeds, so only a midnight time moves the date.
    ChartModel model;
    EXPECT_EQ(computeChart({s("X"), 31, 12, 2009, 0, 0}, model), ChartResult::NoNextDay);
    EXPECT_EQ(computeChart({s("X"), 31, 12, 2009, 0, 1}, model), ChartResult::Ok);
}

// At 0:00 the display date and the model's day move to the next day, while state.BirthDay keeps
// the entered day; the time is shown without zero padding.
TEST(PurpleStarChart, MidnightChartUsesTheNextDayButKeepsTheEnteredDate) {
    const ChartModel first = chartOf(1, 1, 1970, 0, 0);
    EXPECT_EQ(first.DateOfBirth, s("January/2/1970"));
    EXPECT_EQ(first.TimeOfBirth, s("0:0"));
    EXPECT_EQ(first.state.BirthDay, 1);
    EXPECT_EQ(first.day, 2);

    // Crossing the year end, the year stem Geng is the one PalaceStemsAndYearStem gives for 1980,
    // while the state keeps 1979 and December as entered.
    const ChartModel newYear = chartOf(31, 12, 1979, 0, 0);
    EXPECT_EQ(newYear.DateOfBirth, s("January/1/1980"));
    EXPECT_EQ(newYear.Year, s("Geng"));
    EXPECT_EQ(newYear.state.LunarMonth, 11);
    EXPECT_EQ(newYear.state.BirthYear, 1979);
    EXPECT_EQ(newYear.state.BirthMonthName, s("December"));

    // One minute later there is no advance.
    EXPECT_EQ(chartOf(1, 1, 1970, 0, 1).DateOfBirth, s("January/1/1970"));
    // Hour and minute are printed unpadded, and 7:05 keeps its entered date.
    EXPECT_EQ(chartOf(9, 3, 1975, 7, 5).TimeOfBirth, s("7:5"));
    EXPECT_EQ(chartOf(9, 3, 1975, 7, 5).DateOfBirth, s("March/9/1975"));
}

// Branches run 1 to 12 over the day in two-hour steps. At minute 0 an hour h gives h / 2 + 1, so
// 1:00 still belongs to branch 1. Any later minute moves odd hours up, so 1:30 gives 2 and 23:30
// wraps to 1. Minutes 1, 30 and 59 stand for every minute past the hour.
TEST(PurpleStarChart, HourBranchTable) {
    const int minuteZero[24] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
    const int minuteLater[24] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1};
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(hourBranch(h, 0), minuteZero[h]) << h << ":00";
        for (int minute : {1, 30, 59})
            EXPECT_EQ(hourBranch(h, minute), minuteLater[h]) << h << ":" << minute;
    }
}

TEST(PurpleStarChart, LifeAndBodyCellsWrap) {
    struct Row { int lunar, branch, life, body; };
    // Rows are lunar month, hour branch, expected life cell and body cell. Pairs such as 1/12 and
    // 12/1 push the sums below 0 or past 11 and through the wrap, for example life wrap12(1 − 12)
    // = wrap12(−11) = 1.
    const Row rows[] = {{1, 1, 0, 0}, {1, 12, 1, 11}, {12, 12, 0, 10}, {12, 1, 11, 11}, {2, 6, 8, 6}, {7, 7, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(lifeCell(r.lunar, r.branch), r.life) << r.lunar << "," << r.branch;
        EXPECT_EQ(bodyCell(r.lunar, r.branch), r.body) << r.lunar << "," << r.branch;
    }
    // Every life cell lies in 0..11 and the palaces cover the twelve cells.
    for (int lm = 1; lm <= 12; ++lm)
        for (int hb = 1; hb <= 12; ++hb) {
            // All 144 month and branch pairs must follow life = wrap12(month − branch) and body =
            // wrap12(month + branch − 2).
            EXPECT_EQ(lifeCell(lm, hb), chart::wrap12(lm - hb));
            EXPECT_EQ(bodyCell(lm, hb), chart::wrap12(lm + hb - 2));
        }
}

TEST(PurpleStarChart, PalaceStemsAndYearStem) {
    struct Row { int year; const char* stem; const char* cells; };
    // Each row gives a Gregorian year, its expected year stem and the twelve cell stems in cell
    // order. Years five apart, 1979 and 1984 or 1980 and 1985, share one stem sequence. In every
    // row cells 10 and 11 repeat the stems of cells 0 and 1, and the Yi row matches the worked
    // 1975 chart.
    const Row rows[] = {
        {1984, "Jia", "Bing Ding Wu Ji Geng Xin Ren Gui Jia Yi Bing Ding"},
        {1979, "Ji", "Bing Ding Wu Ji Geng Xin Ren Gui Jia Yi Bing Ding"},
        {1980, "Geng", "Wu Ji Geng Xin Ren Gui Jia Yi Bing Ding Wu Ji"},
        {1983, "Gui", "Jia Yi Bing Ding Wu Ji Geng Xin Ren Gui Jia Yi"},
        {1985, "Yi", "Wu Ji Geng Xin Ren Gui Jia Yi Bing Ding Wu Ji"},
    };
    for (const Row& r : rows) {
        // 15 January: no shift at the Chinese New Year.
        const ChartModel m = chartOf(15, 1, r.year, 12, 0);
        EXPECT_EQ(m.state.YearStem, s(r.stem)) << r.year;
        const QStringList want = s(r.cells).split(QLatin1Char(' '));
        for (int c = 0; c < 12; ++c) {
            QString got = m.caption(CaptionArray::PalaceSteam, c);
            // The Life cell's stem caption has a CRLF and the element bureau appended. After that
            // suffix is checked, chop removes its 2 + length characters so only the stem is
            // compared.
            if (c == m.state.LifeCell) {
                EXPECT_TRUE(got.endsWith(QStringLiteral("\r\n") + m.state.ElementBureau)) << r.year;
                got.chop(2 + m.state.ElementBureau.size());
            }
            EXPECT_EQ(got, want[c]) << r.year << " cell " << c;
        }
    }
}

// Rows are cell groups and columns are pairs of year last digits. Worked example: the 1975 chart
// has life cell 8, which rowOfCell puts in row 1, and 1975 ends in 5, which digitPairs puts in
// column 1, giving Earth as in the worked chart.
TEST(PurpleStarChart, ElementBureauTable) {
    const char* rows[5][5] = {
        {"Water", "Fire", "Earth", "Wood", "Metal"},  // Zi, Chou
        {"Fire", "Earth", "Wood", "Metal", "Water"},  // Yin, Mao, Xu, Hai
        {"Wood", "Metal", "Water", "Fire", "Earth"},  // Chen, Si
        {"Earth", "Wood", "Metal", "Water", "Fire"},  // Wu, Wei
        {"Metal", "Water", "Fire", "Earth", "Wood"},  // Shen, You
    };
    // Five rows serve twelve cells: neighbouring cells share a row, and row 1 takes two pairs,
    // cells 0–1 and 8–9.
    const int rowOfCell[12] = {1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 0, 0};
    // Each column is reached by two digits five apart, so both digits of a pair must give the same
    // bureau.
    const int digitPairs[5][2] = {{4, 9}, {0, 5}, {1, 6}, {2, 7}, {3, 8}};
    for (int cell = 0; cell < 12; ++cell)
        for (int col = 0; col < 5; ++col)
            for (int digit : digitPairs[col])
                EXPECT_EQ(elementBureau(cell, digit), s(rows[rowOfCell[cell]][col])) << cell << "/" << digit;
}

// Rebuilds the Zi Wei table from a rule instead of copying it. Take n as the bureau number (Water
// 2, Wood 3, Metal 4, Earth 5, Fire 6) and find the smallest k making day + k a multiple of n.
// Start at (day + k) / n − 1, then step k cells back if k is odd or forward if it is even. For
// example, Earth on day 15 gives k 0 and cell 2, the worked chart's Zi Wei cell. Fire on day 1
// gives k 5, start 0 and wrap12(−5) = 7.
TEST(PurpleStarChart, ZiWeiTableFollowsItsRuleAndCoversDay31) {
    const char* bureaus[5] = {"Water", "Wood", "Metal", "Earth", "Fire"};
    for (int b = 0; b < 5; ++b) {
        const int n = b + 2;
        for (int day = 1; day <= 31; ++day) {
            int k = 0;
            while ((day + k) % n != 0)
                ++k;
            const int start = (day + k) / n - 1;
            const int want = chart::wrap12(k % 2 ? start - k : start + k);
            // ziWeiTableCell takes the day as a zero-based index, so day 31 is index 30.
            EXPECT_EQ(ziWeiTableCell(s(bureaus[b]), day - 1), want) << bureaus[b] << " day " << day;
        }
    }
    struct Pin { const char* bureau; int day; const char* branch; };
    // Pins name the branch of the resulting cell through cellBranches, including day 31 for every
    // bureau. Water on day 31 gives k 1 and start 15, then 14, which wraps to cell 2, Chen.
    const Pin pins[] = {{"Water", 1, "Chou"}, {"Fire", 1, "You"}, {"Fire", 6, "Yin"},  {"Wood", 3, "Yin"},
                        {"Wood", 30, "Hai"},  {"Metal", 5, "Zi"}, {"Earth", 30, "Wei"}, {"Earth", 15, "Chen"},
                        {"Water", 31, "Chen"}, {"Wood", 31, "Yin"}, {"Metal", 31, "Shen"}, {"Earth", 31, "Zi"},
                        {"Fire", 31, "Yin"}};
    for (const Pin& p : pins)
        EXPECT_EQ(chart::cellBranches()[ziWeiTableCell(s(p.bureau), p.day - 1)], s(p.branch))
            << p.bureau << " " << p.day;
    // A bureau name that matches none of the five exactly, here in lower case, gives -1.
    EXPECT_EQ(ziWeiTableCell(s("water"), 0), -1);
}

// The same model is reused on purpose. The first chart leaves Zi Wei in cell 2, and the second, on
// a 31st, must take its Zi Wei cell from the table entry for index 30.
TEST(PurpleStarChart, ZiWeiOnThe31stComesFromTheTableNotAPreviousChart) {
    ChartModel m;
    ASSERT_EQ(computeChart({s("X"), 15, 3, 1975, 10, 30}, m), ChartResult::Ok);
    ASSERT_EQ(m.state.ZiWeiCell, 2);
    // 31 January 1970 at 12:00: the Life cell and year digit give the bureau.
    ASSERT_EQ(computeChart({s("X"), 31, 1, 1970, 12, 0}, m), ChartResult::Ok);
    EXPECT_EQ(m.state.ZiWeiCell, ziWeiTableCell(m.state.ElementBureau, 30));
    // Exactly one branch caption may carry the Zi Wei mark, so a mark left over from the first
    // chart also fails.
    int marked = 0;
    for (int c = 0; c < 12; ++c)
        marked += m.caption(CaptionArray::EarthlyBranches, c).endsWith(QStringLiteral("\r\nZi Wei"));
    EXPECT_EQ(marked, 1);
}

// Each row names a Zi Wei cell and the expected cells of the stars in the two groups; an empty map
// checks nothing for that group. In these rows Tian Fu takes the mirror cell of Zi Wei (0 to 0, 6
// to 6, 2 to 10), and the other Tian Fu stars follow it at fixed offsets, such as Po Jun ten cells
// on.
TEST(PurpleStarChart, ZiWeiAndTianFuGroups) {
    struct Row { int ziWei; std::map<const char*, int> major, tianFu; };
    const Row rows[] = {
        {0, {{"Tian Ji", 11}, {"Tai Yang", 9}, {"Wu Qu", 8}, {"Tian Tong", 7}, {"Lian Zhen", 4}},
         {{"Tian Fu", 0}, {"Tai Yin", 1}, {"Tan Lang", 2}, {"Ju Men", 3}, {"Tian Xiang", 4}, {"Tian Liang", 5},
          {"Qi Sha", 6}, {"Po Jun", 10}}},
        {6, {}, {{"Tian Fu", 6}, {"Po Jun", 4}}},
        {2, {{"Lian Zhen", 6}},
         {{"Tian Fu", 10}, {"Tai Yin", 11}, {"Tan Lang", 0}, {"Ju Men", 1}, {"Tian Xiang", 2}, {"Tian Liang", 3},
          {"Qi Sha", 4}, {"Po Jun", 8}}},
    };
    for (const Row& r : rows) {
        // Any noon chart with the wanted Zi Wei cell serves, since the expectations depend only on
        // that cell; the row for cell 2 repeats the worked chart.
        const auto m = findChart(12, 0, [&](const ChartModel& c) { return c.state.ZiWeiCell == r.ziWei; });
        ASSERT_TRUE(m) << r.ziWei;
        for (const auto& [star, cell] : r.major)
            EXPECT_EQ(cellOf(*m, CaptionArray::MajorStars, s(star)), cell) << "Zi Wei " << r.ziWei << ": " << star;
        for (const auto& [star, cell] : r.tianFu)
            EXPECT_EQ(cellOf(*m, CaptionArray::TianFu, s(star)), cell) << "Zi Wei " << r.ziWei << ": " << star;
    }
}

TEST(PurpleStarChart, HourAndMonthStars) {
    struct HourRow { int hour, branch; int wenChang, wenQu, diJie, diKong, taiFu, fengGao; };
    // Rows are clock hour (always at minute 30), the branch it must yield and the cells of six
    // hour stars. The 10:30 row repeats the worked chart. Across the rows Wen Chang sits at
    // wrap12(9 − branch) and Wen Qu at wrap12(branch + 1), so branch 12 gives 9 and 1.
    const HourRow hours[] = {{0, 1, 8, 2, 9, 9, 4, 0}, {22, 12, 9, 1, 8, 10, 3, 11}, {10, 6, 3, 7, 2, 4, 9, 5}};
    for (const HourRow& h : hours) {
        const ChartModel m = chartOf(15, 3, 1975, h.hour, 30);
        ASSERT_EQ(m.state.HourBranch, h.branch);
        EXPECT_EQ(cellOf(m, CaptionArray::WenChang, s("Wen Chang")), h.wenChang) << h.branch;
        EXPECT_EQ(cellOf(m, CaptionArray::WenQi, s("Wen Qu")), h.wenQu) << h.branch;
        EXPECT_EQ(cellOf(m, CaptionArray::DiJie, s("Di Jie")), h.diJie) << h.branch;
        EXPECT_EQ(cellOf(m, CaptionArray::DiKong, s("Di Kong")), h.diKong) << h.branch;
        EXPECT_EQ(cellOf(m, CaptionArray::TaiFu, s("Tai Fu")), h.taiFu) << h.branch;
        EXPECT_EQ(cellOf(m, CaptionArray::FengGao, s("Feng Gao")), h.fengGao) << h.branch;
    }
    // Month stars by lunar month: Zuo Fu, You Bi, Tian Yao, Tian Xing | Jie Shen, Tian Wu, Tian Yue, Yin Sha.
    const int months[12][8] = {
        {2, 8, 11, 7, 6, 3, 8, 0},  {3, 7, 0, 8, 6, 6, 3, 10},  {4, 6, 1, 9, 8, 0, 2, 8},
        {5, 5, 2, 10, 8, 9, 0, 6},  {6, 4, 3, 11, 10, 3, 5, 4}, {7, 3, 4, 0, 10, 6, 1, 2},
        {8, 2, 5, 1, 0, 0, 9, 0},   {9, 1, 6, 2, 0, 9, 5, 10},  {10, 0, 7, 3, 2, 3, 0, 8},
        {11, 11, 8, 4, 2, 6, 4, 6}, {0, 10, 9, 5, 4, 0, 8, 4},  {1, 9, 10, 6, 4, 9, 0, 2}};
    // Each lunar month is found by scanning noon charts, and the row for month 2 repeats the
    // worked chart's month stars. In the table Zuo Fu is wrap12(month + 1) and You Bi wrap12(9 −
    // month), so month 11 gives 0 and 10.
    for (int lm = 1; lm <= 12; ++lm) {
        const auto m = findChart(12, 0, [lm](const ChartModel& c) { return c.state.LunarMonth == lm; });
        ASSERT_TRUE(m) << lm;
        const int* w = months[lm - 1];
        EXPECT_EQ(cellOf(*m, CaptionArray::ZuoFu, s("Zuo Fu")), w[0]) << lm;
        EXPECT_EQ(cellOf(*m, CaptionArray::YouBi, s("You Bi")), w[1]) << lm;
        EXPECT_EQ(cellOf(*m, CaptionArray::TianYao, s("Tian Yao")), w[2]) << lm;
        EXPECT_EQ(cellOf(*m, CaptionArray::TianXing, s("Tian Xing")), w[3]) << lm;
        // Tian Xing is checked both as a caption and as the state field.
        EXPECT_EQ(m->state.TianXingCell, w[3]) << lm;
        EXPECT_EQ(shownCells(*m, StarArray::JieShen), std::vector<int>{w[4]}) << lm;
        EXPECT_EQ(shownCells(*m, StarArray::TianWu), std::vector<int>{w[5]}) << lm;
        EXPECT_EQ(shownCells(*m, StarArray::TianYue), std::vector<int>{w[6]}) << lm;
        EXPECT_EQ(shownCells(*m, StarArray::YinSha), std::vector<int>{w[7]}) << lm;
    }
}

// Each case pairs a date filter with a star and a function giving its expected cell from other
// stars of the same chart, so the check holds whichever chart findChart picks.
TEST(PurpleStarChart, DayStarsWrapBothWays) {
    struct Case {
        const char* what;
        std::function<bool(const ChartModel&)> match;
        CaptionArray array;
        const char* star;
        std::function<int(const ChartModel&)> want;
    };
    auto at = [](const ChartModel& m, CaptionArray a, const char* star) { return cellOf(m, a, s(star)); };
    // The expectations agree with San Tai standing day − 1 cells forward from Zuo Fu and Ba Zuo
    // day − 1 cells back from You Bi. Day 13 brings San Tai back onto Zuo Fu, day 12 from cell 0
    // gives 11, and day 11 from cell 0 gives wrap12(−10) = 2.
    const Case cases[] = {
        {"day 13: San Tai with Zuo Fu", [](const ChartModel& m) { return m.day == 13; }, CaptionArray::SanTai,
         "San Tai", [&](const ChartModel& m) { return at(m, CaptionArray::ZuoFu, "Zuo Fu"); }},
        {"day 1: Ba Zuo with You Bi", [](const ChartModel& m) { return m.day == 1; }, CaptionArray::BaZuo, "Ba Zuo",
         [&](const ChartModel& m) { return at(m, CaptionArray::YouBi, "You Bi"); }},
        {"day 25: En Guang one before Wen Chang", [](const ChartModel& m) { return m.day == 25; },
         CaptionArray::EnGuang, "En Guang",
         [&](const ChartModel& m) { return chart::wrap12(at(m, CaptionArray::WenChang, "Wen Chang") - 1); }},
        {"day 1: Tian Gui one before Wen Qu", [](const ChartModel& m) { return m.day == 1; }, CaptionArray::TianGui,
         "Tian Gui", [&](const ChartModel& m) { return chart::wrap12(at(m, CaptionArray::WenQi, "Wen Qu") - 1); }},
        {"day 12 with Zuo Fu in 0", [&](const ChartModel& m) { return m.day == 12 && at(m, CaptionArray::ZuoFu, "Zuo Fu") == 0; },
         CaptionArray::SanTai, "San Tai", [](const ChartModel&) { return 11; }},
        {"day 11 with You Bi in 0", [&](const ChartModel& m) { return m.day == 11 && at(m, CaptionArray::YouBi, "You Bi") == 0; },
         CaptionArray::BaZuo, "Ba Zuo", [](const ChartModel&) { return 2; }},
    };
    for (const Case& c : cases) {
        const auto m = findChart(12, 0, c.match);
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(at(*m, c.array, c.star), c.want(*m)) << c.what;
    }
    // Day 12 with Wen Chang in cell 0 or 1 (hour branches 9 and 8): En Guang in 10 or 11.
    EXPECT_EQ(at(chartOf(12, 5, 1990, 16, 30), CaptionArray::EnGuang, "En Guang"), 10);
    // By the hour table, 16:30 is branch 9 and 14:30 is branch 8, which put Wen Chang in cells 0
    // and 1 as the hour rows above predict.
    EXPECT_EQ(at(chartOf(12, 5, 1990, 14, 30), CaptionArray::EnGuang, "En Guang"), 11);
}

TEST(PurpleStarChart, YearStemStarPins) {
    // Lu Cun, Qing Yang, Tuo Luo, Tian Kui, Tian Yue, Tian Guan, Tian Fu by year.
    const std::pair<int, std::array<int, 7>> pins[] = {
        {1970, {6, 5, 7, 11, 5, 9, 4}}, {1991, {7, 6, 8, 9, 7, 7, 3}}, {2002, {9, 8, 10, 1, 3, 8, 4}},
        {1983, {10, 9, 11, 1, 3, 4, 3}}, {1984, {0, 11, 1, 11, 5, 5, 7}}, {1975, {1, 0, 2, 10, 6, 2, 6}},
        {1986, {3, 2, 4, 4, 0, 3, 10}}, {1977, {4, 3, 5, 4, 0, 0, 9}}, {1998, {3, 2, 4, 11, 5, 1, 1}},
        {2009, {4, 3, 5, 10, 6, 7, 0}}};
    // The order matches the seven columns of each pin row. In every row Qing Yang sits one cell
    // before Lu Cun and Tuo Luo one after. The ten years end in each digit once, and the 1975 row
    // repeats the worked chart.
    const StarArray arrays[7] = {StarArray::LuCun, StarArray::QingYang, StarArray::TuoLuo, StarArray::TianKui,
                                 StarArray::TianYueTwo, StarArray::TianGuan, StarArray::TianFutwo};
    for (const auto& [year, cells] : pins) {
        const ChartModel m = chartOf(10, 6, year, 12, 0);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(shownCells(m, arrays[i]), std::vector<int>{cells[i]})
                << year << " " << starArrayName(arrays[i]).toStdString();
    }
}

// For every list year and two hours, the table row chosen by the year's last digit names the star
// that carries each of Hua Lu, Hua Quan, Hua Ke and Hua Ji, and each transformation must show in
// exactly that star's cell. Worked example: 1975 ends in 5, giving Tian Ji, Tian Liang, Zi Wei and
// Tai Yin. These stand in cells 1, 3, 2 and 11 of the worked chart, where the four transformations
// show.
TEST(PurpleStarChart, TransformationsStandWithTheirStars) {
    // The star each transformation names, by year digit, found by its caption.
    struct Named { CaptionArray array; const char* star; };
    // Zi Wei has no caption array of its own, so it is marked by a null star and found through the
    // branch captions.
    const Named TaiYang{CaptionArray::MajorStars, "Tai Yang"}, WuQu{CaptionArray::MajorStars, "Wu Qu"},
        TianTong{CaptionArray::MajorStars, "Tian Tong"}, TianJi{CaptionArray::MajorStars, "Tian Ji"},
        LianZhen{CaptionArray::MajorStars, "Lian Zhen"}, TaiYin{CaptionArray::TianFu, "Tai Yin"},
        JuMen{CaptionArray::TianFu, "Ju Men"}, TianLiang{CaptionArray::TianFu, "Tian Liang"},
        PoJun{CaptionArray::TianFu, "Po Jun"}, TanLang{CaptionArray::TianFu, "Tan Lang"},
        WenQu{CaptionArray::WenQi, "Wen Qu"}, WenChang{CaptionArray::WenChang, "Wen Chang"},
        ZuoFu{CaptionArray::ZuoFu, "Zuo Fu"}, YouBi{CaptionArray::YouBi, "You Bi"},
        ZiWei{CaptionArray::EarthlyBranches, nullptr};
    const Named table[10][4] = {
        {TaiYang, WuQu, TianTong, TaiYin}, {JuMen, TaiYang, WenQu, WenChang}, {TianLiang, ZiWei, ZuoFu, WuQu},
        {PoJun, JuMen, TaiYin, TanLang},   {LianZhen, PoJun, WuQu, TaiYang},  {TianJi, TianLiang, ZiWei, TaiYin},
        {TianTong, TianJi, WenChang, LianZhen}, {TaiYin, TianTong, TianJi, JuMen}, {TanLang, TaiYin, YouBi, TianJi},
        {WuQu, TanLang, TianLiang, WenQu}};
    const StarArray transforms[4] = {StarArray::HuaLu, StarArray::HuaQuan, StarArray::Huake, StarArray::HuaJi};
    for (int year = FirstListYear; year <= LastListYear; ++year)
        for (int hour : {3, 14}) {
            // A day of 1 + year % 28 is valid in every month, and the month 1 + year % 12 spreads
            // the dates across the year. Hours 3:30 and 14:30 give branches 3 and 8, moving the
            // hour stars, so transformations naming those stars are checked at several cells.
            const ChartModel m = chartOf(1 + year % 28, 1 + year % 12, year, hour, 30);
            for (int t = 0; t < 4; ++t) {
                const Named& n = table[year % 10][t];
                // -1 remains when the named star has no caption, and shownCells never yields -1,
                // so the check then fails.
                int want = -1;
                // For Zi Wei the loop keeps the last branch caption ending in the star name; the
                // Zi Wei tests above expect only one.
                if (n.star)
                    want = cellOf(m, n.array, s(n.star));
                else
                    for (int c = 0; c < 12; ++c)
                        if (m.caption(CaptionArray::EarthlyBranches, c).endsWith(s("Zi Wei")))
                            want = c;
                EXPECT_EQ(shownCells(m, transforms[t]), std::vector<int>{want}) << year << " transformation " << t;
            }
            // Exactly one label of each visibility array is shown.
            for (int a = 0; a < StarArrayCount; ++a)
                EXPECT_EQ(shownCells(m, StarArray(a)).size(), 1u) << year << " " << starArrayName(StarArray(a)).toStdString();
        }
}

TEST(PurpleStarChart, TransformCellTableLayout) {
    using modPurpleStarAstrology::TransformCellTable;
    using modPurpleStarAstrology::Transform;
    // Summing entryCount over the four transforms pins the table size at 39, so adding or removing
    // an entry in any transform fails here.
    int entries = 0;
    for (Transform t : {Transform::HuaLu, Transform::HuaQuan, Transform::HuaKe, Transform::HuaJi})
        entries += TransformCellTable::entryCount(t);
    EXPECT_EQ(entries, 39);
    TransformCellTable table;
    // A single place call sets Tai Yin's cell, and the lookups below find it through both Hua Ji
    // and Hua Lu.
    table.place(mps::TaiYin, 7);
    EXPECT_EQ(table.cellOf(Transform::HuaJi, mps::TaiYin), 7);  // Yi and Geng share this entry
    EXPECT_EQ(table.cellOf(Transform::HuaLu, mps::TaiYin), 7);
    EXPECT_EQ(table.cellOf(Transform::HuaLu, mps::ZiWei), -1);  // Hua Lu never names Zi Wei
}

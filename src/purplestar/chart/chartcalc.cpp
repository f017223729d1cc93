#include "purplestar/chart/chartcalc.h"
#include "purplestar/chart/lunarmonthtable.h"

#include "common/calendar.h"
#include "common/chart.h"
#include "platform/controls.h"

namespace purplestar {

namespace mps = modPurpleStarAstrology;
using mps::Star;
using mps::Transform;

namespace {

const char* const CaptionArrayNames[CaptionArrayCount] = {
    "lblEarthlyBranches", "lblPalaceSteam", "lblFengGao", "lblWenQi",   "lblWenChang",
    "lblTianFu",          "lblMajorStars",  "lblPalace",  "lblDiKong",  "lblTaiFu",
    "lblDiJie",           "lblZuoFu",       "lblYouBi",   "lblTianGui", "lblTianXing",
    "lblTianYao",         "lblSanTai",      "lblBaZuo",   "lblEnGuang", "lblBody"};

const char* const StarArrayNames[StarArrayCount] = {
    "lblJieShen", "lblTianWu",     "lblTianYue", "lblYinSha", "lblLuCun",      "lblQingYang",
    "lblTuoLuo",  "lblTianKui",    "lblTianYueTwo", "lblHuaJi", "lblHuake",    "lblHuaQuan",
    "lblHuaLu",   "lblTianGuan",   "lblTianFutwo"};

const char* const StarArrayCaptions[StarArrayCount] = {
    "Jie Shen", "Tian Wu", "Tian Yue", "Yin Sha", "Lu Cun",  "Qing Yang", "Tuo Luo",  "Tian Kui",
    "Tian Yue", "Hua Ji",  "Hua ke",   "Hua Quan", "Hua Lu", "Tian Guan", "Tian Fu"};

const char* const BureauNames[5] = {"Water", "Wood", "Metal", "Earth", "Fire"};

// Element bureau by the pair of cells holding the Life cell (rows) and the pair
// of digits holding the year's last digit (columns 4/9, 0/5, 1/6, 2/7, 3/8);
// values index BureauNames.
constexpr int BureauRowOfCell[12] = {1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 0, 0};
constexpr int BureauColumnOfDigit[10] = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
constexpr int BureauTable[5][5] = {
    {0, 4, 3, 1, 2},  // Zi, Chou:            Water Fire Earth Wood Metal
    {4, 3, 1, 2, 0},  // Yin, Mao, Xu, Hai:   Fire Earth Wood Metal Water
    {1, 2, 0, 4, 3},  // Chen, Si:            Wood Metal Water Fire Earth
    {3, 1, 2, 0, 4},  // Wu, Wei:             Earth Wood Metal Water Fire
    {2, 0, 4, 3, 1},  // Shen, You:           Metal Water Fire Earth Wood
};

// Branch cell of Zi Wei by day (rows, day 1 first) for Water, Wood, Metal, Earth
// and Fire. Every row, day 31 included, follows the rule of the bureau number n
// (2..6): the least k >= 0 with n | day + k, start at cell (day + k) / n - 1 and
// go k cells back when k is odd, forward when it is even.
constexpr signed char ZiWeiTable[31][5] = {
    {11,  2,  9,  4,  7}, // 1
    { 0, 11,  2,  9,  4}, // 2
    { 0,  0, 11,  2,  9}, // 3
    { 1,  3,  0, 11,  2}, // 4
    { 1,  0, 10,  0, 11}, // 5
    { 2,  1,  3,  5,  0}, // 6
    { 2,  4,  0, 10,  8}, // 7
    { 3,  1,  1,  3,  5}, // 8
    { 3,  2, 11,  0, 10}, // 9
    { 4,  5,  4,  1,  3}, // 10
    { 4,  2,  1,  6,  0}, // 11
    { 5,  3,  2, 11,  1}, // 12
    { 5,  6,  0,  4,  9}, // 13
    { 6,  3,  5,  1,  6}, // 14
    { 6,  4,  2,  2, 11}, // 15
    { 7,  7,  3,  7,  4}, // 16
    { 7,  4,  1,  0,  1}, // 17
    { 8,  5,  6,  5,  2}, // 18
    { 8,  8,  3,  2, 10}, // 19
    { 9,  5,  4,  3,  7}, // 20
    { 9,  6,  2,  8,  0}, // 21
    {10,  9,  7,  1,  5}, // 22
    {10,  6,  4,  6,  2}, // 23
    {11,  7,  5,  3,  3}, // 24
    {11, 10,  3,  4, 11}, // 25
    { 0,  7,  8,  9,  8}, // 26
    { 0,  8,  5,  2,  1}, // 27
    { 1, 11,  6,  7,  6}, // 28
    { 1,  8,  4,  4,  3}, // 29
    { 2,  9,  9,  5,  4}, // 30
    { 2,  0,  6, 10,  0}, // 31
};

// Year-stem stars by the year's last digit: Lu Cun, Qing Yang, Tuo Luo, Tian Kui,
// Tian Yue, Tian Guan, Tian Fu.
constexpr signed char YearStemCells[10][7] = {
    {6, 5, 7, 11, 5, 9, 4},    // 0 Geng
    {7, 6, 8, 9, 7, 7, 3},     // 1 Xin
    {9, 8, 10, 1, 3, 8, 4},    // 2 Ren
    {10, 9, 11, 1, 3, 4, 3},   // 3 Gui
    {0, 11, 1, 11, 5, 5, 7},   // 4 Jia
    {1, 0, 2, 10, 6, 2, 6},    // 5 Yi
    {3, 2, 4, 4, 0, 3, 10},    // 6 Bing
    {4, 3, 5, 4, 0, 0, 9},     // 7 Ding
    {3, 2, 4, 11, 5, 1, 1},    // 8 Wu
    {4, 3, 5, 10, 6, 7, 0},    // 9 Ji
};
constexpr StarArray YearStemArrays[7] = {StarArray::LuCun,   StarArray::QingYang,   StarArray::TuoLuo,
                                         StarArray::TianKui, StarArray::TianYueTwo, StarArray::TianGuan,
                                         StarArray::TianFutwo};

// The stars the transformations name, by digit: Hua Lu, Hua Quan, Hua Ke, Hua Ji.
constexpr Star TransformTable[10][4] = {
    {Star::TaiYang, Star::WuQu, Star::TianTong, Star::TaiYin},       // 0 Geng
    {Star::JuMen, Star::TaiYang, Star::WenQu, Star::WenChang},       // 1 Xin
    {Star::TianLiang, Star::ZiWei, Star::ZuoFu, Star::WuQu},         // 2 Ren
    {Star::PoJun, Star::JuMen, Star::TaiYin, Star::TanLang},         // 3 Gui
    {Star::LianZhen, Star::PoJun, Star::WuQu, Star::TaiYang},        // 4 Jia
    {Star::TianJi, Star::TianLiang, Star::ZiWei, Star::TaiYin},      // 5 Yi
    {Star::TianTong, Star::TianJi, Star::WenChang, Star::LianZhen},  // 6 Bing
    {Star::TaiYin, Star::TianTong, Star::TianJi, Star::JuMen},       // 7 Ding
    {Star::TanLang, Star::TaiYin, Star::YouBi, Star::TianJi},        // 8 Wu
    {Star::WuQu, Star::TanLang, Star::TianLiang, Star::WenQu},       // 9 Ji
};

// Month stars by lunar month 1..12: Jie Shen, Tian Wu, Tian Yue, Yin Sha.
constexpr signed char MonthStarCells[12][4] = {
    {6, 3, 8, 0}, {6, 6, 3, 10}, {8, 0, 2, 8}, {8, 9, 0, 6},  {10, 3, 5, 4}, {10, 6, 1, 2},
    {0, 0, 9, 0}, {0, 9, 5, 10}, {2, 3, 0, 8}, {2, 6, 4, 6},  {4, 0, 8, 4},  {4, 9, 0, 2},
};

// Captions of the placed stars.
const QString TianJi = QStringLiteral("Tian Ji"), TaiYang = QStringLiteral("Tai Yang"),
              WuQu = QStringLiteral("Wu Qu"), TianTong = QStringLiteral("Tian Tong"),
              LianZhen = QStringLiteral("Lian Zhen"), TianFu = QStringLiteral("Tian Fu"),
              TaiYin = QStringLiteral("Tai Yin"), TanLang = QStringLiteral("Tan Lang"),
              JuMen = QStringLiteral("Ju Men"), TianXiang = QStringLiteral("Tian Xiang"),
              TianLiang = QStringLiteral("Tian Liang"), QiSha = QStringLiteral("Qi Sha"),
              PoJun = QStringLiteral("Po Jun"), WenChang = QStringLiteral("Wen Chang"),
              WenQu = QStringLiteral("Wen Qu"), DiJie = QStringLiteral("Di Jie"),
              DiKong = QStringLiteral("Di Kong"), TaiFu = QStringLiteral("Tai Fu"),
              FengGao = QStringLiteral("Feng Gao"), ZuoFu = QStringLiteral("Zuo Fu"),
              YouBi = QStringLiteral("You Bi"), TianYao = QStringLiteral("Tian Yao"),
              TianXing = QStringLiteral("Tian Xing"), SanTai = QStringLiteral("San Tai"),
              BaZuo = QStringLiteral("Ba Zuo"), EnGuang = QStringLiteral("En Guang"),
              TianGui = QStringLiteral("Tian Gui");


int wrap(int cell) {
    return chart::wrap12(cell);
}

} // namespace

QString captionArrayName(CaptionArray a) {
    return QString::fromLatin1(CaptionArrayNames[int(a)]);
}

QString starArrayName(StarArray a) {
    return QString::fromLatin1(StarArrayNames[int(a)]);
}

QString starArrayCaption(StarArray a) {
    return QString::fromLatin1(StarArrayCaptions[int(a)]);
}

int chartMonthLength(int year, int month) {
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}

bool advanceOneDay(int& day, int& month, int& year) {
    if (day < chartMonthLength(year, month)) {
        ++day;
        return true;
    }
    if (month < 12) {
        day = 1;
        ++month;
        return true;
    }
    if (year >= LastListYear)
        return false;
    day = 1;
    month = 1;
    ++year;
    return true;
}

int hourBranch(int hour, int minute) {
    if (hour == 0)
        return 1;
    if (hour == 23)
        return minute == 0 ? 12 : 1;
    if (hour % 2 == 0)
        return hour / 2 + 1;
    return minute == 0 ? (hour + 1) / 2 : (hour + 1) / 2 + 1;
}

int lifeCell(int lunarMonth, int hourBranch) {
    return lunarMonth >= hourBranch ? lunarMonth - hourBranch : 12 - (hourBranch - lunarMonth);
}

int bodyCell(int lunarMonth, int hourBranch) {
    const int c = lunarMonth + hourBranch - 2;
    return c >= 12 ? c - 12 : c;
}

const std::array<QString, 10>& heavenlyStems() {
    static const std::array<QString, 10> s = {
        QStringLiteral("Bing"), QStringLiteral("Ding"), QStringLiteral("Wu"),  QStringLiteral("Ji"),
        QStringLiteral("Geng"), QStringLiteral("Xin"),  QStringLiteral("Ren"), QStringLiteral("Gui"),
        QStringLiteral("Jia"),  QStringLiteral("Yi")};
    return s;
}

QString yearStem(int yearDigit) {
    // Digits 0..9 name Geng, Xin, Ren, Gui, Jia, Yi, Bing, Ding, Wu, Ji: the
    // stems list from Bing shifted by four.
    return heavenlyStems()[(yearDigit + 4) % 10];
}

int yinStemIndex(int yearDigit) {
    // 4/9 Bing (0), 5/0 Wu (2), 6/1 Geng (4), 7/2 Ren (6), 8/3 Jia (8).
    return ((yearDigit + 1) % 5) * 2;
}

QString elementBureau(int lifeCell, int yearDigit) {
    return QString::fromLatin1(
        BureauNames[BureauTable[BureauRowOfCell[wrap(lifeCell)]][BureauColumnOfDigit[yearDigit % 10]]]);
}

int ziWeiTableCell(const QString& bureau, int dayIndex) {
    if (dayIndex < 0 || dayIndex > 30)
        return -1;
    for (int b = 0; b < 5; ++b)
        if (bureau == QLatin1String(BureauNames[b]))
            return ZiWeiTable[dayIndex][b];
    return -1;
}

int tianFuCell(int ziWeiCell) {
    return (ziWeiCell == 0 || ziWeiCell == 6) ? ziWeiCell : 12 - ziWeiCell;
}

ChartResult computeChart(const ChartInput& in, ChartModel& out) {
    if (in.year < FirstListYear || in.year > LastListYear || in.month < 1 || in.month > 12 || in.day < 1 ||
        in.day > 31 || in.hour < 0 || in.hour > 23 || in.minute < 0 || in.minute > 59)
        return ChartResult::OutOfRange;

    ChartState& st = out.state;
    // Entered data, before the date advance.
    st.BirthName = vb::Trim(in.name);
    st.BirthDay = static_cast<short>(in.day);
    st.BirthMonthName = cal::monthNames().at(in.month - 1);
    st.BirthYear = static_cast<short>(in.year);

    int day = in.day, month = in.month, year = in.year;
    if (in.hour == 0 && in.minute == 0 && !advanceOneDay(day, month, year))
        return ChartResult::NoNextDay;
    out.day = day;
    out.month = month;
    out.year = year;

    // A fresh chart: branch names as designed, every other caption empty, every
    // star label hidden.
    const auto& branches = chart::cellBranches();
    out.captions[int(CaptionArray::EarthlyBranches)] = branches;
    for (int a = 1; a < CaptionArrayCount; ++a)
        for (QString& c : out.captions[a])
            c.clear();
    for (auto& row : out.shown)
        row.fill(false);
    auto put = [&out](CaptionArray a, int cell, const QString& text) { out.captions[int(a)][cell] = text; };

    const int hb = hourBranch(in.hour, in.minute);
    st.HourBranch = static_cast<short>(hb);

    const int yearPos = year - FirstListYear, monthPos = month - 1, dayPos = day - 1;
    for (const lunar::DecadeRange r : {lunar::FirstOneYears, lunar::OneYears, lunar::TwoYears, lunar::ThreeYears})
        lunar::lookup(r.first, r.last, yearPos, monthPos, dayPos, st.LunarMonth);
    const int lm = st.LunarMonth;

    // Palaces, counter-clockwise from the Life cell.
    const int life = lifeCell(lm, hb);
    st.LifeCell = static_cast<short>(life);
    const auto& palaces = chart::palaceNames();
    for (int k = 0; k < 12; ++k)
        put(CaptionArray::Palace, wrap(life - k), palaces[k]);
    out.LifePalaceat = branches[wrap(life)];

    const int body = bodyCell(lm, hb);
    st.BodyCell = static_cast<short>(body);
    put(CaptionArray::Body, wrap(body), BodyMark);
    out.BodyPalaceat = branches[wrap(body)];

    // Palace stems from the year's last digit.
    const int digit = year % 10;
    st.YearStem = yearStem(digit);
    int stem = yinStemIndex(digit);
    for (int cell = 0; cell < 12; ++cell) {
        put(CaptionArray::PalaceSteam, cell, heavenlyStems()[stem]);
        stem = (stem + 1) % 10;
    }
    st.StemIndex = QString::number(stem);

    st.ElementBureau = elementBureau(life, digit);
    QString& lifeStem = out.captions[int(CaptionArray::PalaceSteam)][wrap(life)];
    lifeStem = lifeStem + CrLf + st.ElementBureau;

    // Zi Wei: marked on the branch label whose caption is the table's branch.
    const int ziWeiBranchCell = ziWeiTableCell(st.ElementBureau, dayPos);
    if (ziWeiBranchCell >= 0)
        st.ZiWeiBranch = branches[ziWeiBranchCell];
    auto& branchCaptions = out.captions[int(CaptionArray::EarthlyBranches)];
    for (int j = 0; j < 12; ++j) {
        if (branchCaptions[j] == st.ZiWeiBranch) {
            branchCaptions[j] = branchCaptions[j] + CrLf + QStringLiteral("Zi Wei");
            st.ZiWeiCell = static_cast<short>(j);
            st.TransformStarCells.place(Star::ZiWei, static_cast<short>(j));
        }
    }
    const int zw = st.ZiWeiCell;
    auto& tc = st.TransformStarCells;

    // A star: its caption into the cell, its cell into its variable and its
    // transformation entries.
    auto star = [&](CaptionArray a, int rawCell, const QString& caption, short* cellVar, int transformStar) {
        const int cell = wrap(rawCell);
        put(a, cell, caption);
        if (cellVar)
            *cellVar = static_cast<short>(cell);
        if (transformStar >= 0)
            tc.place(static_cast<Star>(transformStar), static_cast<short>(cell));
        return cell;
    };
    constexpr int None = -1;
    auto T = [](Star s) { return static_cast<int>(s); };

    // The Zi Wei group counts back from Zi Wei.
    star(CaptionArray::MajorStars, zw - 1, TianJi, &st.TianJiCell, T(Star::TianJi));
    star(CaptionArray::MajorStars, zw - 3, TaiYang, &st.TaiYangCell, T(Star::TaiYang));
    star(CaptionArray::MajorStars, zw - 4, WuQu, &st.WuQuCell, T(Star::WuQu));
    star(CaptionArray::MajorStars, zw - 5, TianTong, &st.TianTongCell, T(Star::TianTong));
    star(CaptionArray::MajorStars, zw - 8, LianZhen, &st.LianZhenCell, T(Star::LianZhen));

    // The Tian Fu group counts forward from Tian Fu.
    const int tf = tianFuCell(zw);
    star(CaptionArray::TianFu, tf, TianFu, &st.TianFuCell, None);
    star(CaptionArray::TianFu, tf + 1, TaiYin, &st.TaiYinCell, T(Star::TaiYin));
    star(CaptionArray::TianFu, tf + 2, TanLang, &st.TanLangCell, T(Star::TanLang));
    star(CaptionArray::TianFu, tf + 3, JuMen, &st.JuMenCell, T(Star::JuMen));
    star(CaptionArray::TianFu, tf + 4, TianXiang, nullptr, None);
    star(CaptionArray::TianFu, tf + 5, TianLiang, &st.TianLiangCell, T(Star::TianLiang));
    star(CaptionArray::TianFu, tf + 6, QiSha, &st.QiShaCell, None);
    star(CaptionArray::TianFu, tf + 10, PoJun, nullptr, T(Star::PoJun));

    // Hour stars.
    const int wenChang = star(CaptionArray::WenChang, 9 - hb, WenChang, nullptr, T(Star::WenChang));
    const int wenQu = star(CaptionArray::WenQi, hb + 1, WenQu, nullptr, T(Star::WenQu));
    star(CaptionArray::DiJie, hb + 8, DiJie, nullptr, None);
    star(CaptionArray::DiKong, 10 - hb, DiKong, nullptr, None);
    star(CaptionArray::TaiFu, hb + 3, TaiFu, nullptr, None);
    star(CaptionArray::FengGao, hb - 1, FengGao, nullptr, None);

    // Month stars.
    const int zuoFu = star(CaptionArray::ZuoFu, lm + 1, ZuoFu, nullptr, T(Star::ZuoFu));
    const int youBi = star(CaptionArray::YouBi, 9 - lm, YouBi, nullptr, T(Star::YouBi));
    star(CaptionArray::TianYao, lm - 2, TianYao, nullptr, None);
    star(CaptionArray::TianXing, lm + 6, TianXing, &st.TianXingCell, None);

    if (lm >= 1 && lm <= 12) {
        const signed char* row = MonthStarCells[lm - 1];
        out.shown[int(StarArray::JieShen)][row[0]] = true;
        out.shown[int(StarArray::TianWu)][row[1]] = true;
        out.shown[int(StarArray::TianYue)][row[2]] = true;
        out.shown[int(StarArray::YinSha)][row[3]] = true;
    }

    // Day stars, from the day of the month reduced modulo 12.
    const int d = day % 12;
    star(CaptionArray::SanTai, zuoFu + d - 1, SanTai, nullptr, None);
    star(CaptionArray::BaZuo, youBi - d + 1, BaZuo, nullptr, None);
    star(CaptionArray::EnGuang, wenChang + d - 2, EnGuang, nullptr, None);
    star(CaptionArray::TianGui, wenQu + d - 2, TianGui, nullptr, None);

    // Year-stem stars and the four transformations.
    for (int i = 0; i < 7; ++i)
        out.shown[int(YearStemArrays[i])][YearStemCells[digit][i]] = true;
    const Star* names = TransformTable[digit];
    out.shown[int(StarArray::HuaJi)][wrap(tc.cellOf(Transform::HuaJi, names[3]))] = true;
    out.shown[int(StarArray::Huake)][wrap(tc.cellOf(Transform::HuaKe, names[2]))] = true;
    out.shown[int(StarArray::HuaQuan)][wrap(tc.cellOf(Transform::HuaQuan, names[1]))] = true;
    out.shown[int(StarArray::HuaLu)][wrap(tc.cellOf(Transform::HuaLu, names[0]))] = true;

    // The header, as the lists show the charted date.
    out.Name = in.name;
    out.TimeOfBirth = QString::number(in.hour) + QLatin1Char(':') + QString::number(in.minute);
    out.DateOfBirth = cal::monthNames().at(month - 1) + QLatin1Char('/') + QString::number(day) +
                      QLatin1Char('/') + QString::number(year);
    out.Element = st.ElementBureau;
    out.Year = st.YearStem;
    out.Month = QString::number(st.LunarMonth);
    return ChartResult::Ok;
}

void storeChartState(const ChartState& s) {
    mps::BirthName = s.BirthName;
    mps::BirthDay = s.BirthDay;
    mps::BirthMonthName = s.BirthMonthName;
    mps::BirthYear = s.BirthYear;
    mps::LunarMonth = s.LunarMonth;
    mps::HourBranch = s.HourBranch;
    mps::LifeCell = s.LifeCell;
    mps::BodyCell = s.BodyCell;
    mps::ElementBureau = s.ElementBureau;
    mps::YearStem = s.YearStem;
    mps::StemIndex = s.StemIndex;
    mps::ZiWeiBranch = s.ZiWeiBranch;
    mps::ZiWeiCell = s.ZiWeiCell;
    mps::TianJiCell = s.TianJiCell;
    mps::TaiYangCell = s.TaiYangCell;
    mps::WuQuCell = s.WuQuCell;
    mps::TianTongCell = s.TianTongCell;
    mps::LianZhenCell = s.LianZhenCell;
    mps::TianFuCell = s.TianFuCell;
    mps::TaiYinCell = s.TaiYinCell;
    mps::TanLangCell = s.TanLangCell;
    mps::JuMenCell = s.JuMenCell;
    mps::TianXingCell = s.TianXingCell;
    mps::TianLiangCell = s.TianLiangCell;
    mps::QiShaCell = s.QiShaCell;
    mps::TransformStarCells = s.TransformStarCells;
    mps::FillPalaceNames();
    const auto& stems = heavenlyStems();
    for (int i = 0; i < 10; ++i)
        mps::HeavenlyStems[i] = stems[i];
}

} // namespace purplestar

#pragma once
// The Purple Star chart as functions of plain values: the 0:00 date advance, the
// hour branch, the palaces, stems, element bureau and every star, yielding a
// chart model that holds each label array's twelve captions or visibilities,
// the header labels and the chart state.

#include "purplestar/chart/modpurplestarastrology.h"

#include <QString>
#include <array>

namespace purplestar {

inline constexpr int FirstListYear = 1970;
inline constexpr int LastListYear = 2009;

// The caption arrays of the chart window, by chart cell.
enum class CaptionArray {
    EarthlyBranches, PalaceSteam, FengGao, WenQi, WenChang, TianFu, MajorStars, Palace, DiKong, TaiFu,
    DiJie, ZuoFu, YouBi, TianGui, TianXing, TianYao, SanTai, BaZuo, EnGuang, Body
};
inline constexpr int CaptionArrayCount = 20;

// The arrays whose labels carry their star's name and are shown by visibility.
enum class StarArray {
    JieShen, TianWu, TianYue, YinSha, LuCun, QingYang, TuoLuo, TianKui, TianYueTwo, HuaJi, Huake,
    HuaQuan, HuaLu, TianGuan, TianFutwo
};
inline constexpr int StarArrayCount = 15;

// Control names ("lblPalace") and design captions.
QString captionArrayName(CaptionArray a);
QString starArrayName(StarArray a);
QString starArrayCaption(StarArray a);

inline const QString CrLf = QStringLiteral("\r\n");
inline const QString BodyMark = QStringLiteral("* Body");

// ---- single steps ----------------------------------------------------------

// Days of the month by the chart's rule: February has 29 days when the year is
// divisible by 4.
int chartMonthLength(int year, int month);
// The 0:00 next-day move, on day 1..31, month 1..12, year. Returns false (and
// changes nothing) on 31 December of the last year the lists offer.
bool advanceOneDay(int& day, int& month, int& year);
// Hour branch 1 (Zi) .. 12 (Hai); each branch starts one minute after an odd hour.
int hourBranch(int hour, int minute);
// Life and Body cells from the lunar month and the hour branch.
int lifeCell(int lunarMonth, int hourBranch);
int bodyCell(int lunarMonth, int hourBranch);
// Year stem of the last digit of the Gregorian year, and the index in
// HeavenlyStems ("Bing" first) of the Yin cell's stem.
QString yearStem(int yearDigit);
int yinStemIndex(int yearDigit);
// The ten stems from "Bing".
const std::array<QString, 10>& heavenlyStems();
// "Water", "Wood", "Metal", "Earth" or "Fire".
QString elementBureau(int lifeCell, int yearDigit);
// The branch cell of Zi Wei for a bureau and a day index 0..30, or -1 for an
// unknown bureau name (compared exactly) or day index.
int ziWeiTableCell(const QString& bureau, int dayIndex);
// Tian Fu mirrors Zi Wei across the Yin-Shen axis.
int tianFuCell(int ziWeiCell);

// ---- the whole chart -------------------------------------------------------

struct ChartInput {
    QString name;   // as typed
    int day = 1;    // 1..31
    int month = 1;  // 1..12
    int year = FirstListYear;
    int hour = 0;
    int minute = 0;
};

// The module variables one chart writes (see modPurpleStarAstrology).
struct ChartState {
    QString BirthName;
    short BirthDay = 0;
    QString BirthMonthName;
    short BirthYear = 0;
    short LunarMonth = 0, HourBranch = 0, LifeCell = 0, BodyCell = 0;
    QString ElementBureau, YearStem, StemIndex, ZiWeiBranch;
    short ZiWeiCell = 0;
    short TianJiCell = 0, TaiYangCell = 0, WuQuCell = 0, TianTongCell = 0, LianZhenCell = 0, TianFuCell = 0,
          TaiYinCell = 0, TanLangCell = 0, JuMenCell = 0, TianXingCell = 0, TianLiangCell = 0, QiShaCell = 0;
    modPurpleStarAstrology::TransformCellTable TransformStarCells;
};

struct ChartModel {
    std::array<std::array<QString, 12>, CaptionArrayCount> captions;
    std::array<std::array<bool, 12>, StarArrayCount> shown{};
    // Single labels.
    QString LifePalaceat, BodyPalaceat, Name, TimeOfBirth, DateOfBirth, Element, Year, Month;
    // The date charted (after the 0:00 advance), as the input lists then show it.
    int day = 0, month = 0, year = 0;
    ChartState state;

    const QString& caption(CaptionArray a, int cell) const { return captions[int(a)][cell]; }
    bool isShown(StarArray a, int cell) const { return shown[int(a)][cell]; }
};

enum class ChartResult {
    Ok,
    NoNextDay,    // 31 December of the last list year at 0:00
    OutOfRange,   // a date the lists cannot hold
};

// Computes the chart of in into out (every field of out is rewritten).
ChartResult computeChart(const ChartInput& in, ChartModel& out);

// Copies a chart's state into the module variables of modPurpleStarAstrology
// (PalaceNames and HeavenlyStems included).
void storeChartState(const ChartState& state);

} // namespace purplestar

#pragma once
// The Purple Star chart state: module variables that live for the whole run and
// are overwritten by each chart. The chart window, the palace analysis and the
// pur record read them.

#include <QString>
#include <array>

namespace modPurpleStarAstrology {

// The stars that a transformation can name.
enum class Star {
    ZiWei, TianJi, TaiYang, WuQu, TianTong, LianZhen, TaiYin, TanLang, JuMen, TianLiang, PoJun,
    WenChang, WenQu, ZuoFu, YouBi
};
enum class Transform { HuaLu, HuaQuan, HuaKe, HuaJi };

// One chart cell per transformation and per star that the transformation names
// for some year stem: ten entries each for Hua Lu, Hua Quan and Hua Ke, nine for
// Hua Ji (its single Tai Yin entry serves both the Yi and the Geng year).
struct TransformCellTable {
    std::array<std::array<short, 10>, 4> cells{};

    // Number of entries of a transformation and the star of each entry.
    static int entryCount(Transform t);
    static Star entryStar(Transform t, int entry);
    // The entry of star under t, or -1 when t never names that star.
    static int entryOf(Transform t, Star s);

    // Writes cell into every entry that names star.
    void place(Star star, short cell);
    // The cell recorded for star under t (-1 when t never names the star).
    short cellOf(Transform t, Star star) const;
};

// Entered data, as taken before the 0:00 date advance.
extern QString BirthName;
extern short BirthDay;
extern QString BirthMonthName;
extern short BirthYear;

extern short LunarMonth;       // 1..12 (0 before the first chart)
extern short HourBranch;       // 1 Zi .. 12 Hai
extern short LifeCell;
extern short BodyCell;
extern QString ElementBureau;  // "Water", "Wood", "Metal", "Earth" or "Fire"
extern QString YearStem;
extern QString StemIndex;      // decimal text; the stem index after the Chou cell's stem
extern QString ZiWeiBranch;

extern std::array<QString, 13> PalaceNames;    // slots 0..11 used
extern std::array<QString, 11> HeavenlyStems;  // slots 0..9 used, from "Bing"

// Chart cells of Zi Wei and of the twelve other stars that have explanation texts.
extern short ZiWeiCell;
extern short TianJiCell, TaiYangCell, WuQuCell, TianTongCell, LianZhenCell, TianFuCell, TaiYinCell,
    TanLangCell, JuMenCell, TianXingCell, TianLiangCell, QiShaCell;

extern TransformCellTable TransformStarCells;

// Sets PalaceNames 0..11 to the twelve palace kind names.
void FillPalaceNames();

} // namespace modPurpleStarAstrology

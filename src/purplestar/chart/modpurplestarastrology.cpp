/*
 * Holds the chart state for the whole run, together with the transformation-to-cell table. Each
 * transformation lists, by entry, the stars it can name; place() writes a star's cell into every
 * entry that names it, and cellOf() finds the entry again to read that cell back.
 */
#include "purplestar/chart/modpurplestarastrology.h"

#include "common/chart.h"

namespace modPurpleStarAstrology {

QString BirthName;
short BirthDay = 0;
QString BirthMonthName;
short BirthYear = 0;

short LunarMonth = 0;
short HourBranch = 0;
short LifeCell = 0;
short BodyCell = 0;
QString ElementBureau;
QString YearStem;
QString StemIndex;
QString ZiWeiBranch;

std::array<QString, 13> PalaceNames;
std::array<QString, 11> HeavenlyStems;

short ZiWeiCell = 0;
short TianJiCell = 0, TaiYangCell = 0, WuQuCell = 0, TianTongCell = 0, LianZhenCell = 0, TianFuCell = 0,
      TaiYinCell = 0, TanLangCell = 0, JuMenCell = 0, TianXingCell = 0, TianLiangCell = 0, QiShaCell = 0;

TransformCellTable TransformStarCells;

namespace {

using S = Star;
// The stars each transformation names, in entry order.
constexpr Star EntryStars[4][10] = {
    {S::LianZhen, S::TianJi, S::TianTong, S::TaiYin, S::TanLang, S::WuQu, S::TaiYang, S::JuMen, S::TianLiang,
     S::PoJun},
    {S::PoJun, S::TianLiang, S::TianJi, S::TianTong, S::TaiYin, S::TanLang, S::WuQu, S::TaiYang, S::ZiWei,
     S::JuMen},
    {S::WuQu, S::ZiWei, S::WenChang, S::TianJi, S::YouBi, S::TianLiang, S::TianTong, S::WenQu, S::ZuoFu,
     S::TaiYin},
    {S::TaiYang, S::TaiYin, S::LianZhen, S::JuMen, S::TianJi, S::WenQu, S::WenChang, S::WuQu, S::TanLang,
     S::TanLang /* unused tenth slot */},
};

} // namespace

int TransformCellTable::entryCount(Transform t) {
    // HuaJi stops at nine entries, so loops never reach its tenth slot.
    return t == Transform::HuaJi ? 9 : 10;
}

Star TransformCellTable::entryStar(Transform t, int entry) {
    return EntryStars[static_cast<int>(t)][entry];
}

int TransformCellTable::entryOf(Transform t, Star s) {
    // The search is linear and the first matching entry wins; a star that t never names gives -1,
    // as ZiWei does under HuaLu.
    for (int e = 0; e < entryCount(t); ++e)
        if (entryStar(t, e) == s)
            return e;
    return -1;
}

void TransformCellTable::place(Star star, short cell) {
    // A star named by several transformations gets the cell in each of them; TianJi appears in all
    // four rows.
    for (int t = 0; t < 4; ++t) {
        const int n = entryCount(static_cast<Transform>(t));
        for (int e = 0; e < n; ++e)
            if (EntryStars[t][e] == star)
                cells[t][e] = cell;
    }
}

short TransformCellTable::cellOf(Transform t, Star star) const {
    const int e = entryOf(t, star);
    return e < 0 ? short(-1) : cells[static_cast<int>(t)][e];
}

void FillPalaceNames() {
    const auto& names = chart::palaceNames();
    // Slot 12 is left unchanged.
    for (int i = 0; i < 12; ++i)
        PalaceNames[i] = names[i];
}

} // namespace modPurpleStarAstrology

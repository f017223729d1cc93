#pragma once
// Purple Star chart cells and palace kinds, and the Lo Shu grid layout.

#include <QString>
#include <array>

namespace chart {

// Chart cell 0..11 names an earthly branch in this fixed order.
inline constexpr int CellCount = 12;
const std::array<QString, 12>& cellBranches();   // "Yin", "Mao", ..., "Chou"
// Palace kind 0..11.
const std::array<QString, 12>& palaceNames();    // "Life Palace", "Siblings", ...
// Kind whose name equals text exactly, or -1.
int palaceKind(const QString& text);
// Modulo that is never negative.
inline int wrap12(int v) { return ((v % 12) + 12) % 12; }

} // namespace chart

namespace loshu {

// Grid positions, drawn with South at the top.
enum class Sector { SouthEast, South, SouthWest, East, Centre, West, NorthEast, North, NorthWest };
// Row-major positions 0..8 (top-left = South East); base numbers 4 9 2 / 3 5 7 / 8 1 6.
inline constexpr std::array<int, 9> BaseNumbers = {4, 9, 2, 3, 5, 7, 8, 1, 6};
const std::array<QString, 9>& sectorNames();     // "South East", "South", ...

} // namespace loshu

/*
 * Fixed lookup tables for the Purple Star chart and the Lo Shu grid. Each table is built once, on
 * its first call, and returned by reference so that callers share one copy. palaceKind maps a
 * palace name back to its index in palaceNames. sectorNames follows the same row-major order as
 * loshu::Sector and BaseNumbers.
 */
#include "common/chart.h"

namespace chart {

const std::array<QString, 12>& cellBranches() {
    // Index 0 is Yin, so cell i's branch is b[i] and Zi falls at index 10.
    static const std::array<QString, 12> b = {
        QStringLiteral("Yin"), QStringLiteral("Mao"),  QStringLiteral("Chen"), QStringLiteral("Si"),
        QStringLiteral("Wu"),  QStringLiteral("Wei"),  QStringLiteral("Shen"), QStringLiteral("You"),
        QStringLiteral("Xu"),  QStringLiteral("Hai"),  QStringLiteral("Zi"),   QStringLiteral("Chou")};
    return b;
}

const std::array<QString, 12>& palaceNames() {
    static const std::array<QString, 12> p = {
        QStringLiteral("Life Palace"), QStringLiteral("Siblings"), QStringLiteral("Marriage"),
        QStringLiteral("Children"),    QStringLiteral("Wealth"),   QStringLiteral("Health"),
        QStringLiteral("Travel"),      QStringLiteral("Friends"),  QStringLiteral("Career"),
        QStringLiteral("Property"),    QStringLiteral("Fortune"),  QStringLiteral("Parents")};
    return p;
}

int palaceKind(const QString& text) {
    // Linear search with exact, case-sensitive comparison, so "life palace" returns -1.
    const auto& p = palaceNames();
    for (int i = 0; i < 12; ++i)
        if (p[i] == text)
            return i;
    return -1;
}

} // namespace chart

namespace loshu {

const std::array<QString, 9>& sectorNames() {
    static const std::array<QString, 9> n = {
        QStringLiteral("South East"), QStringLiteral("South"),  QStringLiteral("South West"),
        QStringLiteral("East"),       QStringLiteral("Centre"), QStringLiteral("West"),
        QStringLiteral("North East"), QStringLiteral("North"),  QStringLiteral("North West")};
    return n;
}

} // namespace loshu

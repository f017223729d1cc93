#pragma once
// The Birth Star windows' fixed texts: field headings with their tooltips, the
// About tab, the report's slogan and the messages.

#include <QString>
#include <vector>

namespace birthstar::texts {

// Where a description field shows in the result window.
inline constexpr int BesideTabs = -1;

struct FieldView {
    QString box;       // text box name
    QString label;     // heading label name
    QString heading;
    QString tooltip;
    int tab;           // 0..4, or BesideTabs
    int column;        // description column 1..21
    bool multiLine;
};

// The 21 description fields of the result window, in screen order.
const std::vector<FieldView>& fieldViews();

QString aboutParagraph();    // Label20 of the About tab
QString reportSlogan();      // Label14 of the report window
QString mainWindowTitle();   // "Skyloom Birth Star"
QString moonNotComputed();   // first line of the message when the ephemeris fails

} // namespace birthstar::texts

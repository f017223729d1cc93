#pragma once
// The palace analysis: for one chart square, the palace it holds, the Body
// palace when the square is the Body cell, and a block for each star with texts
// that stands in it, written as runs into a report box.

#include "purplestar/display/interpretationtexts.h"

#include <QColor>
#include <QString>
#include <array>

namespace vb { class RichTextBox; }

namespace purplestar {

// The thirteen stars with texts, in the order the analysis tests them.
enum class TextStar {
    ZiWei, TianJi, TaiYang, WuQu, TianTong, LianZhen, TianFu, TaiYin, TanLang, JuMen, TianXing, TianLiang, QiSha
};
inline constexpr int TextStarCount = 13;

struct StarTexts {
    QString heading;                                              // "Zi Wei Star :- "
    const QString* general;                                       // the star's general text
    const modPurpleStarAstrology::PalaceTextArray* palaceTexts;   // by palace kind
};
const StarTexts& starTexts(TextStar star);

// Run formats of the report.
inline const QColor HeadingColour(13, 36, 166);
inline const QColor DescriptionColour(101, 14, 14);
inline const QColor StarDetailsColour(128, 0, 0);
inline const QColor GeneralColour(0, 0, 0);
inline constexpr double HeadingSize = 9;
inline constexpr double TextSize = 8;

inline const QString ReportLineEnds = QStringLiteral("\r\n\r\n");
inline const QString StarDetailsLine = QStringLiteral("Details about the Star present in this house :-");
inline const QString BodyPalaceHeading = QStringLiteral("Body Palace :- ");

// The heading of palace kind 0..11 ("Life Palace :- ", "Sibling Palace :- ", ...).
QString palaceHeading(int kind);
// The palace kind whose name equals caption exactly (case and blanks count), or -1.
int palaceKindOfCaption(const QString& caption);

// What the analysis reads of a chart.
struct AnalysisChart {
    std::array<QString, 12> palaceCaptions;  // the lblPalace captions, by chart cell
    int bodyCell = -1;
    std::array<int, TextStarCount> starCells{};  // by TextStar
};

// Each writer is one change of the box (one fill), however many runs it writes.

// The introduction run that heads every report.
void writeIntroduction(vb::RichTextBox& rtb);
// Palace heading and text when the caption names a palace, then the star-details line.
void writePalaceBlock(vb::RichTextBox& rtb, const QString& palaceCaption);
void writeBodyPalaceBlock(vb::RichTextBox& rtb);
// The star's heading, general text and text for the caption's palace; nothing when
// the caption names no palace.
void writeStarBlock(vb::RichTextBox& rtb, TextStar star, const QString& palaceCaption);
// The analysis of square index (0..11; any other value writes nothing): loads the
// texts, then palace block, Body palace block, star blocks in table order.
void writeSquareAnalysis(vb::RichTextBox& rtb, int index, const AnalysisChart& chart);
// Show All: the introduction, then every square from cell 0 to 11, each followed
// by two further line ends.
void writeAllSquares(vb::RichTextBox& rtb, const AnalysisChart& chart);

} // namespace purplestar

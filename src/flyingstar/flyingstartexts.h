#pragma once
// The fixed texts of the Flying Star windows and report.

#include <QString>
#include <array>

namespace flyingstar::texts {

// Input window.
extern const QString WindowCaption;
extern const QString Description;
extern const QString FacingNote;

// Result window: the summary sentences, in two columns of three rows.
extern const QString SummaryCaption;
extern const std::array<QString, 3> SummaryLeft;
extern const std::array<QString, 3> SummaryRight;
extern const QString ChartIntroduction;

struct Explanation {
    QString heading;
    QString text;
};
// Left and right of the grid, top to bottom.
extern const std::array<Explanation, 4> ExplanationsLeft;
extern const std::array<Explanation, 4> ExplanationsRight;

// Report: the fixed heading beginnings and the body texts of the eight blocks.
extern const QString ReportPeriodHeading;        // & P & CRLF
extern const QString ReportPeriodBody;
extern const QString ReportPeriodStarHeadingStart; // & P &
extern const QString ReportPeriodStarHeadingEnd;
extern const QString ReportPeriodStarBody;
extern const QString ReportMountainPalaceHeading;
extern const QString ReportMountainPalaceBody;
extern const QString ReportMountainStarHeading;
extern const QString ReportMountainStarBody;
extern const QString ReportFacingPalaceHeading;
extern const QString ReportFacingPalaceBody;
extern const QString ReportFacingStarHeading;
extern const QString ReportFacingStarBody;
extern const QString ReportStarsHeading;
extern const QString ReportStarsBody;
extern const QString ReportPalaceHeading;
extern const QString ReportPalaceBody;

} // namespace flyingstar::texts

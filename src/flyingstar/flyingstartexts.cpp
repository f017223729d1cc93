/*
 * Defines the fixed texts shown by the Flying Star input and result windows and written into the
 * report. Several report bodies copy the text of an explanation entry, so the report and the
 * result window say the same thing. These namespace-scope objects are constructed in definition
 * order within this file, so the explanation arrays have to stay above the report texts that copy
 * from them.
 */
#include "flyingstar/flyingstartexts.h"

namespace flyingstar::texts {

const QString WindowCaption = QStringLiteral("Skyloom Flying Star Feng Shui");

const QString Description = QStringLiteral(
    "Flying Star Feng Shui charts the combinations of chi that influence the well-being of the people "
    "living in a house. It shows how the energy flows through the house, direction by direction. It "
    "helps you find the best direction for your house and for the rooms in it.");

const QString FacingNote = QStringLiteral(
    "Facing Direction signifies a brightly lit sunny area in your house and need not be the Main Door");

const QString SummaryCaption = QStringLiteral("Skyloom Free Flying Star Feng Shui Analysis:-");

// Row 1 keeps a run of blanks after "Period Star". The result window lays a period label three
// blanks wide over that gap, starting just after "Period Star ".
const std::array<QString, 3> SummaryLeft = {
    QStringLiteral("Your house was built in Period"),
    QStringLiteral("Period Star     will be located in the Center Palace."),
    QStringLiteral("Direction of Mountain Palace of your house is"),
};

const std::array<QString, 3> SummaryRight = {
    QStringLiteral("The Mountain Star of your house is"),
    QStringLiteral("Direction of Facing Palace of your house is"),
    QStringLiteral("The Facing Star of your house is"),
};

const QString ChartIntroduction = QStringLiteral(
    "The Period Star, Facing Star and Mountain Star together suggest the auspiciousness or "
    "inauspiciousness of the house. When compared with the flying star analysis for a person, this chart "
    "will help you decide the correct locations of the rooms in your home.");

// Index 0..3 runs top to bottom. The result window names these headings and texts with indexes
// 0..3, and the report copies entries 0 and 1.
const std::array<Explanation, 4> ExplanationsLeft = {{
    {QStringLiteral("Stars"),
     QStringLiteral("The numbers in the grid are known as Stars which represent the trigrams of the I Ching.")},
    {QStringLiteral("Period"),
     QStringLiteral("The Period helps you find out the auspicious and inauspicious areas in your house and "
                    "helps you find the changes that occur every 20 years in the Feng Shui cycles.")},
    {QStringLiteral("Period Star"),
     QStringLiteral("The Period Star or Time Star is the \"qi\" that enhances, controls or assists the "
                    "other stars of the flying star chart. The period star of your house is calculated "
                    "from the period in which it was built.")},
    {QStringLiteral("Palace"),
     QStringLiteral("There is nine grid and each square of the grid is known as a Palace of your house")},
}};

// Index 0..3 runs top to bottom and is named with indexes 4..7 in the result window; the report
// copies all four texts in this order.
const std::array<Explanation, 4> ExplanationsRight = {{
    {QStringLiteral("Mountain Palace"),
     QStringLiteral("This is the direction in which the auspicious Mountain Star is located at the back of "
                    "the house.")},
    {QStringLiteral("Mountain Star"),
     QStringLiteral("The Mountain Star is the number that governs your health. This stands for happiness, "
                    "good relationships, influence and success.")},
    {QStringLiteral("Facing Palace "),
     QStringLiteral("This is the direction in which the auspicious Mountain Star is located. If the "
                    "Mountain Star is directly at the front of the house, this is known as the Facing "
                    "Palace.")},
    {QStringLiteral("Facing Star"),
     QStringLiteral("The Facing Star governs your luck and wealth. This represents your monetary gains and "
                    "losses.")},
}};

// The heading ends in " : " so that a value appended after it is set off from the words.
const QString ReportPeriodHeading = QStringLiteral("Your house was built in Period : ");
// Copies the "Period" explanation (ExplanationsLeft[1]), so editing that entry changes the report
// too.
const QString ReportPeriodBody = ExplanationsLeft[1].text;
const QString ReportPeriodStarHeadingStart = QStringLiteral("Period Star ");
const QString ReportPeriodStarHeadingEnd = QStringLiteral(" will be located in the Center Palace.");
// Has its own wording rather than a copy of ExplanationsLeft[2], and it starts with a blank.
const QString ReportPeriodStarBody = QStringLiteral(
    " The Period Star or the Time Star is the 'qi' that will enhance, control or assist the other stars "
    "of the flying star chart. The period star of your house is calculated from the period in which it "
    "was built.");
const QString ReportMountainPalaceHeading = QStringLiteral("Direction of Mountain Palace of your house is : ");
// Right-hand entries 0 to 3 feed the mountain palace, mountain star, facing palace and facing star
// blocks, in that order.
const QString ReportMountainPalaceBody = ExplanationsRight[0].text;
const QString ReportMountainStarHeading = QStringLiteral("The Mountain Star of your house is : ");
const QString ReportMountainStarBody = ExplanationsRight[1].text;
const QString ReportFacingPalaceHeading = QStringLiteral("Direction of Facing Palace of your house is : ");
const QString ReportFacingPalaceBody = ExplanationsRight[2].text;
const QString ReportFacingStarHeading = QStringLiteral("The Facing Star of your house is : ");
const QString ReportFacingStarBody = ExplanationsRight[3].text;
const QString ReportStarsHeading = QStringLiteral("Stars :");
// Copies the "Stars" explanation, ExplanationsLeft[0].
const QString ReportStarsBody = ExplanationsLeft[0].text;
const QString ReportPalaceHeading = QStringLiteral("Palace :");
// Same wording as the "Palace" explanation plus a closing full stop, so it is a literal rather
// than a copy.
const QString ReportPalaceBody =
    QStringLiteral("There is nine grid and each square of the grid is known as a Palace of your house.");

} // namespace flyingstar::texts

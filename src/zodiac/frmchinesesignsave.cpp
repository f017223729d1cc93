/*
 * Builds a report of the current Chinese sign reading in a rich text box and lets the user print
 * or save it. The constructor takes its controls from the shared report window builder and
 * connects Save and Print. Form_Load writes one line per value from the modChineseStar globals, so
 * the report reflects the reading as it stood when the window was loaded.
 */
#include "zodiac/frmchinesesignsave.h"
#include "zodiac/signrules.h"
#include "zodiac/zodiacreading.h"
#include "zodiac/zodiacui.h"

#include "common/palette.h"
#include "platform/richtextbox.h"
#include "shell/pictures.h"

#include <QPushButton>

frmChineseSignSave::frmChineseSignSave() {
    setObjectName(QStringLiteral("frmChineseSignSave"));
    setWindowIcon(shell::programWindowIcon());
    const zodiac::ReportControls c = zodiac::buildReportWindow(this, QStringLiteral("Label1"), QStringLiteral("Chinese sign report"));
    RTB = c.box;
    cmdSave = c.save;
    cmdPrint = c.print;
    Label1 = c.home;
    Label14 = c.label14;
    lblCobrand = c.coBrand;
    lblFullBrand = c.fullBrand;
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

void frmChineseSignSave::Form_Load() {
    using namespace modChineseStar;
    // Each entry pairs a caption and value with two numbers passed on to writeReport; the lines
    // appear in this order, and the birth date is written in the regional short format.
    zodiac::writeReport(RTB, {
        {QStringLiteral("Name: ") + BirthName, 0, 1},
        {QStringLiteral("Date of Birth: ") + zodiac::regionalShortDate(BirthDate), 0, 2},
        {QStringLiteral("Sign: ") + ChineseSign, 9, 2},
        {QStringLiteral("Element: ") + ChineseElement, 9, 2},
        {QStringLiteral("Ruling Planet: ") + ChineseRulingPlanet, 1, 2},
        {QStringLiteral("Positive Traits: ") + ChinesePositiveTraits, 2, 2},
        {QStringLiteral("Negative Traits: ") + ChineseNegativeTraits, 3, 2},
        {QStringLiteral("Most Compatible Sign: ") + ChineseMostCompatible, 4, 2},
        {QStringLiteral("Least Compatible Sign: ") + ChineseLeastCompatible, 6, 2},
        {QStringLiteral("Lucky Color: ") + ChineseLuckyColor, 5, 2},
        {QStringLiteral("GemStone: ") + ChineseGemStone, 13, 2},
        {QStringLiteral("Energy: ") + ChineseEnergy, 4, 2},
        {QStringLiteral("Favourable Season: ") + ChineseLuckySeason, 13, 2},
        {QStringLiteral("Favourable Month: ") + ChineseLuckyMonth, 2, 2},
        {QStringLiteral("Famous Persons of this Star Sign are: ") + ChineseFamousPersons, 12, 2},
    });
}

void frmChineseSignSave::cmdPrint_Click() {
    zodiac::printReport(RTB);
}

// Starts the save flow for the chi record kind, with this filter text, default extension and
// dialog title.
void frmChineseSignSave::cmdSave_Click() {
    zodiac::saveRecord(QStringLiteral("Rich Text Format | *.chi"), QStringLiteral("chi"),
                       QStringLiteral("Save Your Chinese Astrology Result ...."));
}

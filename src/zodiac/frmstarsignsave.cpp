/*
 * Builds the Western sign report window from the shared report layout, then fills its rich text
 * box from the modChineseStar reading values when the form loads. Printing and saving go to shared
 * zodiac helpers. The constructor must run before Form_Load, because Form_Load writes into RTB,
 * and RTB is only set from the built controls. The reading values are read at load time, so they
 * must be filled in before the form is shown.
 */
#include "zodiac/frmstarsignsave.h"
#include "zodiac/zodiacreading.h"
#include "zodiac/zodiacui.h"

#include "common/palette.h"
#include "platform/richtextbox.h"
#include "shell/pictures.h"

#include <QPushButton>

frmStarSignSave::frmStarSignSave() {
    setObjectName(QStringLiteral("frmStarSignSave"));
    setWindowIcon(shell::programWindowIcon());
    // buildReportWindow creates the controls, and the fields below only keep pointers to them, so
    // the button connections have to come after these assignments.
    const zodiac::ReportControls c = zodiac::buildReportWindow(this, QStringLiteral("Label3"), QStringLiteral("Star sign report"));
    RTB = c.box;
    cmdSave = c.save;
    cmdPrint = c.print;
    Label3 = c.home;
    Label14 = c.label14;
    lblCobrand = c.coBrand;
    lblFullBrand = c.fullBrand;
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

// The rows are written in the order they are listed. The two numbers with each text go to
// writeReport as they stand.
void frmStarSignSave::Form_Load() {
    using namespace modChineseStar;
    // The birth date as entered, not in the regional form.
    const QString birthDate = BirthMonthName + QLatin1Char(' ') + BirthDay + QStringLiteral(", ") + BirthYear;
    zodiac::writeReport(RTB, {
        {QStringLiteral("Name: ") + BirthName, 0, 1},
        {QStringLiteral("Date of Birth: ") + birthDate, 0, 4},
        {QStringLiteral("Element: ") + StarElement, 8, 2},
        {QStringLiteral("Ruling Planet: ") + StarRulingPlanet, 1, 2},
        {QStringLiteral("Positive Traits: ") + StarPositiveTraits, 2, 2},
        {QStringLiteral("Negative Traits: ") + StarNegativeTraits, 3, 2},
        {QStringLiteral("Lucky Number: ") + StarLuckyNumber, 4, 2},
        {QStringLiteral("Lucky Color: ") + StarLuckyColor, 5, 2},
        {QStringLiteral("Lucky Day: ") + StarLuckyDay, 6, 2},
        {QStringLiteral("Compatibility: ") + StarCompatibility, 9, 2},
        {QStringLiteral("Famous Persons of this Star Sign are: ") + StarFamousPersons, 12, 2},
        {QStringLiteral("Birth Stone: ") + StarBirthStone, 13, 2},
        {QStringLiteral("Quality: ") + StarQuality, 11, 2},
    });
}

void frmStarSignSave::cmdPrint_Click() {
    zodiac::printReport(RTB);
}

// Only the filter, extension and title are passed, not RTB, so what gets saved is not taken from
// the report text shown here.
void frmStarSignSave::cmdSave_Click() {
    zodiac::saveRecord(QStringLiteral("Rich Text Format | *.str"), QStringLiteral("str"),
                       QStringLiteral("Save Your Star Sign Result ...."));
}

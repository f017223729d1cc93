#pragma once
// The reading state that the Nine Star Ki windows share, and the procedures that
// compute it and write it into the result window.

#include "ninestarki/ninestarki.h"

#include <QString>

namespace vb { class RichTextBox; }

namespace mod9StarKiAstrology {

// Reading state: lives for the whole run, overwritten by every calculation.
extern QString BirthName, BirthDay, BirthMonthName, BirthYear, BirthDateText;
extern short PrincipalNumber, SolarMonth, CharacterNumber, EnergeticNumber;
extern QString BirthDigits, NineStarKiCaption;

void CalculatePrincipalNumber(const QString& year);
void CalculateCharacterNumber(const QString& monthName, const QString& day);
void CalculateEnergeticNumber();
// Sets BirthDigits and the nine captions of the result window's grid.
void BuildLoShuGrid(const QString& day, const QString& monthName, const QString& year);
// Writes the chart text, the summary line and the relationship text.
void ShowNineStarKiReading();

// Empties box and appends the runs.
void playRuns(vb::RichTextBox& box, const ninestarki::Runs& runs);

} // namespace mod9StarKiAstrology

namespace mod9StarKiAstrologyFengshui {

// The second argument plays no part.
short CalculateKuaNumber(const QString& lastTwoDigits, const QString& unused = QString());
void ShowFengShuiGroup(short KuaNumber);
void ShowElementDescription();
void ShowElementAndTrigramImages();

} // namespace mod9StarKiAstrologyFengshui

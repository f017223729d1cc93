#pragma once
// The Nine Star Ki reading as functions of plain values: the three numbers, the
// Lo Shu digit grid, the Kua number and the reading texts as report runs. The
// windows only copy these results into their controls.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace ninestarki {

inline const QString CrLf = QStringLiteral("\r\n");

// One row of the table of the nine numbers (row n - 1 for number n).
struct NumberRow {
    QString ElementName;
    QString LuckyColour;
    QString Careers;
    QString CompatibleNumbers;
    QString SupportsYou;
    QString ControlsYou;
    QString YouSupport;
    QString YouControl;
    QString Description;   // star text, CR LF twice, personality text
};
const std::array<NumberRow, 9>& numberTable();
// The row of number n, or null when n is not 1..9.
const NumberRow* numberRow(int n);

// MonthStarTable: three rows (principal 1,4,7 / 2,5,8 / 3,6,9), solar months 1..12.
const std::array<std::array<int, 12>, 3>& monthStarTable();
// Day of the calendar month (1..12) on which the solar month that begins in it starts.
int solarMonthStartDay(int month);

// Principal number from the year text: 11 minus the digit sum of the digit sum, 10 becoming 1.
int principalNumber(const QString& yearText);
// Solar month 1..12 of a day; a month name that is none of the twelve counts as December.
int solarMonth(const QString& monthName, const QString& dayText);
// Character number from the month star table; 0 when the principal number is not 1..9.
int characterNumber(int principal, int solarMonth);
// ((P - C + 4) mod 9) + 1; 0 when the principal number is not 1..9.
int energeticNumber(int principal, int character);

// Day text, month position (no leading zero) and year text, joined.
QString birthDigits(const QString& dayText, const QString& monthName, const QString& yearText);
// Caption of grid cell k (number k + 1): "[n]" CR LF, then each occurrence of n.
std::array<QString, 9> gridCaptions(const QString& digits);

// Kua number from the last two digits of the year.
int kuaNumber(const QString& lastTwoDigits);
struct KuaRow {
    QString group;
    QString element;
    QString trigram;
};
// The Kua table's row, or null when kua is not 1..9.
const KuaRow* kuaRow(int kua);
// Description of an element by its exact name ("Water", "Earth", "Wood", "Metal",
// "Fire"); nullopt for any other text.
std::optional<QString> elementDescription(const QString& element);
// Picture keys in image-list order.
const QStringList& elementKeys();   // "Earth", "Fire", "Metal", "Water", "Wood"
const QStringList& trigramKeys();   // "Chen", "Chien", "Kan", "Ken", "Kun", "Li", "Sun", "Tui"

// A run of report text: bold and palette colour first, then the text.
struct Run {
    QString text;
    bool bold = false;
    int colour = 0;   // palette index
    bool operator==(const Run&) const = default;
};
using Runs = std::vector<Run>;

// The chart tab's text and the one-line summary.
Runs chartRuns(int principal, int character, int energetic);
QString summaryCaption(int principal, int character, int energetic);
// The relationship tab's text, looked up by the principal number.
Runs relationshipRuns(int principal);
// The plain text of runs.
QString plainText(const Runs& runs);

// Entry checks of the input window, in order; the first failure wins.
enum class EntryCheck { Ok, NoName, BadFebruaryDay, BadThirtyDayMonthDay };
// dayPosition and monthPosition are list positions (0-based); the name is
// compared untrimmed, so a name of blanks passes. Leap years are Gregorian.
EntryCheck checkEntries(const QString& name, int dayPosition, int monthPosition, const QString& yearText);
QString entryMessage(EntryCheck check);

// The whole reading of one birth date.
struct Reading {
    QString BirthName, BirthDay, BirthMonthName, BirthYear, BirthDateText;
    int PrincipalNumber = 0, SolarMonth = 0, CharacterNumber = 0, EnergeticNumber = 0;
    QString BirthDigits;
    std::array<QString, 9> GridCaptions;
    int KuaNumber = 0;
    Runs ChartRuns, RelationshipRuns;
    QString NineStarKiCaption;
};
// Name, day, month name and year as entered; each is trimmed of blanks.
Reading calculate(const QString& name, const QString& day, const QString& monthName, const QString& year);

// The report: name, date of birth, then the chart and relationship texts.
QString reportText(const QString& name, const QString& birthDateText, const QString& chartText,
                   const QString& relationshipText);
// The printout: header line, the report, the header line again as the footer.
QString printoutText(const QString& siteAddress, const QString& report);

// The nsk record's four lines.
QStringList recordFields(const QString& name, const QString& day, const QString& monthName,
                         const QString& year);
// Whether a chosen path names an nsk record: its last three characters are exactly "nsk".
bool isRecordPath(const QString& path);

} // namespace ninestarki

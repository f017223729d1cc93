/*
 * Holds the widget-free arithmetic and text building of a reading. Digit sums of the year give the
 * principal and kua numbers. A table lookup by principal and solar month gives the character
 * number, and a modular difference of those two gives the energetic number. Chart and relationship
 * texts are lists of runs, each with text, bold flag and palette colour, and the runs for numbers
 * 1..9 are built once and reused. calculate runs the whole chain into one Reading, in the same
 * order the input window uses. The remaining helpers check entries and compose the report, the
 * printout and the record fields.
 */
#include "ninestarki/ninestarki.h"
#include "ninestarki/ninestarkitexts.h"
#include "common/calendar.h"
#include "platform/controls.h"

namespace ninestarki {

namespace {

// Basic's Val of one character: a digit's value, anything else 0.
int digitValue(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

// Non-digits count as 0, so "1970" gives 17 and "19a0" gives 10.
int digitSum(const QString& s) {
    int sum = 0;
    for (QChar c : s)
        sum += digitValue(c);
    return sum;
}

// First digit plus last digit of a number's decimal text.
int firstPlusLast(int n) {
    // This is meant for two-digit values: 17 gives 1 + 7 = 8, but a single digit counts twice, so
    // 5 gives 10.
    const QString t = QString::number(n);
    return digitValue(t.front()) + digitValue(t.back());
}

QString number(int n) {
    return QString::number(n);
}

const QString TwoLines = QStringLiteral("\r\n\r\n");

} // namespace

// Row i describes number i + 1 and is built once on first use. Description joins the star and
// personality texts for that number with a blank line. NumberRow is filled by position, so the
// order here must follow its member order.
const std::array<NumberRow, 9>& numberTable() {
    static const std::array<NumberRow, 9> table = [] {
        struct Short {
            const char* element;
            const char* colour;
            const char* careers;
            const char* compatible;
            const char* supportsYou;
            const char* controlsYou;
            const char* youSupport;
            const char* youControl;
        };
        static const Short rows[9] = {
            {"Water", "Blue, Black", "Arbitrators, Mediators and Lawyers", "9", "6,7", "9", "3", "9"},
            {"Soil/ Earth", "Red, White, Pink", "Teachers, Organizers, Managers and Team Leaders.", "1", "9",
             "1", "7,6", "3,4"},
            {"Wood", "Bright Green", "Models, Entertainers, Anchors and Teachers", "2, 5, 8", "1", "2,5,8",
             "9", "6"},
            {"Wood", "Dark Green, Red, Blue", "Counselors, Musicians and Artists", "2, 5, 8", "1", "2,5,8",
             "9", "7"},
            {"Soil/ Earth", "Yellow", "Business Managers, Army Officers, Judge, Advocates", "1", "9", "1",
             "7,6", "3,4"},
            {"Metal", "White, Black, Grey",
             "Lawyers, Psychologists, Real Estate Dealers, Business Proprietors", "3, 4", "2,5,8", "3,4",
             "1", "9"},
            {"Metal", "Red", "Lawyers, Scientists, Comedians and Editors", "3, 4", "2,5,8", "3,4", "1", "9"},
            {"Soil/ Earth", "Black, Blue, Green", "Lawyers, Comedians, Scientists and Editors", "1", "9", "1",
             "7,6", "3,4"},
            {"Fire", "Purple, Red, Orange", "Fashion Designer, Models, Politician, Journalists", "6, 7", "3,4",
             "6,7", "2,5,8", "1"},
        };
        std::array<NumberRow, 9> t;
        for (int i = 0; i < 9; ++i) {
            const Short& r = rows[i];
            const texts::NumberText& d = texts::numberTexts()[i];
            t[i] = NumberRow{QString::fromLatin1(r.element),    QString::fromLatin1(r.colour),
                             QString::fromLatin1(r.careers),    QString::fromLatin1(r.compatible),
                             QString::fromLatin1(r.supportsYou), QString::fromLatin1(r.controlsYou),
                             QString::fromLatin1(r.youSupport), QString::fromLatin1(r.youControl),
                             QString::fromLatin1(d.star) + TwoLines + QString::fromLatin1(d.personality)};
        }
        return t;
    }();
    return table;
}

const NumberRow* numberRow(int n) {
    // This returns null for anything outside 1..9.
    return n >= 1 && n <= 9 ? &numberTable()[n - 1] : nullptr;
}

const std::array<std::array<int, 12>, 3>& monthStarTable() {
    // The row is chosen by (principal - 1) % 3, so principals 1, 4 and 7 use the first row, 2, 5
    // and 8 the second, and 3, 6 and 9 the third. The column is the solar month minus 1. For
    // example, principal 3 in solar month 1 gives 5.
    static const std::array<std::array<int, 12>, 3> table = {{
        {8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 6},
        {2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9},
        {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3},
    }};
    return table;
}

int solarMonthStartDay(int month) {
    static const int start[12] = {6, 4, 6, 6, 6, 6, 8, 8, 8, 9, 8, 8};
    // This gives the day of the calendar month on which a new solar month begins, and 0 for a
    // month outside 1..12.
    return month >= 1 && month <= 12 ? start[month - 1] : 0;
}

int principalNumber(const QString& yearText) {
    // For "1970": the digit sum is 17, its digit sum is 8, and 11 - 8 gives 3. For "1900": the sum
    // is 10, which reduces to 1, giving 10, which becomes 1. Every year from 1900 to 2050 lands in
    // 1..9. An empty year gives 11.
    const int s = digitSum(yearText);
    const int r = digitSum(QString::number(s));
    const int p = 11 - r;
    return p == 10 ? 1 : p;
}

int solarMonth(const QString& monthName, const QString& dayText) {
    int month = cal::monthNumber(monthName);
    if (month < 1 || month > 11)
        month = 12;  // any other text counts as December
    bool ok = false;
    // Unparsable day text counts as day 0, which falls before every start day.
    const int day = dayText.trimmed().toInt(&ok);
    // The solar month that begins in this calendar month: February begins solar month 1.
    const int beginning = month == 1 ? 12 : month - 1;
    // A day before the start day belongs to the previous solar month. 3 February gives 12 because
    // 3 < 4. 10 March gives 2. 5 January gives 11 because 5 < 6 and the month wraps from 12.
    if ((ok ? day : 0) < solarMonthStartDay(month))
        return beginning == 1 ? 12 : beginning - 1;
    return beginning;
}

int characterNumber(int principal, int solarMonth) {
    if (principal < 1 || principal > 9 || solarMonth < 1 || solarMonth > 12)
        return 0;
    // Out-of-range input returns 0 instead of indexing the table.
    return monthStarTable()[(principal - 1) % 3][solarMonth - 1];
}

int energeticNumber(int principal, int character) {
    if (principal < 1 || principal > 9)
        return 0;
    // The double modulo keeps negative differences in range. Principal 3 with character 5 gives 2,
    // then 3. Principal 1 with character 9 gives -4, then 5, then 6. Only the principal is
    // checked, so character 0 still yields a number: principal 3 gives 8.
    return (((principal - character + 4) % 9) + 9) % 9 + 1;
}

QString birthDigits(const QString& dayText, const QString& monthName, const QString& yearText) {
    QString digits = dayText;
    // A month name that cal::monthNumber does not recognise contributes nothing. No zero padding
    // is added, so 5 March 1970 gives "531970".
    if (const int m = cal::monthNumber(monthName); m > 0)
        digits += QString::number(m);
    digits += yearText;
    return digits;
}

std::array<QString, 9> gridCaptions(const QString& digits) {
    std::array<QString, 9> captions;
    std::array<QString, 9> collected;
    // Only the digits 1 to 9 are collected, so zeros and other characters are dropped. Each
    // caption is "[k]", a line break, and then every k in the text, for example "[1]", a line
    // break, and "11" for two ones.
    for (QChar c : digits) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            collected[c.unicode() - '1'].append(c);
    }
    for (int k = 0; k < 9; ++k)
        captions[k] = QLatin1Char('[') + QString::number(k + 1) + QLatin1Char(']') + CrLf + collected[k];
    return captions;
}

int kuaNumber(const QString& lastTwoDigits) {
    if (lastTwoDigits.isEmpty())
        return 0;
    // For "70": a is 7, so k is 3. For "99": 18 reduces to 9, so k is 1. For "00": k is 10, which
    // reduces to 1. One character counts twice, so "7" gives 14, then 5, then 5. Two digits always
    // end in 1..9, and empty text gives 0.
    int a = digitValue(lastTwoDigits.front()) + digitValue(lastTwoDigits.back());
    if (a >= 10)
        a = firstPlusLast(a);
    int k = 10 - a;
    if (k >= 10)
        k = firstPlusLast(k);
    return k;
}

const KuaRow* kuaRow(int kua) {
    static const std::array<KuaRow, 9> table = {{
        {QStringLiteral("East"), QStringLiteral("Water"), QStringLiteral("Kan")},
        {QStringLiteral("West"), QStringLiteral("Earth"), QStringLiteral("Kun")},
        {QStringLiteral("East"), QStringLiteral("Wood"), QStringLiteral("Chen")},
        {QStringLiteral("East"), QStringLiteral("Wood"), QStringLiteral("Sun")},
        {QStringLiteral("West"), QStringLiteral("Earth"), QStringLiteral("Kun")},
        {QStringLiteral("West"), QStringLiteral("Metal"), QStringLiteral("Chien")},
        {QStringLiteral("West"), QStringLiteral("Metal"), QStringLiteral("Tui")},
        {QStringLiteral("West"), QStringLiteral("Earth"), QStringLiteral("Ken")},
        {QStringLiteral("West"), QStringLiteral("Fire"), QStringLiteral("Li")},
    }};
    // This returns null for a kua outside 1..9.
    return kua >= 1 && kua <= 9 ? &table[kua - 1] : nullptr;
}

std::optional<QString> elementDescription(const QString& element) {
    // Each description, built once, joins the personality, compatible and challenging texts with
    // blank lines. A match needs the exact, case-sensitive element name, and std::nullopt means no
    // element matched.
    static const std::array<QString, 5> descriptions = [] {
        std::array<QString, 5> all;
        for (size_t i = 0; i < all.size(); ++i) {
            const texts::ElementText& e = texts::elementTexts()[i];
            all[i] = QString::fromLatin1(e.personality) + TwoLines + QString::fromLatin1(e.compatible) + TwoLines +
                     QString::fromLatin1(e.challenging);
        }
        return all;
    }();
    for (size_t i = 0; i < descriptions.size(); ++i) {
        if (element == QLatin1String(texts::elementTexts()[i].name))
            return descriptions[i];
    }
    return std::nullopt;
}

const QStringList& elementKeys() {
    // The element and trigram keys are listed in alphabetical order.
    static const QStringList keys = {QStringLiteral("Earth"), QStringLiteral("Fire"), QStringLiteral("Metal"),
                                     QStringLiteral("Water"), QStringLiteral("Wood")};
    return keys;
}

const QStringList& trigramKeys() {
    static const QStringList keys = {QStringLiteral("Chen"), QStringLiteral("Chien"), QStringLiteral("Kan"),
                                     QStringLiteral("Ken"),  QStringLiteral("Kun"),   QStringLiteral("Li"),
                                     QStringLiteral("Sun"),  QStringLiteral("Tui")};
    return keys;
}

namespace {

// Palette indices of the reading texts.
constexpr int Navy = 1, Maroon = 4, Purple = 5, LightGrey = 7;

void numberBlock(Runs& runs, int n, const QString& heading) {
    // An invalid number adds nothing. Otherwise this adds five bold heading runs, each followed by
    // a body run ending in a blank line, for ten light grey runs in all. Only the first heading
    // comes from the caller.
    const NumberRow* row = numberRow(n);
    if (!row)
        return;
    const std::pair<const QString*, const QString*> parts[5] = {
        {&heading, &row->Description},
        {nullptr, &row->LuckyColour},
        {nullptr, &row->ElementName},
        {nullptr, &row->Careers},
        {nullptr, &row->CompatibleNumbers},
    };
    static const QString headings[5] = {QString(), QStringLiteral("Lucky Color: "), QStringLiteral("Element: "),
                                        QStringLiteral("Best Career Options: "),
                                        QStringLiteral("Compatible Numbers: ")};
    for (int i = 0; i < 5; ++i) {
        runs.push_back({(parts[i].first ? *parts[i].first : headings[i]) + CrLf, true, LightGrey});
        runs.push_back({*parts[i].second + TwoLines, false, LightGrey});
    }
}

} // namespace

namespace {

// One of the three sections of the chart text: the number's line, its
// introduction and its block.
Runs chartSection(int kind, int n) {
    struct Kind {
        const char* title;
        const char* reflects;
        const char* introduction;
        const char* heading;
        int colour;
    };
    static const Kind kinds[3] = {
        {"Your Principal Number: ", " ,which reflects your overall nature.", texts::PrincipalIntroduction,
         "Significance of Principle Number: ", Navy},
        {"Your Character Number: ", " ,which reflects your personality.", texts::CharacterIntroduction,
         "Significance of Character Number: ", Maroon},
        {"Your Energetic Number: ", " ,which reflects the inner person of you as perceived by others.",
         texts::EnergeticIntroduction, "Significance of Energetic Number: ", Purple},
    };
    // kind must be 0, 1 or 2, for principal, character or energetic; it indexes the table
    // unchecked. The three title runs take the kind's colour, which gives 3 + 10 = 13 runs for a
    // valid number.
    const Kind& k = kinds[kind];
    Runs runs;
    runs.reserve(13);
    runs.push_back({QLatin1String(k.title) + number(n), true, k.colour});
    runs.push_back({QLatin1String(k.reflects) + CrLf, false, k.colour});
    runs.push_back({QLatin1String(k.introduction) + TwoLines, false, k.colour});
    numberBlock(runs, n, QLatin1String(k.heading));
    return runs;
}

// The sections of the numbers 1..9 never change: built once, then shared.
const Runs& cachedSection(int kind, int n) {
    // The sections are built once for all three kinds and the numbers 1..9. Callers must keep n
    // within 1..9.
    static const std::array<std::array<Runs, 9>, 3> sections = [] {
        std::array<std::array<Runs, 9>, 3> all;
        for (int kind = 0; kind < 3; ++kind)
            for (int n = 1; n <= 9; ++n)
                all[kind][n - 1] = chartSection(kind, n);
        return all;
    }();
    return sections[kind][n - 1];
}

void appendSection(Runs& runs, int kind, int n) {
    if (n >= 1 && n <= 9) {
        const Runs& section = cachedSection(kind, n);
        runs.insert(runs.end(), section.begin(), section.end());
    } else {
        const Runs section = chartSection(kind, n);
        runs.insert(runs.end(), section.begin(), section.end());
    }
}

// This forward declaration lets relationshipRuns, which comes first, call the builder defined
// further down.
Runs buildRelationshipRuns(int principal);

} // namespace

Runs chartRuns(int principal, int character, int energetic) {
    Runs runs;
    // Three sections of 13 runs each give 39.
    runs.reserve(39);
    appendSection(runs, 0, principal);
    appendSection(runs, 1, character);
    appendSection(runs, 2, energetic);
    return runs;
}

QString summaryCaption(int principal, int character, int energetic) {
    // Begun by the principal block and extended by the other two.
    QString caption;
    // For 3, 5 and 3 the caption reads "Your 9 Star Ki is: 3 Wood, 5 Soil/ Earth, 3 Wood". Numbers
    // without a row are skipped.
    const int numbers[3] = {principal, character, energetic};
    for (int i = 0; i < 3; ++i) {
        const NumberRow* row = numberRow(numbers[i]);
        if (!row)
            continue;
        caption += (i == 0 ? QStringLiteral("Your 9 Star Ki is: ") : QStringLiteral(", ")) +
                   number(numbers[i]) + QLatin1Char(' ') + row->ElementName;
    }
    return caption;
}

Runs relationshipRuns(int principal) {
    static const std::array<Runs, 9> cached = [] {
        std::array<Runs, 9> all;
        for (int p = 1; p <= 9; ++p)
            all[p - 1] = buildRelationshipRuns(p);
        return all;
    }();
    // A principal in 1..9 returns a copy of the prebuilt runs; any other value is built on each
    // call.
    return principal >= 1 && principal <= 9 ? cached[principal - 1] : buildRelationshipRuns(principal);
}

namespace {

Runs buildRelationshipRuns(int principal) {
    Runs runs;
    runs.reserve(14);
    runs.push_back({QStringLiteral("Partners who influence your energy level") + TwoLines, true, Navy});
    const NumberRow* row = numberRow(principal);
    // An invalid principal leaves only the bold heading run.
    if (!row)
        return runs;
    struct Section {
        const char* title;
        const char* partners;
        const QString* numbers;
        const char* text;
    };
    runs.push_back({QStringLiteral("Both Partners Have Same Element: ") + number(principal) + CrLf, true, Maroon});
    runs.push_back({QLatin1String(texts::SameElementText) + TwoLines, false, Purple});
    // Each section shows the partner numbers from the principal's row. For principal 1, the
    // supporting numbers are "6,7".
    const Section sections[4] = {
        {"Who Supports Your Relationship", "Partners with 9 Star Ki Numbers Who Support Your Relationship: ",
         &row->SupportsYou, texts::SupportingText},
        {"Who Controls You", "Partners with 9 Star Ki Numbers Who Control Your Relationship: ", &row->ControlsYou,
         texts::WorkingText},
        {"Who Do You Support",
         "Partners with 9 Star Ki Numbers Who Leave You Drained in Your Relationship: ", &row->YouSupport,
         texts::SteadyingText},
        {"Who Do You Control", "Partners with 9 Star Ki Numbers Whom You Control in Your Relationship: ",
         &row->YouControl, texts::ControllingText},
    };
    for (int i = 0; i < 4; ++i) {
        const Section& s = sections[i];
        runs.push_back({QLatin1String(s.title) + CrLf, true, Maroon});
        runs.push_back({QLatin1String(s.partners) + *s.numbers + CrLf, true, Purple});
        // The last text ends the box without a line end.
        runs.push_back({i < 3 ? QLatin1String(s.text) + TwoLines : QString::fromLatin1(s.text), false, Purple});
    }
    return runs;
}

} // namespace

QString plainText(const Runs& runs) {
    // The total length is summed first so the output reserves its buffer once. The runs are joined
    // with no separators.
    qsizetype size = 0;
    for (const Run& r : runs)
        size += r.text.size();
    QString out;
    out.reserve(size);
    for (const Run& r : runs)
        out += r.text;
    return out;
}

EntryCheck checkEntries(const QString& name, int dayPosition, int monthPosition, const QString& yearText) {
    if (name.isEmpty())
        return EntryCheck::NoName;
    const bool leap = cal::isLeapYear(yearText.trimmed().toInt());
    // Positions are zero-based. February is 1, and day position 28 is the 29th, so days from the
    // 29th, or the 30th in a leap year, are rejected. Positions 3, 5, 8 and 10 are April, June,
    // September and November, and day position 30 is the 31st.
    if (monthPosition == 1 && dayPosition >= (leap ? 29 : 28))
        return EntryCheck::BadFebruaryDay;
    if ((monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10) &&
        dayPosition == 30)
        return EntryCheck::BadThirtyDayMonthDay;
    return EntryCheck::Ok;
}

QString entryMessage(EntryCheck check) {
    switch (check) {
    case EntryCheck::NoName:
        return QStringLiteral("Please Enter Your Name");
    case EntryCheck::BadFebruaryDay:
        return QStringLiteral("Please Enter Correct Date Or Month!");
    case EntryCheck::BadThirtyDayMonthDay:
        return QStringLiteral("Please Enter Correct Date Or Month !");
    case EntryCheck::Ok:
        break;
    }
    // EntryCheck::Ok has no message and yields an empty string.
    return QString();
}

Reading calculate(const QString& name, const QString& day, const QString& monthName, const QString& year) {
    Reading r;
    r.BirthName = vb::Trim(name);
    r.BirthDay = vb::Trim(day);
    r.BirthMonthName = vb::Trim(monthName);
    r.BirthYear = vb::Trim(year);
    r.BirthDateText = r.BirthDay + QLatin1Char(' ') + r.BirthMonthName + QLatin1Char(' ') + r.BirthYear;
    // This is the same chain cmdProceed_Click runs, but it stores every result in the returned
    // Reading instead of writing to windows. The order matters: the character number needs the
    // principal and solar month, and the energetic number needs both.
    r.KuaNumber = kuaNumber(r.BirthYear.mid(2, 2));
    r.BirthDigits = birthDigits(r.BirthDay, r.BirthMonthName, r.BirthYear);
    r.GridCaptions = gridCaptions(r.BirthDigits);
    r.PrincipalNumber = principalNumber(r.BirthYear);
    r.SolarMonth = solarMonth(r.BirthMonthName, r.BirthDay);
    r.CharacterNumber = characterNumber(r.PrincipalNumber, r.SolarMonth);
    r.EnergeticNumber = energeticNumber(r.PrincipalNumber, r.CharacterNumber);
    r.ChartRuns = chartRuns(r.PrincipalNumber, r.CharacterNumber, r.EnergeticNumber);
    r.NineStarKiCaption = summaryCaption(r.PrincipalNumber, r.CharacterNumber, r.EnergeticNumber);
    r.RelationshipRuns = relationshipRuns(r.PrincipalNumber);
    return r;
}

QString reportText(const QString& name, const QString& birthDateText, const QString& chartText,
                   const QString& relationshipText) {
    // Each part is separated by a blank line. The chart and relationship texts are taken as given.
    return QStringLiteral("Name: ") + name + TwoLines + QStringLiteral("Date of Birth: ") + birthDateText +
           TwoLines + chartText + TwoLines + relationshipText;
}

QString printoutText(const QString& siteAddress, const QString& report) {
    const QString header = QStringLiteral("Report Generated By ") + siteAddress;
    // The same header line appears above and below the report.
    return header + TwoLines + report + TwoLines + header;
}

QStringList recordFields(const QString& name, const QString& day, const QString& monthName,
                         const QString& year) {
    // The field order name, day, month name and year is the order cmdOpen_Click reads back as
    // fields 0 to 3.
    return {name, day, monthName, year};
}

bool isRecordPath(const QString& path) {
    // Only the case-sensitive suffix is checked, so "reading.NSK" fails while any name ending in
    // "nsk", with or without a dot, passes.
    return path.endsWith(QLatin1String("nsk"), Qt::CaseSensitive);
}

} // namespace ninestarki

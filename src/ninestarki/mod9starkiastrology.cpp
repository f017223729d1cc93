/*
 * Holds the reading as namespace globals that live for the whole run and wraps the ninestarki
 * calculations so their results land in these globals. The Show procedures write the results into
 * the result window, which they reach through vb::Forms::get on every call. Callers must run the
 * principal, character and energetic calculations in that order, then ShowNineStarKiReading. On
 * the feng shui side, ShowFengShuiGroup must come first, because the next two procedures read the
 * labels it sets.
 */
#include "ninestarki/mod9starkiastrology.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/pictures.h"
#include "common/palette.h"
#include "platform/richtextbox.h"

#include <QLabel>
#include <QTextCursor>

namespace mod9StarKiAstrology {

QString BirthName, BirthDay, BirthMonthName, BirthYear, BirthDateText;
short PrincipalNumber = 0, SolarMonth = 0, CharacterNumber = 0, EnergeticNumber = 0;
QString BirthDigits, NineStarKiCaption;

namespace {
// The result window is fetched anew on every call rather than being kept in a pointer.
frm9StarKiAstrologyDisplay& display() {
    return vb::Forms::get<frm9StarKiAstrologyDisplay>();
}
} // namespace

void CalculatePrincipalNumber(const QString& year) {
    PrincipalNumber = short(ninestarki::principalNumber(year));
}

// This reads the global PrincipalNumber. If it is still 0, characterNumber returns 0.
void CalculateCharacterNumber(const QString& monthName, const QString& day) {
    SolarMonth = short(ninestarki::solarMonth(monthName, day));
    CharacterNumber = short(ninestarki::characterNumber(PrincipalNumber, SolarMonth));
}

void CalculateEnergeticNumber() {
    EnergeticNumber = short(ninestarki::energeticNumber(PrincipalNumber, CharacterNumber));
}

// For "5", "March" and "1970", with March as month 3, BirthDigits becomes "531970". The nine
// labels then show the 1, 3, 5, 7 and 9 slots filled and the rest empty.
void BuildLoShuGrid(const QString& day, const QString& monthName, const QString& year) {
    BirthDigits = ninestarki::birthDigits(day, monthName, year);
    const std::array<QString, 9> captions = ninestarki::gridCaptions(BirthDigits);
    frm9StarKiAstrologyDisplay& w = display();
    for (int k = 0; k < 9; ++k)
        w.lblLoshuGrid[k]->setText(captions[k]);
}

void playRuns(vb::RichTextBox& box, const ninestarki::Runs& runs) {
    // The Fill guard spans the whole clear and refill of the box.
    const vb::RichTextBox::Fill fill(box);
    box.clearAll();
    for (const ninestarki::Run& r : runs)
        report::addRun(box, r.text, r.bold, r.colour);
}

void ShowNineStarKiReading() {
    frm9StarKiAstrologyDisplay& w = display();
    playRuns(*w.RTBLoshu, ninestarki::chartRuns(PrincipalNumber, CharacterNumber, EnergeticNumber));
    NineStarKiCaption = ninestarki::summaryCaption(PrincipalNumber, CharacterNumber, EnergeticNumber);
    w.lblCaption->setText(NineStarKiCaption);
    playRuns(*w.RTB, ninestarki::relationshipRuns(PrincipalNumber));
    // Both texts are read from their beginning.
    for (vb::RichTextBox* box : {w.RTBLoshu, w.RTB}) {
        QTextCursor top = box->textCursor();
        top.movePosition(QTextCursor::Start);
        box->setTextCursor(top);
    }
}

} // namespace mod9StarKiAstrology

namespace mod9StarKiAstrologyFengshui {

// The kua number depends only on the two year digits it is given.
short CalculateKuaNumber(const QString& lastTwoDigits, const QString& unused) {
    (void)unused;
    return short(ninestarki::kuaNumber(lastTwoDigits));
}

void ShowFengShuiGroup(short KuaNumber) {
    const ninestarki::KuaRow* row = ninestarki::kuaRow(KuaNumber);
    // A kua outside 1..9, such as 0 from empty text, finds no row and leaves the three labels
    // unchanged.
    if (!row)
        return;
    frm9StarKiAstrologyDisplay& w = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    w.lblFengShuiGroup->setText(row->group);
    w.lblFengShuiElement->setText(row->element);
    w.lblFengShuiTrigram->setText(row->trigram);
}

void ShowElementDescription() {
    frm9StarKiAstrologyDisplay& w = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    // The lookup uses the element label's current text. When no description matches, the previous
    // description stays.
    if (const std::optional<QString> d = ninestarki::elementDescription(w.lblFengShuiElement->text()))
        w.lblElementDesc->setText(*d);
}

void ShowElementAndTrigramImages() {
    frm9StarKiAstrologyDisplay& w = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    const std::pair<ninestarki::ImageList*, std::pair<QLabel*, QLabel*>> lists[2] = {
        {w.IMGElements, {w.lblFengShuiElement, w.imgElement}},
        {w.IMGTrigrams, {w.lblFengShuiTrigram, w.imgTrigram}},
    };
    for (const auto& [list, labels] : lists) {
        // ImageList positions are 1-based here. The first key equal to the label text sets the
        // picture and records that key in the "pictureKey" property. With no match, the picture is
        // left unchanged.
        for (int i = 1; i <= list->count(); ++i) {
            if (list->key(i) == labels.first->text()) {
                labels.second->setPixmap(list->picture(i));
                labels.second->setProperty("pictureKey", list->key(i));
                break;
            }
        }
    }
}

} // namespace mod9StarKiAstrologyFengshui

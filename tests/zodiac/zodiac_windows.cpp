/*
 * Provides a fixture for driving the zodiac input window through its controls. SetUp fixes the
 * default locale to US English, registers the reading and resets the shared modChineseStar fields;
 * TearDown restores the saved locale. openInput reaches the window through the main form, enter
 * fills in its controls, and proceed does both and then clicks Proceed.
 */
#include "zodiac_windows.h"

#include "zodiac/register.h"
#include "zodiac/zodiacreading.h"

#include "platform/controls.h"
#include "shell/frmmain.h"

#include <QLocale>
#include <QPushButton>
#include <QTest>

void ZodiacTest::SetUp() {
    FormsTest::SetUp();
    // Regional dates are checked in the US form unless a test chooses another.
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    zodiac::registerReading();
    using namespace modChineseStar;
    // These shared fields would otherwise carry values from an earlier test into the next one.
    for (QString* field : {&BirthName, &Sex, &BirthDay, &BirthMonthName, &BirthYear, &ChineseSign,
                           &ChineseElement, &StarSign})
        field->clear();
    // An invalid QDate marks that no birth date has been set yet.
    BirthDate = QDate();
}

void ZodiacTest::TearDown() {
    // The saved locale is restored before the base teardown so that the next test starts with the
    // original default.
    QLocale::setDefault(savedLocale_);
    FormsTest::TearDown();
}

frmChineseZodiacAndStarSignsMain& ZodiacTest::openInput() {
    vb::Forms::get<frmMain>().cmdSelectOption_Click(2);
    return vb::Forms::get<frmChineseZodiacAndStarSignsMain>();
}

void ZodiacTest::enter(frmChineseZodiacAndStarSignsMain& w, const Entries& e) {
    // keyClicks adds to the existing text, so the field is cleared first.
    w.txtName->clear();
    QTest::keyClicks(w.txtName, QString::fromUtf8(e.name));
    // A sex of -1 leaves both options as they are.
    if (e.sex >= 0)
        w.optSex[e.sex]->setChecked(true);
    // A text missing from the list records a failure, but the remaining entries are still made.
    EXPECT_TRUE(vb::setListText(w.cboDate, QString::fromLatin1(e.day)));
    EXPECT_TRUE(vb::setListText(w.cboMonth, QString::fromLatin1(e.month)));
    EXPECT_TRUE(vb::setListText(w.cboYear, QString::fromLatin1(e.year)));
    w.optOptions[e.option]->setChecked(true);
}

void ZodiacTest::proceed(const Entries& e) {
    auto& w = openInput();
    enter(w, e);
    w.cmdProceed->click();
}

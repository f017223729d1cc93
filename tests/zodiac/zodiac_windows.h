#pragma once
// Drives the Chinese Zodiac and Star Signs windows through their controls.

#include "support/scripted_services.h"

#include "zodiac/frmchinesezodiacandstarsignsmain.h"

#include <QComboBox>
#include <QLocale>
#include <QLineEdit>
#include <QRadioButton>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

struct Entries {
    const char* name;
    int sex;  // 0 Male, 1 Female, -1 none
    const char* day;
    const char* month;
    const char* year;
    int option;  // 0 Chinese Zodiac, 1 Star Signs
};

class ZodiacTest : public FormsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The input window, shown as the main window's "Star Signs" button shows it.
    frmChineseZodiacAndStarSignsMain& openInput();
    void enter(frmChineseZodiacAndStarSignsMain& w, const Entries& e);
    // Enters and presses Proceed.
    void proceed(const Entries& e);

private:
    QLocale savedLocale_;
};

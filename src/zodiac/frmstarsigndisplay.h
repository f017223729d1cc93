#pragma once
#include "platform/forms.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace vb { class ClickLabel; }

// The Western sign result window: the reading's name, birth date, sun sign with
// its picture and the sign's description fields.
class frmStarSignDisplay : public vb::Form {
    Q_OBJECT
public:
    frmStarSignDisplay();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // Copies the reading into the controls (at load, and for a later reading).
    void fillFromReading();

    void cmdBack_Click();
    void cmdExit_Click();
    void cmdPrint_Click();

    // Position 1..12 of the picture shown in picSign, 0 while it is hidden.
    int signPicture() const { return signPicture_; }

    QGroupBox* fraStarUserDetails = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblDOBDesc = nullptr;
    QLabel* lblDOB = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblStarSign = nullptr;
    QLabel* picSign = nullptr;
    QGroupBox* fraStarUserSignDetails = nullptr;
    QPlainTextEdit* txtElement = nullptr;
    QPlainTextEdit* txtRulingPlanet = nullptr;
    QPlainTextEdit* txtPositiveTraits = nullptr;
    QPlainTextEdit* txtNegativeTraits = nullptr;
    QPlainTextEdit* txtLuckyNumber = nullptr;
    QPlainTextEdit* txtLuckyColor = nullptr;
    QPlainTextEdit* txtLuckyDay = nullptr;
    QPlainTextEdit* txtCompatibility = nullptr;
    QPlainTextEdit* txtFamousPersons = nullptr;
    QPlainTextEdit* txtBirthStone = nullptr;
    QPlainTextEdit* txtQuality = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdPrint = nullptr;
    vb::ClickLabel* Label14 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;

private:
    int signPicture_ = 0;
};

#pragma once
// The Purple Star input window: a name, a birth date (1970 to 2009) and a time
// of birth give the chart; a pur record refills the entries and charts again.

#include "platform/controls.h"
#include "platform/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vb { class ClickLabel; }

class frmPurpleStarAstrologyMain : public vb::Form {
    Q_OBJECT
public:
    frmPurpleStarAstrologyMain();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void cmdGenerateChart_Click();
    void cmdOpen_Click();
    void cmExit_Click();
    void txtName_KeyPress(int& KeyAscii);

    // The four lunar-month look-ups, each answering for its own years only.
    void Get_Month_Calculation_firstone();
    void Get_Month_Calculation_one();
    void Get_Month_Calculation_Two();
    void Get_Month_Calculation_Three();

    // Empties the name and puts every list on its first entry.
    void ResetEntries();

    // Whether the chart picture can be exported: Qt's JPEG writer is there.
    // Replaceable so that tests can take the component away.
    static bool (*RequiredComponentPresent)();
    static bool JpegWriterAvailable();

    QLineEdit* txtName = nullptr;
    QComboBox* cmbDate = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    QComboBox* cmbHour = nullptr;
    QComboBox* cmbMinute = nullptr;
    QPushButton* cmdGenerateChart = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmExit = nullptr;
    vb::ClickLabel* Label61 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;

private:
    bool ValidateDetails();
    static vb::InsertVerdict FilterInsertedName(const QString& inserted);
};

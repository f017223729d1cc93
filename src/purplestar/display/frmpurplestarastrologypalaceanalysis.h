#pragma once
// The Purple Star report window: the palace analysis that the chart window or
// Show All writes into RTB, printed through the print dialog or saved as the
// reading's pur record.

#include "platform/forms.h"

#include <QStringList>

class QMenuBar;
class QPushButton;
namespace vb { class ClickLabel; class RichTextBox; }

class frmPurpleStarAstrologyPalaceAnalysis : public vb::Form {
    Q_OBJECT
public:
    frmPurpleStarAstrologyPalaceAnalysis();

    void cmdOk_Click();
    void mnuOk_Click();
    void cmdPrint_Click();
    void cmdSave_Click();

    vb::RichTextBox* RTB = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOk = nullptr;
    vb::ClickLabel* Label1 = nullptr;
    vb::ClickLabel* Label61 = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;

protected:
    // Each showing opens at the head of the report.
    void showEvent(QShowEvent* event) override;
};

namespace purplestar {

// The four fields of a pur record: name, day, month name, year.
QStringList purRecordFields(const QString& name, int day, const QString& monthName, int year);
// Writes them to path (atomically); tells the user when that fails.
bool savePurRecord(const QString& path, const QStringList& fields);

} // namespace purplestar

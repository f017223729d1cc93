#pragma once
#include "platform/forms.h"
#include "flyingstar/flyingstarchart.h"

#include <array>

class QLabel;
class QPushButton;

// The Flying Star result window: the chart on the Lo Shu grid, South at the top,
// with the summary above it and the explanations around it.
class frmFlyingStarDisplay : public vb::Form {
    Q_OBJECT
public:
    frmFlyingStarDisplay();

    void Form_Unload(int& cancel) override;

    void cmdPrint_Click();
    void mnuPrint_Click() { cmdPrint_Click(); }
    void cmdBack_Click();
    void mnuBack_Click() { cmdBack_Click(); }
    void mnuExit_Click();

    // Grid boxes, row by row from the top left.
    std::array<QWidget*, flyingstar::PalaceCount> picPosition{};
    // Per palace index.
    std::array<QLabel*, flyingstar::PalaceCount> lblMountain{};
    std::array<QLabel*, flyingstar::PalaceCount> lblPosition{};
    std::array<QLabel*, flyingstar::PalaceCount> lblBack{};
    std::array<QLabel*, 2> lblPeriodAnalysis{};
    QLabel* lblMountainNumber = nullptr;
    QLabel* lblFacingDirectionAnalysis = nullptr;
    QLabel* lblMountainDirectionAnalysis = nullptr;
    QLabel* lblFacingNumber = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdBack = nullptr;
};

#pragma once
// The Purple Star chart window: twelve chart squares in a ring around a centre
// with the entered data and the chart details. Each palace name, stem and star
// is the caption, or the visibility, of one label of a label array indexed by
// chart cell.

#include "platform/forms.h"
#include "purplestar/chart/chartcalc.h"

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
namespace vb { class ClickLabel; }

class frmPurpleStarAstrologyDisplay : public vb::Form {
    Q_OBJECT
public:
    frmPurpleStarAstrologyDisplay();

    // Loads the frame window and becomes its child.
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Writes a computed chart into the labels: every caption array's captions,
    // the star labels the chart shows, and the header labels.
    void ShowChart(const purplestar::ChartModel& model);

    // The window's menus, in a menu bar of their own.
    QMenuBar* buildMenuBar();

    void lblCover_Click(int Index);
    // The introduction and the analysis of square index, written into the report
    // window (which is not shown).
    void Square_Click(short& index);
    void mnuSavejpg_Click();
    void mnuShowAll_Click();
    void mnuFileBack_Click();
    void mnuExit_Click();

    QLabel* label(purplestar::CaptionArray array, int cell) const { return captionLabels_[int(array)][cell]; }
    QLabel* label(purplestar::StarArray array, int cell) const { return starLabels_[int(array)][cell]; }

    QFrame* gfg = nullptr;
    std::array<QFrame*, 12> Square{};
    std::array<vb::ClickLabel*, 12> lblCover{};
    QLabel *lblLifePalaceat = nullptr, *lblBodyPalaceat = nullptr, *lblName = nullptr,
           *lblTimeOfBirth = nullptr, *lblDateOfBirth = nullptr, *lblElement = nullptr, *lblYear = nullptr,
           *lblMonth = nullptr;
    QLabel* lblCaption = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLineEdit* txtFolder = nullptr;
    QLineEdit* txtFile = nullptr;

    // Hint texts.
    static const QString SquareHint;
    static const QString DefaultHint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHint(const QString& text);
    // Each cover is read as its square's palace; before a chart, as its branch.
    void nameCovers();

    std::array<std::array<QLabel*, 12>, purplestar::CaptionArrayCount> captionLabels_{};
    std::array<std::array<QLabel*, 12>, purplestar::StarArrayCount> starLabels_{};
};

/*
 * Builds the Flying Star result window: a black summary panel of six sentences with value labels,
 * then a dark chart frame with the introduction, two explanation columns and the nine-box grid,
 * then Print and Back. The window only lays out empty labels. frmFlyingStaMain::cmdNext_Click
 * fills the public label arrays, which are indexed by palace, while picPosition is indexed by grid
 * box. Back closes this window and shows the input window again, and Print opens the save window
 * through ShowModal. Closing returns to the main window unless the application is ending.
 */
#include "flyingstar/frmflyingstardisplay.h"
#include "flyingstar/flyingstartexts.h"
#include "flyingstar/flyingstarui.h"
#include "flyingstar/frmflyingstamain.h"
#include "flyingstar/frmflyingstasave.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "shell/shellui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace flyingstar;

namespace {

// Rows of Boxes are indexed by grid box, in the same order palaceOfBox uses.
struct BoxDesign {
    QColor background;
    const char* labelName;   // direction label; null for the centre
    QColor labelColor;
};

// Row by row from the top left; opposite palaces share a background.
const BoxDesign Boxes[PalaceCount] = {
    {{192, 255, 192}, "lblSE", {0, 0, 128}},
    {{192, 255, 255}, "Label2", {255, 0, 0}},
    {{255, 192, 255}, "Label3", {0, 64, 0}},
    {{255, 192, 192}, "Label4", {128, 0, 128}},
    {{255, 255, 192}, nullptr, {}},
    {{255, 192, 192}, "Label6", {128, 0, 128}},
    {{255, 192, 255}, "Label7", {0, 64, 0}},
    {{192, 255, 255}, "Label8", {255, 0, 0}},
    {{192, 255, 192}, "lblNW", {0, 0, 192}},
};

// Mountain stars show in dark red on the left of each box, and facing stars in blue on the right.
const QColor MountainColor(64, 0, 0);
const QColor FacingColor(21, 6, 210);
const QColor CentrePeriodColor(255, 0, 0);
const QColor SentenceColor(255, 0, 255);
const QColor PeriodValueColor(255, 0, 0);
const QColor GreenValue(0, 192, 0);
const QColor YellowValue(255, 255, 0);
const QColor HeadingColor(255, 128, 0);
const QColor IntroColor(255, 128, 128);

// Pixel width of an explanation's text, before margins.
constexpr int ExplanationWidth = 190;

QWidget* explanationColumn(QWidget* parent, const std::array<texts::Explanation, 4>& items,
                           const QString& namePrefix, int firstIndex) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    // Naming continues from firstIndex, so the left column gives Heading and Text 0..3 and the
    // right column gives 4..7.
    int i = firstIndex;
    for (const auto& item : items) {
        auto* heading = ui::makeLabel(column, vb::arrayName(namePrefix + QStringLiteral("Heading"), i),
                                      item.heading, ui::verdana(9.75, true), HeadingColor);
        auto* text = ui::makeLabel(column, vb::arrayName(namePrefix + QStringLiteral("Text"), i), item.text,
                                   ui::verdana(8.25), GreenValue);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Wrapped labels do not ask for their full height in a main window: give it.
        text->setMinimumHeight(text->heightForWidth(ExplanationWidth - 50));
        layout->addWidget(heading);
        layout->addWidget(text);
        ++i;
    }
    layout->addStretch();
    // The width counts the left margin for both sides around the 190 pixels of content.
    column->setFixedWidth(ExplanationWidth + 2 * layout->contentsMargins().left());
    return column;
}

} // namespace

frmFlyingStarDisplay::frmFlyingStarDisplay() {
    setObjectName(QStringLiteral("frmFlyingStarDisplay"));
    setWindowTitle(texts::WindowCaption);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    // Summary: six sentences, each followed by its value.
    auto* summary = new QGroupBox(texts::SummaryCaption, central);
    summary->setObjectName(QStringLiteral("fraSummary"));
    ui::setBackground(summary, Qt::black);
    ui::setTextColor(summary, Qt::white);
    auto* summaryGrid = new QGridLayout(summary);
    const QFont sentenceFont = ui::verdana(9, true);
    // Each value label starts empty and is filled when a chart is plotted.
    auto value = [&](const QString& name, const QColor& color) {
        return ui::makeLabel(summary, name, QString(), sentenceFont, color);
    };
    lblPeriodAnalysis[0] = value(vb::arrayName(QStringLiteral("lblPeriodAnalysis"), 0), PeriodValueColor);
    lblMountainDirectionAnalysis = value(QStringLiteral("lblMountainDirectionAnalysis"), GreenValue);
    lblMountainNumber = value(QStringLiteral("lblMountainNumber"), GreenValue);
    lblFacingDirectionAnalysis = value(QStringLiteral("lblFacingDirectionAnalysis"), YellowValue);
    lblFacingNumber = value(QStringLiteral("lblFacingNumber"), YellowValue);
    // Row 1 of the left column has no value cell, because its value sits inside the sentence and
    // is added below.
    QLabel* leftValues[3] = {lblPeriodAnalysis[0], nullptr, lblMountainDirectionAnalysis};
    QLabel* rightValues[3] = {lblMountainNumber, lblFacingDirectionAnalysis, lblFacingNumber};
    // Per row: the sentence goes at column 0, its value at 1, the right sentence at 2 and its
    // value at 3. The right sentences are named 3..5, after the left ones 0..2.
    for (int row = 0; row < 3; ++row) {
        auto* left = ui::makeLabel(summary, vb::arrayName(QStringLiteral("lblSentence"), row),
                                   texts::SummaryLeft[row], sentenceFont, SentenceColor);
        auto* right = ui::makeLabel(summary, vb::arrayName(QStringLiteral("lblSentence"), row + 3),
                                    texts::SummaryRight[row], sentenceFont, SentenceColor);
        summaryGrid->addWidget(left, row, 0);
        if (leftValues[row])
            summaryGrid->addWidget(leftValues[row], row, 1);
        summaryGrid->addWidget(right, row, 2);
        summaryGrid->addWidget(rightValues[row], row, 3);
        if (row == 1) {
            // The second period number stands over the blanks after "Period Star".
            QLabel* over = ui::makeLabel(left, vb::arrayName(QStringLiteral("lblPeriodAnalysis"), 1), QString(),
                                         sentenceFont, PeriodValueColor);
            const QFontMetrics fm(sentenceFont);
            over->setAlignment(Qt::AlignCenter);
            // The overlay is a child of the sentence label, placed at x equal to the width of
            // "Period Star " and as wide as three blanks, so it covers part of the blank run in
            // the sentence text. A font change must keep these measures in step.
            over->setGeometry(fm.horizontalAdvance(QStringLiteral("Period Star ")), 0,
                              fm.horizontalAdvance(QStringLiteral("   ")), fm.height());
            lblPeriodAnalysis[1] = over;
        }
    }
    // Only the value columns take spare width, so the sentences keep their natural size.
    summaryGrid->setColumnStretch(1, 1);
    summaryGrid->setColumnStretch(3, 1);
    column->addWidget(summary);

    // The chart frame: introduction, explanations left and right, the grid between.
    auto* chartFrame = new QWidget(central);
    chartFrame->setObjectName(QStringLiteral("fraChart"));
    ui::setBackground(chartFrame, QColor(64, 64, 64));
    auto* chartColumn = new QVBoxLayout(chartFrame);
    auto* intro = ui::makeLabel(chartFrame, QStringLiteral("lblIntroduction"), texts::ChartIntroduction,
                                ui::verdana(8.25, true), IntroColor);
    intro->setWordWrap(true);
    chartColumn->addWidget(intro);
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(explanationColumn(chartFrame, texts::ExplanationsLeft, QStringLiteral("lblExplanation"), 0));

    auto* grid = new QWidget(chartFrame);
    grid->setObjectName(QStringLiteral("picGrid"));
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Each box is one logical inch square, and at least 96 pixels.
    const int inch = std::max(96, logicalDpiX());
    // Boxes go row by row from the top left, and palaceOfBox gives the palace each one shows; for
    // example, box 0 is South East and box 4 is the centre.
    for (int box = 0; box < PalaceCount; ++box) {
        const int palace = palaceOfBox(box);
        const bool centre = palace == Centre;
        auto* pic = new QWidget(grid);
        pic->setObjectName(vb::arrayName(QStringLiteral("picPosition"), box));
        pic->setFixedSize(inch, inch);
        ui::setBackground(pic, Boxes[box].background);
        auto* boxColumn = new QVBoxLayout(pic);
        boxColumn->setContentsMargins(2, 2, 2, 2);
        // The direction text comes from the palace, so box 1 reads "South".
        if (Boxes[box].labelName) {
            auto* dir = ui::makeLabel(pic, QString::fromLatin1(Boxes[box].labelName), directionText(palace),
                                      ui::verdana(8.25, true), Boxes[box].labelColor);
            dir->setAlignment(Qt::AlignHCenter);
            boxColumn->addWidget(dir);
        }
        auto* numbers = new QHBoxLayout;
        // The centre box uses larger fonts: 20.25 and 27.75 points, against 15.75 and 21.75
        // elsewhere.
        const double starSize = centre ? 20.25 : 15.75;
        lblMountain[palace] = ui::makeLabel(pic, vb::arrayName(QStringLiteral("lblMountain"), palace), QString(),
                                            ui::verdana(starSize, true), MountainColor);
        lblPosition[palace] = ui::makeLabel(pic, vb::arrayName(QStringLiteral("lblPosition"), palace), QString(),
                                            ui::verdana(centre ? 27.75 : 21.75, true),
                                            centre ? CentrePeriodColor : QColor());
        lblBack[palace] = ui::makeLabel(pic, vb::arrayName(QStringLiteral("lblBack"), palace), QString(),
                                        ui::verdana(starSize, true), FacingColor);
        // The mountain star sits on the left, the period number in the middle raised to the top,
        // and the facing star on the right at the bottom.
        numbers->addWidget(lblMountain[palace], 1, Qt::AlignHCenter | Qt::AlignBottom);
        numbers->addWidget(lblPosition[palace], 1, Qt::AlignHCenter | Qt::AlignTop);
        numbers->addWidget(lblBack[palace], 1, Qt::AlignHCenter | Qt::AlignBottom);
        boxColumn->addLayout(numbers, 1);
        picPosition[box] = pic;
        // box / 3 is the grid row and box % 3 the column, so box 5 lands at row 1, column 2.
        gridLayout->addWidget(pic, box / 3, box % 3);
    }
    chartRow->addWidget(grid, 0, Qt::AlignCenter);
    chartRow->addWidget(explanationColumn(chartFrame, texts::ExplanationsRight, QStringLiteral("lblExplanation"), 4));
    chartColumn->addLayout(chartRow);
    column->addWidget(chartFrame, 1);

    column->addWidget(shell::makeHomePageLabel(central, QStringLiteral("Label61")));
    auto* bottom = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), central);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdBack = new QPushButton(QStringLiteral("&Back"), central);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdBack);
    // The offer frame takes the remaining width of the bottom row.
    bottom->addWidget(ui::makeOfferLabels(central), 1);
    column->addLayout(bottom);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuPrint"), QStringLiteral("Print"), [this] { mnuPrint_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { mnuBack_Click(); });
    // Exit unloads this window and, unlike Back, shows no other window itself.
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::CheckFor);
    ui::addMakeMoneyMenu(menuBar());
}

void frmFlyingStarDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    // Nothing is reopened while the application is ending; cancel is never set, so the close goes
    // ahead.
    if (vb::Forms::ending())
        return;
    shell::showMainWindow();
}

void frmFlyingStarDisplay::cmdPrint_Click() {
    // Opens the frmFlyingStaSave window with ShowModal, taking its instance from vb::Forms.
    vb::Forms::get<frmFlyingStaSave>().ShowModal();
}

void frmFlyingStarDisplay::cmdBack_Click() {
    // The order is: this window unloads, the start, closing and main windows are hidden, and then
    // the input window shows.
    Unload();
    // The window is gone from here on; only other windows are touched.
    shell::hideStartAndClosingWindows();
    shell::hideMainWindow();
    vb::Forms::get<frmFlyingStaMain>().Show();
}

// Unloads without showing the input window, unlike cmdBack_Click.
void frmFlyingStarDisplay::mnuExit_Click() {
    Unload();
}

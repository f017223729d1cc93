/*
 * Builds the Nine Star Ki result window: a tab bar over a stacked layout of three panels. The
 * panels hold the Lo Shu chart, the element and trigram, and the relationship text. The
 * constructor creates the labels, pictures and read-only text boxes empty, colours each grid cell
 * by its number, and fills the element and trigram picture lists. TS_Click shows the panel for the
 * chosen tab, and Form_Load starts on the chart. Back returns to the Nine Star Ki input window,
 * Save opens the save window modally, and unloading shows the main window.
 */
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/ninestarki.h"
#include "ninestarki/pictures.h"
#include "shell/modhelp.h"
#include "common/chart.h"
#include "shell/shellui.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Plain-text format keeps label text from being read as rich text; the object name is set only
// when one is given.
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name = QString()) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// Cell colours by number 1..9, and whether the number reads best in white.
struct CellColour { QColor ground; bool lightText; };
// Indexed by the cell's number minus one, so number 1 uses entry 0; lightText makes that cell's
// text white instead of black.
const CellColour CellColours[9] = {
    {QColor(0, 0, 255), true},      {QColor(255, 182, 193), false}, {QColor(0, 160, 0), true},
    {QColor(0, 128, 128), true},    {QColor(255, 255, 192), false}, {QColor(211, 211, 211), false},
    {QColor(128, 128, 128), true},  {QColor(0, 0, 0), true},        {QColor(255, 200, 140), false},
};

// Both text boxes of this window are made read-only with the copy guard on.
vb::RichTextBox* guardedBox(QWidget* parent, const QString& name) {
    auto* box = new vb::RichTextBox(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setCopyGuard(true);
    return box;
}

} // namespace

frm9StarKiAstrologyDisplay::frm9StarKiAstrologyDisplay() {
    setObjectName(QStringLiteral("frm9StarKiAstrologyDisplay"));
    setWindowTitle(QStringLiteral("Skyloom 9 Star Ki Astrology"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    // The order of these tabs fixes the indexes TS_Click maps to panels: 0 is the chart, 1 the
    // element, and any other the relationship.
    TS = new QTabBar(central);
    TS->setObjectName(QStringLiteral("TS"));
    TS->addTab(QStringLiteral("Nine Star Ki Chart"));
    TS->addTab(QStringLiteral("Nine Star Ki Element"));
    TS->addTab(QStringLiteral("Nine Star Ki Relationship Analysis"));
    column->addWidget(TS);

    auto* panelHost = new QWidget(central);
    // The stacked layout holds the three panels and shows only the current one.
    panels_ = new QStackedLayout(panelHost);
    column->addWidget(panelHost, 1);

    // Chart tab: the Lo Shu grid with South at the top, the summary and the chart text.
    picLoShuSquare = new QWidget(panelHost);
    picLoShuSquare->setObjectName(QStringLiteral("picLoShuSquare"));
    auto* chartRow = new QHBoxLayout(picLoShuSquare);
    auto* gridSide = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Direction labels around the grid: index 0..7 from South East clockwise.
    static const char* const sides[8] = {"South East", "South", "South West", "West",
                                         "North West", "North", "North East", "East"};
    // Row and column of each side label in a 5 by 5 grid whose inner 3 by 3 holds the cells. For
    // example, index 3, West, goes to row 2, column 4, the right of the middle row, because South
    // sits at the top.
    static const int sidePlace[8][2] = {{0, 0}, {0, 2}, {0, 4}, {2, 4}, {4, 4}, {4, 2}, {4, 0}, {2, 0}};
    for (int i = 0; i < 8; ++i) {
        lblLoshuSides[i] = plainLabel(QString::fromLatin1(sides[i]), picLoShuSquare,
                                      vb::arrayName(QStringLiteral("lblLoshuSides"), i));
        lblLoshuSides[i]->setAlignment(Qt::AlignCenter);
        grid->addWidget(lblLoshuSides[i], sidePlace[i][0], sidePlace[i][1]);
    }
    for (int pos = 0; pos < 9; ++pos) {
        // Cells are placed by position but named, coloured and stored by their base number, so
        // lblLoshuGrid is indexed by number - 1; BaseNumbers must hold 1..9 for these indexes to
        // stay in range.
        const int number = loshu::BaseNumbers[pos];
        auto* cell = new QFrame(picLoShuSquare);
        cell->setObjectName(QStringLiteral("LoshuCell%1").arg(number));
        cell->setFixedSize(84, 84);
        cell->setAutoFillBackground(true);
        QPalette pal = cell->palette();
        pal.setColor(QPalette::Window, CellColours[number - 1].ground);
        pal.setColor(QPalette::WindowText, CellColours[number - 1].lightText ? Qt::white : Qt::black);
        cell->setPalette(pal);
        auto* inCell = new QVBoxLayout(cell);
        inCell->setContentsMargins(6, 4, 4, 4);
        QLabel* label = plainLabel(QString(), cell, vb::arrayName(QStringLiteral("lblLoshuGrid"), number - 1));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        inCell->addWidget(label);
        lblLoshuGrid[number - 1] = label;
        // Positions run row by row from the top left; e.g. position 4 lands at row 2, column 2,
        // the centre.
        grid->addWidget(cell, 1 + pos / 3, 1 + pos % 3);
    }
    gridSide->addLayout(grid);
    lblCaption = plainLabel(QString(), picLoShuSquare, QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    gridSide->addWidget(lblCaption);
    gridSide->addStretch();
    chartRow->addLayout(gridSide);
    // The chart text box takes the spare width beside the grid column.
    RTBLoshu = guardedBox(picLoShuSquare, QStringLiteral("RTBLoshu"));
    RTBLoshu->setAccessibleName(QStringLiteral("Nine Star Ki numbers"));
    chartRow->addWidget(RTBLoshu, 1);
    panels_->addWidget(picLoShuSquare);

    // Element tab.
    picNineStar = new QWidget(panelHost);
    picNineStar->setObjectName(QStringLiteral("picNineStar"));
    auto* elementColumn = new QVBoxLayout(picNineStar);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(plainLabel(QStringLiteral("Your are a"), picNineStar));
    lblFengShuiGroup = plainLabel(QString(), picNineStar, QStringLiteral("lblFengShuiGroup"));
    QFont strong = lblFengShuiGroup->font();
    strong.setBold(true);
    lblFengShuiGroup->setFont(strong);
    groupRow->addWidget(lblFengShuiGroup);
    groupRow->addWidget(plainLabel(QStringLiteral("Group Person"), picNineStar));
    groupRow->addStretch();
    elementColumn->addLayout(groupRow);

    auto* frames = new QHBoxLayout;
    auto* elementFrame = new QGroupBox(QStringLiteral("Your Element is: "), picNineStar);
    elementFrame->setObjectName(QStringLiteral("fraElement"));
    auto* ef = new QGridLayout(elementFrame);
    lblFengShuiElement = plainLabel(QString(), elementFrame, QStringLiteral("lblFengShuiElement"));
    lblFengShuiElement->setFont(strong);
    imgElement = new QLabel(elementFrame);
    imgElement->setObjectName(QStringLiteral("imgElement"));
    imgElement->setFixedSize(ninestarki::ElementPictureSize, ninestarki::ElementPictureSize);
    lblElementDesc = plainLabel(QString(), elementFrame, QStringLiteral("lblElementDesc"));
    lblElementDesc->setWordWrap(true);
    lblElementDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* elementSide = new QVBoxLayout;
    elementSide->addWidget(lblFengShuiElement);
    elementSide->addWidget(imgElement);
    elementSide->addStretch();
    ef->addLayout(elementSide, 0, 0);
    ef->addWidget(lblElementDesc, 0, 1);
    ef->setColumnStretch(1, 1);
    // The element frame gets three times the stretch of the trigram frame.
    frames->addWidget(elementFrame, 3);

    auto* trigramFrame = new QGroupBox(QStringLiteral("Your Trigram is: "), picNineStar);
    trigramFrame->setObjectName(QStringLiteral("fraTrigram"));
    auto* tf = new QVBoxLayout(trigramFrame);
    lblFengShuiTrigram = plainLabel(QString(), trigramFrame, QStringLiteral("lblFengShuiTrigram"));
    lblFengShuiTrigram->setFont(strong);
    imgTrigram = new QLabel(trigramFrame);
    imgTrigram->setObjectName(QStringLiteral("imgTrigram"));
    imgTrigram->setFixedSize(ninestarki::TrigramPictureWidth, ninestarki::TrigramPictureHeight);
    tf->addWidget(lblFengShuiTrigram);
    tf->addWidget(imgTrigram);
    tf->addStretch();
    frames->addWidget(trigramFrame, 1);
    elementColumn->addLayout(frames, 1);
    QLabel* fiveElements = plainLabel(
        QStringLiteral("Nine Star Ki Astrology corresponds with five elements namely, Fire, Earth, Metal, Water and "
                       "Wood."),
        picNineStar, QStringLiteral("lblFiveElements"));
    fiveElements->setWordWrap(true);
    elementColumn->addWidget(fiveElements);

    // The picture lists are filled once here, keyed by element and trigram, with this window as
    // their parent.
    IMGElements = new ninestarki::ImageList(QStringLiteral("IMGElements"), this);
    for (const QString& key : ninestarki::elementKeys())
        IMGElements->add(key, ninestarki::elementPicture(key));
    IMGTrigrams = new ninestarki::ImageList(QStringLiteral("IMGTrigrams"), this);
    for (const QString& key : ninestarki::trigramKeys())
        IMGTrigrams->add(key, ninestarki::trigramPicture(key));
    panels_->addWidget(picNineStar);

    // Relationship tab.
    picRelationship = new QWidget(panelHost);
    picRelationship->setObjectName(QStringLiteral("picRelationship"));
    auto* relationColumn = new QVBoxLayout(picRelationship);
    RTB = guardedBox(picRelationship, QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Nine Star Ki relationship analysis"));
    relationColumn->addWidget(RTB);
    panels_->addWidget(picRelationship);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdBack = new QPushButton(QStringLiteral("&Back"), central);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), central);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdSave);
    buttons->addStretch();
    column->addLayout(buttons);

    column->addWidget(shell::makeOfferFrame(central, true, false, QStringLiteral("color: navy;")).frame);
    vb::ClickLabel* label61 = shell::makeHomePageLabel(central, QStringLiteral("Label61"));
    // The plain-text format and maroon colour apply to this window's home-page label only.
    label61->setTextFormat(Qt::PlainText);
    label61->setStyleSheet(QStringLiteral("color: maroon;"));
    column->addWidget(label61);

    // Each tab change goes through TS_Click to switch the panel.
    connect(TS, &QTabBar::currentChanged, this, [this] { TS_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { mnuBack_Click(); });
    file->addSeparator();
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);
    shell::addMakeMoneyMenu(menuBar(), QStringLiteral("mnuMakeMoney"));

    resize(860, 640);
}

void frm9StarKiAstrologyDisplay::Form_Load() {
    // Both are set directly: setting index 0 emits no change signal when the tab is already 0, and
    // the panel must still match.
    TS->setCurrentIndex(0);
    panels_->setCurrentWidget(picLoShuSquare);
}

void frm9StarKiAstrologyDisplay::TS_Click() {
    // Any index other than 0 or 1 shows the relationship panel.
    if (TS->currentIndex() == 0)
        panels_->setCurrentWidget(picLoShuSquare);
    else if (TS->currentIndex() == 1)
        panels_->setCurrentWidget(picNineStar);
    else
        panels_->setCurrentWidget(picRelationship);
}

void frm9StarKiAstrologyDisplay::back() {
    // The input window is shown before this one unloads; unloading then shows the main window
    // through Form_Unload, and the start and closing windows are hidden last.
    vb::Forms::get<frm9StarKiAstrologyMain>().Show();
    Unload();  // its unload shows the main window as well
    shell::hideStartAndClosingWindows();
}

// Button and menu share back(), so both take the same steps in the same order.
void frm9StarKiAstrologyDisplay::cmdBack_Click() {
    back();
}

void frm9StarKiAstrologyDisplay::mnuBack_Click() {
    back();
}

void frm9StarKiAstrologyDisplay::cmdSave_Click() {
    // Opened modally, so this window waits until the save window closes.
    vb::Forms::get<frm9StarKiAstrologySave>().ShowModal();
}

void frm9StarKiAstrologyDisplay::mnuExit_Click() {
    // Exit only unloads this window, which through Form_Unload shows the main window again.
    Unload();
}

void frm9StarKiAstrologyDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    // cancel is never set, so unloading always goes ahead and always shows the main window.
    shell::showMainWindow();
}

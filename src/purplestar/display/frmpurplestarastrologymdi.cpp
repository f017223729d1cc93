/*
 * Builds the frame window that hosts the chart window: a banner bar on top, a scrollable dark
 * client area for the chart, and a toolbar at the bottom holding the two offer labels and four
 * buttons. frameLayout turns a width in twips into places in twips, and px converts those to
 * pixels. Form_Load records the screen width and the layout for it. From then on, placeForWidth
 * runs on each toolbar resize and each window-state change, and it ends by placing the chart.
 * hostChart embeds the chart window; the chart's first showing maximizes this frame, and the
 * chart's unloading unloads it.
 */
#include "purplestar/display/frmpurplestarastrologymdi.h"

#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/display/chartpicture.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "purplestar/display/showpalaceanalysis.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace purplestar {

// Each button's left edge is measured back from the right edge of the width. For a 1920-pixel
// screen (28800 twips), Exit sits at 28800 - 1455 = 27345 twips and Save as JPG at 28800 - 5615 =
// 23185 twips. The banner sits at (28800 - 10800) / 2 = 9000 twips and the chart at (28800 -
// 14415) / 2 = 7192.5 twips. A width narrower than the banner or the chart gives those two a
// negative left.
FrameLayout frameLayout(float screenWidth, float buttonWidth, float bannerWidth, float chartWidth) {
    FrameLayout l;
    l.cmdMdiExit = screenWidth - (buttonWidth + ToolbarMargin);
    l.cmdBack = screenWidth - (buttonWidth + 1500.0f);
    l.cmdShowAll = screenWidth - (buttonWidth + 2900.0f);
    l.cmdSavePicture = screenWidth - (buttonWidth + 4280.0f);
    l.lblCorvanelBanner = (screenWidth - bannerWidth) / 2.0f;
    l.chartLeft = (screenWidth - chartWidth) / 2.0f;
    l.chartTop = 160.0f;
    return l;
}

} // namespace purplestar

namespace {

// Twips to pixels at 96 dpi.
int px(float twips) {
    // The result is rounded to the nearest pixel, so a 1335-twip button becomes 89 pixels.
    return int(std::lround(twips / 15.0f));
}

QFont verdana(double points, bool bold, bool underline) {
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void setGround(QWidget* w, const QColor& colour) {
    // Without auto-fill, the Window colour set below would not be painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

frmPurpleStarAstrologyMdi::frmPurpleStarAstrologyMdi() {
    setObjectName(QStringLiteral("frmPurpleStarAstrologyMdi"));
    setWindowTitle(QStringLiteral("Skyloom Purple Star Astrology"));
    setWindowIcon(shell::programWindowIcon());
    resize(px(13230), px(7845));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmPurpleStarAstrologyMdiClient"));
    setGround(central, QColor(64, 64, 64));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    // Picture1 is the banner bar. Its fixed height can later grow in placeForWidth when the banner
    // wraps onto more lines.
    Picture1 = new QWidget(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(px(615));
    // Restored, the frame gets no narrower than its toolbar: the bars hold it.
    Picture1->setMinimumWidth(px(purplestar::ToolbarMinimumWidth));
    setGround(Picture1, QColor(64, 64, 64));
    column->addWidget(Picture1);

    lblCorvanelBanner = shell::makeHomePageLabel(Picture1, QStringLiteral("lblCorvanelBanner"));
    lblCorvanelBanner->setFont(verdana(9.75, true, true));
    lblCorvanelBanner->setAlignment(Qt::AlignCenter);
    setTextColour(lblCorvanelBanner, QColor(255, 0, 255));
    lblCorvanelBanner->setGeometry(px(480), 0, px(10800), px(465));
    // An address wider than the banner breaks at its dots rather than being cut.
    shell::setSiteCaption(lblCorvanelBanner, shell::forumBannerCaption(shell::shownSiteAddress(*lblCorvanelBanner)));

    // The scroll area resizes client_ to the viewport. placeChart raises client_'s minimum size to
    // cover the chart, so a frame smaller than the chart gets scroll bars instead of clipping it.
    area_ = new QScrollArea(central);
    area_->setObjectName(QStringLiteral("MdiClientArea"));
    area_->setAccessibleName(QStringLiteral("Charts"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    setGround(area_->viewport(), QColor(64, 64, 64));
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("MdiClient"));
    setGround(client_, QColor(64, 64, 64));
    area_->setWidget(client_);
    column->addWidget(area_, 1);

    Picture2 = new QWidget(central);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFixedHeight(px(765));
    Picture2->setMinimumWidth(px(purplestar::ToolbarMinimumWidth));
    setGround(Picture2, QColor(64, 64, 64));
    column->addWidget(Picture2);

    // The co-brand offer lies in front of the fully-branded one; both opaque.
    for (vb::ClickLabel** offer : {&lblFullBrand, &lblCobrand}) {
        *offer = offer == &lblCobrand ? shell::makeCoBrandLabel(Picture2) : shell::makeFullBrandLabel(Picture2);
        (*offer)->setFont(verdana(8.25, true, true));
        setTextColour(*offer, QColor(0, 0, 255));
        // The button colour fills each offer label, so the label in front hides the one behind it.
        setGround(*offer, (*offer)->palette().color(QPalette::Button));
        (*offer)->setGeometry(px(purplestar::OfferLeft), px(80), px(purplestar::OfferWidth), px(615));
    }
    // Both offers share one rectangle, so raising the co-brand label makes it the one that is seen
    // and clicked.
    lblCobrand->raise();

    // These lefts only hold until Form_Load runs placeForWidth, which moves each button's x for
    // the actual width and keeps its y.
    const float designLefts[4] = {7680, 9040, 10400, 11760};
    QPushButton** buttons[4] = {&cmdSavePicture, &cmdShowAll, &cmdBack, &cmdMdiExit};
    const char* names[4] = {"cmdSavePicture", "cmdShowAll", "cmdBack", "cmdMdiExit"};
    const char* captions[4] = {"Save as &JPG", "&Show All", "&Back", "&Exit"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), Picture2);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setFont(verdana(8.25, true, false));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(128, 128, 128); }"));
        b->setGeometry(px(designLefts[i]), px(120), px(purplestar::ToolbarButtonWidth), px(495));
        *buttons[i] = b;
    }
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { cmdSavePicture_Click(); });
    connect(cmdShowAll, &QPushButton::clicked, this, [this] { cmdShowAll_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdMdiExit, &QPushButton::clicked, this, [this] { cmdMdiExit_Click(); });
}

void frmPurpleStarAstrologyMdi::Form_Load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen width is stored in twips, e.g. 1920 pixels becomes 28800. With no screen it stays
    // 0, and changeEvent then never re-places anything.
    screenWidth_ = screen ? float(screen->geometry().width()) * 15.0f : 0.0f;
    layout_ = purplestar::frameLayout(screenWidth_);
    placeForWidth();
    // The filter is installed only after the first placement, so resizes before load do not use a
    // layout that has not been computed yet.
    Picture2->installEventFilter(this);
}

void frmPurpleStarAstrologyMdi::placeForWidth() {
    const float ownWidth = float(Picture2->width()) * 15.0f;
    // A maximized frame, or one at least as wide as the screen, reuses the layout stored at load.
    // Anything narrower is laid out for its own width.
    const bool forScreen = isMaximized() || ownWidth >= screenWidth_;
    const purplestar::FrameLayout l = forScreen ? layout_ : purplestar::frameLayout(ownWidth);
    cmdMdiExit->move(px(l.cmdMdiExit), cmdMdiExit->y());
    cmdBack->move(px(l.cmdBack), cmdBack->y());
    cmdShowAll->move(px(l.cmdShowAll), cmdShowAll->y());
    cmdSavePicture->move(px(l.cmdSavePicture), cmdSavePicture->y());
    // A frame narrower than the banner shows its beginning.
    const int banner = px(l.lblCorvanelBanner);
    // On a 9000-twip frame the banner left is (9000 - 10800) / 2 = -900 twips, or -60 pixels; this
    // clamps it to 0.
    lblCorvanelBanner->move(forScreen ? banner : std::max(0, banner), lblCorvanelBanner->y());
    // Tall enough for its wrapped lines; a bar too low for them grows to hold them
    // and pushes the client area down.
    const int lines = lblCorvanelBanner->heightForWidth(lblCorvanelBanner->width());
    lblCorvanelBanner->resize(lblCorvanelBanner->width(), std::max(lines, px(465)));
    // The bar keeps at least its designed 41 pixels, and otherwise grows to end just below the
    // banner.
    const int bar = std::max(px(615), lblCorvanelBanner->geometry().bottom() + 1);
    if (Picture1->height() != bar)
        Picture1->setFixedHeight(bar);
    placeChart(l);
}

void frmPurpleStarAstrologyMdi::placeChart(const purplestar::FrameLayout& l) {
    // The chart may be missing, or either window may be mid-unload. Moving the chart in those
    // states is skipped.
    if (!chart_ || isUnloading() || chart_->isUnloading())
        return;
    // A frame narrower than the chart keeps the chart's left edge in view.
    const QPoint at(std::max(0, px(l.chartLeft)), px(l.chartTop));
    chart_->move(at);
    // The minimum size makes the scroll area's scrollable extent reach the chart's right and
    // bottom edges.
    client_->setMinimumSize(at.x() + chart_->width(), at.y() + chart_->height());
}

void frmPurpleStarAstrologyMdi::changeEvent(QEvent* event) {
    vb::Form::changeEvent(event);
    // The width check holds this off until Form_Load has stored the screen width and layout.
    if (event->type() == QEvent::WindowStateChange && screenWidth_ > 0)
        placeForWidth();
}

void frmPurpleStarAstrologyMdi::hostChart(frmPurpleStarAstrologyDisplay& chart) {
    chart_ = &chart;
    chartObject_ = &chart;
    // Qt::Widget turns the chart from a top-level window into a plain child of the scroll area's
    // client.
    chart.setParent(client_, Qt::Widget);
    // Its menus show in this window's menu bar only.
    if (QMenuBar* own = chart.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        own->hide();
    setMenuBar(chart.buildMenuBar());
    chart.adjustSize();
    placeChart(layout_);
    chart.installEventFilter(this);
    // hiddenOrUnloaded also fires on a mere hide. Only an unloading chart takes the frame down
    // with it.
    connect(&chart, &vb::Form::hiddenOrUnloaded, this, [this] {
        // The chart window never stays unloaded inside its frame.
        if (chart_ && chart_->isUnloading())
            Unload();
    });
}

bool frmPurpleStarAstrologyMdi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture2 && event->type() == QEvent::Resize)
        placeForWidth();
    // The test uses chartObject_ rather than chart_ because events keep arriving while the chart
    // window is being destroyed. Only a showing while the frame is hidden and not unloading brings
    // the frame up.
    if (watched == chartObject_.data() && event->type() == QEvent::ShowToParent && !isVisible() && !isUnloading()) {
        // The whole screen, also where no window manager maximizes windows.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        showMaximized();
    }
    return vb::Form::eventFilter(watched, event);
}

void frmPurpleStarAstrologyMdi::Form_Unload(int& cancel) {
    (void)cancel;
    // The chart window goes first; its own unload shows the main window.
    if (chart_)
        vb::Forms::unload(chart_.data());
    // When the program is ending, the main window is not shown again.
    if (!vb::Forms::ending())
        shell::showMainWindow();
}

void frmPurpleStarAstrologyMdi::cmdSavePicture_Click() {
    if (!chart_)
        return;
    // Captured before the dialog opens, so the dialog is never in the picture.
    const QImage picture = modPurpleStarAstrologySaveForm::GrabFormClientArea(*chart_);
    // The same image is put into the chart window's Picture1 and is later handed to the save.
    chart_->Picture1->setPixmap(QPixmap::fromImage(picture));
    // No flags: no overwrite question, the export numbers a copy itself. The
    // dialog offers the name chosen last in this frame window, in the folder
    // every file dialog starts in.
    vb::FileDialogRequest request;
    request.defaultExt = QStringLiteral("JPG");
    request.filter = QStringLiteral("JPEG Image (*.jpg)|*.jpg");
    request.fileName = pictureFile_;
    const std::optional<QString> chosen = vb::services().saveFileDialog(request);
    if (!chosen)
        return;
    // Only the name is kept; the next dialog offers it again.
    pictureFile_ = QFileInfo(*chosen).fileName();
    const modPurpleStarAstrologySaveForm::SaveOutcome out =
        modPurpleStarAstrologySaveForm::SaveChartPicture(picture, *chosen);
    // chart_ is a QPointer, so it reads null if the chart window was destroyed while the dialog or
    // the save ran.
    if (!chart_)
        return;
    chart_->txtFile->setText(out.requestedFile);
    // An empty folder in the outcome falls back to the folder of the path that was chosen.
    chart_->txtFolder->setText(out.folder.isEmpty() ? QFileInfo(*chosen).path() : out.folder);
}

void frmPurpleStarAstrologyMdi::cmdShowAll_Click() {
    // A fresh report window gets the analysis of all twelve palaces. It is shown modally, so this
    // call returns only after the report is closed.
    frmPurpleStarAstrologyPalaceAnalysis& report = purplestar::freshReportWindow();
    purplestar::WriteShowAll(*report.RTB);
    report.RTB->setAccessibleName(QStringLiteral("Palace analysis: all twelve palaces"));
    report.ShowModal();
}

void frmPurpleStarAstrologyMdi::cmdBack_Click() {
    auto& input = vb::Forms::get<frmPurpleStarAstrologyMain>();
    input.ResetEntries();
    vb::Forms::unload<frmPurpleStarAstrologyDisplay>();
    // Unloading this frame shows the main window, through Form_Unload. That is why the main window
    // is hidden again before the input window is shown.
    Unload();
    shell::hideMainWindow();
    shell::hideStartAndClosingWindows();
    input.Show();
}

void frmPurpleStarAstrologyMdi::cmdMdiExit_Click() {
    Unload();
}

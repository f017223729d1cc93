#pragma once
// The Purple Star frame window: the chart window as its only child on a dark
// ground, a banner bar at the top, and a toolbar at the bottom with Save as
// JPG, Show All, Back and Exit. The chart window's menus are its menu bar.

#include "platform/forms.h"

#include <QPointer>

class QPushButton;
class QScrollArea;
class QWidget;
class frmPurpleStarAstrologyDisplay;
namespace vb { class ClickLabel; }

namespace purplestar {

// Places of the toolbar buttons, the banner and the chart window, in twips, for
// a screen of the given width (single precision, as computed at load).
struct FrameLayout {
    float cmdMdiExit = 0, cmdBack = 0, cmdShowAll = 0, cmdSavePicture = 0;
    float lblCorvanelBanner = 0;
    float chartLeft = 0, chartTop = 0;
};
inline constexpr float ToolbarButtonWidth = 1335;
inline constexpr float BannerWidth = 10800;
inline constexpr float ChartWindowWidth = 14415;
// The co-brand offer at the toolbar's left, and the margin kept at its ends.
inline constexpr float OfferLeft = 120;
inline constexpr float OfferWidth = 5865;
inline constexpr float ToolbarMargin = 120;
// The narrowest frame whose toolbar holds the offer, a margin, and the four
// buttons as placed for that width (Save as JPG leftmost, Exit a margin from
// the right edge).
inline constexpr float ToolbarMinimumWidth = OfferLeft + OfferWidth + ToolbarMargin + ToolbarButtonWidth + 4280;
FrameLayout frameLayout(float screenWidth, float buttonWidth = ToolbarButtonWidth,
                        float bannerWidth = BannerWidth, float chartWidth = ChartWindowWidth);

} // namespace purplestar

class frmPurpleStarAstrologyMdi : public vb::Form {
    Q_OBJECT
public:
    frmPurpleStarAstrologyMdi();

    void Form_Load() override;  // MDIForm_Load
    void Form_Unload(int& cancel) override;

    // Takes the chart window whose loading loaded this window as its child:
    // places it, shows its menus in this window's menu bar, shows this window
    // whenever the chart window is shown, and unloads with it.
    void hostChart(frmPurpleStarAstrologyDisplay& chart);
    frmPurpleStarAstrologyDisplay* chartWindow() const { return chart_; }

    // Public: the chart window's File menu runs them too.
    void cmdSavePicture_Click();
    void cmdShowAll_Click();
    void cmdBack_Click();
    void cmdMdiExit_Click();

    // The screen width in twips that the load placed everything for, and those
    // places; a restored frame narrower than the screen places its buttons, banner
    // and chart window for its own width until it is maximized again.
    float screenWidthTwips() const { return screenWidth_; }
    purplestar::FrameLayout layout() const { return layout_; }

    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    vb::ClickLabel* lblCorvanelBanner = nullptr;
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;
    QPushButton* cmdSavePicture = nullptr;
    QPushButton* cmdShowAll = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdMdiExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places the buttons, the banner and the chart window: as the load placed
    // them for the screen while the frame is maximized or wide enough for that,
    // else for the frame's own width.
    void placeForWidth();
    void placeChart(const purplestar::FrameLayout& l);

    QScrollArea* area_ = nullptr;
    QWidget* client_ = nullptr;
    QPointer<frmPurpleStarAstrologyDisplay> chart_;
    // The same window as a plain QObject, for the event filter: events still arrive
    // while the chart window is half destroyed, when chart_ must not be read.
    QPointer<QObject> chartObject_;
    purplestar::FrameLayout layout_;
    float screenWidth_ = 0;
    QString pictureFile_;  // the save dialog's file name (no folder), kept while this window is loaded
};

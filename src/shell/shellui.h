#pragma once
// Pieces every reading window repeats: the standard Help menu, the promotional
// labels, and the hand-over of the screen between windows.

#include "platform/controls.h"

#include <QString>
#include <functional>

class QAction;
class QFont;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace shell {

// The update item's caption differs between windows.
enum class UpdateItem {
    CheckFor,        // "&Check for Software Update"
    SoftwareUpdate,  // "Check for Software &Update"
};

// Adds "&Help" with "&Online Help", "&Visit Us Online", the update item and
// "&About Software" (mnuOnline, mnuVisit, mnuUpdate, mnuAbout).
QMenu* addStandardHelpMenu(QMenuBar* bar, UpdateItem updateItem);

// The hidden top-level menu item "Make Money &Online", which opens the
// fully-branded page; objectName as each window names it.
QAction* addMakeMoneyMenu(QMenuBar* bar, const QString& objectName);

// Shows the About window modally over asker (null: the active window), which owns it.
void showAbout(QWidget* asker = nullptr);

// text with a word joiner between any two of its letters, so that a wrapped
// label takes it whole to the next line rather than breaking it (after a hyphen,
// say). It looks the same as text.
QString keptOnOneLine(const QString& text);
// The site's address as labels show it: modHelp::SiteAddress() kept on one line.
QString shownSiteAddress();
// The site's address as a label shows it in lines at most room pixels wide in font:
// shownSiteAddress() where one line holds it; else it may break after a dot or a
// hyphen or before the port, each piece kept on one line, and only a piece that no
// line holds may break between its letters.
QString shownSiteAddress(const QFont& font, qreal room);
// The same in label's font and the width inside its margins.
QString shownSiteAddress(const QLabel& label);
// Sets the caption of a label that shows the site's address as shownSiteAddress() gives
// it. Its accessible name is the caption as written, without the word joiners (which
// speech reads letter by letter) and break marks, and with each run of blanks and line
// breaks as one space; so is its description, where it has one.
void setSiteCaption(QLabel* label, const QString& caption);

// Captions of the promotional labels.
QString coBrandCaption(bool flyingStar = false);
QString fullBrandCaption();
// One line that advertises the maker's forum and names the site's address.
QString forumBannerCaption(const QString& shownAddress = shownSiteAddress());

// Link labels wired to their openers, white text on a transparent ground by default.
vb::ClickLabel* makeCoBrandLabel(QWidget* parent, const QString& objectName = QStringLiteral("lblCobrand"),
                                 bool flyingStar = false);
vb::ClickLabel* makeFullBrandLabel(QWidget* parent, const QString& objectName = QStringLiteral("lblFullBrand"));
vb::ClickLabel* makeHomePageLabel(QWidget* parent, const QString& objectName);

// The two promotional offers lying one over the other at the same place, so that
// only the one in front is seen and takes the clicks.
struct OfferFrame {
    QWidget* frame = nullptr;             // "fraFullBrand"
    vb::ClickLabel* lblCobrand = nullptr;
    vb::ClickLabel* lblFullBrand = nullptr;
    // Brings one of the two labels to the front.
    void bringToFront(vb::ClickLabel* label) const;
};
OfferFrame makeOfferFrame(QWidget* parent, bool fullBrandInFront = true, bool flyingStar = false,
                          const QString& styleSheet = QString());

// The main window, shown modeless (it is loaded for the whole run).
void showMainWindow();
void hideMainWindow();
// Hides the start-up window (when loaded) and the closing window (loading it the
// first time, which draws its support message).
void hideStartAndClosingWindows();
// Shows the closing window on top and hides the start-up window.
void showClosingWindow();

// Readings register how their input window is shown, by main-window button index:
// 0 Nine Star Ki, 1 Birth Star, 2 Chinese Zodiac and Star Signs, 3 Flying Star,
// 4 Purple Star.
void registerReading(int index, std::function<void()> showInputWindow);
bool isReadingRegistered(int index);
void showReading(int index);

} // namespace shell

/*
 * Builds the menus, promotional link labels and window hand-overs that the reading windows share,
 * and keeps the table of registered readings. Captions that name the site go through
 * betweenLetters, which puts a word joiner or a zero-width space between graphemes to choose where
 * a wrapped label may break; setSiteCaption strips both marks again for the accessible name.
 * makeOfferFrame stacks the co-brand and full-brand labels so that OfferFrame::bringToFront can
 * swap them. The window functions reach forms through vb::Forms, where get loads a form and find
 * only returns one already loaded.
 */
#include "shell/shellui.h"
#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/frmnagscreen2.h"
#include "shell/modhelp.h"
#include "platform/services.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QTextBoundaryFinder>
#include <map>

namespace shell {

QMenu* addStandardHelpMenu(QMenuBar* bar, UpdateItem updateItem) {
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    vb::addMenuItem(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
                    &modHelp::GoToHelpWebPage);
    vb::addMenuItem(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                    &modHelp::GoToHomePage);
    help->addSeparator();
    vb::addMenuItem(help, QStringLiteral("mnuUpdate"),
                    updateItem == UpdateItem::CheckFor ? QStringLiteral("&Check for Software Update")
                                                       : QStringLiteral("Check for Software &Update"),
                    &modHelp::GoToDownloadWebPage);
    help->addSeparator();
    // Over the window whose menu was used, wherever the menu bar is shown then.
    vb::addMenuItem(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"),
                    [bar] { showAbout(bar->window()); });
    return help;
}

QAction* addMakeMoneyMenu(QMenuBar* bar, const QString& objectName) {
    QAction* makeMoney = bar->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(objectName);
    // The item starts hidden; a window that wants it shows it through the returned action.
    makeMoney->setVisible(false);
    // The bar is the connection's context, so the action's handler ends with the bar.
    QObject::connect(makeMoney, &QAction::triggered, bar, [] { modHelp::GoToFullyBrandedPage(); });
    return makeMoney;
}

void showAbout(QWidget* asker) {
    // A null asker falls back to vb::dialogOwner(), and get loads the About form on first use.
    vb::Forms::get<frmAbout>().ShowModal(asker ? asker : vb::dialogOwner());
}

namespace {

constexpr QChar WordJoiner(0x2060);
constexpr QChar ZeroWidthSpace(0x200B);

// text with mark between any two of its letters as the user sees them: never inside
// a letter and its marks.
QString betweenLetters(const QString& text, QChar mark) {
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    QString out;
    qsizetype from = 0;
    // toNextBoundary gives the end of each grapheme in turn and -1 after the last, which ends the
    // loop. For "e" plus a combining accent, then "x", the boundaries are 2 and 3, giving the
    // accented e, the mark, then x.
    for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
        // No mark goes before the first grapheme, so marks fall only between letters.
        if (from > 0)
            out += mark;
        out += QStringView(text).mid(from, to - from);
        from = to;
    }
    return out;
}

} // namespace

QString keptOnOneLine(const QString& text) {
    return betweenLetters(text, WordJoiner);
}

QString shownSiteAddress() {
    return keptOnOneLine(modHelp::SiteAddress());
}

QString shownSiteAddress(const QFont& font, qreal room) {
    const QString address = modHelp::SiteAddress();
    const QFontMetricsF metrics(font);
    // When the whole address fits on one line, it needs no break points at all.
    if (metrics.horizontalAdvance(address) <= room)
        return keptOnOneLine(address);
    QStringList pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < address.size(); ++i) {
        // A dot or hyphen stays at the end of its piece, and a colon starts the next piece. For
        // "ab.cd-ef:80" the pieces are "ab.", "cd-", "ef" and ":80".
        if (address[i] == QLatin1Char('.') || address[i] == QLatin1Char('-')) {
            pieces << address.mid(from, i + 1 - from);
            from = i + 1;
        } else if (address[i] == QLatin1Char(':') && i > from) {
            pieces << address.mid(from, i - from);
            from = i;
        }
    }
    pieces << address.mid(from);
    QString shown;
    for (const QString& piece : pieces) {
        // The zero-width spaces between pieces are where a line may break.
        if (!shown.isEmpty())
            shown += ZeroWidthSpace;
        // A piece that fits on a line is held together; a piece wider than room gets a break mark
        // between every two letters.
        shown += betweenLetters(piece, metrics.horizontalAdvance(piece) <= room ? WordJoiner : ZeroWidthSpace);
    }
    return shown;
}

QString shownSiteAddress(const QLabel& label) {
    // contentsRect leaves out the label's margins, so room is the width the text can take.
    return shownSiteAddress(label.font(), label.contentsRect().width());
}

void setSiteCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    auto written = [](QString text) {
        // The display text is kept as given; only the accessibility strings lose the marks, and
        // simplified turns each run of whitespace into one space and trims the ends.
        return text.remove(WordJoiner).remove(ZeroWidthSpace).simplified();
    };
    label->setAccessibleName(written(caption));
    // An empty description is left empty rather than set.
    if (!label->accessibleDescription().isEmpty())
        label->setAccessibleDescription(written(label->accessibleDescription()));
}

// The two texts differ only in the blanks before "Click Here".
QString coBrandCaption(bool flyingStar) {
    // One ampersand shows as one in a plain-text label.
    return flyingStar
               ? QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                                "site. Put your site's name &  link here. See \"Help\" for details.Click Here "
                                "for more info on co-branding.")
               : QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                                "site. Put your site's name &  link here. See \"Help\" for details.    Click "
                                "Here for more info on co-branding.");
}

QString fullBrandCaption() {
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website. Click here for more details.");
}

QString forumBannerCaption(const QString& shownAddress) {
    // %1 is the address as passed in; when a caller leaves it out, the default argument computes
    // shownSiteAddress() at that call.
    return QStringLiteral("Corvanel, the best online discussion board for astrology and everything about "
                          "the stars. Visit us at %1").arg(shownAddress);
}

static vb::ClickLabel* linkLabel(QWidget* parent, const QString& name, const QString& caption,
                                 void (*opener)()) {
    // The label is made with no text, so that setSiteCaption sets the text and the accessible name
    // together.
    auto* l = new vb::ClickLabel(QString(), parent);
    setSiteCaption(l, caption);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setLinkStyle(true);
    // The plain function pointer is copied into the handler, and the label is the context, so the
    // handler ends with the label.
    QObject::connect(l, &vb::ClickLabel::clicked, l, [opener] { opener(); });
    return l;
}

vb::ClickLabel* makeCoBrandLabel(QWidget* parent, const QString& objectName, bool flyingStar) {
    return linkLabel(parent, objectName, coBrandCaption(flyingStar), &modHelp::GoToCoBrandPage);
}

vb::ClickLabel* makeFullBrandLabel(QWidget* parent, const QString& objectName) {
    return linkLabel(parent, objectName, fullBrandCaption(), &modHelp::GoToFullyBrandedPage);
}

vb::ClickLabel* makeHomePageLabel(QWidget* parent, const QString& objectName) {
    return linkLabel(parent, objectName, forumBannerCaption(), &modHelp::GoToHomePage);
}

void OfferFrame::bringToFront(vb::ClickLabel* label) const {
    // qobject_cast gives null when the frame's layout is not a QStackedLayout, and then nothing
    // changes.
    if (auto* stack = qobject_cast<QStackedLayout*>(frame->layout()))
        stack->setCurrentWidget(label);
}

OfferFrame makeOfferFrame(QWidget* parent, bool fullBrandInFront, bool flyingStar, const QString& styleSheet) {
    OfferFrame o;
    o.frame = new QWidget(parent);
    o.frame->setObjectName(QStringLiteral("fraFullBrand"));
    auto* stack = new QStackedLayout(o.frame);
    // StackOne shows only the current label, so the one behind neither draws nor takes clicks.
    stack->setStackingMode(QStackedLayout::StackOne);
    o.lblCobrand = makeCoBrandLabel(o.frame, QStringLiteral("lblCobrand"), flyingStar);
    o.lblFullBrand = makeFullBrandLabel(o.frame);
    for (vb::ClickLabel* l : {o.lblCobrand, o.lblFullBrand}) {
        // An empty style sheet leaves each label's own default styling in place.
        if (!styleSheet.isEmpty())
            l->setStyleSheet(styleSheet);
        stack->addWidget(l);
    }
    stack->setCurrentWidget(fullBrandInFront ? o.lblFullBrand : o.lblCobrand);
    o.frame->setMinimumHeight(48);
    return o;
}

void showMainWindow() {
    vb::Forms::get<frmMain>().Show();
}

void hideMainWindow() {
    // find does not load the main window, so hiding it never creates it.
    if (auto* m = vb::Forms::find<frmMain>())
        m->Hide();
}

void hideStartAndClosingWindows() {
    // The start-up window is loaded for the whole run; it is never loaded again
    // here, which would rerun the start-up routine.
    if (auto* s = vb::Forms::find<frmNagScreen>())
        s->Hide();
    // get loads the closing window on its first use, so this call is where it is first made.
    vb::Forms::get<frmNagScreen2>().Hide();
}

void showClosingWindow() {
    // Showing the closing window before hiding the start-up one keeps one of the two on screen
    // throughout.
    vb::Forms::get<frmNagScreen2>().Show();
    if (auto* s = vb::Forms::find<frmNagScreen>())
        s->Hide();
}

namespace {
std::map<int, std::function<void()>>& readings() {
    // A function-local static is built on first use, so readings can register from any start-up
    // code whatever the initialisation order.
    static std::map<int, std::function<void()>> r;
    return r;
}
} // namespace

void registerReading(int index, std::function<void()> showInputWindow) {
    // A second registration for the same index replaces the first.
    readings()[index] = std::move(showInputWindow);
}

bool isReadingRegistered(int index) {
    return readings().count(index) > 0;
}

void showReading(int index) {
    auto it = readings().find(index);
    // An index that nobody registered does nothing.
    if (it == readings().end())
        return;
    it->second();
}

} // namespace shell

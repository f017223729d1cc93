/*
 * Builds and fills the window that shows a computed birth star. The constructor lays out the name
 * and picture, four short fields beside them, five tabs of description fields and an About tab. It
 * creates one heading and box per entry of birthstar::texts::fieldViews() and names each box after
 * the entry. Fill later finds those boxes by the same names and fills them from the globals set by
 * the input window (NakshatraName and the loaded nakshatra information). So Fill works only after
 * the constructor has run and after the input window has loaded a reading. Back returns to the
 * input window, and Save opens a new report window each time.
 */
#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/birthstartexts.h"
#include "birthstar/frmbirthstarmain.h"
#include "birthstar/frmbirthstarsave.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "platform/controls.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVBoxLayout>

namespace info = modBirthStarNakshatraInformation;

namespace {

// The picture label is fixed to this size, and every pixmap is asked for at this size.
const QSize PictureSize(150, 244);

// The picture list: one picture per nakshatra, keyed by its name, in
// alphabetical order of the keys.
const QStringList& pictureKeys() {
    // The lambda runs once and keeps a case-sensitive sorted copy of the names. Fill matches
    // NakshatraName against it exactly.
    static const QStringList keys = [] {
        QStringList k = modBirthStarNakshatraDegree::NakshatraNames();
        k.sort(Qt::CaseSensitive);
        return k;
    }();
    return keys;
}

// Room the tab widget may take beside its tab bar (frame and base line).
constexpr int TabBarSlack = 16;

// The widest value of a description column over all nakshatras.
int widestValue(const QFontMetrics& fm, int column) {
    // Measures row[column] of every table row. The column number is used as an index as given,
    // with no offset.
    int widest = 0;
    for (const auto& row : info::NakshatraTable())
        widest = qMax(widest, fm.horizontalAdvance(row[column]));
    return widest;
}

// The width a line box needs to show a text of textWidth pixels whole.
int lineWidthFor(const QLineEdit* box, int textWidth) {
    // This margin, the style's frame and the box's text margins all add to the width the text
    // itself needs.
    constexpr int LineEditMargin = 2;  // QLineEdit's own margin on each side of its text
    QStyleOptionFrame opt;
    opt.initFrom(box);
    // The frame width counts only when the box draws a frame, so a frameless box gets no frame
    // allowance.
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QMargins tm = box->textMargins();
    constexpr int Air = 8;             // the cursor and a little room after the text
    // For example, a 200-pixel text with zero text margins gives 200 + 4 + 0 + 8 = 212 pixels of
    // contents before the style adds its frame.
    const int contents = textWidth + 2 * LineEditMargin + tm.left() + tm.right() + Air;
    // The style turns the contents size into a full widget size. Only the width is used, and the
    // height is just the box's own hint.
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(contents, box->sizeHint().height()), box)
        .width();
}

// The tab bar's width with the longest first-tab title any nakshatra gives.
int longestTabBarWidth(QTabWidget* tabs) {
    // Each nakshatra's title is tried on tab 0 in turn and the tab bar's hint is measured. The
    // design caption is put back afterwards, so the window doesn't show the last name tried before
    // Fill runs.
    const QString design = tabs->tabText(0);
    int widest = 0;
    for (const QString& name : modBirthStarNakshatraDegree::NakshatraNames()) {
        tabs->setTabText(0, QStringLiteral("More About ") + name + QStringLiteral(" Nakshatra"));
        widest = qMax(widest, tabs->tabBar()->sizeHint().width());
    }
    tabs->setTabText(0, design);
    return widest;
}

// CRLF pairs are replaced before lone CRs, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
QString displayText(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

// The layout is built from top to bottom: header row, tabs, buttons, home page label and offers.
frmBirthStarDisplay::frmBirthStarDisplay() {
    setObjectName(QStringLiteral("frmBirthStarDisplay"));
    setWindowTitle(birthstar::texts::mainWindowTitle());
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    // Above the tabs: the name over the picture, and the four common fields
    // beside them. The tabs below get the window's whole width, so that every
    // tab title shows in full.
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* side = new QVBoxLayout;
    top->addLayout(side);
    // This placeholder text and the Anuradha picture show until Fill replaces them.
    lblNakshatra = new QLabel(QStringLiteral("Nakshatra"), central);
    lblNakshatra->setObjectName(QStringLiteral("lblNakshatra"));
    lblNakshatra->setTextFormat(Qt::PlainText);
    lblNakshatra->setAlignment(Qt::AlignCenter);
    QFont big = lblNakshatra->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblNakshatra->setFont(big);
    side->addWidget(lblNakshatra);
    picNakshatra = new QLabel(central);
    picNakshatra->setObjectName(QStringLiteral("picNakshatra"));
    picNakshatra->setFixedSize(PictureSize);
    picNakshatra->setPixmap(info::NakshatraPicture(QStringLiteral("Anuradha"), PictureSize));
    side->addWidget(picNakshatra, 0, Qt::AlignHCenter);
    side->addStretch(1);
    auto* sideForm = new QFormLayout;
    sideForm->setContentsMargins(12, 0, 0, 0);
    // The side boxes keep the minimum width set later instead of stretching with the form.
    sideForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    top->addLayout(sideForm);
    top->addStretch(1);

    SST = new QTabWidget(central);
    SST->setObjectName(QStringLiteral("SST"));
    outer->addWidget(SST, 1);
    // Fill replaces caption 0 with the nakshatra's own title.
    const QString tabCaptions[5] = {QStringLiteral("More about Nakshatra Name"),
                                    QStringLiteral("General And Physical Features"),
                                    QStringLiteral("Positive Human Traits"), QStringLiteral("Negative Human Traits"),
                                    QStringLiteral("Career And Health And Domestic")};
    // Tab 0 is a form of short fields; the others stack headings over long texts.
    QWidget* tabs[5];
    QFormLayout* tab0Form = nullptr;
    QVBoxLayout* tabColumn[5] = {};
    // Tab 0 gets a form. Tabs 1 to 4 get vertical columns, so tabColumn[0] stays null and is never
    // used because tab 0 entries go to the form.
    for (int i = 0; i < 5; ++i) {
        tabs[i] = new QWidget(SST);
        tabs[i]->setObjectName(QStringLiteral("SSTTab%1").arg(i));
        if (i == 0)
            tab0Form = new QFormLayout(tabs[i]);
        else
            tabColumn[i] = new QVBoxLayout(tabs[i]);
        SST->addTab(tabs[i], tabCaptions[i]);
    }

    QList<QLineEdit*> sideBoxes;
    int sideTextWidth = 0;
    // Each field is parented to the central widget when it sits beside the tabs, or to its tab
    // otherwise.
    for (const birthstar::texts::FieldView& v : birthstar::texts::fieldViews()) {
        QWidget* parent = v.tab == birthstar::texts::BesideTabs ? central : tabs[v.tab];
        QWidget* box;
        // Long texts wrap at the widget width and always show a vertical bar, so the layout
        // doesn't jump when a text grows.
        if (v.multiLine) {
            auto* t = new QPlainTextEdit(parent);
            t->setReadOnly(true);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box = t;
        } else {
            auto* t = new QLineEdit(parent);
            t->setReadOnly(true);
            box = t;
        }
        box->setObjectName(v.box);
        // The trim drops the blank that ends the "Ruling Planet " heading.
        box->setAccessibleName(v.heading.trimmed());  // its heading, without the caption's last blank
        auto* heading = new QLabel(v.heading, parent);
        heading->setObjectName(v.label);
        heading->setTextFormat(Qt::PlainText);
        heading->setToolTip(v.tooltip);
        heading->setBuddy(box);
        if (v.tab == birthstar::texts::BesideTabs) {
            // This cast depends on every BesideTabs entry being single-line, which all four in the
            // table are.
            auto* line = static_cast<QLineEdit*>(box);
            sideBoxes.append(line);
            // sideTextWidth ends as the widest value of any of the four side columns over all
            // nakshatras.
            sideTextWidth = qMax(sideTextWidth, widestValue(line->fontMetrics(), v.column));
            sideForm->addRow(heading, box);
        } else if (v.tab == 0) {
            tab0Form->addRow(heading, box);
        } else {
            tabColumn[v.tab]->addWidget(heading);
            // The stretch factor 1 lets the text boxes share the tab's height, so the three boxes
            // on tab 4 split it between them.
            tabColumn[v.tab]->addWidget(box, 1);
        }
    }

    // The boxes beside the picture, all alike and wide enough for the longest
    // value of any nakshatra.
    for (QLineEdit* line : sideBoxes)
        line->setMinimumWidth(lineWidthFor(line, sideTextWidth));

    // The About tab.
    auto* about = new QWidget(SST);
    // The About tab is the sixth tab, index 5, and stays after the five description tabs.
    about->setObjectName(QStringLiteral("SSTTab5"));
    auto* aboutRow = new QHBoxLayout(about);
    auto* icon = new QLabel(about);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(shell::programIcon(64));
    icon->setAlignment(Qt::AlignTop);
    aboutRow->addWidget(icon);
    auto* aboutColumn = new QVBoxLayout;
    aboutRow->addLayout(aboutColumn, 1);
    // This lambda captures locals by reference and is used only inside the constructor.
    auto aboutLabel = [&](const QString& name, const QString& text) {
        auto* l = new QLabel(text, about);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        aboutColumn->addWidget(l);
        return l;
    };
    QLabel* title = aboutLabel(QStringLiteral("Label22"), birthstar::texts::mainWindowTitle());
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 3);
    title->setFont(titleFont);
    aboutLabel(QStringLiteral("Label20"), birthstar::texts::aboutParagraph());
    // The opener pointer is copied into the connection's lambda, so the click still works after
    // the constructor returns.
    auto link = [&](const QString& name, const QString& text, void (*opener)()) {
        auto* l = new vb::ClickLabel(text, about);
        l->setObjectName(name);
        l->setLinkStyle(true);
        l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        connect(l, &vb::ClickLabel::clicked, this, [opener] { opener(); });
        aboutColumn->addWidget(l);
    };
    link(QStringLiteral("lblHomePage"), QStringLiteral("Click here to visit ") + modHelp::SiteBaseUrl(),
         &modHelp::GoToHomePage);
    aboutLabel(QStringLiteral("Label23"),
               QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                              "Get this software fully branded for your website."));
    link(QStringLiteral("lblCobrand"), QStringLiteral("Click here for more details."),
         &modHelp::GoToFullyBrandedPage);
    aboutColumn->addStretch(1);
    SST->addTab(about, QStringLiteral("About Software"));

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    cmdBack = new QPushButton(QStringLiteral("&Back"), central);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), central);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdSave);
    buttons->addStretch(1);
    // This label and the offer frame below sit under the buttons for the full window width.
    outer->addWidget(shell::makeHomePageLabel(central, QStringLiteral("Label61")));

    const shell::OfferFrame offers = shell::makeOfferFrame(central, true, false, QStringLiteral("color: blue;"));
    // The rename keeps this label's name apart from the About tab's lblCobrand.
    offers.lblCobrand->setObjectName(QStringLiteral("lblCobrand1"));
    outer->addWidget(offers.frame);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { cmdBack_Click(); });
    file->addSeparator();
    vb::addMenuItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);

    // Wide enough for the tab titles of any nakshatra, without scroll arrows.
    const QMargins m = outer->contentsMargins();
    // For example, a widest tab bar of 1000 with margins of 9 and 9 gives 1000 + 18 + 16 = 1034.
    // Below 980, the width of 980 wins.
    resize(qMax(980, longestTabBarWidth(SST) + m.left() + m.right() + TabBarSlack), 700);
}

// Loading the form fills it from the current reading.
void frmBirthStarDisplay::Form_Load() {
    Fill();
}

// The first tab is selected on every fill, so a new reading opens on its summary.
void frmBirthStarDisplay::Fill() {
    const QString& name = modBirthStarNakshatraDegree::NakshatraName;
    SST->setCurrentIndex(0);
    lblNakshatra->setText(name);
    SST->setTabText(0, QStringLiteral("More About ") + name + QStringLiteral(" Nakshatra"));

    // The values are taken in column order. Any column past the end of the list shows as empty
    // instead of failing.
    const QStringList values = info::NakshatraInfo();
    for (const birthstar::texts::FieldView& v : birthstar::texts::fieldViews()) {
        // The column is 1-based: column 21 (Health) reads index 20.
        const QString value = v.column - 1 < values.size() ? values.at(v.column - 1) : QString();
        // The box's name decides which type is looked up, so it matches the type the constructor
        // built for the entry.
        if (auto* line = findChild<QLineEdit*>(v.box)) {
            line->setText(value);
            line->setCursorPosition(0);  // the start shows, should the box ever be narrower
        } else if (auto* text = findChild<QPlainTextEdit*>(v.box))
            text->setPlainText(displayText(value));
    }

    // When the name has no key, or the picture fails to load, the previous picture stays.
    for (const QString& key : pictureKeys()) {
        if (key == name) {
            const QPixmap picture = info::NakshatraPicture(key, PictureSize);
            if (!picture.isNull())
                picNakshatra->setPixmap(picture);
            break;
        }
    }
}

// cancel is never set, so closing always goes ahead and brings back the main window.
void frmBirthStarDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    shell::showMainWindow();
}

// The input window is shown before this one unloads, so a Birth Star window is always visible.
void frmBirthStarDisplay::cmdBack_Click() {
    vb::Forms::get<frmBirthStarMain>().Show();
    Unload();
    shell::hideStartAndClosingWindows();
}

// Unloading first makes get() build a new report window instead of reusing an old one.
void frmBirthStarDisplay::cmdSave_Click() {
    // Every Save builds a fresh report of the reading on screen.
    vb::Forms::unload<frmBirthStarSave>();
    vb::Forms::get<frmBirthStarSave>().ShowModal();
}

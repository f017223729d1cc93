/*
 * Builds and runs the chart window. Its fixed-size client area is laid out in twips and holds a 4
 * x 4 ring of twelve squares with caption and star labels, a centre with title, logo and site
 * link, two detail frames, a hint line and hidden export controls. ShowChart fills the labels from
 * a chart model. A cover lies in front of each square and takes its clicks and mouse moves: a
 * click opens that square's report, and eventFilter switches the hint between square and default
 * as the mouse moves. Menu items and form events hand their work to the frame window
 * (frmPurpleStarAstrologyMdi) or the input window.
 */
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/display/fittedlabel.h"
#include "purplestar/display/frmpurplestarastrologymdi.h"
#include "purplestar/display/showpalaceanalysis.h"

#include "common/chart.h"
#include "platform/controls.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

using purplestar::CaptionArray;
using purplestar::StarArray;

// Shown while the mouse is over a cover; DefaultHint replaces it over a frame or a free part of
// gfg.
const QString frmPurpleStarAstrologyDisplay::SquareHint =
    QStringLiteral("Click To Know More Abut This Palace And Stars");
const QString frmPurpleStarAstrologyDisplay::DefaultHint = QStringLiteral("Hold Your Mouse Button On The Palace");

namespace {

// Twips to pixels at 96 dpi.
constexpr int px(int twips) {
    // 1440 twips per inch over 96 pixels per inch is 15 twips per pixel, and adding 7 rounds to
    // the nearest pixel: 3600 gives 240 and 3615 gives 241.
    return (twips + 7) / 15;
}

// The smallest size a long name is set in.
constexpr qreal NameFloorPointSize = 6;

// Each value is rounded on its own, so the right edge can sit one pixel off px(left + width).
QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QFont verdana(double points, bool bold = false, bool underline = false) {
    QFont f;
    // DejaVu Sans is the fallback where Verdana is not installed.
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// Placement and colour of one label kind, applied to the same spot in each of the twelve squares.
struct LabelStyle {
    int left, top;       // twips, from the square's top-left corner
    int r, g, b;         // r < 0: the system's button-text colour
    bool bold;
};

// Indexed by the CaptionArray value in the constructor's loop, so the entries must keep that
// enum's order.
const LabelStyle CaptionStyles[purplestar::CaptionArrayCount] = {
    {60, 0, 192, 64, 0, true},      // lblEarthlyBranches
    {60, 360, -1, 0, 0, false},     // lblPalaceSteam
    {60, 720, 192, 64, 0, false},   // lblFengGao
    {60, 945, 128, 0, 128, false},  // lblWenQi
    {60, 1155, 0, 64, 64, false},   // lblWenChang
    {60, 1380, 0, 0, 255, false},   // lblTianFu
    {60, 1605, 0, 128, 0, false},   // lblMajorStars
    {60, 1920, 255, 0, 255, true},  // lblPalace
    {1080, 0, 64, 0, 0, false},     // lblDiKong
    {1080, 240, 64, 64, 0, false},  // lblTaiFu
    {1080, 480, 207, 74, 71, false},// lblDiJie
    {1080, 720, 0, 64, 64, false},  // lblZuoFu
    {1080, 960, 255, 0, 0, false},  // lblYouBi
    {1920, 0, 0, 0, 255, false},    // lblTianGui
    {2760, 15, 255, 0, 0, false},   // lblTianXing
    {2820, 300, 0, 0, 255, false},  // lblTianYao
    {2760, 570, 128, 64, 0, false}, // lblSanTai
    {2760, 846, -1, 0, 0, false},   // lblBaZuo
    {2760, 1123, 192, 0, 192, false},// lblEnGuang
    {2880, 1920, 255, 0, 0, true},  // lblBody
};

// Indexed by the StarArray value, so the entries keep that enum's order, as CaptionStyles does.
const LabelStyle StarStyles[purplestar::StarArrayCount] = {
    {1080, 1200, 0, 192, 0, false},  // lblJieShen
    {1080, 1440, 0, 128, 128, false},// lblTianWu
    {1080, 1680, 64, 64, 64, false}, // lblTianYue
    {1080, 1920, 64, 0, 64, false},  // lblYinSha
    {1920, 213, 255, 0, 0, false},   // lblLuCun
    {1920, 426, 0, 64, 0, false},    // lblQingYang
    {1920, 639, 255, 0, 255, false}, // lblTuoLuo
    {1920, 852, 0, 64, 64, false},   // lblTianKui
    {1920, 1065, 192, 0, 0, false},  // lblTianYueTwo
    {1920, 1278, 0, 0, 255, false},  // lblHuaJi
    {1920, 1491, 116, 16, 16, false},// lblHuake
    {1920, 1704, -1, 0, 0, false},   // lblHuaQuan
    {1920, 1920, 0, 64, 0, false},   // lblHuaLu
    {2640, 1400, 193, 70, 70, false},// lblTianGuan
    {2880, 1680, 255, 0, 0, false},  // lblTianFutwo
};

// Column and row of each chart cell's square on the 4 x 4 ring, clockwise from
// the bottom-left corner.
constexpr int SquareColumn[12] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1};
// Cells 0 to 3 climb the left column to the top-left corner, 4 to 6 run along the top, 7 to 9 go
// down the right column, and 10 and 11 run back along the bottom.
constexpr int SquareRow[12] = {3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 3, 3};

QPoint squareOrigin(int cell) {
    // Squares are 3600 by 2160 twips apart; cell 7, for example, is column 3, row 1, so its origin
    // is (10800, 2160).
    return QPoint(SquareColumn[cell] * 3600, SquareRow[cell] * 2160);
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Plain text, so a caption with '<' or '&' shows as written.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

void setColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // WindowText is the role a QLabel draws its text in.
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& colour) {
    // Without auto-fill the Window colour set below would not be painted.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

// A label that sizes itself to its caption, at a place given in twips.
QLabel* squareLabel(QWidget* parent, const QString& name, const QString& text, const LabelStyle& s, QPoint origin,
                    const QFont& regular, const QFont& bold) {
    QLabel* l = plainLabel(parent, name, text, s.bold ? bold : regular);
    if (s.r >= 0)
        setColour(l, QColor(s.r, s.g, s.b));
    // The square's origin and the label's offset are added in twips before one conversion, so
    // labels keep their twip spacing without summed rounding.
    l->move(px(origin.x() + s.left), px(origin.y() + s.top));
    // Sizes the label to its caption; ShowChart calls it again whenever a caption changes.
    l->adjustSize();
    return l;
}

// The width a word-wrapped label of the given width needs for its widest line.
int widestLine(const QLabel& l, int width) {
    // The label's margins are taken off the layout width and added back to the result, so the
    // width returned is the whole label's.
    const int margins = l.contentsMargins().left() + l.contentsMargins().right() + 2 * l.margin();
    QTextLayout layout(l.text(), l.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width - margins);
        // Word wrap never breaks inside a word, so a long word leaves its line wider than the
        // width given, and that width is what is kept.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return int(std::ceil(widest)) + margins;
}

// A centred label whose caption needs more room than its designed box (fonts
// differ between systems) grows around its centre instead of clipping. A wrapped
// caption grows downwards, and to the right as far as its widest word (an address
// kept on one line, say) needs: its left edge stays clear of what lies beside it.
void fitCentred(QLabel* l, const QRect& r) {
    QRect fitted = r;
    if (l->wordWrap()) {
        // A wrapped label keeps its left edge and only widens to its widest line, then takes the
        // height that new width needs.
        fitted.setWidth(std::max(r.width(), widestLine(*l, r.width())));
        fitted.setHeight(std::max(r.height(), l->heightForWidth(fitted.width())));
    } else if (l->sizeHint().width() > r.width()) {
        const int w = l->sizeHint().width();
        // Centred on the designed box: the title box is 274 px wide at x 344, centre x 480, so a
        // 300 px caption starts at 330. A caption no wider than the box keeps the box as it is.
        fitted = QRect(r.center().x() - w / 2, r.y(), w, std::max(r.height(), l->sizeHint().height()));
    }
    l->setGeometry(fitted);
}

} // namespace

frmPurpleStarAstrologyDisplay::frmPurpleStarAstrologyDisplay() {
    setObjectName(QStringLiteral("frmPurpleStarAstrologyDisplay"));
    setWindowTitle(QStringLiteral("Skyloom Purple Star Astrology"));
    setWindowIcon(shell::programWindowIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmPurpleStarAstrologyDisplayClient"));
    // 14415 by 8670 twips makes 961 by 578 pixels; the hidden export controls lie below this
    // height.
    client->setFixedSize(px(14415), px(8670));
    setBackground(client, QColor(255, 255, 192));
    setCentralWidget(client);

    gfg = new QFrame(client);
    gfg->setObjectName(QStringLiteral("gfg"));
    gfg->setFrameShape(QFrame::NoFrame);
    gfg->setGeometry(twipRect(0, 0, 14475, 8655));
    setBackground(gfg, QColor(252, 224, 248));
    gfg->setMouseTracking(true);
    // Tracking and the filter let a move over a free part of gfg bring back the default hint.
    gfg->installEventFilter(this);

    const QFont regular = verdana(8.25);
    const QFont bold = verdana(8.25, true);

    for (int cell = 0; cell < 12; ++cell) {
        const QPoint o = squareOrigin(cell);
        auto* sq = new QFrame(gfg);
        sq->setObjectName(vb::arrayName(QStringLiteral("Square"), cell));
        sq->setFrameShape(QFrame::Box);
        sq->setLineWidth(1);
        // At 3615 twips wide and 3600 apart, neighbouring squares overlap by one pixel, so their
        // borders share a line.
        sq->setGeometry(twipRect(o.x(), o.y(), 3615, 2175));
        // The frames let the mouse through; the covers above them are what take clicks.
        sq->setAttribute(Qt::WA_TransparentForMouseEvents);
        Square[cell] = sq;
    }

    const auto& branches = chart::cellBranches();
    for (int a = 0; a < purplestar::CaptionArrayCount; ++a) {
        const QString name = purplestar::captionArrayName(CaptionArray(a));
        for (int cell = 0; cell < 12; ++cell) {
            // Only the earthly branches have text from the start; every other caption stays empty
            // until ShowChart.
            const QString text = CaptionArray(a) == CaptionArray::EarthlyBranches ? branches[cell] : QString();
            captionLabels_[a][cell] = squareLabel(gfg, vb::arrayName(name, cell), text, CaptionStyles[a],
                                                  squareOrigin(cell), regular, bold);
        }
    }
    for (int a = 0; a < purplestar::StarArrayCount; ++a) {
        const QString name = purplestar::starArrayName(StarArray(a));
        const QString caption = purplestar::starArrayCaption(StarArray(a));
        for (int cell = 0; cell < 12; ++cell) {
            LabelStyle style = StarStyles[a];
            // In the Wu and Wei squares Lu Cun and Qing Yang trade places.
            if (cell == 4 || cell == 5) {
                if (StarArray(a) == StarArray::LuCun)
                    style.top = StarStyles[int(StarArray::QingYang)].top;
                else if (StarArray(a) == StarArray::QingYang)
                    style.top = StarStyles[int(StarArray::LuCun)].top;
            }
            QLabel* l = squareLabel(gfg, vb::arrayName(name, cell), caption, style, squareOrigin(cell), regular,
                                    bold);
            // Every star label starts hidden; ShowChart shows those the model marks.
            l->setVisible(false);
            starLabels_[a][cell] = l;
        }
    }

    // The centre.
    auto* title = plainLabel(gfg, QStringLiteral("Label1"), QStringLiteral("Skyloom Purple Star Astrology Chart"),
                             verdana(12, true, true));
    title->setGeometry(twipRect(5160, 2280, 4110, 270));
    title->setAlignment(Qt::AlignCenter);
    setColour(title, QColor(64, 0, 0));
    fitCentred(title, title->geometry());

    auto* logo = new vb::ClickLabel(QString(), gfg);
    logo->setObjectName(QStringLiteral("Picture2"));
    logo->setGeometry(twipRect(5160, 2640, 1875, 1035));
    logo->setPixmap(shell::logoPicture(px(1875), px(1035)));
    logo->setAlignment(Qt::AlignCenter);
    logo->setLinkStyle(true);
    connect(logo, &vb::ClickLabel::clicked, this, [] { modHelp::GoToHomePage(); });

    auto* visit = new vb::ClickLabel(QString(), gfg);
    visit->setObjectName(QStringLiteral("Label61"));
    visit->setFont(verdana(8.25, false, true));
    visit->setGeometry(twipRect(7080, 2880, 1935, 675));
    // It may grow as far as the ring of squares, whose covers take the clicks there: an
    // address longer than that breaks instead, over all that room.
    const int visitRoom = px(3 * 3600) - visit->x();
    const QString address = shell::shownSiteAddress(visit->font(), visitRoom);
    // When the address shown for this font and room differs from the usual one, the label takes
    // the whole room so that form has space.
    if (address != shell::shownSiteAddress())
        visit->resize(visitRoom, visit->height());
    shell::setSiteCaption(visit, QStringLiteral("To Know More Click Here To Visit ") + address);
    visit->setWordWrap(true);
    visit->setAlignment(Qt::AlignCenter);
    setColour(visit, QColor(239, 65, 218));
    fitCentred(visit, visit->geometry());
    // Taller than the room down to the frames below, it rises towards the title.
    if (const int over = visit->geometry().bottom() + 1 - px(3720); over > 0)
        visit->move(visit->x(), std::max(title->geometry().bottom() + 1, visit->y() - over));
    visit->setLinkStyle(true);
    connect(visit, &vb::ClickLabel::clicked, this, [] { modHelp::GoToHomePage(); });

    const QFont frameFont = verdana(8.25, true);
    const QColor valueColour(0, 64, 0);
    const QColor palaceColour(128, 0, 0);
    auto makeFrame = [&](const QString& name, const QString& caption, int left) {
        auto* f = new QGroupBox(caption, gfg);
        f->setObjectName(name);
        f->setFont(frameFont);
        f->setGeometry(twipRect(left, 3720, 3495, 1695));
        setBackground(f, QColor(252, 224, 248));
        // Like gfg, each frame is tracked and filtered so a move over its bare area restores the
        // default hint.
        f->setMouseTracking(true);
        f->installEventFilter(this);
        return f;
    };
    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Your Details"), 3680);
    Frame2 = makeFrame(QStringLiteral("Frame2"), QStringLiteral("Chart Details"), 7240);

    struct Row {
        QGroupBox* frame;
        int top;
        const char* captionName;
        const char* caption;
        const char* valueName;
        int valueLeft;
        double size;
        bool lifeOrBody;
    };
    // The name row is first and its box reaches down to the next row's top, so another row must
    // follow it.
    const Row rows[] = {
        {Frame1, 240, "Label4", "Name", "lblName", 1440, 8.25, false},
        {Frame1, 720, "Label3", "Time Of Birth", "lblTimeOfBirth", 1440, 8.25, false},
        {Frame1, 1200, "dsds", "Date Of Birth", "lblDateOfBirth", 1440, 8.25, false},
        {Frame2, 240, "Label7", "Year", "lblYear", 1080, 9.75, false},
        {Frame2, 521, "sds", "Month", "lblMonth", 1080, 9.75, false},
        {Frame2, 802, "Label2", "Element", "lblElement", 1380, 8.25, false},
        {Frame2, 1038, "Label5", "Your Life Palace at", "lblLifePalaceat", 2160, 9.75, true},
        {Frame2, 1320, "Label6", "Your Body Palace at", "lblBodyPalaceat", 2400, 9.75, true},
    };
    QLabel** values[] = {&lblName, &lblTimeOfBirth, &lblDateOfBirth, &lblYear, &lblMonth, &lblElement,
                         &lblLifePalaceat, &lblBodyPalaceat};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        QLabel* c = plainLabel(r.frame, QString::fromLatin1(r.captionName), QString::fromLatin1(r.caption),
                               verdana(r.size, true, !r.lifeOrBody));
        c->move(px(60), px(r.top));
        c->adjustSize();
        setColour(c, r.lifeOrBody ? palaceColour : QColor(0, 0, 0));
        QLabel* v;
        if (values[i] == &lblName) {
            // A name of any length shows whole: it wraps, and a long one is set
            // smaller, within the room up to the next row.
            const QRect box(px(r.valueLeft), px(r.top), px(3495) - px(r.valueLeft) - px(60),
                            px(rows[i + 1].top) - px(r.top) - 2);
            v = new FittedLabel(r.frame, box, NameFloorPointSize);
            v->setObjectName(QString::fromLatin1(r.valueName));
            v->setFont(verdana(r.size, true));
        } else {
            v = plainLabel(r.frame, QString::fromLatin1(r.valueName), QString(), verdana(r.size, true));
            v->move(px(r.valueLeft), px(r.top));
        }
        // On the FittedLabel this keeps the box size, since its size hints return the box.
        v->adjustSize();
        setColour(v, r.lifeOrBody ? palaceColour : valueColour);
        *values[i] = v;
    }

    lblCaption = plainLabel(gfg, QStringLiteral("lblCaption"), DefaultHint, verdana(12, true));
    lblCaption->setAlignment(Qt::AlignCenter);
    setColour(lblCaption, QColor(128, 0, 0));
    // Sets the text and places the label centred on its designed box.
    setHint(DefaultHint);

    // Hidden controls of the picture export, below the visible client area.
    Picture1 = plainLabel(client, QStringLiteral("Picture1"), QString(), regular);
    Picture1->setGeometry(twipRect(6120, 8880, 1575, 375));
    Picture1->hide();
    txtFolder = new QLineEdit(client);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    txtFolder->setGeometry(twipRect(3240, 9000, 2745, 315));
    txtFolder->hide();
    txtFile = new QLineEdit(client);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setGeometry(twipRect(120, 9000, 2745, 315));
    txtFile->hide();

    // The covers lie in front of everything in their squares and take every
    // click and mouse move there; the keyboard reaches them in chart-cell order
    // (clockwise from the bottom-left square), each opening as its click does.
    for (int cell = 0; cell < 12; ++cell) {
        const QPoint o = squareOrigin(cell);
        auto* cover = new vb::ClickLabel(QString(), gfg);
        cover->setObjectName(vb::arrayName(QStringLiteral("lblCover"), cell));
        cover->setGeometry(twipRect(o.x(), o.y(), 3615, 2175));
        cover->setLinkStyle(true);
        cover->setKeyboardPress(true);
        cover->setMouseTracking(true);
        cover->installEventFilter(this);
        // Raised above the star and caption labels already in gfg, so the cover is hit first.
        cover->raise();
        connect(cover, &vb::ClickLabel::clicked, this, [this, cell] { lblCover_Click(cell); });
        lblCover[cell] = cover;
    }
    // The covers need the captions built above, for their accessible names come from them.
    nameCovers();

    setMenuBar(buildMenuBar());
}

QMenuBar* frmPurpleStarAstrologyDisplay::buildMenuBar() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("frmPurpleStarAstrologyDisplayMenu"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuSavejpg"), QStringLiteral("Save as JPG"), [this] { mnuSavejpg_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuShowAll"), QStringLiteral("Show All"), [this] { mnuShowAll_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuFileBack"), QStringLiteral("&Back"), [this] { mnuFileBack_Click(); });
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    // The standard help menu, with its check-for-updates item.
    shell::addStandardHelpMenu(bar, shell::UpdateItem::CheckFor);
    shell::addMakeMoneyMenu(bar, QStringLiteral("mm"));
    return bar;
}

void frmPurpleStarAstrologyDisplay::ShowChart(const purplestar::ChartModel& model) {
    for (int a = 0; a < purplestar::CaptionArrayCount; ++a)
        for (int cell = 0; cell < 12; ++cell) {
            QLabel* l = captionLabels_[a][cell];
            const QString& text = model.captions[a][cell];
            // A caption is only set and resized when its text changes.
            if (l->text() != text) {
                l->setText(text);
                l->adjustSize();
            }
        }
    // Stars are only ever shown: a fresh window has every star label hidden.
    for (int a = 0; a < purplestar::StarArrayCount; ++a)
        for (int cell = 0; cell < 12; ++cell)
            if (model.shown[a][cell])
                starLabels_[a][cell]->setVisible(true);
    const std::pair<QLabel*, const QString*> singles[] = {
        {lblLifePalaceat, &model.LifePalaceat}, {lblBodyPalaceat, &model.BodyPalaceat},
        {lblName, &model.Name},                 {lblTimeOfBirth, &model.TimeOfBirth},
        {lblDateOfBirth, &model.DateOfBirth},   {lblElement, &model.Element},
        {lblYear, &model.Year},                 {lblMonth, &model.Month}};
    for (const auto& [l, text] : singles) {
        // After each set, adjustSize resizes the plain value labels to their text; the name label
        // keeps its fixed box.
        l->setText(*text);
        l->adjustSize();
    }
    // Palace captions may have changed, so the covers' accessible names are renewed.
    nameCovers();
}

void frmPurpleStarAstrologyDisplay::nameCovers() {
    for (int cell = 0; cell < 12; ++cell) {
        const QString palace = label(CaptionArray::Palace, cell)->text();
        lblCover[cell]->setAccessibleName(
            palace.isEmpty() ? label(CaptionArray::EarthlyBranches, cell)->text().section(QLatin1Char('\n'), 0, 0)
                             : palace);
    }
}

// Sees mouse moves on the covers, the two frames and gfg, the widgets the constructor installed it
// on.
bool frmPurpleStarAstrologyDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        // The cover is found by searching the array of twelve covers, so any cover gives the
        // square hint.
        if (std::find(lblCover.begin(), lblCover.end(), w) != lblCover.end()) {
            setHint(SquareHint);
        } else if (w == Frame1 || w == Frame2 || w == gfg) {
            // Only over the frame itself or a free part of gfg; the controls on
            // them leave the hint alone.
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            // childAt is null only over the widget's own bare area.
            if (!w->childAt(pos))
                setHint(DefaultHint);
        }
    }
    // The event always goes on to the base filter, so these moves are never swallowed here.
    return vb::Form::eventFilter(watched, event);
}

void frmPurpleStarAstrologyDisplay::setHint(const QString& text) {
    lblCaption->setText(text);
    // Always refitted from the designed box, so a long earlier hint does not leave the label wide
    // for a shorter one.
    fitCentred(lblCaption, twipRect(4560, 5760, 5160, 270));
}

void frmPurpleStarAstrologyDisplay::Form_Load() {
    // Loading the chart window loads its frame window, which takes it as its child.
    vb::Forms::get<frmPurpleStarAstrologyMdi>().hostChart(*this);
}

void frmPurpleStarAstrologyDisplay::Form_Unload(int& cancel) {
    (void)cancel;
    // The main window comes back only when the program is not shutting down.
    if (!vb::Forms::ending())
        shell::showMainWindow();
}

// Index is the chart cell, 0 to 11, clockwise from the bottom-left square.
void frmPurpleStarAstrologyDisplay::lblCover_Click(int Index) {
    purplestar::ShowSquareReport(Index);
}

void frmPurpleStarAstrologyDisplay::Square_Click(short& index) {
    purplestar::Square_Click(index);
}

void frmPurpleStarAstrologyDisplay::mnuSavejpg_Click() {
    // Saving runs in the frame window, which owns the picture export.
    vb::Forms::get<frmPurpleStarAstrologyMdi>().cmdSavePicture_Click();
}

void frmPurpleStarAstrologyDisplay::mnuShowAll_Click() {
    vb::Forms::get<frmPurpleStarAstrologyMdi>().cmdShowAll_Click();
}

void frmPurpleStarAstrologyDisplay::mnuFileBack_Click() {
    auto& input = vb::Forms::get<frmPurpleStarAstrologyMain>();
    // The input window's entries are reset before it is shown again.
    input.ResetEntries();
    Unload();
    // This window unloads before its frame window; then the input window is shown and the start,
    // closing and main windows are hidden.
    vb::Forms::unload<frmPurpleStarAstrologyMdi>();
    input.Show();
    shell::hideStartAndClosingWindows();
    shell::hideMainWindow();
}

void frmPurpleStarAstrologyDisplay::mnuExit_Click() {
    // The frame window unloads this window first.
    if (vb::Forms::isLoaded<frmPurpleStarAstrologyMdi>())
        vb::Forms::unload<frmPurpleStarAstrologyMdi>();
    else
        Unload();
}

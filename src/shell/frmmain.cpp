/*
 * Builds the main window in code: a purple client area whose white text colour the banner and
 * offer frame inherit, a yellow welcome text, a framed button with two icons for each of the five
 * readings, the offer frame, and the File and Help menus. A reading button shows that reading and
 * hides this window, or reports that the reading is unavailable. keepBannerOnScreen runs after
 * every widget is added because it measures the window's size hint, and it may break the banner
 * over two lines.
 */
#include "shell/frmmain.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Both tables are indexed by reading number 0..4, the same number cmdSelectOption and the click
// handler use.
const char* const OptionCaptions[5] = {"9 Star Ki Astrology", "Birth Star", "Star Signs",
                                       "Flying Star Feng Shui", "Purple Star Astrology"};
const char* const OptionFrames[5] = {"Frame1", "Frame3", "Frame4", "Frame5", "Frame6"};

// A font or palette that sets one thing and inherits the rest from the parent: cheaper than a
// style sheet, which restyles its widget when the window is first shown.
QFont boldWeight() {
    QFont f;
    f.setBold(true);
    return f;
}

QPalette textColour(const QColor& colour) {
    QPalette p;
    p.setColor(QPalette::WindowText, colour);
    return p;
}

} // namespace

frmMain::frmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(vb::ProgramTitle);
    setWindowIcon(shell::programWindowIcon());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    // Without auto-fill the purple Window colour would not be painted; child labels that set no
    // colour of their own inherit the white WindowText.
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(74, 29, 180));
    pal.setColor(QPalette::WindowText, Qt::white);
    central->setPalette(pal);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* frame2 = new QGroupBox(central);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    vb::ClickLabel* corvanel = shell::makeHomePageLabel(frame2, QStringLiteral("lblCorvanel"));
    corvanel->setWordWrap(false);
    corvanel->setFont(boldWeight());  // white from the window's palette
    f2->addWidget(corvanel);
    column->addWidget(frame2);

    auto* welcome = new vb::TextLabel(
        QStringLiteral("Welcome to Skyloom Star Astrology! Let the stars influence your life and fill it "
                       "with happiness. Know your stars better and understand what your personality "
                       "means. Choose one the following softwares to get started."),
        central);
    welcome->setObjectName(QStringLiteral("Label1"));
    welcome->setWordWrap(true);
    welcome->setPalette(textColour(QColor(255, 255, 128)));
    column->addWidget(welcome);

    // The options stand in the index order 2, 3, 0, 4, 1 from top to bottom.
    int picture = 0;
    // picture counts in screen order while index picks the reading. So the top frame, reading 2,
    // gets picIcon numbers 0 and 1 and cmdSelectOption 2, and the bottom frame, reading 1, gets
    // picIcon numbers 8 and 9.
    for (int index : {2, 3, 0, 4, 1}) {
        auto* frame = new vb::TitleGroupBox(QString::fromLatin1(OptionCaptions[index]), QColor(255, 255, 192), central);
        frame->setObjectName(QString::fromLatin1(OptionFrames[index]));
        auto* row = new QHBoxLayout(frame);
        auto* left = new QLabel(frame);
        left->setObjectName(vb::arrayName(QStringLiteral("picIcon"), picture++));
        left->setPixmap(shell::readingIcon(index));
        auto* button = new QPushButton(QString::fromLatin1(OptionCaptions[index]), frame);
        button->setObjectName(vb::arrayName(QStringLiteral("cmdSelectOption"), index));
        button->setMinimumWidth(220);
        auto* right = new QLabel(frame);
        right->setObjectName(vb::arrayName(QStringLiteral("picIcon"), picture++));
        right->setPixmap(shell::readingIcon(index));
        row->addWidget(left);
        row->addStretch();
        row->addWidget(button);
        row->addStretch();
        row->addWidget(right);
        cmdSelectOption[index] = button;
        // index is captured by value, so each button reports its own reading.
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSelectOption_Click(index); });
        column->addWidget(frame);
    }

    // Designed with the fully-branded offer in front.
    offers = shell::makeOfferFrame(central);  // white from the window's palette
    column->addWidget(offers.frame);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("nuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::CheckFor);

    keepBannerOnScreen(corvanel);
    resize(560, 640);
}

void frmMain::keepBannerOnScreen(QLabel* banner) {
    // The banner keeps its one line, and the window grows with it, while the window
    // still fits the screen; else the address starts a second line of its own.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // room is the available screen width less frame and less the width the window needs besides
    // the banner. E.g. with an available width of 1280, frame 24, a window hint of 700 and a
    // banner hint of 600: room = 1280 - 24 - 100 = 1156, so the banner stays on one line.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this) + 16;
    const int room = screen->availableGeometry().width() - frame - (sizeHint().width() - banner->sizeHint().width());
    if (banner->sizeHint().width() <= room)
        return;
    QString caption = shell::forumBannerCaption(QString(QChar::LineSeparator) + shell::shownSiteAddress());
    // Drops a blank left before the line break, so the first line ends at its last word.
    caption.replace(QStringLiteral(" ") + QChar(QChar::LineSeparator), QString(QChar::LineSeparator));
    shell::setSiteCaption(banner, caption);
    // The layouts above measured the one line: now, not at the next event.
    for (QWidget* w = banner; w; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout())
            w->layout()->invalidate();
    }
}

void frmMain::cmdSelectOption_Click(int Index) {
    // An unregistered reading leaves this window up and only shows a message.
    if (!shell::isReadingRegistered(Index)) {
        vb::MsgBox(QStringLiteral("This reading is not available in this build."), vb::MsgIcon::Information);
        return;
    }
    shell::showReading(Index);
    Hide();
    shell::hideStartAndClosingWindows();
}

void frmMain::mnuExit_Click() {
    Unload();
}

void frmMain::Form_Unload(int& cancel) {
    (void)cancel;
    // While the program is ending, unloading shows nothing more; otherwise closing the main window
    // brings up the closing window. cancel is never set here.
    if (vb::Forms::ending())
        return;
    shell::showClosingWindow();
}

#include "birthstar/frmbirthstardisplay.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologymdi.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/frmnagscreen2.h"
#include "onscreen/onscreen.h"
#include "shell/startup.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/modhelp.h"
#include "shell/pictures.h"
#include "shell/shellui.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using namespace onscreen;

class OnScreen : public AllReadingsTest {
protected:
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static QWidget* window(const char* name) { return shownWindow(name); }
    template <class T = QAbstractButton> static T* control(const char* windowName, const char* name) {
        return controlOf<T>(windowName, name);
    }

    // The shown window, frame included, lies within the screen's available area,
    // centred over the window that opened it: here every opener is centred.
    static void expectWhollyOnScreen(const char* name) {
        QCoreApplication::processEvents();
        QWidget* w = window(name);
        ASSERT_NE(w, nullptr) << name << " is not shown";
        const QRect f = w->frameGeometry();
        EXPECT_NE(f, w->geometry()) << name << ": the test screen draws frames";
        EXPECT_TRUE(area().contains(f)) << name << " at " << f.x() << "," << f.y() << " " << f.width() << "x"
                                        << f.height();
        EXPECT_LE((f.center() - area().center()).manhattanLength(), 3)
            << name << " centred at " << f.center().x() << "," << f.center().y();
    }

};

// The width a line box has for its text: inside its frame, its text margins
// and QLineEdit's own margin of 2 on either side.
int textRoom(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * 2;
}

// The lines of a plain-text label as QLabel lays it out: wrapped at the width of
// its contents within its margin, in its own font. Each is where it ends and how
// wide its text is.
std::vector<std::pair<int, qreal>> linesOf(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    std::vector<std::pair<int, qreal>> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width() - 2 * label.margin());
        lines.emplace_back(line.textStart() + line.textLength(), line.naturalTextWidth());
    }
    layout.endLayout();
    return lines;
}

// Whether a line may end at plain position at of the address (1 to its length - 1)
// in a label with room pixels per line: only where no line holds the address, and
// then after a dot or a hyphen or before the port, or inside a piece between them
// that no line holds either.
bool mayBreakAddressAt(const QString& address, qsizetype at, const QFontMetricsF& metrics, qreal room) {
    if (metrics.horizontalAdvance(address) <= room)
        return false;
    const QChar before = address[at - 1];
    if (before == QLatin1Char('.') || before == QLatin1Char('-') || address[at] == QLatin1Char(':'))
        return true;
    auto separates = [&](qsizetype i) {
        return address[i] == QLatin1Char('.') || address[i] == QLatin1Char('-') || address[i] == QLatin1Char(':');
    };
    qsizetype from = at, to = at;
    while (from > 0 && !separates(from - 1))
        --from;
    while (to < address.size() && !separates(to))
        ++to;
    return metrics.horizontalAdvance(address.mid(from, to - from)) > room;
}

// Checks every shown label of window that shows the site's address: it is read as
// written; no line of it ends inside the address (but where mayBreakAddressAt
// allows); every line that holds part of it fits the label's width, and all its
// lines its height; and the label lies inside its parent, over none of the controls
// beside it. Returns how many there are.
int expectShownSiteAddressWhole(const QWidget& window) {
    const QString address = modHelp::SiteAddress();
    int labels = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // The text as written, and where each of its characters is in the label's text.
        QString plain;
        std::vector<int> place;
        for (int i = 0; i < label->text().size(); ++i)
            if (label->text()[i] != QChar(0x2060) && label->text()[i] != QChar(0x200B)) {
                plain += label->text()[i];
                place.push_back(i);
            }
        const qsizetype at = plain.indexOf(address);
        if (at < 0 || !label->isVisibleTo(&window))
            continue;
        ++labels;
        const std::string name = window.objectName().toStdString() + "." + label->objectName().toStdString();
        // Read as written: a word joiner makes speech spell the address letter by letter.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
        EXPECT_NE(reader, nullptr);
        if (reader) {
            const QString read = reader->text(QAccessible::Name);
            EXPECT_TRUE(read.contains(address)) << name << " is read as " << read.toStdString();
            EXPECT_FALSE(read.contains(QChar(0x2060)) || read.contains(QChar(0x200B))) << name;
            const QString described = reader->text(QAccessible::Description);
            EXPECT_FALSE(described.contains(QChar(0x2060)) || described.contains(QChar(0x200B))) << name;
        }
        EXPECT_EQ(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().horizontalAdvance(plain))
            << name << ": the kept address measures as the plain one";
        const int room = label->contentsRect().width() - 2 * label->margin();
        const QFontMetricsF metrics(label->font());
        const int from = place[at], to = place[at + address.size() - 1] + 1;
        int start = 0;
        for (const auto& [end, width] : linesOf(*label)) {
            if (end > from && end < to) {
                const auto inPlain = std::lower_bound(place.begin(), place.end(), end) - place.begin();
                EXPECT_TRUE(mayBreakAddressAt(address, inPlain - at, metrics, room))
                    << name << " (" << label->width() << " px) breaks the address: "
                    << label->text().left(end).right(30).toStdString();
            }
            if (start < to && end > from) {
                EXPECT_LE(width, room) << name << " cuts the address";
            }
            start = end;
        }
        // Every line shows down to its baseline at least (two bold lines of 16 pixels in the
        // Purple Star frame's banner, 31 pixels high, lose a pixel of their descenders).
        EXPECT_LE(label->heightForWidth(label->width()) - label->fontMetrics().descent(), label->height())
            << name << " cuts its lines: " << label->heightForWidth(label->width()) << " px in " << label->height();
        QWidget* parent = label->parentWidget();
        EXPECT_TRUE(parent->rect().contains(label->geometry())) << name << " reaches out of " << parent->objectName().toStdString();
        for (const QWidget* beside : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (beside != label && beside->isVisibleTo(&window)) {
                EXPECT_FALSE(beside->geometry().intersects(label->geometry()))
                    << name << " lies over " << beside->objectName().toStdString() << ": " << label->y() << ".."
                    << label->geometry().bottom() << " and " << beside->y();
            }
    }
    return labels;
}

// The same on every page of the window's tabs; and the window, frame included, lies
// within the screen, so no part of the address is off it.
int expectSiteAddressWhole(QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.objectName().toStdString() << " is " << window.frameGeometry().width() << " wide";
    int labels = 0;
    onEveryPage(window, [&] { labels += expectShownSiteAddressWhole(window); });
    return labels;
}

} // namespace

TEST_F(OnScreen, TheTestScreenIsTheSmallestTheWindowsAreMadeFor) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
}

TEST_F(OnScreen, EveryReadingsWindowsOpenWhollyOnTheScreen) {
    for (const Reading& r : readings()) {
        SCOPED_TRACE(r.result);
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow().cmdSelectOption[r.button]->click();
        expectWhollyOnScreen(r.input);
        r.enter();
        EXPECT_TRUE(sv.messages.empty()) << sv.messageTexts().join(QLatin1Char('|')).toStdString();
        expectWhollyOnScreen(r.result);
        bool reportShown = false;
        sv.modalScripts.push_back([&](QWidget& report) {
            reportShown = true;
            EXPECT_EQ(report.objectName(), QString::fromLatin1(r.reportWindow));
            expectWhollyOnScreen(r.reportWindow);
            static_cast<vb::Form&>(report).Unload();
        });
        clickOn(r.result, r.reportButton);
        EXPECT_TRUE(reportShown);
    }
}

TEST_F(OnScreen, RestoredPurpleStarFrameKeepsItsTitleBarOnScreenAtItsDesignSize) {
    mainWindow().cmdSelectOption[4]->click();
    control<QLineEdit>("frmPurpleStarAstrologyMain", "txtName")->setText(QStringLiteral("ANNA"));
    control("frmPurpleStarAstrologyMain", "cmdGenerateChart")->click();
    auto* frame = static_cast<vb::Form*>(window("frmPurpleStarAstrologyMdi"));
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isMaximized());
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), frame->designSize());
    expectWhollyOnScreen("frmPurpleStarAstrologyMdi");
}

// Maximized, the toolbar buttons and the banner stand where the load put them for
// the screen; restored to its design size, the frame shows them all inside it, in
// the same order and gaps from its right edge, with the chart window at its
// left; maximized again, they all go back.
TEST_F(OnScreen, RestoredPurpleStarFrameShowsItsToolbarAndBanner) {
    mainWindow().cmdSelectOption[4]->click();
    control<QLineEdit>("frmPurpleStarAstrologyMain", "txtName")->setText(QStringLiteral("ANNA"));
    control("frmPurpleStarAstrologyMain", "cmdGenerateChart")->click();
    auto* frame = qobject_cast<frmPurpleStarAstrologyMdi*>(window("frmPurpleStarAstrologyMdi"));
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    QPushButton* const buttons[] = {frame->cmdSavePicture, frame->cmdShowAll, frame->cmdBack, frame->cmdMdiExit};
    auto lefts = [&] {
        std::vector<int> out;
        for (QPushButton* b : buttons)
            out.push_back(b->x());
        return out;
    };
    const purplestar::FrameLayout screenPlaces = purplestar::frameLayout(1280 * 15.0f);
    const std::vector<int> partLefts = {int(std::lround(screenPlaces.cmdSavePicture / 15)),
                                        int(std::lround(screenPlaces.cmdShowAll / 15)),
                                        int(std::lround(screenPlaces.cmdBack / 15)),
                                        int(std::lround(screenPlaces.cmdMdiExit / 15))};
    const int partBanner = int(std::lround(screenPlaces.lblCorvanelBanner / 15));
    const int partChart = int(std::lround(screenPlaces.chartLeft / 15));
    QWidget* chart = frame->chartWindow();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_EQ(lefts(), partLefts);
    EXPECT_EQ(frame->lblCorvanelBanner->x(), partBanner);
    EXPECT_EQ(chart->x(), partChart);

    frame->showNormal();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->size(), frame->designSize());
    const QRect inFrame = frame->rect();
    for (QPushButton* b : buttons) {
        const QRect r(b->mapTo(frame, QPoint(0, 0)), b->size());
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_TRUE(frame->Picture2->rect().contains(b->geometry())) << b->objectName().toStdString();
        EXPECT_TRUE(inFrame.contains(r)) << b->objectName().toStdString() << " at " << r.x() << ".." << r.right();
    }
    const std::vector<int> restored = lefts();
    for (size_t i = 0; i < restored.size(); ++i)
        EXPECT_NEAR(restored[i] - partLefts[i], frame->Picture2->width() - 1280, 1) << i;
    EXPECT_NEAR(frame->Picture2->width() - (frame->cmdMdiExit->x() + frame->cmdMdiExit->width()), 120 / 15, 1);
    EXPECT_TRUE(frame->Picture1->rect().contains(frame->lblCorvanelBanner->geometry()));
    EXPECT_NEAR(frame->lblCorvanelBanner->geometry().center().x(), frame->Picture1->width() / 2, 1);
    EXPECT_EQ(chart->x(), 0);  // narrower than the chart: its left edge first

    frame->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_EQ(lefts(), partLefts);
    EXPECT_EQ(frame->lblCorvanelBanner->x(), partBanner);
    EXPECT_EQ(chart->x(), partChart);
}

TEST_F(OnScreen, AboutAndClosingWindowsOpenWhollyOnTheScreen) {
    frmMain& main = mainWindow();
    bool aboutShown = false;
    sv.modalScripts.push_back([&](QWidget& about) {
        aboutShown = true;
        expectWhollyOnScreen("frmAbout");
        static_cast<vb::Form&>(about).Unload();
    });
    main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_TRUE(aboutShown);
    main.close();
    expectWhollyOnScreen("frmNagScreen2");
}

// At the size it opens with on the smallest screen it is made for, the Birth Star
// result window shows every tab title and each value beside the picture whole.
TEST_F(OnScreen, BirthStarResultShowsTabTitlesAndSideValuesWhole) {
    namespace deg = modBirthStarNakshatraDegree;
    for (const QString& name : deg::NakshatraNames()) {
        SCOPED_TRACE(name.toStdString());
        deg::NakshatraName = name;
        modBirthStarNakshatraInformation::LoadNakshatraInformation(name);
        frmBirthStarDisplay& d = vb::Forms::get<frmBirthStarDisplay>();
        d.Show();
        QCoreApplication::processEvents();

        QTabBar* bar = d.SST->tabBar();
        EXPECT_LE(bar->sizeHint().width(), bar->width());
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            EXPECT_FALSE(arrow->isVisible()) << arrow->objectName().toStdString();

        for (const char* boxName : {"txtRullingPlanet", "txtAstronomicalName", "txtAnimalSymbol", "txtSymbol"}) {
            const auto* box = d.findChild<QLineEdit*>(boxName);
            ASSERT_TRUE(box) << boxName;
            EXPECT_EQ(box->cursorPosition(), 0) << boxName;
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(box))
                << boxName << ": " << box->text().toStdString();
        }
        vb::Forms::unload<frmBirthStarDisplay>();
    }
}

// A message box is at least as wide as its frame needs to show its whole title
// (bold, as window managers draw it) beside an icon and three buttons, each a
// square at least a line high with a little room around it; a title of the box's
// own does the same.
TEST_F(OnScreen, MessageBoxesAreWideEnoughForTheirWholeTitle) {
    const struct {
        const char* text;
        const char* title;  // empty: the application title
    } rows[] = {
        {"Please Enter Your Name", ""},
        {"OK", ""},
        {"Saved.", "Skyloom Star Astrology: the saved reading could not be opened"},
        {"No printer is installed, so the report cannot be printed. Install a printer and try again, "
         "or save the reading to print it later.",
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        vb::MessageBoxRequest request;
        request.text = QLatin1String(row.text);
        request.title = QLatin1String(row.title);
        request.icon = vb::MsgIcon::Critical;
        const auto box = vb::makeMessageBox(request, nullptr);
        box->show();
        QCoreApplication::processEvents();
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QFontMetrics fm(titleFont);
        const int needed = fm.horizontalAdvance(box->windowTitle()) + 4 * (fm.height() + 4);
        EXPECT_GE(box->width(), needed) << box->windowTitle().toStdString();
        EXPECT_GE(box->width(), vb::titleBarWidth(box->windowTitle()));
        EXPECT_LE(box->frameGeometry().width(), area().width());
    }
}

// In every window, a label that shows the site's address wraps before the
// address, never inside it, and is read as written; so with the longest hosts
// the setting takes, of narrow and of wide letters, with the widest port.
TEST_F(OnScreen, LabelsNeverBreakTheSiteAddress) {
    const QString hosts[] = {
        QString(),  // the built-in address
        QStringLiteral("www.") + QString(52, QLatin1Char('h')) + QStringLiteral(".example:65535"),
        QStringLiteral("www.the-purple-and-flying-stars-club-of-skyloom-astrolog.example:65535"),
        // Wide letters: the longest host as the widest line.
        QStringLiteral("www.") + QString(52, QLatin1Char('m')) + QStringLiteral(".example:65535"),
    };
    for (const QString& host : hosts) {
        SCOPED_TRACE(host.toStdString());
        if (!host.isEmpty()) {
            vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"), QStringLiteral("SiteBaseUrl"),
                            QStringLiteral("https://") + host);
            ASSERT_EQ(modHelp::SiteAddress(), host);
        }
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(shell::startProgram());
        frmNagScreen& start = vb::Forms::get<frmNagScreen>();
        start.Show();
        QCoreApplication::processEvents();
        EXPECT_GT(expectSiteAddressWhole(start), 0);
        start.Hide();
        frmMain& main = mainWindow();
        EXPECT_GT(expectSiteAddressWhole(main), 0);
        int inAbout = 0;
        sv.modalScripts.push_back([&](QWidget& about) {
            QCoreApplication::processEvents();
            inAbout = expectSiteAddressWhole(about);
            static_cast<vb::Form&>(about).Unload();
        });
        main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        EXPECT_GT(inAbout, 0);
        for (const Reading& r : readings()) {
            SCOPED_TRACE(r.result);
            vb::Forms::resetForTests();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            mainWindow().cmdSelectOption[r.button]->click();
            QCoreApplication::processEvents();
            ASSERT_NE(window(r.input), nullptr);
            expectSiteAddressWhole(*window(r.input));
            r.enter();
            QCoreApplication::processEvents();
            ASSERT_NE(window(r.result), nullptr);
            EXPECT_GT(expectSiteAddressWhole(*window(r.result)), 0);
            if (window(r.result)->isMaximized()) {  // restored too
                window(r.result)->showNormal();
                QCoreApplication::processEvents();
                EXPECT_GT(expectSiteAddressWhole(*window(r.result)), 0);
            }
            int inReport = 0;
            sv.modalScripts.push_back([&](QWidget& report) {
                QCoreApplication::processEvents();
                inReport = expectSiteAddressWhole(report);
                static_cast<vb::Form&>(report).Unload();
            });
            clickOn(r.result, r.reportButton);
            EXPECT_GT(inReport, 0) << r.reportWindow;
        }
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow().close();
        QCoreApplication::processEvents();
        ASSERT_NE(window("frmNagScreen2"), nullptr);
        EXPECT_GT(expectSiteAddressWhole(*window("frmNagScreen2")), 0);
    }
}

// Whether icon shows the suite's icon.
bool isSuiteIcon(const QIcon& icon) {
    const auto image = [](const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); };
    return !icon.isNull() && image(icon.pixmap(32, 32)) == image(shell::programIcon(32));
}

// As the program starts, every window it can show, a message box and the dialogs
// carry the suite's icon.
TEST_F(OnScreen, EveryWindowAndMessageBoxCarriesTheSuitesIcon) {
    sv.randomValues = {0.0f /* support message */, 0.9f /* co-brand draw */};
    ASSERT_TRUE(shell::startProgram());
    std::set<QString> seen;
    // Every loaded window, shown or not, and every other shown window.
    const auto expectIcons = [&] {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() && !qobject_cast<vb::Form*>(w))
                continue;
            const QString name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                            : w->objectName();
            seen.insert(name);
            EXPECT_TRUE(isSuiteIcon(w->windowIcon())) << name.toStdString();
        }
    };
    expectIcons();
    sv.modalScripts.push_back([&](QWidget& about) {
        expectIcons();
        static_cast<vb::Form&>(about).Unload();
    });
    vb::Forms::get<frmMain>().findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    for (const Reading& r : readings()) {
        SCOPED_TRACE(r.result);
        mainWindow().cmdSelectOption[r.button]->click();
        r.enter();
        sv.modalScripts.push_back([&](QWidget& report) {
            expectIcons();
            static_cast<vb::Form&>(report).Unload();
        });
        clickOn(r.result, r.reportButton);
    }
    vb::MessageBoxRequest request;
    request.text = QStringLiteral("Please Enter Your Name");
    request.icon = vb::MsgIcon::Critical;
    const auto box = vb::makeMessageBox(request, nullptr);
    box->show();
    expectIcons();
    box->hide();
    mainWindow().close();
    expectIcons();
    for (const char* name : {"frmNagScreen", "frmMain", "frmAbout", "QMessageBox", "frmNagScreen2"})
        EXPECT_TRUE(seen.count(QLatin1String(name))) << name;
    for (const Reading& r : readings())
        for (const char* name : {r.input, r.result, r.reportWindow})
            EXPECT_TRUE(seen.count(QLatin1String(name))) << name;
}

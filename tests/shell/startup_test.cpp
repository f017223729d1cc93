/*
 * Drives the shell's start-up sequence and its windows through the fixture's scripted services
 * `sv`. The tests feed `sv` random values and modal scripts, then read back what it recorded:
 * message boxes, opened pages, modal runs and program ends. Windows are loaded, found and unloaded
 * by type through vb::Forms, so each test checks which forms exist and which are visible after a
 * step. The tests cover the second-copy exit, start-up with a hidden start-up window whose
 * controls are built on first Show, and the co-brand draw's offer order. They also cover the main
 * window's buttons and menus, and the hand-over to the closing window when a reading starts or the
 * main window closes.
 */
#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/frmnagscreen.h"
#include "shell/frmnagscreen2.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"
#include "shell/referafriend.h"
#include "shell/startup.h"
#include "shell/supportmessage.h"
#include "platform/settings.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QStackedLayout>

namespace {

// Returns the widget on top of the frame's stacked layout. The frame's layout must be a
// QStackedLayout, because the cast is unchecked.
QWidget* frontLabel(QWidget* frame) {
    return static_cast<QStackedLayout*>(frame->layout())->currentWidget();
}

// Adds nothing of its own, so every test relies on FormsTest for `sv` and the forms runtime.
class StartupTest : public FormsTest {};

} // namespace

TEST_F(StartupTest, SecondCopyOnlySaysSoAndEnds) {
    // With another copy flagged, start-up must stop before loading any window.
    sv.anotherCopyRunning = true;
    EXPECT_FALSE(shell::startProgram());
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Application is already running")});
    EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
    // Exactly one request to end the program, and no main window below.
    EXPECT_EQ(sv.programEnds, 1);
    EXPECT_FALSE(vb::Forms::isLoaded<frmMain>());
    // The update reminder did not run: nothing was stored.
    EXPECT_TRUE(vb::GetSetting(vb::appExeName(), QStringLiteral("Settings"), modHelp::EncodeString(QStringLiteral("Duration")))
                    .isEmpty());
}

TEST_F(StartupTest, StartShowsMainWindowAndHidesStartupWindow) {
    // Random values are consumed in order. The first picks the support message, and the second is
    // the co-brand draw, where 6 × 0.9 + 1 = 6.4 gives choice 6 (full brand in front).
    sv.randomValues = {0.0f /* support message */, 0.9f /* co-brand draw */};
    ASSERT_TRUE(shell::startProgram());
    frmMain* main = vb::Forms::find<frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // The start-up window is loaded and titled but left hidden behind the main window.
    frmNagScreen* start = vb::Forms::find<frmNagScreen>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Skyloom Star Astrology v1.25"));
    EXPECT_TRUE(sv.messages.empty());  // first run: the reminder asks nothing
}

TEST_F(StartupTest, StartupWindowCreatesItsControlsOnlyWhenShown) {
    // 0.5 picks support message 3, as checked below. 0.0 gives 6 × 0 + 1 = 1, which puts the
    // co-brand label in front.
    sv.randomValues = {0.5f /* support message 3 */, 0.0f /* co-brand in front */};
    ASSERT_TRUE(shell::startProgram());
    frmNagScreen* start = vb::Forms::find<frmNagScreen>();
    ASSERT_NE(start, nullptr);
    // Before its first Show the window has no central widget or line edits, so its controls are
    // created lazily.
    EXPECT_EQ(start->centralWidget(), nullptr);
    EXPECT_EQ(start->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(start->CoBrandChoice, 1);

    // The first Show builds the caption, icon, message label, offers and refer-a-friend frame.
    start->Show();
    ASSERT_NE(start->lblNagScreenCaption, nullptr);
    EXPECT_EQ(start->lblNagScreenCaption->text(), QStringLiteral("Skyloom Star Astrology v1.25"));
    EXPECT_FALSE(start->picNagscreenIcon->pixmap().isNull());
    EXPECT_FALSE(start->windowIcon().isNull());
    EXPECT_EQ(start->Label2->text(), shell::supportMessage(3));
    // Choice 1 from the draw above leaves the co-brand label on top.
    EXPECT_EQ(frontLabel(start->offers.frame), start->offers.lblCobrand);
    // The refer-a-friend frame works as the closing window's.
    ASSERT_NE(start->Frame2, nullptr);
    EXPECT_EQ(start->Frame2->txtName->text(), QStringLiteral("Your Name"));
    start->Frame2->txtName->setText(QStringLiteral("Ann"));
    start->Frame2->txtEmail->setText(QStringLiteral("ann@example.org"));
    // Giving the same address for both sender and friend must be rejected with a single message
    // box.
    start->Frame2->txtFriendEmail->setText(QStringLiteral("ann@example.org"));
    start->Frame2->cmdSubmit->click();
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Please Enter Distinct Email Addresses")});
    // Shown again, it keeps its controls.
    QLabel* caption = start->lblNagScreenCaption;
    start->Hide();
    start->Show();
    // Same pointer after Hide and Show means the controls were not rebuilt.
    EXPECT_EQ(start->lblNagScreenCaption, caption);
}

TEST_F(StartupTest, CoBrandDrawOrdersTheOffers) {
    // r is the random value and n the expected choice, 6r + 1 rounded half to even, as 2.5 → 2 and
    // 5.5 → 6 show. In these rows the co-brand label leads only for choices 1 and 3.
    struct Row { float r; int n; bool coBrandFront; } rows[] = {
        {0.0f, 1, true},            // 6r+1 = 1
        {0.25f, 2, false},          // 2.5 goes to 2
        {0.75f, 6, false},          // 5.5 goes to 6
        {0.5f, 4, false},
        {0.4f, 3, true},            // 3.4
        {0.99999994f, 7, false},    // just below 1: 7, nothing changes
    };
    for (const Row& row : rows) {
        // A fresh main window each round, since its offers also follow the draw.
        frmMain& main = vb::Forms::get<frmMain>();
        frmNagScreen& start = *new frmNagScreen;  // not through the runtime: no start-up routine
        sv.randomValues = {row.r};
        // Consumes the single random value queued above.
        start.CoBrand_Randomize();
        EXPECT_EQ(start.CoBrandChoice, row.n) << row.r;
        start.show();  // its offers exist from here on, in the order drawn
        QWidget* expected = row.coBrandFront ? static_cast<QWidget*>(main.offers.lblCobrand) : main.offers.lblFullBrand;
        // The draw reorders the main window's offers as well as the start-up window's own.
        EXPECT_EQ(frontLabel(main.offers.frame), expected) << row.r;
        EXPECT_EQ(frontLabel(start.offers.frame),
                  row.coBrandFront ? static_cast<QWidget*>(start.offers.lblCobrand) : start.offers.lblFullBrand);
        // Deleted directly because it was created outside vb::Forms. The main window is unloaded
        // so the next row starts with a new one.
        delete &start;
        vb::Forms::unload(&main);
    }
}

TEST_F(StartupTest, MainWindowButtonsAndMenus) {
    frmMain& main = vb::Forms::get<frmMain>();
    const char* captions[5] = {"9 Star Ki Astrology", "Birth Star", "Star Signs", "Flying Star Feng Shui",
                               "Purple Star Astrology"};
    for (int i = 0; i < 5; ++i) {
        // arrayName gives the object name of element i of the cmdSelectOption control array.
        auto* b = main.findChild<QPushButton*>(vb::arrayName(QStringLiteral("cmdSelectOption"), i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[i]));
    }
    // Top to bottom: 2, 3, 0, 4, 1.
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < 5; ++i)
        order.push_back({main.cmdSelectOption[i]->mapTo(&main, QPoint()).y(), i});
    // Positions are read after show, once the layout has placed the buttons.
    main.show();
    order.clear();
    for (int i = 0; i < 5; ++i)
        order.push_back({main.cmdSelectOption[i]->mapTo(&main, QPoint()).y(), i});
    // Sorting by y, with ties broken by index, gives the visual top-to-bottom order.
    std::sort(order.begin(), order.end());
    std::vector<int> indices;
    for (auto& o : order)
        indices.push_back(o.second);
    EXPECT_EQ(indices, (std::vector<int>{2, 3, 0, 4, 1}));

    QStringList captionsSeen;
    for (QAction* a : main.findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions())
        captionsSeen << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captionsSeen, (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                                         QStringLiteral("-"), QStringLiteral("&Check for Software Update"),
                                         QStringLiteral("-"), QStringLiteral("&About Software")}));
    main.findChild<QAction*>(QStringLiteral("mnuOnline"))->trigger();
    main.findChild<QAction*>(QStringLiteral("mnuUpdate"))->trigger();
    // Each action opens one page address, recorded in the order triggered.
    EXPECT_EQ(sv.openedUrls, (std::vector<QString>{modHelp::PageAddress(QStringLiteral("help-web-page")),
                                                   modHelp::PageAddress(QStringLiteral("download-web-page"))}));

    // Runs when the next modal dialog opens, checks that it is the About form, and presses its OK
    // button.
    sv.modalScripts.push_back([](QWidget& w) {
        EXPECT_EQ(w.objectName(), QStringLiteral("frmAbout"));
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(sv.modalRuns, 1);
    // OK unloads the About form and leaves the main window as it was.
    EXPECT_FALSE(vb::Forms::isLoaded<frmAbout>());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(StartupTest, ReadingButtonHandsOverTheScreen) {
    frmMain& main = vb::Forms::get<frmMain>();
    main.Show();
    // A reading that is not built yet says so and keeps the main window.
    shell::registerReading(4, nullptr);
    main.cmdSelectOption[1]->click();
    if (!shell::isReadingRegistered(1)) {
        EXPECT_EQ(sv.messages.size(), 1u);
        EXPECT_TRUE(main.isVisible());
    }
    int shown = 0;
    // The counter proves that pressing button 4 runs the registered reading exactly once and hides
    // the main window.
    shell::registerReading(4, [&] { ++shown; });
    main.cmdSelectOption[4]->click();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(main.isVisible());
    // The first press loads the closing window, which stays hidden with its message drawn.
    frmNagScreen2* closing = vb::Forms::find<frmNagScreen2>();
    ASSERT_NE(closing, nullptr);
    EXPECT_FALSE(closing->isVisible());
    EXPECT_FALSE(closing->Label2->text().isEmpty());
}

TEST_F(StartupTest, ClosingTheMainWindowShowsTheClosingWindow) {
    // Round 0 closes the window directly, and round 1 uses the Exit menu action. Both must lead to
    // the same hand-over.
    for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
        frmMain& main = vb::Forms::get<frmMain>();
        main.Show();
        if (viaMenu)
            main.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        else
            main.close();
        // Closing the main window unloads it rather than just hiding it.
        EXPECT_FALSE(vb::Forms::isLoaded<frmMain>());
        frmNagScreen2* closing = vb::Forms::find<frmNagScreen2>();
        ASSERT_NE(closing, nullptr);
        EXPECT_TRUE(closing->isVisible());
        EXPECT_TRUE(closing->windowFlags() & Qt::WindowStaysOnTopHint);
        // The program keeps running while the closing window is open; only unloading that window
        // ends it.
        EXPECT_EQ(sv.programEnds, 0);
        vb::Forms::unload<frmNagScreen2>();  // ends the program
        EXPECT_EQ(sv.programEnds, 1);
        // Clears all forms and the end counter so the second round starts like the first.
        vb::Forms::resetForTests();
        sv.programEnds = 0;
    }
}

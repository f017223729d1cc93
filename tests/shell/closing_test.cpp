#include "shell/frmnagscreen2.h"
#include "shell/modhelp.h"
#include "shell/referafriend.h"
#include "shell/supportmessage.h"
#include "platform/controls.h"
#include "support/scripted_services.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
class ClosingWindow : public FormsTest {};

// A reading window loaded after the closing window.
class frmLoadedLater : public vb::Form {
public:
    void Form_Unload(int&) override { ++unloads; }
    static inline int unloads = 0;
};
} // namespace

TEST_F(ClosingWindow, SupportMessageDrawByValue) {
    struct { float r; int message; } rows[] = {{0.0f, 1}, {0.2499f, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 4},
                                                {0.99999994f, 4}};
    for (auto row : rows) {
        sv.randomValues = {row.r};
        EXPECT_EQ(shell::drawSupportMessage(), shell::supportMessage(row.message)) << row.r;
    }
}

TEST_F(ClosingWindow, LoadSetsCaptionMessageAndTopmost) {
    sv.randomValues = {0.6f};
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Skyloom Star Astrology v1.25"));
    EXPECT_EQ(w.lblNagScreen2Caption->text(), w.windowTitle());
    EXPECT_EQ(w.Label2->text(), shell::supportMessage(3));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.Check1->text(), QStringLiteral("Click Here To Visit www.skyloom-astrology.example Now"));
}

TEST_F(ClosingWindow, Check1OpensHomePageAndStaysUnticked) {
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    w.Check1->click();
    EXPECT_FALSE(w.Check1->isChecked());
    w.Check1->click();
    EXPECT_EQ(sv.openedUrls.size(), 2u);
    EXPECT_EQ(sv.openedUrls[0], modHelp::PageAddress(QStringLiteral("home-page")));
    w.lblGoToHome->clicked();
    EXPECT_EQ(sv.openedUrls.back(), modHelp::PageAddress(QStringLiteral("vevoroderaduvi")));
}

TEST_F(ClosingWindow, ExitAndCloseBoxEachEndTheProgramOnce) {
    vb::Forms::get<frmNagScreen2>().cmdClose->click();
    EXPECT_EQ(sv.programEnds, 1);
    vb::Forms::resetForTests();
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    w.Show();
    w.close();
    EXPECT_EQ(sv.programEnds, 2);
    EXPECT_TRUE(vb::Forms::loaded().empty());
}

TEST_F(ClosingWindow, BothEndPathsUnloadWindowsLoadedAfterIt) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        vb::Forms::resetForTests();
        frmLoadedLater::unloads = 0;
        const int ends = sv.programEnds;
        frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
        w.Show();
        vb::Forms::get<frmLoadedLater>();
        if (closeBox)
            w.close();
        else
            w.cmdClose->click();
        EXPECT_EQ(frmLoadedLater::unloads, 1);
        EXPECT_TRUE(vb::Forms::loaded().empty());
        EXPECT_EQ(sv.programEnds, ends + 1);
    }
}

TEST_F(ClosingWindow, ItsMessageBoxesOpenOverIt) {
    // Kept above other windows, the closing window must own its own message boxes.
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    w.Show();
    w.activateWindow();
    QCoreApplication::processEvents();
    w.Frame2->cmdSubmit->click();
    ASSERT_EQ(sv.messages.size(), 1u);
    EXPECT_EQ(vb::dialogOwner(), &w);
    EXPECT_EQ(vb::makeMessageBox(sv.messages[0], vb::dialogOwner())->parentWidget(), &w);
}

TEST_F(ClosingWindow, ReferAFriendChecksInOrder) {
    struct Row {
        const char* name; const char* email; const char* message; const char* friendName; const char* friendEmail;
        const char* expected;  // null: the link opens
    } rows[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, "Please Enter Proper Email Address"},
        {"Ann", " a@b.c ", "Hi", "Bob", "a@b.c", "Please Enter Distinct Email Addresses"},
        {"Ann", "a@b.c", "Hi", "Bob", "A@b.c", nullptr},
        {"Ann", "ab.c", "Hi", "Bob", "b@c.d", "Please Enter Proper Email Address"},
        {"Ann", "a@bc", "Hi", "Bob", "b@c.d", "Please Enter Proper Email Address"},
        {"Your Name", "a@b.c", "Hi", "Bob", "b@c.d", "Please Enter Your Name"},
        {"Ann", "a@b.c", "Your Message", "Bob", "b@c.d", "Please Enter Your Message"},
        {"Ann", "a@b.c", "Hi", "  ", "b@c.d", "Please Enter Your Friend's Name"},
    };
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    shell::ReferAFriendFrame* f = w.Frame2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected ? r.expected : "opens");
        if (r.name) {
            f->txtName->setText(QString::fromUtf8(r.name));
            f->txtEmail->setText(QString::fromUtf8(r.email));
            f->txtMessage->setPlainText(QString::fromUtf8(r.message));
            f->txtFriendName->setText(QString::fromUtf8(r.friendName));
            f->txtFriendEmail->setText(QString::fromUtf8(r.friendEmail));
        }
        sv.messages.clear();
        sv.openedUrls.clear();
        f->cmdSubmit->click();
        if (r.expected) {
            ASSERT_EQ(sv.messages.size(), 1u);
            EXPECT_EQ(sv.messages[0].text, QString::fromUtf8(r.expected));
            EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Critical);
            EXPECT_TRUE(sv.openedUrls.empty());
        } else {
            EXPECT_TRUE(sv.messages.empty());
            EXPECT_EQ(sv.openedUrls.size(), 1u);
        }
    }
}

TEST_F(ClosingWindow, ReferAFriendAddressIsPercentEncoded) {
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    shell::ReferAFriendFrame* f = w.Frame2;
    f->txtName->setText(QStringLiteral("Tom & Zoë"));
    f->txtEmail->setText(QStringLiteral("t@x.org"));
    f->txtMessage->setPlainText(QStringLiteral("Hi\r\nthere"));
    f->txtFriendName->setText(QStringLiteral("Bo"));
    f->txtFriendEmail->setText(QStringLiteral("b.o@y.org"));
    f->cmdSubmit->click();
    ASSERT_EQ(sv.openedUrls.size(), 1u);
    const QString base = modHelp::SiteBaseUrl();
    EXPECT_EQ(sv.openedUrls[0],
              base + QStringLiteral("/skyloom-free-star-astrology/ssd.php?page=slvs-refer-a-friend"
                                    "&taf1=Tom%20%26%20Zo%C3%AB&taf2=t%40x.org&taf3=Hi%0Athere&taf4=Bo"
                                    "&taf5=b.o%40y.org&taf6=") +
                  base + QStringLiteral("/skyloom-free-star-astrology/"));
    EXPECT_EQ(modTellAFriend::percentEncode(QStringLiteral("a\r\nb~-._")), QStringLiteral("a%0D%0Ab~-._"));
}

TEST_F(ClosingWindow, PlaceholdersAndSpaceFilter) {
    frmNagScreen2& w = vb::Forms::get<frmNagScreen2>();
    w.Show();
    shell::ReferAFriendFrame* f = w.Frame2;
    EXPECT_EQ(f->txtEmail->text(), QStringLiteral("Your Email Address"));
    f->txtEmail->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->txtEmail->text().isEmpty());
    QTest::keyClicks(f->txtEmail, QStringLiteral("a b"));
    EXPECT_EQ(f->txtEmail->text(), QStringLiteral("ab"));
    EXPECT_EQ(sv.messageTexts(), QStringList{QStringLiteral("Email Address Cannot Contain Space")});
    f->txtEmail->clear();
    f->txtName->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->txtEmail->text(), QStringLiteral("Your Email Address"));
}

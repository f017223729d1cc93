#include "shell/modhelp.h"
#include "shell/modrtb.h"
#include "shell/shellui.h"
#include "shell/updatereminder.h"
#include "platform/richtextbox.h"
#include "platform/settings.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <QTextLayout>

namespace {

const QString Base = QStringLiteral("https://www.skyloom-astrology.example");

class ShellServices : public FormsTest {
protected:
    QString stored() {
        return modHelp::DecodeString(vb::GetSetting(vb::appExeName(), QStringLiteral("Settings"),
                                                    modHelp::EncodeString(QStringLiteral("Duration"))));
    }
    void store(const QString& plain) {
        vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"),
                        modHelp::EncodeString(QStringLiteral("Duration")), modHelp::EncodeString(plain));
    }
};

} // namespace

TEST_F(ShellServices, OpenersBuildExactAddresses) {
    struct { void (*opener)(); const char* key; } rows[] = {
        {&modHelp::GoToHomePage, "home-page"},          {&modHelp::GoToHelpWebPage, "help-web-page"},
        {&modHelp::GoToDownloadWebPage, "download-web-page"}, {&modHelp::GoToFullyBrandedPage, "fully-branded"},
        {&modHelp::GoToCoBrandPage, "co-brand"},        {&modHelp::GoToSoftwaresPage, "vevoroderaduvi"},
    };
    for (auto r : rows) {
        sv.openedUrls.clear();
        r.opener();
        ASSERT_EQ(sv.openedUrls.size(), 1u);
        EXPECT_EQ(sv.openedUrls[0], Base + QStringLiteral("/skyloom-free-star-astrology/ssd.php?page=") +
                                        QString::fromLatin1(r.key));
    }
}

TEST_F(ShellServices, SiteBaseUrlSettingIsUsedWhenItIsAWebAddress) {
    vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"), QStringLiteral("SiteBaseUrl"),
                    QStringLiteral("https://mirror.example.net/"));
    EXPECT_EQ(modHelp::SiteBaseUrl(), QStringLiteral("https://mirror.example.net"));
    EXPECT_EQ(modHelp::SiteAddress(), QStringLiteral("mirror.example.net"));
    vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"), QStringLiteral("SiteBaseUrl"),
                    QStringLiteral("file:///etc"));
    EXPECT_EQ(modHelp::SiteBaseUrl(), Base);
}

// Only a scheme, a host and a port make the base: every other value, even one that a browser
// would open, gives the built-in base, so labels and links always name the same host.
TEST_F(ShellServices, SiteBaseUrlIsSchemeHostAndPortOnly) {
    const QString label63(63, QLatin1Char('a'));
    const QString host64 = QStringLiteral("www.") + QString(52, QLatin1Char('h')) + QStringLiteral(".example");
    const struct {
        QString setting;
        QString base;  // empty: the built-in base
    } rows[] = {
        {QStringLiteral("https://mirror.example.net"), QStringLiteral("https://mirror.example.net")},
        {QStringLiteral("http://mirror.example.net:8080"), QStringLiteral("http://mirror.example.net:8080")},
        {QStringLiteral("HTTPS://Mirror.Example.NET/"), QStringLiteral("https://mirror.example.net")},
        {QStringLiteral("https://localhost:65535"), QStringLiteral("https://localhost:65535")},
        {QStringLiteral("https://") + host64, QStringLiteral("https://") + host64},
        {QStringLiteral("http://") + label63, QStringLiteral("http://") + label63},
        {QStringLiteral("https://www.skyloom-astrology.example@evil.example"), {}},
        {QStringLiteral("https://user:pass@mirror.example.net"), {}},
        {QStringLiteral("https://mirror.example.net/path"), {}},
        {QStringLiteral("https://mirror.example.net//"), {}},
        {QStringLiteral("https://mirror.example.net/") + QString(3000, QLatin1Char('p')), {}},
        {QStringLiteral("https://mirror.example.net?page=x"), {}},
        {QStringLiteral("https://mirror.example.net#top"), {}},
        {QStringLiteral("https://mirror.example.net\\evil.example"), {}},
        {QStringLiteral("https://") + host64 + QStringLiteral("s"), {}},
        {QStringLiteral("https://") + QStringList(4, label63).join(QLatin1Char('.')), {}},
        {QStringLiteral("https://") + label63 + QStringLiteral("a"), {}},
        {QStringLiteral("https://-mirror.example.net"), {}},
        {QStringLiteral("https://mirror..example.net"), {}},
        {QStringLiteral("https://mirror.example.net."), {}},
        {QStringLiteral("https://mirror.example.net:"), {}},
        {QStringLiteral("https://mirror.example.net:0"), {}},
        {QStringLiteral("https://mirror.example.net:65536"), {}},
        {QStringLiteral("https://mirror.example.net:80:80"), {}},
        {QStringLiteral("https://mirror.example.net:+80"), {}},
        {QStringLiteral("https://[::1]"), {}},
        // A browser opens these as IPv4 addresses, which the labels do not show.
        {QStringLiteral("https://0177.0.0.1"), {}},
        {QStringLiteral("https://127.0.0.1"), {}},
        {QStringLiteral("https://2130706433"), {}},
        {QStringLiteral("https://0x7f.1"), {}},
        {QStringLiteral("https://0X7F.0x1"), {}},
        {QStringLiteral("https://010.8.8.8:8080"), {}},
        {QStringLiteral("https://0"), {}},
        {QStringLiteral("https://mirror.example.0x"), {}},
        {QStringLiteral("https://mirror.example.0xbeef"), {}},
        {QStringLiteral("https://mirror.42"), {}},
        // Digits and hex letters elsewhere leave a name.
        {QStringLiteral("https://127.0.0.1x"), QStringLiteral("https://127.0.0.1x")},
        {QStringLiteral("https://0x7f.example"), QStringLiteral("https://0x7f.example")},
        {QStringLiteral("https://mirror.0xg"), QStringLiteral("https://mirror.0xg")},
        {QStringLiteral("https://beef.cafe"), QStringLiteral("https://beef.cafe")},
        {QStringLiteral("https://4chan-mirror.example"), QStringLiteral("https://4chan-mirror.example")},
        {QStringLiteral("https://mirr%6Fr.example.net"), {}},
        {QStringLiteral("https://m\u00EFrror.example.net"), {}},
        {QStringLiteral(" https://mirror.example.net"), {}},
        {QStringLiteral("https:///mirror.example.net"), {}},
        {QStringLiteral("https://"), {}},
        {QStringLiteral("ftp://mirror.example.net"), {}},
        {QStringLiteral("mirror.example.net"), {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.setting.left(120).toStdString());
        vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"), QStringLiteral("SiteBaseUrl"), r.setting);
        const QString base = r.base.isEmpty() ? Base : r.base;
        EXPECT_EQ(modHelp::SiteBaseUrl(), base);
        EXPECT_EQ(modHelp::SiteAddress(), base.mid(base.indexOf(QStringLiteral("://")) + 3));
        sv.openedUrls.clear();
        modHelp::GoToHomePage();
        ASSERT_EQ(sv.openedUrls.size(), 1u);
        EXPECT_EQ(sv.openedUrls[0], base + QStringLiteral("/skyloom-free-star-astrology/ssd.php?page=home-page"));
    }
}

// Text kept on one line reads and measures as the text itself, and a label of any
// width wraps before it or after it, never inside.
TEST_F(ShellServices, TextKeptOnOneLineNeverBreaksAndLooksTheSame) {
    const QChar joiner(0x2060);
    struct Case {
        const char* name;
        QString text;
        int letters;
    };
    const std::vector<Case> cases = {
        {"hyphens and dots", QStringLiteral("www.sky-loom-astrology.example"), 30},
        {"a port", QStringLiteral("mirror.example.net:8080"), 23},
        {"a letter and its accent", QStringLiteral("cafe\u0301-bar.example"), 16},
        {"a letter beyond the basic plane", QStringLiteral("star\U0001D4E2-x.example"), 15},
    };
    QFont italic = QApplication::font();
    italic.setItalic(true);
    italic.setBold(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString kept = shell::keptOnOneLine(c.text);
        EXPECT_EQ(QString(kept).remove(joiner), c.text);
        EXPECT_EQ(kept.count(joiner), c.letters - 1);
        for (const QFont& font : {QApplication::font(), italic}) {
            const QFontMetricsF metrics(font);
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(kept), metrics.horizontalAdvance(c.text));
            const QString caption = QStringLiteral("Visit us at ") + kept + QStringLiteral(" for more.");
            const qsizetype from = caption.indexOf(kept), to = from + kept.size();
            for (int width = 1; width <= int(metrics.horizontalAdvance(caption)) + 1; ++width) {
                QTextLayout layout(caption, font);
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    const int end = line.textStart() + line.textLength();
                    EXPECT_FALSE(end > from && end < to) << "width " << width << ": " << caption.left(end).toStdString();
                }
                layout.endLayout();
            }
        }
    }
    EXPECT_EQ(QString(shell::shownSiteAddress()).remove(joiner), modHelp::SiteAddress());
}

// An address wider than a label's line breaks only after a dot or a hyphen or before
// the port, and between letters only inside a piece that no line holds; every line
// fits; narrower, it is kept on one line.
TEST_F(ShellServices, SiteAddressTooWideForALineBreaksAtDotsAndHyphens) {
    const struct {
        const char* host;
        int room;
    } rows[] = {
        {"www.the-purple-and-flying-stars-club-of-skyloom-astrolog.example:65535", 150},
        {"www.the-purple-and-flying-stars-club-of-skyloom-astrolog.example:65535", 2000},
        {"www.hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh.example", 250},
        {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm.m:65535", 120},
    };
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    auto isSeparator = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(':'); };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.host) + " in " + std::to_string(r.room));
        vb::SaveSetting(vb::appExeName(), QStringLiteral("Settings"), QStringLiteral("SiteBaseUrl"),
                        QStringLiteral("https://") + QLatin1String(r.host));
        const QString address = modHelp::SiteAddress();
        ASSERT_EQ(address, QLatin1String(r.host));
        const QString shown = shell::shownSiteAddress(font, r.room);
        EXPECT_EQ(QString(shown).remove(QChar(0x2060)).remove(QChar(0x200B)), address);
        if (metrics.horizontalAdvance(address) <= r.room) {
            EXPECT_EQ(shown, shell::shownSiteAddress());
            continue;
        }
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
            line.setLineWidth(r.room);
            EXPECT_LE(line.naturalTextWidth(), r.room);
            const int end = line.textStart() + line.textLength();
            if (end >= shown.size())
                continue;
            // Where the line ends in the address as written.
            const qsizetype at = QStringView(shown).left(end).toString().remove(QChar(0x2060)).remove(QChar(0x200B)).size();
            if (isSeparator(address[at - 1]) && address[at - 1] != QLatin1Char(':'))
                continue;
            if (address[at] == QLatin1Char(':'))
                continue;
            qsizetype from = at, to = at;
            while (from > 0 && !isSeparator(address[from - 1]))
                --from;
            while (to < address.size() && !isSeparator(address[to]))
                ++to;
            EXPECT_GT(metrics.horizontalAdvance(address.mid(from, to - from)), r.room)
                << "breaks at " << address.left(at).toStdString();
        }
        layout.endLayout();
        EXPECT_GT(lines, 1);
    }
}

TEST_F(ShellServices, UpdateReminderDayTable) {
    struct Row {
        const char* name;
        int storedOffset;       // days from today; 999 = no value, 998 = not a date
        bool answerYes;
        bool asks;
    } rows[] = {
        {"first run", 999, false, false},  {"not a date", 998, false, false},
        {"14 days ago", -14, false, false}, {"15 days ago, No", -15, false, true},
        {"15 days ago, Yes", -15, true, true}, {"14 days ahead", 14, false, false},
        {"15 days ahead", 15, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sv.messages.clear();
        sv.openedUrls.clear();
        const QDate today = sv.todayValue;
        if (r.storedOffset == 999)
            store(QString());
        else if (r.storedOffset == 998)
            store(QStringLiteral("31/31/99"));
        else
            store(today.addDays(r.storedOffset).toString(Qt::ISODate));
        const QString before = stored();
        if (r.answerYes)
            sv.messageAnswers.push_back(vb::MsgResult::Yes);
        modHelp::UpdateReminder();
        ASSERT_EQ(sv.messages.size(), r.asks ? 1u : 0u);
        if (r.asks) {
            EXPECT_EQ(sv.messages[0].text, QStringLiteral("There maybe an update to this software available\r"
                                                          "Do you want to check for an update?"));
            EXPECT_EQ(sv.messages[0].icon, vb::MsgIcon::Information);
            EXPECT_EQ(sv.messages[0].buttons, vb::MsgButtons::YesNo);
        }
        const bool storesToday = r.asks || r.storedOffset >= 998;
        EXPECT_EQ(stored(), storesToday ? today.toString(Qt::ISODate) : before);
        EXPECT_EQ(sv.openedUrls.size(), r.answerYes ? 1u : 0u);
        if (r.answerYes) {
            EXPECT_EQ(sv.openedUrls[0], modHelp::PageAddress(QStringLiteral("download-web-page")));
        }
        // Asked or started afresh: the next call asks nothing.
        sv.messages.clear();
        modHelp::UpdateReminder();
        if (storesToday) {
            EXPECT_TRUE(sv.messages.empty());
        }
    }
}

TEST_F(ShellServices, LinkDetectionOpensWebAddressesOncePerPress) {
    vb::RichTextBox box;
    box.resize(600, 200);
    box.setSelText(QStringLiteral("Visit https://example.org/page now.\r\nor file:///etc/passwd here"));
    modRTB::EnableUrlDetect(&box, &box);
    box.show();
    QCoreApplication::processEvents();

    auto pointAt = [&](const QString& text) {
        const int pos = box.toPlainText().indexOf(text) + 2;
        QTextCursor c(box.document());
        c.setPosition(pos);
        return box.cursorRect(c).center();
    };
    QTest::mouseMove(box.viewport(), pointAt(QStringLiteral("example.org")));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointAt(QStringLiteral("example.org")));
    EXPECT_TRUE(sv.openedUrls.empty());
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointAt(QStringLiteral("example.org")));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointAt(QStringLiteral("example.org")));
    ASSERT_EQ(sv.openedUrls.size(), 1u);
    EXPECT_EQ(sv.openedUrls[0], QStringLiteral("https://example.org/page"));
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointAt(QStringLiteral("file:///")));
    QTest::mousePress(box.viewport(), Qt::RightButton, {}, pointAt(QStringLiteral("example.org")));
    EXPECT_EQ(sv.openedUrls.size(), 1u);

    modRTB::DisableUrlDetect();
    modRTB::DisableUrlDetect();  // no hook: nothing happens
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointAt(QStringLiteral("example.org")));
    EXPECT_EQ(sv.openedUrls.size(), 1u);
}

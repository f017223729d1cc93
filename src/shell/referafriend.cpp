/*
 * Collects the refer-a-friend form into the module's shared strings, checks it, and opens a link
 * that carries it. The frame's constructor builds five boxes that start out holding their
 * placeholders. cmdSubmit_Click copies their trimmed texts into the modTellAFriend strings and
 * checks the two e-mail addresses. SendTellAFriend then refuses an empty name, message or friend's
 * name, builds ReferUrl and hands over to OpenTellAFriendUrl, which opens whatever ReferUrl holds
 * at that moment.
 */
#include "shell/referafriend.h"
#include "shell/modhelp.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace modTellAFriend {

// Shared between the frame and the module: cmdSubmit_Click writes the five Refer texts, and
// SendTellAFriend reads them and writes ReferUrl.
QString ReferName, ReferEmail, ReferMessage, ReferFriendName, ReferFriendEmail, ReferUrl;

QString percentEncode(const QString& value) {
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    // Works on the UTF-8 bytes, so a character beyond ASCII becomes one escape per byte: a space
    // gives %20, and an accented e written as one character gives two escapes.
    for (char ch : value.toUtf8()) {
        // The cast keeps b in 0..255, so that b >> 4 and b & 15 each index one of hex's sixteen
        // digits.
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
            b == '.' || b == '_' || b == '~') {
            out += QLatin1Char(char(b));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

static void refuse(const char* text) {
    vb::MsgBox(QString::fromLatin1(text), vb::MsgIcon::Critical);
}

void SendTellAFriend() {
    const QString name = vb::Trim(ReferName);
    // A box still holding its placeholder counts as empty. The checks run in form order and stop
    // at the first one that fails.
    if (name.isEmpty() || name == QLatin1String("Your Name"))
        return refuse("Please Enter Your Name");
    const QString message = vb::Trim(ReferMessage);
    if (message.isEmpty() || message == QLatin1String("Your Message"))
        return refuse("Please Enter Your Message");
    const QString friendName = vb::Trim(ReferFriendName);
    if (friendName.isEmpty() || friendName == QLatin1String("Friend's Name"))
        return refuse("Please Enter Your Friend's Name");
    const QString base = modHelp::SiteBaseUrl();
    // Each of the five form texts is percent-encoded as its taf parameter, and taf6 appends the
    // site's page as it stands.
    ReferUrl = base + QStringLiteral("/skyloom-free-star-astrology/ssd.php?page=slvs-refer-a-friend") +
               QStringLiteral("&taf1=") + percentEncode(ReferName) +
               QStringLiteral("&taf2=") + percentEncode(ReferEmail) +
               QStringLiteral("&taf3=") + percentEncode(ReferMessage) +
               QStringLiteral("&taf4=") + percentEncode(ReferFriendName) +
               QStringLiteral("&taf5=") + percentEncode(ReferFriendEmail) +
               QStringLiteral("&taf6=") + base + QStringLiteral("/skyloom-free-star-astrology/");
    OpenTellAFriendUrl();
}

void OpenTellAFriendUrl() {
    vb::services().openUrl(ReferUrl);
}

} // namespace modTellAFriend

namespace shell {
namespace {

// A box that shows its placeholder as real text: emptied on focus, refilled when left empty.
template <class Box>
void placeholderBehaviour(Box* box, const QString& placeholder) {
    // The call is chosen at compile time, because QPlainTextEdit reads and writes its text through
    // different calls from QLineEdit.
    auto text = [box] {
        if constexpr (std::is_same_v<Box, QPlainTextEdit>)
            return box->toPlainText();
        else
            return box->text();
    };
    auto set = [box](const QString& t) {
        if constexpr (std::is_same_v<Box, QPlainTextEdit>)
            box->setPlainText(t);
        else
            box->setText(t);
    };
    set(placeholder);
    vb::onGotFocus(box, [=] {
        // The text is compared trimmed, so a placeholder with blanks around it is cleared too,
        // while text the user typed is left alone.
        if (vb::Trim(text()) == placeholder)
            set(QString());
    });
    vb::onLostFocus(box, [=] {
        if (vb::Trim(text()).isEmpty())
            set(placeholder);
    });
}

void refuseSpaces(QLineEdit* box) {
    vb::onKeyPress(box, [box](int& key) {
        // 32 is the space key. It is set to 0 through the reference, and after the message box
        // focus is put back on the box.
        if (key == 32) {
            vb::MsgBox(QStringLiteral("Email Address Cannot Contain Space"), vb::MsgIcon::Critical);
            key = 0;
            box->setFocus();
        }
    });
}

} // namespace

ReferAFriendFrame::ReferAFriendFrame(QWidget* parent) : QGroupBox(QStringLiteral("Refer A Friend"), parent) {
    setObjectName(QStringLiteral("Frame2"));
    auto* column = new QVBoxLayout(this);
    // Each box is named for what it takes: its placeholder is its text, which a screen
    // reader reads as its value.
    auto line = [&](const QString& name, const QString& placeholder, const QString& readAs) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setAccessibleName(readAs);
        placeholderBehaviour(e, placeholder);
        column->addWidget(e);
        return e;
    };
    txtName = line(QStringLiteral("txtName"), QStringLiteral("Your Name"), QStringLiteral("Refer a friend: your name"));
    txtEmail = line(QStringLiteral("txtEmail"), QStringLiteral("Your Email Address"),
                    QStringLiteral("Refer a friend: your e-mail address"));
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setAccessibleName(QStringLiteral("Refer a friend: your message"));
    // Tab moves to the next box instead of typing a tab into the message.
    txtMessage->setTabChangesFocus(true);
    txtMessage->setMaximumHeight(70);
    placeholderBehaviour(txtMessage, QStringLiteral("Your Message"));
    column->addWidget(txtMessage);
    txtFriendName = line(QStringLiteral("txtFriendName"), QStringLiteral("Friend's Name"),
                         QStringLiteral("Refer a friend: your friend's name"));
    txtFriendEmail = line(QStringLiteral("txtFriendEmail"), QStringLiteral("Friend's Email Address"),
                          QStringLiteral("Refer a friend: your friend's e-mail address"));
    refuseSpaces(txtEmail);
    refuseSpaces(txtFriendEmail);
    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), this);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    // The frame is the connection's context, so the click handler goes when the frame does.
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
    column->addWidget(cmdSubmit);
}

void ReferAFriendFrame::cmdSubmit_Click() {
    using namespace modTellAFriend;
    ReferName = vb::Trim(txtName->text());
    ReferEmail = vb::Trim(txtEmail->text());
    ReferMessage = vb::Trim(txtMessage->toPlainText());
    ReferFriendName = vb::Trim(txtFriendName->text());
    ReferFriendEmail = vb::Trim(txtFriendEmail->text());
    // This also stops two empty boxes. Boxes left at their placeholders differ, so they pass this
    // check and fail the next one, because "Your Email Address" has no '@'.
    if (ReferEmail == ReferFriendEmail) {
        vb::MsgBox(QStringLiteral("Please Enter Distinct Email Addresses"), vb::MsgIcon::Critical);
        return;
    }
    if (!ReferEmail.contains(QLatin1Char('@')) || !ReferFriendEmail.contains(QLatin1Char('@')) ||
        !ReferEmail.contains(QLatin1Char('.')) || !ReferFriendEmail.contains(QLatin1Char('.'))) {
        vb::MsgBox(QStringLiteral("Please Enter Proper Email Address"), vb::MsgIcon::Critical);
        return;
    }
    // Only reached with two distinct addresses that each contain '@' and '.'. The other three
    // boxes are checked there.
    SendTellAFriend();
}

} // namespace shell

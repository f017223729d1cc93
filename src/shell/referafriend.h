#pragma once
// The refer-a-friend form (closing window and start-up window) and modTellAFriend.

#include <QGroupBox>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace modTellAFriend {

// The trimmed box texts of the last submit and the last link built.
extern QString ReferName, ReferEmail, ReferMessage, ReferFriendName, ReferFriendEmail, ReferUrl;

// Every byte other than an ASCII letter, digit, '-', '.', '_' or '~' as %XX (UTF-8).
QString percentEncode(const QString& value);
void SendTellAFriend();
void OpenTellAFriendUrl();

} // namespace modTellAFriend

namespace shell {

// "Refer A Friend": five boxes that start with their placeholders as text, and
// the submit button.
class ReferAFriendFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ReferAFriendFrame(QWidget* parent = nullptr);
    void cmdSubmit_Click();

    QLineEdit* txtName = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QLineEdit* txtFriendName = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QPushButton* cmdSubmit = nullptr;
};

} // namespace shell

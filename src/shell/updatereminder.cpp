/*
 * Keeps the date of the last update question in the settings, and asks again once that date is
 * more than 14 days from today in either direction.
 */
#include "shell/updatereminder.h"
#include "shell/modhelp.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QDate>

namespace modHelp {

namespace {
const QString Section = QStringLiteral("Settings");

void storeToday() {
    // Both the key and the value are stored through EncodeString, and UpdateReminder reads them
    // back through DecodeString.
    vb::SaveSetting(vb::appExeName(), Section, EncodeString(QStringLiteral("Duration")),
                    EncodeString(vb::services().today().toString(Qt::ISODate)));
}
} // namespace

void UpdateReminder() {
    const QString s = DecodeString(
        vb::GetSetting(vb::appExeName(), Section, EncodeString(QStringLiteral("Duration")), QString()));
    const QDate stored = QDate::fromString(s, Qt::ISODate);
    if (s.isEmpty() || !stored.isValid()) {
        // First run, or a value that is no date: start counting from today.
        storeToday();
        return;
    }
    // The result is negative when the stored date is past. A date stored 20 days ago gives -20,
    // which lies outside -14..14, so the question is asked; a stored date more than 14 days ahead
    // asks too.
    const qint64 d = vb::services().today().daysTo(stored);
    if (d >= -14 && d <= 14)
        return;
    const vb::MsgResult answer =
        vb::MsgBox(QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
                   vb::MsgIcon::Information, vb::MsgButtons::YesNo);
    // Today is stored whatever the answer, so the question returns only after another 15 days.
    storeToday();
    if (answer == vb::MsgResult::Yes)
        GoToDownloadWebPage();
}

} // namespace modHelp

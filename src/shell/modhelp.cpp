#include "shell/modhelp.h"
#include "common/textcodec.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <algorithm>

namespace modHelp {

namespace {

const QString DefaultSiteBaseUrl = QStringLiteral("https://www.skyloom-astrology.example");

// Longest host name taken. The labels that name the site keep it on one line where a
// line holds it, else break it at its dots and hyphens; the main window's banner puts
// an address too long for the screen's width on a line of its own.
constexpr qsizetype MaxHostLength = 64;

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a browser takes host for an IPv4 address: its last label is decimal, octal or
// hexadecimal digits ("10", "0177", "0x7f", "0x"), in any of the forms inet_aton
// accepts ("2130706433", "0x7f.1"). Such a host is opened as another text than the
// labels show ("https://127.0.0.1" for "0177.0.0.1").
bool endsInANumber(QStringView host) {
    QStringView last = host.mid(host.lastIndexOf(QLatin1Char('.')) + 1);
    if (std::all_of(last.begin(), last.end(), isAsciiDigit))
        return true;
    if (!last.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return false;
    last = last.mid(2);
    return std::all_of(last.begin(), last.end(), [&](QChar c) {
        return isAsciiDigit(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    });
}

// A host name of letters, digits and hyphens: labels of 1 to 63 characters that neither
// begin nor end with a hyphen, MaxHostLength characters at most in all, and not an
// IPv4 address in any notation.
bool isHostName(QStringView host) {
    if (host.isEmpty() || host.size() > MaxHostLength)
        return false;
    for (QStringView label : host.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > 63 || label.front() == QLatin1Char('-') ||
            label.back() == QLatin1Char('-'))
            return false;
        for (QChar c : label)
            if (!isAsciiDigit(c) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')) &&
                !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && c != QLatin1Char('-'))
                return false;
    }
    return !endsInANumber(host);
}

// "http" or "https", "://", a host name and an optional port (1 to 65535), and at most
// one "/" after them: the base in lower case with the port as a plain number, or the
// empty text for anything else (user info, a path, a query, a fragment...).
QString siteBase(const QString& value) {
    QStringView v(value);
    if (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    const qsizetype sep = v.indexOf(QLatin1String("://"));
    if (sep < 0)
        return QString();
    const QString scheme = v.left(sep).toString().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    QStringView host = v.mid(sep + 3);
    QString port;
    if (const qsizetype colon = host.indexOf(QLatin1Char(':')); colon >= 0) {
        const QStringView digits = host.mid(colon + 1);
        host = host.left(colon);
        if (digits.isEmpty() || digits.size() > 5)
            return QString();
        if (!std::all_of(digits.begin(), digits.end(), isAsciiDigit))
            return QString();
        const int number = digits.toInt();
        if (number < 1 || number > 65535)
            return QString();
        port = QLatin1Char(':') + QString::number(number);
    }
    if (!isHostName(host))
        return QString();
    return scheme + QStringLiteral("://") + host.toString().toLower() + port;
}

} // namespace

QString SiteBaseUrl() {
    const QString v = siteBase(vb::GetSetting(vb::appExeName(), QStringLiteral("Settings"),
                                              QStringLiteral("SiteBaseUrl")));
    return v.isEmpty() ? DefaultSiteBaseUrl : v;
}

QString SiteAddress() {
    QString v = SiteBaseUrl();
    const int at = v.indexOf(QStringLiteral("://"));
    return at >= 0 ? v.mid(at + 3) : v;
}

QString PageAddress(const QString& pageKey) {
    return SiteBaseUrl() + QStringLiteral("/skyloom-free-star-astrology/ssd.php?page=") + pageKey;
}

static void open(const char* key) {
    vb::services().openUrl(PageAddress(QString::fromLatin1(key)));
}

void GoToHomePage() { open("home-page"); }
void GoToHelpWebPage() { open("help-web-page"); }
void GoToDownloadWebPage() { open("download-web-page"); }
void GoToFullyBrandedPage() { open("fully-branded"); }
void GoToCoBrandPage() { open("co-brand"); }
void GoToSoftwaresPage() { open("vevoroderaduvi"); }

QString EncodeString(const QString& s) { return codec::EncodeString(s); }
QString DecodeString(const QString& s) { return codec::DecodeString(s); }

void UnloadAllAndEnd() {
    vb::Forms::endProgram();
}

} // namespace modHelp

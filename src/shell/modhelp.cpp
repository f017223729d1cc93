#include "shell/modhelp.h"
#include "common/textcodec.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace modHelp {

namespace {
const QString DefaultSiteBaseUrl = QStringLiteral("https://www.skyloom-astrology.example");
}

QString SiteBaseUrl() {
    QString v = vb::GetSetting(vb::appExeName(), QStringLiteral("Settings"),
                               QStringLiteral("SiteBaseUrl"));
    while (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    return vb::isWebAddress(v) ? v : DefaultSiteBaseUrl;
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

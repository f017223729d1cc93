#pragma once
// Web links into the maker's site, the text codec, and program end.

#include <QString>

namespace modHelp {

// The base address of the maker's site (scheme and host, no trailing slash), from the
// setting "SiteBaseUrl": an http or https address of a host name and an optional port,
// nothing more; any other value gives the built-in default.
QString SiteBaseUrl();
// SiteBaseUrl without its scheme, as the promotional labels show it.
QString SiteAddress();
// SiteBaseUrl + "/skyloom-free-star-astrology/ssd.php?page=" + key.
QString PageAddress(const QString& pageKey);

void GoToHomePage();
void GoToHelpWebPage();
void GoToDownloadWebPage();
void GoToFullyBrandedPage();
void GoToCoBrandPage();
void GoToSoftwaresPage();

QString EncodeString(const QString& s);
QString DecodeString(const QString& s);

// Unloads every loaded window and ends the program.
void UnloadAllAndEnd();

} // namespace modHelp

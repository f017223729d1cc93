/*
 * Reads and writes per-user string settings in an INI file that QSettings keeps for the
 * application name, with one group per section; each call opens its own store, and SaveSetting
 * syncs it at once.
 */
#include "platform/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace vb {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    s.beginGroup(section);
    return s.value(key, defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    s.beginGroup(section);
    s.setValue(key, value);
    s.sync();
}

QString appExeName() {
    const QString path = QCoreApplication::applicationFilePath();
    // An empty path, as before the application object exists, falls back to a fixed name.
    if (path.isEmpty())
        return QStringLiteral("skyloom-star-astrology");
    return QFileInfo(path).completeBaseName();
}

QString settingsFolder() {
    const QString app = appExeName();
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    // Taken from the file QSettings would use, whether or not it exists yet.
    return QFileInfo(s.fileName()).absolutePath();
}

} // namespace vb

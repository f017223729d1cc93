#pragma once
// The per-user settings store: string values under an application name, a
// section and a value name. The application name is the executable's base name.

#include <QString>

namespace vb {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// The executable's file name without its extension.
QString appExeName();
// The folder of this program's settings file (the one appExeName() names), per user.
QString settingsFolder();

} // namespace vb

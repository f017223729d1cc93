#pragma once
// Atomic file writes: the new content replaces the old only once it is all written.

#include <QByteArray>
#include <QString>

namespace savefile {

// On failure the old file stays as it was and error (when given) says why.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace savefile

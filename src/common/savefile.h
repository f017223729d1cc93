#pragma once
// Atomic file writes: the new content replaces the old only once it is all written.

#include <QByteArray>
#include <QString>

namespace savefile {

// Writes bytes as the file at path through vb::replaceFile: a private temporary
// beside the file takes its name once whole, or, where the folder takes no new
// file, the file is written in place (its old content put back if that fails).
// Links are followed only where the kernel follows them. On failure the old file
// stays as it was and error (when given) says why.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace savefile

#pragma once
// Record files: one field per line, each line passed through the text codec and
// ended by CR LF. Written atomically; read as raw bytes.

#include <QString>
#include <QStringList>
#include <optional>

namespace record {

// Longest line that is read; the rest of a longer line is ignored.
inline constexpr int MaxLineBytes = 4096;

// Writes the fields. Control characters are dropped from each field first, so no
// encoded byte can end a line. On failure the old file is left as it was and
// error (when given) says why.
bool write(const QString& path, const QStringList& fields, QString* error = nullptr);

// Reads up to maxLines lines, decoded. A line ends at CR LF, CR or LF. A file
// that cannot be opened gives nullopt; missing lines are simply not there.
std::optional<QStringList> read(const QString& path, int maxLines);

// The field at index, or the empty text when the record lacks that line.
QString field(const QStringList& lines, int index);

// The raw bytes write() would put in the file (for tests and previews).
QByteArray encode(const QStringList& fields);

} // namespace record

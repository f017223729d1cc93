#pragma once
// Record files: one field per line, each line passed through the text codec and
// ended by CR LF. Saved through vb::SaveFile; read as raw bytes.

#include <QString>
#include <QStringList>
#include <optional>

namespace record {

// Longest field, in UTF-16 code units (what QLineEdit::setMaxLength counts). The
// boxes whose text goes into a record take no more, the writer refuses more, and
// the reader takes no more, so every field a box accepts comes back exactly.
inline constexpr int MaxFieldLength = 255;

// Longest encoded line without its line end: UTF-8 takes at most three bytes per
// UTF-16 code unit, and the codec keeps every byte.
inline constexpr int MaxLineBytes = 3 * MaxFieldLength;

// Writes the fields, each first made one line as vb::withoutControlCharacters makes it
// (a line break between words becomes a space, other control characters and noncharacters
// are dropped), so no encoded byte can end a line. A field longer than MaxFieldLength
// is refused. Saved through vb::SaveFile: on failure error (when given) says why,
// and the old file stays as it was unless that says it may be damaged.
bool write(const QString& path, const QStringList& fields, QString* error = nullptr);

// Reads up to maxLines lines, decoded, each made one line as write() makes it (a stored
// CR or tab between words comes back as a space; a field's length is judged after that). A line ends at CR LF, CR or
// LF; missing lines are simply not there. Only a regular file is read, and no more
// of it than maxLines lines of the longest length. nullopt when the file cannot be
// opened, is no regular file, or one of its lines is longer than a field can be.
std::optional<QStringList> read(const QString& path, int maxLines);

// The field at index, or the empty text when the record lacks that line.
QString field(const QStringList& lines, int index);

// The raw bytes write() would put in the file (for tests and previews).
QByteArray encode(const QStringList& fields);

} // namespace record

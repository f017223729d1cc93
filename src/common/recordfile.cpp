#include "common/recordfile.h"
#include "common/textcodec.h"
#include "platform/controls.h"
#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include "platform/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace record {
namespace {

// At most limit bytes from the start of a regular file; nullopt for anything else.
// The type is checked on the opened file, and the open never waits (a FIFO).
std::optional<QByteArray> readRegularFile(const QString& path, qsizetype limit) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray data;
    const bool read = vb::readUpTo(fd, limit, data);
    ::close(fd);
    if (!read)
        return std::nullopt;
    return data;
#else
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
#endif
}

void appendLine(QByteArray& out, const QString& clean) {
    out += codec::encodeBytes(clean.toUtf8());
    out += "\r\n";
}

} // namespace

QByteArray encode(const QStringList& fields) {
    QByteArray out;
    for (const QString& f : fields)
        appendLine(out, vb::withoutControlCharacters(f));
    return out;
}

bool write(const QString& path, const QStringList& fields, QString* error) {
    QByteArray out;
    for (const QString& f : fields) {
        const QString clean = vb::withoutControlCharacters(f);
        if (clean.size() > MaxFieldLength) {
            if (error)
                *error = QStringLiteral("A field is longer than %1 characters.").arg(MaxFieldLength);
            return false;
        }
        appendLine(out, clean);
    }
    return vb::saveBytes(path, out, error);
}

std::optional<QStringList> read(const QString& path, int maxLines) {
    if (maxLines <= 0)
        return QStringList();
    // maxLines lines of the longest length, each with a two-byte line end. A file
    // whose lines are all valid has them all in this much; a line cut off by the
    // limit is longer than MaxLineBytes.
    const std::optional<QByteArray> data = readRegularFile(path, qsizetype(maxLines) * (MaxLineBytes + 2));
    if (!data)
        return std::nullopt;

    QStringList lines;
    qsizetype pos = 0;
    const qsizetype size = data->size();
    while (lines.size() < maxLines && pos < size) {
        qsizetype end = pos;
        while (end < size && data->at(end) != '\r' && data->at(end) != '\n')
            ++end;
        if (end - pos > MaxLineBytes)
            return std::nullopt;
        // Made one line as the writer makes it, so a name read back can neither start another
        // line where it is shown nor change when it is saved again. A stored CR (0x10) or tab
        // can lie inside a line; a stored LF is 0x0D and has ended the line above.
        const QString text = vb::withoutControlCharacters(codec::decodeText(data->mid(pos, end - pos)));
        if (text.size() > MaxFieldLength)
            return std::nullopt;
        lines << text;
        if (end < size && data->at(end) == '\r' && end + 1 < size && data->at(end + 1) == '\n')
            ++end;  // the LF of a CR LF
        pos = end + 1;
    }
    return lines;
}

QString field(const QStringList& lines, int index) {
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

} // namespace record

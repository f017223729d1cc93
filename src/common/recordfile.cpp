#include "common/recordfile.h"
#include "common/savefile.h"
#include "common/textcodec.h"

#include <QFile>

namespace record {

QByteArray encode(const QStringList& fields) {
    QByteArray out;
    for (const QString& f : fields) {
        QString clean;
        clean.reserve(f.size());
        for (QChar c : f)
            if (c.unicode() >= 32 && c.unicode() != 127)
                clean.append(c);
        out += codec::encodeBytes(clean.toUtf8());
        out += "\r\n";
    }
    return out;
}

bool write(const QString& path, const QStringList& fields, QString* error) {
    return savefile::writeAtomically(path, encode(fields), error);
}

std::optional<QStringList> read(const QString& path, int maxLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    QByteArray current;
    bool inLine = false;
    bool lastWasCR = false;
    char ch;
    while (lines.size() < maxLines && file.getChar(&ch)) {
        if (ch == '\n' && lastWasCR) {
            lastWasCR = false;
            continue;  // the LF of a CR LF
        }
        lastWasCR = false;
        if (ch == '\r' || ch == '\n') {
            lines << QString::fromUtf8(codec::decodeBytes(current));
            current.clear();
            inLine = false;
            lastWasCR = ch == '\r';
            continue;
        }
        inLine = true;
        if (current.size() < MaxLineBytes)
            current.append(ch);
    }
    if (inLine && lines.size() < maxLines)
        lines << QString::fromUtf8(codec::decodeBytes(current));
    return lines;
}

QString field(const QStringList& lines, int index) {
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

} // namespace record

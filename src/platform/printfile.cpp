#include "platform/printfile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {
namespace {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Creates a new, empty file beside target for the printer to write to, with the
// permissions of target when it exists (else the usual ones for a new file).
// Returns its encoded path, or an empty one with error set.
QByteArray createTemporaryBeside(const QFileInfo& target, QString& error) {
    const QByteArray stem =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".print-"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = stem + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = systemError(errno);
            return {};
        }
        struct stat old {};
        if (::stat(QFile::encodeName(target.filePath()).constData(), &old) == 0)
            ::fchmod(fd, old.st_mode & 07777);
        ::close(fd);
        return path;
    }
    error = systemError(EEXIST);
    return {};
}

} // namespace

bool printReplacingFile(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QString* error) {
    const QString chosen = printer.outputFileName();
    if (chosen.isEmpty()) {
        paint(printer);
        return true;
    }
    QString why;
    auto fail = [&] {
        if (error)
            *error = why;
        return false;
    };
    // A link is followed, as a direct write through it would be.
    const QFileInfo chosenInfo(chosen);
    const QFileInfo target(chosenInfo.isSymLink() ? chosenInfo.symLinkTarget() : chosen);
    if (target.exists() && !target.isWritable()) {
        why = QStringLiteral("The file is read-only.");
        return fail();
    }
    const QByteArray temporary = createTemporaryBeside(target, why);
    if (temporary.isEmpty())
        return fail();

    printer.setOutputFileName(QFile::decodeName(temporary));
    paint(printer);
    const QPrinter::PrinterState state = printer.printerState();
    printer.setOutputFileName(chosen);

    // The print engine reports no failed write, so the file itself is checked.
    QFile written(QFile::decodeName(temporary));
    if (state == QPrinter::Error || state == QPrinter::Aborted || !written.open(QIODevice::ReadOnly) ||
        !isWholePdf(written.readAll()))
        why = QStringLiteral("The file could not be written in full; the disk may be full.");
    else if (::fsync(written.handle()) != 0)
        why = systemError(errno);
    else if (::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        why = systemError(errno);
    written.close();
    if (why.isEmpty())
        return true;
    ::unlink(temporary.constData());
    return fail();
}

bool isWholePdf(const QByteArray& bytes) {
    QByteArrayView all(bytes);
    if (!all.startsWith("%PDF-"))
        return false;
    while (!all.isEmpty() && (all.back() == '\n' || all.back() == '\r'))
        all.chop(1);
    if (!all.endsWith("%%EOF"))
        return false;
    const qsizetype start = all.lastIndexOf(QByteArrayView("startxref"));
    if (start < 0)
        return false;
    const qsizetype numberAt = start + qsizetype(sizeof "startxref" - 1);
    bool ok = false;
    const qint64 xref = all.sliced(numberAt, all.size() - 5 - numberAt).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= start)
        return false;
    // "xref", "0 count", then count entries of 20 bytes: offset, generation, n or f.
    QByteArrayView table = all.sliced(xref);
    if (!table.startsWith("xref\n"))
        return false;
    table = table.sliced(5);
    const qsizetype lineEnd = table.indexOf('\n');
    if (lineEnd < 0 || !table.startsWith("0 "))
        return false;
    const qint64 count = table.sliced(2, lineEnd - 2).toLongLong(&ok);
    table = table.sliced(lineEnd + 1);
    if (!ok || count <= 0 || count > table.size() / 20)
        return false;
    for (qint64 object = 0; object < count; ++object) {
        const QByteArrayView entry = table.sliced(object * 20, 20);
        if (entry.at(19) != '\n')
            return false;
        if (entry.at(17) != 'n')
            continue;
        const qint64 offset = entry.first(10).toLongLong(&ok);
        if (!ok || offset >= xref)
            return false;
        if (offset == 0)  // a number reserved but never used
            continue;
        if (!all.sliced(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
    }
    return table.sliced(count * 20).startsWith("trailer");
}

} // namespace vb

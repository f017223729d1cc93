#include "platform/printfile.h"

#include "platform/safewrite.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>

namespace vb {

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
    FileReplacement target(chosen, "print");
    if (!target.begin(why))
        return fail();
    // Where the file is written in place (its folder takes no new file, or it is
    // no regular file), the printer paints into a private file elsewhere first.
    QTemporaryFile elsewhere(QDir::tempPath() + QStringLiteral("/.skyloom-print-XXXXXX.pdf"));
    QString paintTo = target.temporaryPath();
    if (!target.hasTemporary()) {
        if (!elsewhere.open()) {
            why = elsewhere.errorString();
            return fail();
        }
        paintTo = elsewhere.fileName();
    }

    printer.setOutputFileName(paintTo);
    paint(printer);
    const QPrinter::PrinterState state = printer.printerState();
    printer.setOutputFileName(chosen);

    // The print engine reports no failed write, so the file itself is checked.
    QFile written;
    const bool opened = target.hasTemporary()
                            ? written.open(target.temporaryHandle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
                            : written.open(elsewhere.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    const QByteArray pdf = opened && written.seek(0) ? written.readAll() : QByteArray();
    if (state == QPrinter::Error || state == QPrinter::Aborted || !isWholePdf(pdf)) {
        why = QStringLiteral("The file could not be written in full; the disk may be full.");
        return fail();
    }
    if (target.hasTemporary() ? target.commit(why) : target.writeInPlace(pdf, why))
        return true;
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

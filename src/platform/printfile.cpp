#include "platform/printfile.h"

#include "platform/fileio.h"
#include "platform/savefile.h"

#include <QByteArrayView>
#include <QFile>
#include <QPrinter>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

// Why the PDF painted into the file in memory open as fd, of size bytes, is not
// whole. The print engine does not say, so one byte more is written there: a
// write that fails gives the cause (most likely the file-size limit: EFBIG;
// or memory).
QString whyNotWhole(int fd, qint64 size) {
    const char byte = 0;
    if (::pwrite(fd, &byte, 1, off_t(size)) == 1)
        return QStringLiteral("The print engine could not make the whole PDF.");
    if (errno == EFBIG)
        return QStringLiteral("The PDF would be larger than the file-size limit this program runs under (ulimit -f).");
    return QStringLiteral("The PDF could not be made in memory: %1").arg(systemError(errno));
}

// Paints with printer into a file in memory (which its print engine opens by
// the name /proc/self/fd/N, a name that leads to no folder) and reads the PDF
// back. False with error set where no whole PDF came of it.
bool paintIntoMemory(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QByteArray& pdf,
                     QString& error) {
    const int fd = ::memfd_create("print", MFD_CLOEXEC);
    if (fd < 0) {
        error = systemError(errno);
        return false;
    }
    const QString chosen = printer.outputFileName();
    printer.setOutputFileName(QFile::decodeName(descriptorPath(fd)));
    paint(printer);
    const QPrinter::PrinterState state = printer.printerState();
    printer.setOutputFileName(chosen);

    // The print engine reports no failed write, so the file itself is checked.
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        pdf.resize(st.st_size);
        if (!readExactly(fd, pdf.data(), pdf.size(), 0))
            pdf.clear();
    }
    const bool whole = state != QPrinter::Error && state != QPrinter::Aborted && isWholePdf(pdf);
    if (!whole)
        error = whyNotWhole(fd, pdf.size());
    ::close(fd);
    return whole;
}

} // namespace

bool printSavingPdf(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QString* error) {
    if (printer.outputFileName().isEmpty()) {
        paint(printer);
        return true;
    }
    QByteArray pdf;
    QString why;
    if (paintIntoMemory(printer, paint, pdf, why) && saveBytes(printer.outputFileName(), pdf, &why))
        return true;
    if (error)
        *error = why;
    return false;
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

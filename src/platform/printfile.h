#pragma once
// Printing to a file (the print dialog's "Print to File"): the new file replaces
// the old one only once it is written whole.

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;

namespace vb {

// Runs paint on printer. A printer without an output file is painted on as it is.
// A printer that writes to a file paints into a private temporary file beside the
// file the name stands for (see FileReplacement), which replaces that file in one
// step once painting has ended and the temporary holds a whole PDF. Where the
// folder takes no new file but the file may be written, or the file is no regular
// file, a whole PDF painted elsewhere is written into it. Otherwise the temporary
// is removed, the old file stays as it was, and false is returned with error (when
// given) saying why. Either way the printer keeps its output file name.
bool printReplacingFile(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                        QString* error = nullptr);

// Whether bytes hold a whole PDF: it starts with its header and ends with its
// trailer, the cross-reference table stands where the trailer says, and every
// object the table lists starts where the table says.
bool isWholePdf(const QByteArray& bytes);

} // namespace vb

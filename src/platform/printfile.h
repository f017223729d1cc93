#pragma once
// Printing to a file (the print dialog's "Print to File"): a whole PDF, saved as
// every other file is.

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;

namespace vb {

// Runs paint on printer. A printer without an output file is painted on as it is.
// A printer that writes to a file paints into a file in memory that only this
// process can reach; once painting has ended and that holds a whole PDF, it is
// saved under the output file's name through a SaveFile. Otherwise nothing is
// written, and false is returned with error (when given) saying why. Either way
// the printer keeps its output file name.
bool printSavingPdf(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                        QString* error = nullptr);

// Whether bytes hold a whole PDF: it starts with its header and ends with its
// trailer, the cross-reference table stands where the trailer says, and every
// object the table lists starts where the table says.
bool isWholePdf(const QByteArray& bytes);

} // namespace vb

/*
 * Reads the chosen record through record::read and, when that gives nothing, shows a critical
 * message before passing the empty result on.
 */
#include "common/recordopen.h"
#include "common/recordfile.h"
#include "platform/services.h"

namespace record {

std::optional<QStringList> readChosen(const QString& path, int maxLines) {
    std::optional<QStringList> lines = read(path, maxLines);
    if (!lines)
        vb::MsgBox(QStringLiteral("Please Check The File."), vb::MsgIcon::Critical);
    return lines;
}

} // namespace record

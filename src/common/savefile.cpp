/*
 * Forwards to vb::replaceFile with the tag "save", copying its failure reason into error only when
 * a pointer is given.
 */
#include "common/savefile.h"
#include "platform/safewrite.h"

namespace savefile {

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QString why;
    if (vb::replaceFile(path, bytes, "save", why))
        return true;
    if (error)
        *error = why;
    return false;
}

} // namespace savefile

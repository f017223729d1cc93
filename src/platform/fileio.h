#pragma once
// Whole reads and writes on file descriptors, for the save path.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace vb {

// The system's message for the error code (an errno value).
QString systemError(int code);

// The name under which the kernel shows this process's descriptor fd; opening it
// opens that very file again, whatever its names have become.
QByteArray descriptorPath(int fd);

// Writes all length bytes at the descriptor's position (offset < 0) or at offset.
// False with errno set (ENOSPC for a write that took nothing) when any is left;
// written (when given) is how many were.
bool writeAll(int fd, const char* data, qint64 length, qint64 offset = -1, qint64* written = nullptr);

// Reads exactly length bytes from offset; false with errno set (EIO for a file
// that ends sooner) otherwise.
bool readExactly(int fd, char* to, qint64 length, qint64 offset);

// Reads from the descriptor's position until its end, at most limit bytes, into
// bytes (what was read, also where a read failed); false with errno set where a
// read failed.
bool readUpTo(int fd, qint64 limit, QByteArray& bytes);

} // namespace vb

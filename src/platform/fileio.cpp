#include "platform/fileio.h"

#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vb {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray descriptorPath(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

bool writeAll(int fd, const char* data, qint64 length, qint64 offset, qint64* written) {
    qint64 done = 0;
    const auto count = qScopeGuard([&] {
        if (written)
            *written = done;
    });
    while (done < length) {
        const ssize_t n = offset < 0 ? ::write(fd, data + done, size_t(length - done))
                                     : ::pwrite(fd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

bool readExactly(int fd, char* to, qint64 length, qint64 offset) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, to + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace vb

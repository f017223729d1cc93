#include "platform/fileio.h"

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

namespace {

// Runs step (one read or write from done on, returning what it moved) until all
// length bytes are through; false with errno set (endError where a step moved
// nothing) otherwise.
template <typename Step>
bool whole(qint64 length, qint64& done, int endError, Step step) {
    while (done < length) {
        const ssize_t n = step();
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = endError;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

bool writeAll(int fd, const char* data, qint64 length, qint64 offset, qint64* written) {
    qint64 done = 0;
    const bool ok = whole(length, done, ENOSPC, [&] {
        return offset < 0 ? ::write(fd, data + done, size_t(length - done))
                          : ::pwrite(fd, data + done, size_t(length - done), off_t(offset + done));
    });
    if (written)
        *written = done;
    return ok;
}

bool readExactly(int fd, char* to, qint64 length, qint64 offset) {
    qint64 done = 0;
    return whole(length, done, EIO, [&] { return ::pread(fd, to + done, size_t(length - done), off_t(offset + done)); });
}

bool readUpTo(int fd, qint64 limit, QByteArray& bytes) {
    bytes.resize(limit);
    qint64 done = 0;
    // A read of nothing is the file's end, no error.
    const bool ok = whole(limit, done, 0, [&] { return ::read(fd, bytes.data() + done, size_t(limit - done)); }) ||
                    errno == 0;
    bytes.truncate(done);
    return ok;
}

} // namespace vb

#include "platform/instancelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

InstanceLock::~InstanceLock() {
    unlock();
}

InstanceLock::Result InstanceLock::tryLock(const QByteArray& path) {
    if (fd_ >= 0)
        return Result::Taken;
    // Never through a symbolic link, never waiting on a FIFO or a device. Read and write, so
    // that the exclusive lock also works where flock() is emulated by record locks (NFS).
    int fd;
    do
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Result::Unavailable;
    // Only a regular file of this user is a lock: one that anyone else can hold or swap says
    // nothing about our own copies.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return Result::Unavailable;
    }
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

void InstanceLock::unlock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the last descriptor of the open file releases the lock
        fd_ = -1;
    }
}

bool makePrivateFolder(const QByteArray& path) {
    // Each missing folder on the way is made for this user alone.
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (!part.isEmpty() && ::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace vb

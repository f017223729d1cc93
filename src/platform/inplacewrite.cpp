#include "platform/inplacewrite.h"
#include "platform/fileio.h"
#include "platform/heldendrequests.h"

#include <QByteArray>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

FileWriteLock::FileWriteLock(int fd) {
    // flock rather than a byte-range lock (fcntl): some programs hold one of
    // those on a file for as long as they have it open, and a save would wait
    // for them.
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return;  // no locks on this file system (ENOLCK, EINVAL): written unlocked
    fd_ = fd;
}

FileWriteLock::~FileWriteLock() {
    if (fd_ >= 0)
        ::flock(fd_, LOCK_UN);
}

bool overFileSizeLimit(qint64 size) {
    rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur;
}

int reserveRoom(int fd, qint64 offset, qint64 length) {
    while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(offset), off_t(length)) != 0) {
        const int code = errno;
        if (code == EINTR)
            continue;
        // A file system that reserves no room past the end: grown to take it.
        return code == EOPNOTSUPP || code == ENOSYS ? ::posix_fallocate(fd, off_t(offset), off_t(length)) : code;
    }
    return 0;
}

bool rewriteInPlace(int fd, int oldContent, qint64 size, const ContentSource& source, QString& error) {
    const HeldEndRequests held;
    // Written as far as the limit, the content would fail there; and room
    // reserved past the end is not checked against the limit.
    if (overFileSizeLimit(size)) {
        error = systemError(EFBIG);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = systemError(errno);
        return false;
    }
    const qint64 oldSize = st.st_size;
    // The old bytes about to be overwritten, from the start, and how far the new
    // content has reached.
    QByteArray kept;
    kept.reserve(qMin(oldSize, size));
    qint64 reached = 0;
    int code = 0;
    const bool grows = size > oldSize;
    // The cut to the old length also gives back any room reserved past it.
    const auto putBack = [&] {
        const bool back = writeAll(fd, kept.constData(), qMin(qint64(kept.size()), reached), 0) &&
                          ::fstat(fd, &st) == 0 &&
                          ((st.st_size == oldSize && !grows) || ::ftruncate(fd, oldSize) == 0) && ::fsync(fd) == 0;
        error = back ? systemError(code)
                     : QStringLiteral("%1, and the old content could not be put back: the file may be damaged.")
                           .arg(systemError(code));
        return false;
    };

    if (grows) {
        code = reserveRoom(fd, oldSize, size - oldSize);
        if (code != 0)
            return putBack();  // nothing overwritten: only the room (or length) goes back
    }
    constexpr qint64 Chunk = qint64(1) << 20;
    QByteArray buffer(qMin(size, Chunk), Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(Chunk, size - done);
        errno = 0;
        if (!source(done, buffer.data(), n)) {
            code = errno != 0 ? errno : EIO;
            break;
        }
        if (done < oldSize) {
            const qint64 old = qMin(n, oldSize - done);
            const qsizetype at = kept.size();
            kept.resize(at + old);
            if (!readExactly(oldContent, kept.data() + at, old, done)) {
                code = errno;
                kept.resize(at);
                break;
            }
        }
        qint64 written = 0;
        const bool whole = writeAll(fd, buffer.constData(), n, done, &written);
        reached = done + written;
        if (!whole) {
            code = errno;
            break;
        }
        done += n;
    }
    // The new content is on the disk before the old one's tail is cut off.
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (code == 0 && size < oldSize && ::ftruncate(fd, size) != 0)
        code = errno;
    if (code != 0)
        return putBack();
    if (size < oldSize && ::fsync(fd) != 0) {
        error = QStringLiteral("%1: the file may be damaged.").arg(systemError(errno));
        return false;
    }
    return true;
}

} // namespace vb

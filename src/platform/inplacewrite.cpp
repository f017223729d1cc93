#include "platform/inplacewrite.h"
#include "platform/fileio.h"
#include "platform/heldendrequests.h"

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

// How often a wait for the lock looks at the clock and for a held request to
// end the program.
constexpr std::chrono::milliseconds Tick{50};

void onTick(int) {}

// flock(fd, LOCK_EX), waited for FileWriteLock::Wait at most and given up once
// a request to end the program is held: 0, or the errno code (ETIMEDOUT where
// the wait ran out, EINTR where a request came). A timer of this thread's own
// sends it a signal every Tick, whose handler is set without SA_RESTART, so
// that the waiting call returns to look: the handler that holds end requests
// restarts it.
int waitForLock(int fd) {
    const int tick = SIGRTMIN;
    struct sigaction interrupt {}, former {};
    interrupt.sa_handler = onTick;
    sigemptyset(&interrupt.sa_mask);
    if (::sigaction(tick, &interrupt, &former) != 0)
        return errno;
    sigset_t only, mask;
    sigemptyset(&only);
    sigaddset(&only, tick);
    ::pthread_sigmask(SIG_UNBLOCK, &only, &mask);
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = tick;
    event.sigev_notify_thread_id = ::gettid();
    timer_t timer {};
    int code = ::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 ? EINTR : errno;
    if (code == EINTR) {
        const timespec every {0, std::chrono::nanoseconds(Tick).count()};
        const itimerspec ticks {every, every};
        ::timer_settime(timer, 0, &ticks, nullptr);
        const auto end = std::chrono::steady_clock::now() + FileWriteLock::Wait;
        while (code == EINTR && !HeldEndRequests::requested()) {
            if (std::chrono::steady_clock::now() >= end)
                code = ETIMEDOUT;
            else
                code = ::flock(fd, LOCK_EX) == 0 ? 0 : errno;
        }
        // No tick may come once the former disposition is back: the timer goes,
        // and a tick already sent is taken here.
        ::pthread_sigmask(SIG_BLOCK, &only, nullptr);
        ::timer_delete(timer);
        const timespec none {};
        while (::sigtimedwait(&only, nullptr, &none) == tick) {
        }
    }
    ::sigaction(tick, &former, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    return code;
}

} // namespace

FileWriteLock::FileWriteLock(int fd) {
    // flock rather than a byte-range lock (fcntl): some programs hold one of
    // those on a file for as long as they have it open, and a save would wait
    // for them.
    int code = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (code == EWOULDBLOCK || code == EINTR)
        code = waitForLock(fd);
    if (code == 0) {
        fd_ = fd;
        return;
    }
    // No locks on this file system, or none of this kind: written unlocked,
    // as the file could never be saved otherwise.
    if (code == ENOLCK || code == EINVAL)
        return;
    error_ = code == ETIMEDOUT ? QStringLiteral("The file is in use by another program, so it was not saved. Try "
                                               "again once that program is done with it.")
                               : systemError(code);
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

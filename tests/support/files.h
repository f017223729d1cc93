#pragma once
// Reading and planting whole files in tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// The file's bytes, or "<unreadable>" when it cannot be opened (so a missing file never
// compares equal to an empty one).
inline QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes bytes as the whole file; a failure fails the test.
inline void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The inode flags of path (FS_IOC_GETFLAGS: FS_APPEND_FL, FS_SYNC_FL, …); -1
// where it has none.
inline int inodeFlags(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = -1;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = -1;
    if (fd >= 0)
        ::close(fd);
    return flags;
}

// Sets (on) or clears the flags on path (chattr); false with errno set where
// refused.
inline bool setInodeFlags(const QString& path, int flags, bool on = true) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int now = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &now) == 0;
    now = on ? now | flags : now & ~flags;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &now) == 0;
    const int code = errno;
    ::close(fd);
    errno = code;
    return ok;
}

#include "platform/safewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vb {
namespace {

// As many links as the kernel follows in one path.
constexpr int MaxLinks = 40;

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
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

// The name under which the kernel shows this process's descriptor fd.
QByteArray descriptorPath(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// The whole content of the file open as fd, read through a descriptor of its own.
bool readWhole(int fd, QByteArray& bytes) {
    const int in = ::open(descriptorPath(fd).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, n);
    }
    ::close(in);
    return ok;
}

// Writes bytes as the whole content of the regular file open as fd.
bool overwrite(int fd, const QByteArray& bytes) {
    return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
}

// What the link at path holds, or "" where it cannot be read.
QByteArray readLink(const QByteArray& path) {
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return {};
    target.truncate(n);
    return target;
}

// The path a link at path leads to.
QByteArray linkTarget(const QByteArray& path) {
    const QByteArray target = readLink(path);
    if (target.isEmpty() || target.startsWith('/'))
        return target;
    return path.left(path.lastIndexOf('/') + 1) + target;
}

bool isReadOnlyFile(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.constData(), W_OK) != 0;
}

} // namespace

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return 0666 & ~mask;
}

FileReplacement::FileReplacement(const QString& chosen, const char* tag) : chosen_(chosen), tag_(tag) {}

FileReplacement::~FileReplacement() {
    if (tempFd_ >= 0) {
        ::close(tempFd_);
        ::unlinkat(dirFd_, tempName_.constData(), 0);
    }
    if (targetFd_ >= 0)
        ::close(targetFd_);
    if (dirFd_ >= 0)
        ::close(dirFd_);
}

bool FileReplacement::begin(QString& error) {
    if (chosen_.isEmpty()) {
        error = systemError(ENOENT);
        return false;
    }
    // The chosen path is opened for writing as a direct write would open it, but
    // without creating or truncating anything, so the kernel applies its rules
    // for links; a link that leads to no file yet is followed a step at a time.
    QByteArray path = QFile::encodeName(QFileInfo(chosen_).absoluteFilePath());
    for (int links = 0;; ++links) {
        targetFd_ = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (targetFd_ >= 0)
            break;
        const int code = errno;
        struct stat st {};
        if (code == ENOENT && ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            path = links < MaxLinks ? linkTarget(path) : QByteArray();
            if (path.isEmpty()) {
                error = systemError(links < MaxLinks ? EINVAL : ELOOP);
                return false;
            }
            continue;
        }
        if (code == ENOENT)
            break;  // a new file
        error = code == EACCES && isReadOnlyFile(path) ? QStringLiteral("The file is read-only.") : systemError(code);
        return false;
    }

    if (targetFd_ >= 0) {
        if (::fstat(targetFd_, &target_) != 0) {
            error = systemError(errno);
            return false;
        }
        if (!S_ISREG(target_.st_mode))
            return true;  // written to, never replaced
        // Where the file that was opened is: the end of any chain of links.
        const QByteArray real = readLink(descriptorPath(targetFd_));
        path = real.startsWith('/') ? real
                                    : QFile::encodeName(QFileInfo(QFile::decodeName(path)).canonicalFilePath());
    }
    const qsizetype slash = path.lastIndexOf('/');
    dirPath_ = slash <= 0 ? QByteArray("/") : path.left(slash);
    name_ = path.mid(slash + 1);
    dirFd_ = ::open(dirPath_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        error = systemError(errno);
        return false;
    }
    if (targetFd_ >= 0) {
        struct stat there {};
        if (::fstatat(dirFd_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
            there.st_dev != target_.st_dev || there.st_ino != target_.st_ino) {
            error = QStringLiteral("The file was moved while it was being written.");
            return false;
        }
    }
    return createTemporary(error);
}

bool FileReplacement::createTemporary(QString& error) {
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const QByteArray name = '.' + (shortName ? QByteArray() : name_ + '.') + tag_ + '-' + random;
        // Private from its first byte; it gets its final permissions once whole.
        const int fd = ::openat(dirFd_, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            tempFd_ = fd;
            tempName_ = name;
            return true;
        }
        const int code = errno;
        if (code == EEXIST)
            continue;
        if (code == ENAMETOOLONG && !shortName) {
            shortName = true;
            continue;
        }
        // A folder closed to new files still lets its writable file be written.
        if ((code == EACCES || code == EPERM || code == EROFS) && targetFd_ >= 0)
            return true;
        error = systemError(code);
        return false;
    }
    error = systemError(EEXIST);
    return false;
}

QString FileReplacement::temporaryPath() const {
    if (tempFd_ < 0)
        return {};
    return QFile::decodeName(dirPath_ + (dirPath_.endsWith('/') ? "" : "/") + tempName_);
}

bool FileReplacement::commit(QString& error) {
    if (tempFd_ < 0) {
        error = systemError(EBADF);
        return false;
    }
    if (::fsync(tempFd_) != 0) {
        error = systemError(errno);
        return false;
    }
    // Where the file system keeps no permissions, the file keeps what it has.
    (void)::fchmod(tempFd_, targetFd_ >= 0 ? target_.st_mode & 07777 : newFileMode());
    if (::renameat(dirFd_, tempName_.constData(), dirFd_, name_.constData()) != 0) {
        error = systemError(errno);
        return false;
    }
    ::close(tempFd_);
    tempFd_ = -1;
    tempName_.clear();
    return true;
}

bool FileReplacement::writeInPlace(const QByteArray& bytes, QString& error) {
    if (targetFd_ < 0 || tempFd_ >= 0) {
        error = systemError(EBADF);
        return false;
    }
    const int flags = ::fcntl(targetFd_, F_GETFL);
    if (flags != -1)
        (void)::fcntl(targetFd_, F_SETFL, flags & ~O_NONBLOCK);
    if (!S_ISREG(target_.st_mode)) {
        if (writeAll(targetFd_, bytes))
            return true;
        error = systemError(errno);
        return false;
    }
    QByteArray old;
    const bool haveOld = readWhole(targetFd_, old);
    if (overwrite(targetFd_, bytes))
        return true;
    const int code = errno;
    if (haveOld)
        (void)overwrite(targetFd_, old);
    error = systemError(code);
    return false;
}

bool replaceFile(const QString& path, const QByteArray& bytes, const char* tag, QString& error) {
    FileReplacement file(path, tag);
    if (!file.begin(error))
        return false;
    if (!file.hasTemporary())
        return file.writeInPlace(bytes, error);
    if (!writeAll(file.temporaryHandle(), bytes)) {
        error = systemError(errno);
        return false;
    }
    return file.commit(error);
}

} // namespace vb

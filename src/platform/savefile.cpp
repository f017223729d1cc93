#include "platform/savefile.h"
#include "platform/fileio.h"
#include "platform/inplacewrite.h"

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

// What a link at path holds, or "" where it cannot be read.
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

// Whether name in the folder open as dirFd is file itself (its device and
// inode), not followed where it is a link; now (when given) is what it is.
bool holds(int dirFd, const QByteArray& name, const struct stat& file, struct stat* now = nullptr) {
    struct stat there {};
    if (!now)
        now = &there;
    return ::fstatat(dirFd, name.constData(), now, AT_SYMLINK_NOFOLLOW) == 0 && now->st_dev == file.st_dev &&
           now->st_ino == file.st_ino;
}

// fs.protected_fifos or fs.protected_regular: 0, 1 or 2; the usual 1 where it
// cannot be read.
int protection(const char* setting) {
    const int fd = ::open(QByteArray("/proc/sys/fs/").append(setting).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    char value[8];
    const ssize_t n = ::read(fd, value, sizeof value);
    ::close(fd);
    return n > 0 && value[0] >= '0' && value[0] <= '9' ? value[0] - '0' : 1;
}

// Whether the kernel refuses a direct write to file, which lies in folder: with
// the protections on, a FIFO or regular file in a sticky folder that others may
// write to, owned by neither the user nor the folder's owner, is not opened by
// an open that may create. The save opens without creating, so it asks here.
bool protectedInSharedFolder(const struct stat& file, const struct stat& folder) {
    const bool fifo = S_ISFIFO(file.st_mode);
    if ((!fifo && !S_ISREG(file.st_mode)) || !(folder.st_mode & S_ISVTX) || file.st_uid == folder.st_uid ||
        file.st_uid == ::geteuid())
        return false;
    const int level = protection(fifo ? "protected_fifos" : "protected_regular");
    return level >= 1 && ((folder.st_mode & S_IWOTH) || (level >= 2 && (folder.st_mode & S_IWGRP)));
}

QString changedMeanwhile() {
    return QStringLiteral("The file was changed by someone else while it was being saved.");
}

} // namespace

SaveFile::SaveFile(const QString& name, Taken taken) : name_(name), taken_(taken) {}

SaveFile::~SaveFile() {
    discard();
}

bool SaveFile::open(OpenMode mode) {
    if (isOpen() || (mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        setErrorString(systemError(EINVAL));
        return false;
    }
    discard();
    failed_ = false;
    nameTaken_ = false;
    QString error;
    const bool found = taken_ == Taken::Keep ? findFolder(QFile::encodeName(QFileInfo(name_).absoluteFilePath()), error)
                                             : findFile(error);
    if (!found || !chooseWay(error)) {
        discard();
        setErrorString(error);
        return false;
    }
    setErrorString(QString());
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool SaveFile::findFile(QString& error) {
    if (name_.isEmpty()) {
        error = systemError(ENOENT);
        return false;
    }
    // The chosen path is opened for writing as a direct write would open it, but
    // without creating or truncating anything, so the kernel applies its rules
    // for links; a link that leads to no file yet is followed a step at a time.
    QByteArray path = QFile::encodeName(QFileInfo(name_).absoluteFilePath());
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
            return findFolder(path, error);  // a new file
        error = code == EACCES && isReadOnlyFile(path) ? QStringLiteral("The file is read-only.") : systemError(code);
        return false;
    }

    if (::fstat(targetFd_, &target_) != 0) {
        error = systemError(errno);
        return false;
    }
    // Where the file that was opened is: the end of any chain of links.
    const QByteArray real = readLink(descriptorPath(targetFd_));
    if (!real.startsWith('/')) {
        if (!S_ISREG(target_.st_mode))
            return true;  // a stream in no folder
        path = QFile::encodeName(QFileInfo(QFile::decodeName(path)).canonicalFilePath());
    } else {
        path = real;
    }
    if (!findFolder(path, error))
        return false;
    struct stat folder {};
    if (!holds(dirFd_, fileName_, target_) || ::fstat(dirFd_, &folder) != 0) {
        error = QStringLiteral("The file was moved while it was being written.");
        return false;
    }
    if (protectedInSharedFolder(target_, folder)) {
        error = QStringLiteral("The file belongs to another user in a shared folder, so it is not written to.");
        return false;
    }
    return true;
}

bool SaveFile::findFolder(const QByteArray& path, QString& error) {
    const qsizetype slash = path.lastIndexOf('/');
    dirPath_ = slash <= 0 ? QByteArray("/") : path.left(slash);
    fileName_ = path.mid(slash + 1);
    dirFd_ = ::open(dirPath_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) {
        error = systemError(errno);
        return false;
    }
    return true;
}

bool SaveFile::chooseWay(QString& error) {
    if (targetFd_ >= 0 && !S_ISREG(target_.st_mode)) {
        way_ = Way::Stream;
        const int flags = ::fcntl(targetFd_, F_GETFL);
        if (flags != -1)
            (void)::fcntl(targetFd_, F_SETFL, flags & ~O_NONBLOCK);
        return true;
    }
    const int code = createTemporary();
    if (code != 0) {
        if (targetFd_ < 0) {
            error = systemError(code);
            return false;
        }
        return useOldContent(error);  // a folder that takes no new file
    }
    way_ = Way::Replace;
    if (targetFd_ < 0)
        return true;
    // The new file takes the old one's place only where it can be made the same.
    kept_ = std::make_unique<FileMetadata>();
    if (target_.st_nlink == 1 && kept_->read(targetFd_, target_) && kept_->giveOwnerAndAttributes(tempFd_, temp_))
        return true;
    removeTemporary();
    return useOldContent(error);
}

int SaveFile::createTemporary() {
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        // ".<name>.save-<random>", or, where the folder takes no name that long, ".save-<random>".
        const QByteArray name = '.' + (shortName ? QByteArray() : fileName_ + '.') + "save-" + random;
        // Private from its first byte; it gets its final permissions once whole.
        const int fd = ::openat(dirFd_, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            tempFd_ = fd;
            tempName_ = name;
            (void)::fstat(fd, &temp_);
            return 0;
        }
        const int code = errno;
        if (code == EEXIST)
            continue;
        if (code == ENAMETOOLONG && !shortName) {
            shortName = true;
            continue;
        }
        return code;
    }
    return EEXIST;
}

bool SaveFile::holdsTemporary(const QByteArray& name) const {
    return tempFd_ >= 0 && holds(dirFd_, name, temp_);
}

void SaveFile::removeTemporary() {
    if (tempFd_ < 0)
        return;
    // Only while the name is still the temporary's: what another user put there stays.
    if (!tempName_.isEmpty() && holdsTemporary(tempName_))
        ::unlinkat(dirFd_, tempName_.constData(), 0);
    ::close(tempFd_);
    tempFd_ = -1;
    tempName_.clear();
}

bool SaveFile::useOldContent(QString& error) {
    oldContentFd_ = ::open(descriptorPath(targetFd_).constData(), O_RDONLY | O_CLOEXEC);
    if (oldContentFd_ < 0) {
        error = QStringLiteral("The file can only be written where it is, and it cannot be read, so its old "
                               "content could not be put back if that failed: it is not written.");
        return false;
    }
    way_ = Way::InPlace;
    return true;
}

void SaveFile::discard() {
    removeTemporary();
    for (int* fd : {&targetFd_, &oldContentFd_, &dirFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    kept_.reset();
    pending_.clear();
    pendingSize_ = 0;
}

void SaveFile::close() {
    discard();
    QIODevice::close();
}

void SaveFile::fail(const QString& error) {
    failed_ = true;
    setErrorString(error);
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    if (failed_)
        return -1;
    if (way_ == Way::InPlace) {
        pending_.append(QByteArray(data, size));
        pendingSize_ += size;
        return size;
    }
    if (!writeAll(way_ == Way::Stream ? targetFd_ : tempFd_, data, size)) {
        fail(systemError(errno));
        return -1;
    }
    return size;
}

qint64 SaveFile::write(const QByteArray& bytes) {
    if (!isWritable() || failed_ || way_ != Way::InPlace)
        return QIODevice::write(bytes);
    pending_.append(bytes);
    pendingSize_ += bytes.size();
    return bytes.size();
}

void SaveFile::setFileName(const QString& name) {
    name_ = name;
    if (!isOpen())
        return;
    // A Keep save whose name was taken: another name in the same folder.
    nameTaken_ = false;
    const QFileInfo info(name);
    fileName_ = QFile::encodeName(info.fileName());
    if (QFile::encodeName(info.absolutePath()) != dirPath_)
        fail(systemError(EXDEV));
}

bool SaveFile::commit() {
    if (!isOpen()) {
        setErrorString(systemError(EBADF));
        return false;
    }
    QString error = errorString();
    bool ok = !failed_;
    if (ok) {
        switch (way_) {
        case Way::Stream:
            break;  // written as it came
        case Way::InPlace:
            ok = writeInPlace(error);
            break;
        case Way::Replace:
            ok = finishTemporary(error);
            break;
        }
    }
    if (!ok && nameTaken_) {
        setErrorString(error);
        return false;
    }
    discard();
    QIODevice::close();
    setErrorString(ok ? QString() : error);
    return ok;
}

bool SaveFile::writeInPlace(QString& error) {
    // The pieces written, read in order from the start.
    qsizetype piece = 0;
    qint64 pieceStart = 0;
    const auto source = [&](qint64 offset, char* to, qint64 length) {
        while (length > 0) {
            while (piece < pending_.size() && offset >= pieceStart + pending_[piece].size())
                pieceStart += pending_[piece++].size();
            if (piece == pending_.size()) {
                errno = EIO;
                return false;
            }
            const qint64 n = qMin(length, pieceStart + pending_[piece].size() - offset);
            std::memcpy(to, pending_[piece].constData() + (offset - pieceStart), size_t(n));
            to += n;
            offset += n;
            length -= n;
        }
        return true;
    };
    return rewriteInPlace(targetFd_, oldContentFd_, pendingSize_, source, error);
}

bool SaveFile::finishTemporary(QString& error) {
    if (::fsync(tempFd_) != 0) {
        error = systemError(errno);
        return false;
    }
    if (!kept_) {
        // Where the file system keeps no permissions, the file keeps what it has.
        (void)::fchmod(tempFd_, newFileMode(dirFd_));
    } else if (!kept_->givePermissions(tempFd_)) {
        // It cannot be made the same after all: the content goes in place.
        struct stat whole {};
        if (::fstat(tempFd_, &whole) != 0) {
            error = systemError(errno);
            return false;
        }
        if (!useOldContent(error))
            return false;
        const int from = tempFd_;
        return rewriteInPlace(targetFd_, oldContentFd_, whole.st_size,
                              [from](qint64 offset, char* to, qint64 length) {
                                  return readExactly(from, to, length, offset);
                              },
                              error);
    }
    // The name is taken by the temporary as it was made, and holds it afterwards;
    // the rename itself can only go by name.
    if (!holdsTemporary(tempName_)) {
        error = changedMeanwhile();
        return false;
    }
    if (taken_ == Taken::Keep) {
        const int code = publishUnderFreeName();
        if (code != 0) {
            nameTaken_ = code == EEXIST;
            error = systemError(code);
            return false;
        }
    } else if (::renameat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData()) != 0) {
        error = systemError(errno);
        return false;
    }
    tempName_.clear();
    if (!holdsTemporary(fileName_)) {
        error = changedMeanwhile();
        return false;
    }
    return true;
}

int SaveFile::publishUnderFreeName() {
    if (::linkat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData(), 0) == 0) {
        if (holdsTemporary(tempName_))
            ::unlinkat(dirFd_, tempName_.constData(), 0);
        return 0;
    }
    int error = errno;
    // A file system without hard links can still move a file to a free name.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
        if (::renameat2(dirFd_, tempName_.constData(), dirFd_, fileName_.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        error = errno;
        // Nor with a move that refuses to replace (exFAT through FUSE: EINVAL).
        if (error == EINVAL || error == EOPNOTSUPP || error == ENOSYS)
            error = moveOverReservedName();
    }
    return error;
}

// Takes the free name with a new empty file (which fails with EEXIST on a taken
// name) and moves the finished file over that file. When the move fails, the
// empty file goes again unless something else stands there by now.
int SaveFile::moveOverReservedName() {
    const int fd = ::openat(dirFd_, fileName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    struct stat reserved {};
    const bool known = ::fstat(fd, &reserved) == 0;
    ::close(fd);  // an open file moved over is kept aside by some FUSE file systems
    if (::renameat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData()) == 0)
        return 0;
    const int error = errno;
    struct stat now {};
    if (known && holds(dirFd_, fileName_, reserved, &now) && S_ISREG(now.st_mode) && now.st_size == 0)
        ::unlinkat(dirFd_, fileName_.constData(), 0);
    return error;
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString* error) {
    SaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace vb

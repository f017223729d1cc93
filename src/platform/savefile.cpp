#include "platform/savefile.h"
#include "platform/fileio.h"
#include "platform/heldendrequests.h"
#include "platform/inplacewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vb {
namespace {

// As many links as the kernel follows in one path.
constexpr int MaxLinks = 40;

// How often a name replaced between its open and the check is opened again.
constexpr int OpenAttempts = 10;

// How often the old file is looked at after a sync of the temporary, which is
// synced again where it changed meanwhile.
constexpr int Looks = 3;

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

// Whether a and b are one file: the same device and inode.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name in the folder open as dirFd is file itself, not followed where
// it is a link; now (when given) is what it is.
bool holds(int dirFd, const QByteArray& name, const struct stat& file, struct stat* now = nullptr) {
    struct stat there {};
    if (!now)
        now = &there;
    return ::fstatat(dirFd, name.constData(), now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(*now, file);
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

// Whether the file's status shows a change since it was known: its links,
// owner, group or permissions, or anything else that sets its change time (an
// ACL, an attribute, an inode flag).
bool changedSince(const struct stat& now, const struct stat& was) {
    return now.st_nlink != was.st_nlink || now.st_uid != was.st_uid || now.st_gid != was.st_gid ||
           now.st_mode != was.st_mode || now.st_ctim.tv_sec != was.st_ctim.tv_sec ||
           now.st_ctim.tv_nsec != was.st_ctim.tv_nsec;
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
    // Another save of the same name may put its whole file under the name
    // between the open and the check that the name holds the file opened: the
    // name is then opened again, and this save goes over the newer file.
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        const Found found = openFile(error);
        if (found != Found::Replaced)
            return found == Found::Opened;
        discard();
    }
    error = QStringLiteral("The file was replaced by another program each time it was opened, so it was not saved.");
    return false;
}

SaveFile::Found SaveFile::openFile(QString& error) {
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
                return Found::Failed;
            }
            continue;
        }
        if (code == ENOENT)
            return findFolder(path, error) ? Found::Opened : Found::Failed;  // a new file
        if (code == EACCES && isReadOnlyFile(path))
            error = QStringLiteral("The file is read-only.");
        else if (code == ENXIO && ::stat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            error = QStringLiteral("No program is reading from the named pipe (FIFO), so nothing can be written to it.");
        else
            error = systemError(code);
        return Found::Failed;
    }

    if (::fstat(targetFd_, &target_) != 0) {
        error = systemError(errno);
        return Found::Failed;
    }
    // Where the file that was opened is: the end of any chain of links ("… (deleted)"
    // where no name holds it any more).
    const QByteArray real = readLink(descriptorPath(targetFd_));
    if (!real.startsWith('/')) {
        if (!S_ISREG(target_.st_mode))
            return Found::Opened;  // a stream in no folder
        path = QFile::encodeName(QFileInfo(QFile::decodeName(path)).canonicalFilePath());
    } else {
        path = real;
    }
    if (!findFolder(path, error))
        return Found::Failed;
    // The name no longer holds the file opened: replaced (or moved away)
    // meanwhile, before anything was written. A look at the name that fails
    // otherwise is told as itself.
    struct stat named {};
    if (::fstatat(dirFd_, fileName_.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return Found::Replaced;
        error = systemError(errno);
        return Found::Failed;
    }
    if (!sameFile(named, target_))
        return Found::Replaced;
    struct stat folder {};
    if (::fstat(dirFd_, &folder) != 0) {
        error = systemError(errno);
        return Found::Failed;
    }
    if (protectedInSharedFolder(target_, folder)) {
        error = QStringLiteral("The file belongs to another user in a shared folder, so it is not written to.");
        return Found::Failed;
    }
    return Found::Opened;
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
    if (folderIsAppendOnly()) {
        // Names can be added there but never taken away: a temporary could never
        // go again. An old file is written in place; a new one is made unnamed and
        // linked under its name once whole, or else written under its name.
        if (targetFd_ >= 0)
            return useOldContent(error);
        tempFd_ = ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (tempFd_ >= 0) {
            way_ = Way::Replace;
            (void)::fstat(tempFd_, &temp_);
            return true;
        }
        const int code = errno;
        if (code != EOPNOTSUPP && code != EISDIR && code != EINVAL) {
            error = systemError(code);
            return false;
        }
        way_ = Way::Direct;  // a file system without unnamed files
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
    // A request to end the program waits while the temporary exists, so that it
    // never stays behind (see removeTemporary()).
    held_.emplace();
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
        held_.reset();
        return code;
    }
    held_.reset();
    return EEXIST;
}

bool SaveFile::holdsTemporary(const QByteArray& name) const {
    return tempFd_ >= 0 && holds(dirFd_, name, temp_);
}

void SaveFile::removeTemporary() {
    if (tempFd_ >= 0) {
        // Only while the name is still the temporary's: what another user put
        // there stays. Where the folder gives no name away, at least the content
        // goes.
        if (!tempName_.isEmpty() && holdsTemporary(tempName_) && ::unlinkat(dirFd_, tempName_.constData(), 0) != 0)
            (void)::ftruncate(tempFd_, 0);
        ::close(tempFd_);
        tempFd_ = -1;
        tempName_.clear();
    }
    // The temporary is gone, or whole under the name: a request to end the
    // program that came meanwhile ends it now.
    held_.reset();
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
    for (int* fd : {&targetFd_, &oldContentFd_, &dirFd_, &readableDirFd_}) {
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
    if (way_ == Way::InPlace || way_ == Way::Direct) {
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
    if (!isWritable() || failed_ || (way_ != Way::InPlace && way_ != Way::Direct))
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
    // A logout or Ctrl+C meanwhile ends the program once the file is whole and
    // the temporary gone.
    const HeldEndRequests held;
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
        case Way::Direct:
            ok = writeNewFile(error);
            break;
        }
    }
    if (!ok && nameTaken_ && !HeldEndRequests::requested()) {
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
    return rewrite(pendingSize_, source, error);
}

bool SaveFile::rewrite(qint64 size, const ContentSource& source, QString& error) {
    // Another copy of the program writing the file in place finishes first, so
    // that the name and the old length are looked at after its write, not
    // before: the later save writes whole after the earlier one. A lock held
    // longer than a save takes (by another program), or a request to end the
    // program during the wait, gives the save up with nothing written.
    const FileWriteLock lock(targetFd_);
    if (!lock.error().isEmpty()) {
        error = lock.error();
        return false;
    }
    // Written into a file that the name no longer holds, the content is lost.
    if (!holds(dirFd_, fileName_, target_)) {
        error = changedMeanwhile();
        return false;
    }
    if (!rewriteInPlace(targetFd_, oldContentFd_, size, source, error))
        return false;
    if (!holds(dirFd_, fileName_, target_)) {
        error = changedMeanwhile();
        return false;
    }
    return true;
}

bool SaveFile::writeInPlaceFromTemporary(QString& error) {
    struct stat whole {};
    if (::fstat(tempFd_, &whole) != 0) {
        error = systemError(errno);
        return false;
    }
    if (!useOldContent(error))
        return false;
    const int from = tempFd_;
    return rewrite(whole.st_size,
                   [from](qint64 offset, char* to, qint64 length) { return readExactly(from, to, length, offset); },
                   error);
}

bool SaveFile::takeOldFileAgain(const struct stat& now) {
    auto again = std::make_unique<FileMetadata>();
    struct stat temp {};
    if (now.st_nlink != 1 || ::fstat(tempFd_, &temp) != 0 || !again->read(targetFd_, now) ||
        !again->giveOwnerAndAttributes(tempFd_, temp, kept_.get()))
        return false;
    kept_ = std::move(again);
    target_ = now;
    return true;
}

bool SaveFile::finishTemporary(QString& error) {
    if (targetFd_ < 0) {
        // Where the file system keeps no permissions, the file keeps what it has.
        (void)::fchmod(tempFd_, newFileMode(dirFd_));
        if (::fsync(tempFd_) != 0) {
            error = systemError(errno);
            return false;
        }
    } else {
        // The old file is looked at again before the temporary gets its
        // permissions and is synced, and once more after each sync, right before
        // the rename: the sync is the longest wait of a save. What changed since
        // the last look is taken as it is now, and the temporary synced again.
        // Where it can no longer be copied (a second link now), the temporary
        // cannot be made the same after all, or it still changes after the last
        // sync, the content goes in place.
        for (int look = 0;; ++look) {
            struct stat now {};
            if (::fstat(targetFd_, &now) != 0) {
                error = systemError(errno);
                return false;
            }
            const bool changed = changedSince(now, target_);
            if (look > 0 && !changed)
                break;
            if (look == Looks || (changed && !takeOldFileAgain(now)) || !kept_->givePermissions(tempFd_))
                return writeInPlaceFromTemporary(error);
            if (::fsync(tempFd_) != 0) {
                error = systemError(errno);
                return false;
            }
        }
    }
    // The name is taken by the temporary as it was made, and the chosen name
    // still holds the old file; the rename itself can only go by name.
    if ((!tempName_.isEmpty() && !holdsTemporary(tempName_)) ||
        (targetFd_ >= 0 && !holds(dirFd_, fileName_, target_))) {
        error = changedMeanwhile();
        return false;
    }
    int code = 0;
    if (tempName_.isEmpty()) {
        // Unnamed: linked under the name, which it never takes from another file.
        if (::linkat(AT_FDCWD, descriptorPath(tempFd_).constData(), dirFd_, fileName_.constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            code = errno;
    } else if (taken_ == Taken::Keep) {
        code = publishUnderFreeName();
    } else if (::renameat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData()) != 0) {
        code = errno;
        // A folder that gives no name away (append-only, not seen as such before).
        if (code == EPERM && targetFd_ >= 0)
            return writeInPlaceFromTemporary(error);
    }
    if (code != 0) {
        error = notNamed(code);
        return false;
    }
    tempName_.clear();
    if (!syncFolder(tempFd_, error))
        return false;
    if (!holdsTemporary(fileName_)) {
        error = changedMeanwhile();
        return false;
    }
    return true;
}

bool SaveFile::writeNewFile(QString& error) {
    // Content over the file-size limit would fail part written (the room
    // reserved for it is not checked against the limit): refused before the
    // file is made.
    if (overFileSizeLimit(pendingSize_)) {
        error = systemError(EFBIG);
        return false;
    }
    const int fd = ::openat(dirFd_, fileName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = notNamed(errno);
        return false;
    }
    struct stat made {};
    int code = ::fstat(fd, &made) != 0 ? errno : pendingSize_ > 0 ? reserveRoom(fd, 0, pendingSize_) : 0;
    for (const QByteArray& piece : std::as_const(pending_))
        if (code == 0 && !writeAll(fd, piece.constData(), piece.size()))
            code = errno;
    if (code == 0)
        (void)::fchmod(fd, newFileMode(dirFd_));
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (code != 0) {
        // What was written goes; the empty file too, where the folder lets it.
        (void)::ftruncate(fd, 0);
        if (holds(dirFd_, fileName_, made))
            (void)::unlinkat(dirFd_, fileName_.constData(), 0);
        error = systemError(code);
    }
    const bool ok = code == 0 && syncFolder(fd, error);
    ::close(fd);
    if (ok && !holds(dirFd_, fileName_, made)) {
        error = changedMeanwhile();
        return false;
    }
    return ok;
}

QString SaveFile::notNamed(int code) {
    // A name taken meanwhile: a Keep save may try another; a new file saved is told.
    nameTaken_ = taken_ == Taken::Keep && code == EEXIST;
    return code == EEXIST && !nameTaken_ ? changedMeanwhile() : systemError(code);
}

int SaveFile::readableFolder() {
    if (readableDirFd_ < 0)
        readableDirFd_ = ::openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return readableDirFd_;
}

bool SaveFile::folderIsAppendOnly() {
    struct statx status {};
    if (::statx(dirFd_, "", AT_EMPTY_PATH, 0, &status) == 0 && (status.stx_attributes_mask & STATX_ATTR_APPEND))
        return status.stx_attributes & STATX_ATTR_APPEND;
    int flags = 0;
    const int fd = readableFolder();
    return fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
}

bool SaveFile::syncFolder(int file, QString& error) {
    const int folder = readableFolder();
    const int code = (folder >= 0 ? ::fsync(folder) : ::syncfs(file)) == 0 ? 0 : errno;
    if (code == 0 || code == EINVAL || code == ENOTSUP)
        return true;
    error = QStringLiteral("%1: the saved file may not survive a power cut.").arg(systemError(code));
    return false;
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

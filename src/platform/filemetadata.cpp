#include "platform/filemetadata.h"
#include "platform/fileio.h"

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vb {
namespace {

// The ACL is read and given through libacl, never copied as an attribute.
bool isAclAttribute(const char* name) {
    return std::strcmp(name, "system.posix_acl_access") == 0 || std::strcmp(name, "system.posix_acl_default") == 0;
}

// The value of the extended attribute name of the file open as fd; false with
// errno set where it has none or it cannot be read.
bool attributeValue(int fd, const char* name, QByteArray& value) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(size);
        const ssize_t got = ::fgetxattr(fd, name, value.data(), size_t(size));
        if (got >= 0) {
            value.truncate(got);
            return true;
        }
        if (errno != ERANGE)  // grown meanwhile
            return false;
    }
    return false;
}

// The inode flags a user may set on a file of their own (chattr +s +u +c +S +d
// +A +t +C +m), and +j, which only root may set: a save keeps them. Not the
// file system's own (extents, inline data, …), nor +a and +i, which no save
// opens a file with.
constexpr int KeptFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                          FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_NOCOMP_FL;

// Whether this process may keep set-ID bits on a file it writes (CAP_FSETID).
bool maySetIds() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &header, data) == 0 &&
           (data[CAP_FSETID / 32].effective & (1u << (CAP_FSETID % 32))) != 0;
}

} // namespace

mode_t keptOnWrite(mode_t mode) {
    if (!(mode & (S_ISUID | S_ISGID)) || maySetIds())
        return mode;
    mode &= ~mode_t(S_ISUID);
    if (mode & S_IXGRP)
        mode &= ~mode_t(S_ISGID);
    return mode;
}

FileMetadata::~FileMetadata() {
    if (acl_)
        acl_free(acl_);
}

bool FileMetadata::read(int fd, const struct stat& status) {
    status_ = status;
    // Where the file system keeps no ACL, libacl gives the mode as one.
    acl_ = acl_get_fd(fd);
    if (!acl_)
        return false;
    extendedAcl_ = acl_equiv_mode(static_cast<acl_t>(acl_), nullptr) == 1;
    // Where the file system has no inode flags, there are none to keep.
    int flags = 0;
    flags_ = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags & KeptFlags : 0;

    QByteArray names(1024, Qt::Uninitialized);
    ssize_t size;
    for (;;) {
        size = ::flistxattr(fd, names.data(), size_t(names.size()));
        if (size >= 0)
            break;
        if (errno == ENOTSUP)
            return true;  // no extended attributes here
        if (errno != ERANGE)
            return false;
        const ssize_t needed = ::flistxattr(fd, nullptr, 0);
        if (needed < 0)
            return false;
        names.resize(needed + 256);
    }
    for (qsizetype at = 0; at < size;) {
        const char* name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        if (isAclAttribute(name))
            continue;
        QByteArray value;
        if (!attributeValue(fd, name, value)) {
            if (errno == ENODATA)
                continue;  // removed meanwhile
            return false;
        }
        attributes_.emplace_back(QByteArray(name), value);
    }
    return true;
}

bool FileMetadata::giveOwnerAndAttributes(int fd, const struct stat& now, const FileMetadata* given) const {
    if (now.st_uid != status_.st_uid || now.st_gid != status_.st_gid) {
        if (::fchown(fd, now.st_uid != status_.st_uid ? status_.st_uid : uid_t(-1),
                     now.st_gid != status_.st_gid ? status_.st_gid : gid_t(-1)) != 0)
            return false;
    }
    if (given) {
        for (const auto& had : given->attributes_) {
            const QByteArray& name = had.first;
            const auto kept = std::find_if(attributes_.begin(), attributes_.end(),
                                           [&](const auto& attribute) { return attribute.first == name; });
            if (kept == attributes_.end() && ::fremovexattr(fd, name.constData()) != 0 && errno != ENODATA)
                return false;
        }
    }
    for (const auto& [name, value] : attributes_) {
        QByteArray has;
        if (attributeValue(fd, name.constData(), has) && has == value)
            continue;  // given by the system already (a security label)
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    return giveFlags(fd);
}

bool FileMetadata::giveFlags(int fd) const {
    int has = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &has) != 0)
        return flags_ == 0;
    // Those the new file got from its folder go where the old file had none.
    int want = (has & ~KeptFlags) | flags_;
    if (want == has)
        return true;
    return ::ioctl(fd, FS_IOC_SETFLAGS, &want) == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &has) == 0 &&
           (has & KeptFlags) == flags_;
}

bool FileMetadata::givePermissions(int fd) const {
    const mode_t mode = keptOnWrite(status_.st_mode & 07777);
    // Where the file system keeps no permissions, the check below still holds.
    (void)::fchmod(fd, mode);
    const acl_t acl = static_cast<acl_t>(acl_);
    if (extendedAcl_) {
        if (acl_set_fd(fd, acl) != 0)
            return false;
    } else if (acl_t inherited = acl_get_fd(fd)) {
        // One the folder's default ACL gave the new file goes: the old file had none.
        const bool extended = acl_equiv_mode(inherited, nullptr) == 1;
        acl_free(inherited);
        if (extended && acl_set_fd(fd, acl) != 0)
            return false;
    }
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_uid == status_.st_uid && now.st_gid == status_.st_gid &&
           (now.st_mode & 07777) == mode;
}

mode_t newFileMode(int dirFd) {
    if (acl_t defaults = acl_get_file(descriptorPath(dirFd).constData(), ACL_TYPE_DEFAULT)) {
        mode_t mode = 0;
        const bool has = acl_entries(defaults) > 0 && acl_equiv_mode(defaults, &mode) >= 0;
        acl_free(defaults);
        if (has)
            return 0666 & mode;
    }
    return newFileMode();
}

mode_t newFileMode() {
    // "Umask:\t0022" in the process's status (Linux 4.7 and later).
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        QByteArray status;
        (void)readUpTo(fd, 8192, status);
        ::close(fd);
        const qsizetype at = status.indexOf("\nUmask:");
        if (at >= 0) {
            const qsizetype end = status.indexOf('\n', at + 1);
            bool ok = false;
            const uint mask = status.mid(at + 7, end - at - 7).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666 & ~mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace vb

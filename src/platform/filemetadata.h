#pragma once
// What a file keeps when a save puts a new file in its place: its owner, group,
// permission bits, ACL, inode flags and extended attributes, read from the old
// file and given to the new one; and the permissions a new file gets.

#include <QByteArray>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace vb {

class FileMetadata {
public:
    FileMetadata() = default;
    ~FileMetadata();
    FileMetadata(const FileMetadata&) = delete;
    FileMetadata& operator=(const FileMetadata&) = delete;

    // Reads them from the file open as fd, whose status is known. False (errno
    // set) where any cannot be read, such as an extended attribute of a file the
    // user may not read.
    bool read(int fd, const struct stat& status);

    // Gives the owner, group, inode flags (chattr +S +d +A …) and extended
    // attributes to the new file open as fd, whose status is known: none of them
    // lets anyone read it. Where earlier ones were given to it (given), those the
    // file no longer has are taken away again. False (errno set) where the user
    // may not give them (another user's file, a group the user is not in, a flag
    // only root may set).
    bool giveOwnerAndAttributes(int fd, const struct stat& now, const FileMetadata* given = nullptr) const;

    // Gives the permission bits and the ACL (none where the old file had none) to
    // the file open as fd, once its content is whole; the set-user-ID and
    // set-group-ID bits only as far as a write by this process keeps them
    // (keptOnWrite()). True only when its owner, group and permission bits are
    // then those.
    bool givePermissions(int fd) const;

private:
    bool giveFlags(int fd) const;

    struct stat status_ {};
    void* acl_ = nullptr;  // acl_t, the old file's access ACL (or its mode as one)
    bool extendedAcl_ = false;
    int flags_ = 0;  // the inode flags a save keeps (KeptFlags)
    std::vector<std::pair<QByteArray, QByteArray>> attributes_;  // name, value
};

// The permission bits a file of mode has after this process writes to it: as the
// kernel does for a writer without CAP_FSETID (root has it), without the
// set-user-ID bit, and without the set-group-ID bit where group execute is set.
mode_t keptOnWrite(mode_t mode);

// The permissions a new file gets in the folder open as dirFd, as a direct
// creation with 0666 gives them: through the folder's default ACL where it has
// one, otherwise less the umask.
mode_t newFileMode(int dirFd);

// 0666 less the umask, read without changing it (no other thread can create a
// file under a passing umask).
mode_t newFileMode();

} // namespace vb

#pragma once
// The single-copy lock: an exclusive flock() on an open file. It is held for as long as the
// file stays open, and the kernel drops it when the process ends in any way, a crash
// included, so a crashed copy's lock is simply taken by the next start. Nothing is
// written or synced to disk.

#include <QByteArray>

namespace vb {

class InstanceLock {
public:
    enum class Result {
        Taken,          // this process holds the lock now
        HeldElsewhere,  // another process holds it
        Unavailable,    // no usable lock file: it cannot be opened or made, or it is a
                        // symbolic link, no regular file, or another user's file
    };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Tries once, without waiting. path is in the file system's encoding; the file is made
    // (mode 0600) when missing, never through a symbolic link. The descriptor is not
    // inherited by programs this process starts.
    Result tryLock(const QByteArray& path);
    bool isHeld() const { return fd_ >= 0; }
    void unlock();

private:
    int fd_ = -1;
};

// Makes the folder, and each missing folder above it, with mode 0700; an existing folder is
// left as it is. path is in the file system's encoding. Whether the folder is there now.
bool makePrivateFolder(const QByteArray& path);

} // namespace vb

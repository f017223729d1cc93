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
        Unavailable,    // the lock file cannot be opened
    };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Tries once, without waiting. path is in the file system's encoding. The descriptor is
    // not inherited by programs this process starts.
    Result tryLock(const QByteArray& path);
    bool isHeld() const { return fd_ >= 0; }
    void unlock();

private:
    int fd_ = -1;
};

} // namespace vb

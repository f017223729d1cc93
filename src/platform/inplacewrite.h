#pragma once
// Writing new content over a file where it stands, such that a failure leaves
// the old content, or says that it could not.

#include <QString>
#include <chrono>
#include <functional>

namespace vb {

// While one lives, the regular file open as fd is locked for writing (flock,
// exclusive): copies of the program that write one file in place take turns.
// Another holder is waited for Wait at most, as a copy of the program is done
// in moments but another program may keep the file locked as long as it likes,
// and no longer once a request to end the program is held (HeldEndRequests),
// which then ends it at once. Advisory: it orders only writers that lock the
// file the same way. Where the file system takes no lock (ENOLCK, EINVAL),
// there is none, and that is no error.
class FileWriteLock {
public:
    // How long another holder of the lock is waited for.
    static constexpr std::chrono::milliseconds Wait{3000};

    explicit FileWriteLock(int fd);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Empty where the file is locked, or takes no lock; otherwise why it is not
    // (what the user is told): another holder kept it throughout the wait, a
    // request to end the program came during it, or the reason flock gave.
    const QString& error() const { return error_; }

private:
    int fd_ = -1;  // the file locked, where it is
    QString error_;
};

// Whether a file of size bytes is over the file-size limit the program runs
// under (RLIMIT_FSIZE, ulimit -f): a write past it fails with EFBIG.
bool overFileSizeLimit(qint64 size);

// Reserves room for length bytes of the file open as fd from offset on, where
// the file system can without changing the file's length (FALLOC_FL_KEEP_SIZE),
// otherwise by growing the file (posix_fallocate). Room kept past the length is
// not checked against the file-size limit (see overFileSizeLimit()). 0, or the
// errno code of the failure (a full disk).
int reserveRoom(int fd, qint64 offset, qint64 length);

// Supplies length bytes of the new content from offset into to; false with
// errno set where it cannot.
using ContentSource = std::function<bool(qint64 offset, char* to, qint64 length)>;

// Gives the regular file open for writing as fd the size bytes of source as its
// whole content. Content over the file-size limit is refused before anything
// is written. The room past its old end is reserved first, where the file
// system can without changing the length (reserveRoom()), so that until the
// first write the file is the old one (a failure to reserve it, a full disk,
// gives the room back, changes nothing else and is told); it is then
// overwritten from the start without being cut, each old byte read through
// oldContent before it is overwritten and kept; it reaches the disk, and only
// then is it cut to its new length. A failure before that cut puts the kept
// bytes and the old length back. False with error set when the new content is
// not all there: the reason alone where the old content is back, or the reason
// and "the file may be damaged" where it could not be put back. Memory: the
// bytes overwritten, at most size. Requests to end the program are held
// meanwhile (HeldEndRequests). Another copy of the program writing the file
// meanwhile is kept out by the caller (FileWriteLock).
bool rewriteInPlace(int fd, int oldContent, qint64 size, const ContentSource& source, QString& error);

} // namespace vb

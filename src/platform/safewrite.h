#pragma once
// Writing new content for a file the user chose, as a careful program does: the
// content takes the chosen name only once it is whole, links are followed only
// where the kernel follows them, and nobody else can read it before it is done.

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace vb {

class FileReplacement {
public:
    // tag goes into the temporary's name: ".<name>.<tag>-<random>", or, where that
    // is longer than the folder takes, the short ".<tag>-<random>".
    FileReplacement(const QString& chosen, const char* tag);
    // Removes a temporary that was not committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Finds the file the chosen name stands for, following links (a whole chain)
    // only where the kernel would follow them for a write (never another user's
    // link in a shared sticky folder), and creates a temporary beside it that only
    // the user may read or write. There is none where the chosen file is not a
    // regular file (a FIFO, a device: it is written to, never replaced) or where
    // its folder takes no new file but the file itself may be written: the content
    // is then written in place. False, with error set, when neither can be done.
    bool begin(QString& error);

    bool hasTemporary() const { return tempFd_ >= 0; }
    // The temporary, open for reading and writing, and its path.
    int temporaryHandle() const { return tempFd_; }
    QString temporaryPath() const;

    // The temporary's content reaches the disk, it takes the chosen file's
    // permissions (a new file's where there was none) and then its name, in one
    // step. False, with error set, when any of that fails.
    bool commit(QString& error);

    // Without a temporary: writes bytes over the chosen file. When that fails, the
    // old content is put back as far as it can be and error says why.
    bool writeInPlace(const QByteArray& bytes, QString& error);

private:
    bool createTemporary(QString& error);

    QString chosen_;
    QByteArray tag_;
    int targetFd_ = -1;  // the chosen file, when it exists
    struct stat target_ {};
    int dirFd_ = -1;     // the folder the file is (or will be) in
    QByteArray dirPath_;
    QByteArray name_;    // its name there
    int tempFd_ = -1;
    QByteArray tempName_;
};

// The system's message for the error code (an errno value).
QString systemError(int code);

// The permissions a new file gets: 0666 less the umask.
mode_t newFileMode();

// Replaces the file at path with bytes through a FileReplacement.
bool replaceFile(const QString& path, const QByteArray& bytes, const char* tag, QString& error);

} // namespace vb

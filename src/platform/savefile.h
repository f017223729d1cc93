#pragma once
// The one way the program saves a file the user chose, used as QSaveFile is
// used: open(), write(), commit(), errorString(). The new content takes the name
// only once it is whole, and is on the disk, folder included, when commit()
// succeeds; the file keeps what it had (owner, group, permissions, ACL, inode
// flags, extended attributes, other hard links), its set-ID bits as far as a
// plain write by the user keeps them; links are followed only where the kernel
// follows them; and nobody else can read the content before it is done.

#include "platform/filemetadata.h"
#include "platform/heldendrequests.h"
#include "platform/inplacewrite.h"

#include <QByteArrayList>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace vb {

class SaveFile : public QIODevice {
public:
    // What commit() does with a file that has the name by then.
    enum class Taken {
        Replace,  // the new file takes its place (a save)
        Keep,     // it stays, and commit() fails with nameTaken() (a picture under a free name)
    };

    explicit SaveFile(const QString& name, Taken taken = Taken::Replace);
    // Gives up a save that was not committed: nothing of it stays.
    ~SaveFile() override;

    QString fileName() const { return name_; }

    // Write-only. Finds the file the name stands for, following links (a whole
    // chain) only where the kernel would follow them for a write, and chooses how
    // the content will reach it:
    // - a FIFO or device is written to as the content comes, never replaced;
    // - otherwise a temporary beside the file, that only the user may read or
    //   write, takes the content, and commit() renames it over the old file.
    //   From its making until it is gone, renamed by commit() or removed as
    //   the save is given up, a request to end the program waits
    //   (HeldEndRequests), so that it never stays behind; a Taken::Keep
    //   commit() that found its name taken keeps it, and the hold, for another
    //   name. It is given the old file's owner, group, inode flags and
    //   extended attributes now, and its permissions and ACL once whole. Where
    //   that cannot be done (another hard link, another user's file, a group the
    //   user is not in, a flag the user may not set), or the folder takes no new
    //   file, commit() writes the content over the old file where it stands (see
    //   rewriteInPlace()), which needs the old content to be readable;
    // - in a folder that gives no name away (append-only, chattr +a) an old file
    //   is written in place, and a new one is made unnamed and linked under its
    //   name once whole (or, on a file system without unnamed files, made under
    //   its name at commit()).
    // A FIFO or regular file of another user in a shared sticky folder (such as
    // /tmp) is refused where the kernel refuses a direct write to it
    // (fs.protected_fifos, fs.protected_regular). A name that another save
    // replaces with its whole file between the open and the check that the name
    // holds the file opened is opened again (a few times); a check that fails
    // for another reason than the name being gone is told with that reason.
    // False with errorString() set when the file cannot be saved.
    bool open(OpenMode mode) override;

    // Gives up the save, as the destructor does.
    void close() override;

    // The content reaches the disk and the file, in one step where it is
    // replaced. After the new file is synced, right before the rename, the old
    // file is looked at again: what changed on it since open() is what the new
    // file gets (synced again), and where it can no longer be replaced (a second
    // link now) or keeps changing, the content goes in place. A name made or
    // changed is synced in its folder. Afterwards the name must hold what was
    // written, replaced or in place, else the file was changed by someone else
    // meanwhile and that is told. A request to end the program meanwhile waits
    // until this returns; only while a write in place waits for another
    // program's lock on the file (FileWriteLock, a few seconds at most) does it
    // give the save up at once, with the file as it was. Closes the device,
    // except where a Taken::Keep save found its name taken: then the temporary
    // and the hold on end requests stay until setFileName() gives another name
    // in the same folder and commit() tries again, or the save is given up
    // (close(), the destructor), which the caller does before it asks the user
    // anything.
    bool commit();
    bool nameTaken() const { return nameTaken_; }
    void setFileName(const QString& name);

    // As QIODevice::write(); where the content is written in place at commit(),
    // the bytes are kept shared with the caller rather than copied.
    using QIODevice::write;
    qint64 write(const QByteArray& bytes);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class Way {
        Replace,  // a temporary takes the name (renamed, or linked where it has none)
        InPlace,  // over the old file where it stands
        Stream,   // into a FIFO or device as the content comes
        Direct,   // a new file made under its name at commit()
    };

    enum class Found { Opened, Failed, Replaced };

    bool findFile(QString& error);
    // Opens the file the name stands for and its folder; Replaced where the name
    // holds another file, or none, by the time it is checked.
    Found openFile(QString& error);
    bool findFolder(const QByteArray& path, QString& error);
    bool chooseWay(QString& error);
    bool writeInPlace(QString& error);
    bool writeInPlaceFromTemporary(QString& error);
    bool rewrite(qint64 size, const ContentSource& source, QString& error);
    int createTemporary();
    // Removes the temporary where it still has its own name, and lets a request
    // to end the program held since it was made end it.
    void removeTemporary();
    bool useOldContent(QString& error);
    bool finishTemporary(QString& error);
    // Takes what the old file has now (status now) for the temporary; false
    // where it cannot be.
    bool takeOldFileAgain(const struct stat& now);
    bool writeNewFile(QString& error);
    // What the user is told where the file could not be given its name (errno
    // code); notes a name taken (EEXIST) for a Keep save.
    QString notNamed(int code);
    bool holdsTemporary(const QByteArray& name) const;
    int publishUnderFreeName();
    int moveOverReservedName();
    // The folder open for reading (its O_PATH descriptor can neither be synced
    // nor asked for its flags); -1 where the user may not read it.
    int readableFolder();
    // Whether names can be added to the folder but never taken away (chattr +a).
    bool folderIsAppendOnly();
    // After a name in the folder was made or changed: the folder reaches the
    // disk, so that the name holds the new file after a power cut. Where the
    // folder cannot be read, the file system of file, open in it, is synced
    // whole. A file system that syncs no folder (EINVAL, ENOTSUP) is no failure;
    // any other failure is told.
    bool syncFolder(int file, QString& error);
    void discard();
    void fail(const QString& error);

    QString name_;
    Taken taken_;
    Way way_ = Way::Replace;
    int targetFd_ = -1;  // the chosen file, when it exists
    struct stat target_ {};
    int oldContentFd_ = -1;  // the chosen file, open for reading, when written in place
    std::unique_ptr<FileMetadata> kept_;  // what the chosen file keeps where it is replaced
    int dirFd_ = -1;  // the folder the file is (or will be) in
    int readableDirFd_ = -1;  // the same, open for reading once needed
    QByteArray dirPath_;
    QByteArray fileName_;  // the file's name there
    int tempFd_ = -1;
    struct stat temp_ {};
    QByteArray tempName_;
    std::optional<HeldEndRequests> held_;  // while a named temporary exists
    QByteArrayList pending_;  // the content, where it is written in place
    qint64 pendingSize_ = 0;
    bool failed_ = false;
    bool nameTaken_ = false;
};

// Saves bytes as the whole file at path through a SaveFile; false with error
// (when given) saying why.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace vb

// A save that makes or changes a name in its folder syncs the folder before it
// reports success: after a power cut the name holds the new file (not the old
// one beside a hidden temporary), and a new file is there. Traced at every
// system call, on every way a save gives a file its name.
#include "writepaths.h"

#include "platform/fileio.h"
#include "platform/savefile.h"
#include "support/loop_mount.h"
#include "support/syscall_trace.h"

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Follows a traced save for the names it makes or changes in folder and the
// syncs that reach the folder; fails those syncs with failSync where it is set.
class FolderSyncs {
public:
    explicit FolderSyncs(const QString& folder, int failSync = 0)
        : folder_(QFileInfo(folder).canonicalFilePath()), failSync_(failSync) {}

    void operator()(TracedCall& call) {
        if (makesName(call)) {
            ++names;
            syncsAfter = 0;
        } else if (syncsFolder(call)) {
            ++syncsAfter;
            call.failWith = failSync_;
        }
    }

    int names = 0;       // calls that made or changed a name in the folder
    int syncsAfter = 0;  // syncs of the folder since the last of them

private:
    bool inFolder(const TracedCall& call, int fdArgument) const {
        return call.fdPath(int(call.args[fdArgument])) == folder_;
    }
    bool makesName(const TracedCall& call) const {
        switch (call.nr) {
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_linkat:
            return inFolder(call, 2);
        case SYS_openat:
            return (call.args[2] & O_CREAT) && inFolder(call, 0);
        default:
            return false;
        }
    }
    bool syncsFolder(const TracedCall& call) const {
        switch (call.nr) {
        case SYS_fsync:
        case SYS_fdatasync:
            return inFolder(call, 0);
        case SYS_syncfs:  // the folder's whole file system
            return call.fdPath(int(call.args[0])).startsWith(folder_ + QLatin1Char('/'));
        case SYS_sync:
            return true;
        default:
            return false;
        }
    }

    QString folder_;
    int failSync_;
};

// What a traced save gives back.
enum Outcome { Saved = 0, NotSaved = 1, ToldOfTheSync = 2, NoUser = 10 };

} // namespace

// Every way a save gives a file its name, each followed by a sync of the folder.
TEST_F(WritePaths, TheFolderIsSyncedAfterEveryNewName) {
    using Save = std::function<bool(const QString& path, QString& told)>;
    using Fault = std::function<int(const TracedCall&)>;  // an errno the call fails with, or 0
    const QByteArray bytes = "content";
    const Save device = [&](const QString& path, QString& told) { return vb::saveBytes(path, bytes, &told); };
    const Save keeping = [&](const QString& path, QString& told) { return saveKeeping(path, bytes, told); };
    const Fault none;
    // As on file systems without hard links (FUSE), and without a move that refuses to replace (exFAT).
    const Fault noLinks = [](const TracedCall& call) { return call.nr == SYS_linkat ? EPERM : 0; };
    const Fault noLinksNorMoves = [](const TracedCall& call) {
        return call.nr == SYS_linkat ? EPERM : call.nr == SYS_renameat2 && call.args[4] != 0 ? EINVAL : 0;
    };
    const Fault noUnnamedFiles = [](const TracedCall& call) {
        constexpr unsigned unnamed = O_TMPFILE & ~O_DIRECTORY;
        return call.nr == SYS_openat && (call.args[2] & unnamed) ? EOPNOTSUPP : 0;
    };
    enum class Place { Folder, AppendOnly, Unreadable };
    struct Row {
        std::string label;
        Save save;
        bool exists;  // a file stands under the name first
        Place place;
        Fault fault;
    };
    std::vector<Row> rows;
    for (const auto& k : Kinds) {
        const Save saveKind = [&, kind = k.kind](const QString& path, QString& told) { return save(kind, path, told); };
        rows.push_back({std::string(k.label) + " over a file (renamed)", saveKind, true, Place::Folder, none});
        rows.push_back({std::string(k.label) + " as a new file (renamed)", saveKind, false, Place::Folder, none});
    }
    rows.push_back({"a picture linked under a free name", keeping, false, Place::Folder, none});
    rows.push_back({"a picture moved to a free name (no hard links)", keeping, false, Place::Folder, noLinks});
    rows.push_back({"a picture moved over an empty file that took the free name (exFAT)", keeping, false,
                    Place::Folder, noLinksNorMoves});
    rows.push_back({"a new file in an append-only folder (made unnamed, then linked)", device, false,
                    Place::AppendOnly, none});
    rows.push_back({"a new file in an append-only folder (made under its name, no unnamed files)", device, false,
                    Place::AppendOnly, noUnnamedFiles});
    rows.push_back({"a new picture in an append-only folder", keeping, false, Place::AppendOnly, none});
    rows.push_back({"over a file in a folder the user may not read (its file system synced)", device, true,
                    Place::Unreadable, none});

    std::unique_ptr<LoopMount> ext4;
    std::vector<std::string> skipped;
    for (const Row& r : rows) {
        if (r.fault && !callsCanBeFailed()) {
            skipped.push_back(r.label + ": a traced call cannot be made to fail on this processor architecture");
            continue;
        }
        QString shared;
        if (r.place == Place::AppendOnly) {
            if (!ext4)
                ext4 = std::make_unique<LoopMount>(dir.filePath(QStringLiteral("ext4")), LoopMount::Type::Ext4);
            if (!ext4->mounted()) {
                skipped.push_back(r.label + ": no ext4 file system: " + ext4->why().toStdString());
                continue;
            }
            shared = ext4->folder() + QStringLiteral("/appending");
            ASSERT_TRUE(QDir().mkpath(shared));
            ASSERT_TRUE(setInodeFlags(shared, FS_APPEND_FL)) << r.label << ": " << std::strerror(errno);
        } else {
            shared = folder(QStringLiteral("synced"), r.place == Place::Unreadable ? 0733 : 0755);
        }
        const QString target = shared + QStringLiteral("/r.txt");
        if (r.exists) {
            writeRaw(target, "old");
            setOwner(target, Owner, Private);
        }
        FolderSyncs syncs(shared);
        std::string why;
        const int code = runTraced(
            [&] {
                if (r.place == Place::Unreadable && !becomeUser(Owner, Private))
                    return int(NoUser);
                QString told;
                return r.save(target, told) && told.isEmpty() ? int(Saved) : int(NotSaved);
            },
            [&](TracedCall& call) {
                call.failWith = r.fault ? r.fault(call) : 0;
                if (call.failWith == 0)
                    syncs(call);
            },
            why);
        if (code == -2)
            GTEST_SKIP() << why;
        EXPECT_EQ(code, int(Saved)) << r.label;
        EXPECT_GT(syncs.names, 0) << r.label;
        EXPECT_EQ(syncs.syncsAfter, 1) << r.label << ": syncs of the folder after its last new name";
        EXPECT_EQ(entries(shared), "r.txt") << r.label;
        if (r.place == Place::AppendOnly) {
            ASSERT_TRUE(setInodeFlags(shared, FS_APPEND_FL, false));
        }
        ASSERT_TRUE(QDir(shared).removeRecursively()) << r.label;
    }
    if (!skipped.empty()) {
        std::string all;
        for (const std::string& s : skipped)
            all += s + "; ";
        GTEST_SKIP() << all;
    }
}

// A folder that cannot be synced on its file system (EINVAL, ENOTSUP) is no
// failure; any other failure of its sync is told, and the file is saved all the
// same.
TEST_F(WritePaths, AFailedSyncOfTheFolderIsTold) {
    if (!callsCanBeFailed())
        GTEST_SKIP() << "a traced call cannot be made to fail on this processor architecture";
    const struct {
        const char* label;
        int error;
        bool told;
    } rows[] = {
        {"a file system that syncs no folder (EINVAL)", EINVAL, false},
        {"a file system that syncs no folder (ENOTSUP)", ENOTSUP, false},
        {"a disk that fails (EIO)", EIO, true},
    };
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString shared = folder(QStringLiteral("synced"));
            const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            writeRaw(target, "old");
            FolderSyncs syncs(shared, r.error);
            std::string why;
            const int code = runTraced(
                [&] {
                    QString told;
                    if (save(k.kind, target, told) && told.isEmpty())
                        return int(Saved);
                    return told.contains(vb::systemError(r.error)) && told.contains(QStringLiteral("power cut"))
                               ? int(ToldOfTheSync)
                               : int(NotSaved);
                },
                std::ref(syncs), why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_EQ(syncs.syncsAfter, 1) << row;
            EXPECT_EQ(code, int(r.told ? ToldOfTheSync : Saved)) << row;
            EXPECT_TRUE(isNew(k.kind, contents(target))) << row;
            EXPECT_EQ(entries(shared), QFileInfo(target).fileName().toStdString()) << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

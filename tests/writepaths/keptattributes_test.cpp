// A save over a file keeps what the file had: its owner, group, permission bits,
// ACL, extended attributes and other hard links; and a new file gets what a
// direct creation gives it. Saved by the users of a project: Owner and
// Colleague share the group Project; Owner's own group is Private.
#include "writepaths.h"

#include "platform/savefile.h"
#include "support/child_process.h"
#include "support/loop_mount.h"
#include "support/syscall_trace.h"

#include <acl/libacl.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The file's access ACL as text ("user::rw-\nuser:64202:rw-\n…"), or "" where
// it has only its mode bits.
std::string aclOf(const QString& path) {
    const acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return "<unreadable>";
    std::string text;
    if (acl_equiv_mode(acl, nullptr) == 1) {
        char* t = acl_to_any_text(acl, nullptr, '\n', TEXT_NUMERIC_IDS);
        text = t ? t : "<unreadable>";
        acl_free(t);
    }
    acl_free(acl);
    return text;
}

// Sets an ACL from text ("u::rw-,u:64202:rw-,…") of type on path; false where
// the file system takes none.
bool setAcl(const QString& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    const acl_t acl = acl_from_text(text);
    const bool ok = acl && acl_set_file(QFile::encodeName(path).constData(), type, acl) == 0;
    if (acl)
        acl_free(acl);
    return ok;
}

QByteArray attributeOf(const QString& path, const char* name) {
    char value[256];
    const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n >= 0 ? QByteArray(value, n) : QByteArray("<none>");
}

nlink_t linksOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_nlink : 0;
}

struct Saver {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};
const Saver AsOwner{Owner, Private, {Project}};
const Saver AsColleague{Colleague, Colleague, {Project}};
const Saver AsRoot{0, 0, {}};

// Where some rows could not run, the test is reported as skipped with why (once
// the others have run).
void skipRowsNotRun(const std::vector<std::string>& skipped) {
    if (skipped.empty())
        return;
    std::string why;
    for (const std::string& row : skipped)
        why += row + "; ";
    GTEST_SKIP() << why;
}

class KeptAttributes : public WritePaths {
protected:
    // Plants the file holding "old" with owner, group and mode, and the ACL and
    // the attribute user.origin where given; false (errno set) where the file
    // system takes neither.
    static bool plant(const QString& file, uid_t uid, gid_t gid, mode_t mode, const char* acl,
                      const char* attribute) {
        writeRaw(file, "old");
        setOwner(file, uid, gid);
        setMode(file, mode);
        return (!acl || setAcl(file, acl)) &&
               (!attribute || ::setxattr(QFile::encodeName(file).constData(), "user.origin", attribute,
                                         std::strlen(attribute), 0) == 0);
    }
    // A project folder: root's, of the group Project, setgid, open to its members.
    QString projectFolder() {
        const QString shared = folder(QStringLiteral("project"));
        setOwner(shared, 0, Project);
        setMode(shared, 02775);
        return shared;
    }
};

const QByteArray ProjectAcl = "u::rw-,u:64202:rw-,g::---,m::rw-,o::---";

} // namespace

TEST_F(KeptAttributes, ASavedFileKeepsItsOwnerGroupModeAclAttributesAndLinks) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users and run the save as them";
    const struct Row {
        const char* label;
        Saver saver;
        uid_t uid;
        gid_t gid;
        mode_t mode;
        const char* acl;        // set on the file first
        const char* attribute;  // user.origin, set on the file first
        bool secondLink;
    } rows[] = {
        {"Owner's file of Owner's own group in a setgid project folder", AsOwner, Owner, Private, 0640, nullptr,
         nullptr, false},
        {"an ACL entry for Colleague and none for the group", AsOwner, Owner, Project, 0660, ProjectAcl.constData(),
         nullptr, false},
        {"Owner's file saved by Colleague", AsColleague, Owner, Project, 0660, nullptr, nullptr, false},
        {"Owner's file saved by root", AsRoot, Owner, Private, 0640, nullptr, nullptr, false},
        {"a second hard link", AsOwner, Owner, Private, 0644, nullptr, nullptr, true},
        {"an extended attribute", AsOwner, Owner, Private, 0644, nullptr, "kept", false},
    };
    std::vector<std::string> skipped;
    for (const auto& k : Kinds) {
        for (const Row& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString shared = projectFolder();
            const QString file = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            const QString second = shared + QStringLiteral("/second");
            if (!plant(file, r.uid, r.gid, r.mode, r.acl, r.attribute)) {
                skipped.push_back(row + ": the temporary folder's file system keeps no " + (r.acl ? "ACL" : "user attribute") +
                               " (" + std::strerror(errno) + ")");
                ASSERT_TRUE(QDir(shared).removeRecursively());
                continue;
            }
            if (r.secondLink) {
                ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()), 0);
            }
            const std::string acl = aclOf(file);
            const QByteArray attribute = attributeOf(file, "user.origin");

            const int code = runInChild([&] {
                if (!becomeUser(r.saver.uid, r.saver.gid, r.saver.groups))
                    return 10;
                QString told;
                return save(k.kind, file, told) && told.isEmpty() ? 0 : 1;
            });
            EXPECT_EQ(code, 0) << row;
            EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(ownerOf(file), r.uid) << row;
            EXPECT_EQ(groupOf(file), r.gid) << row;
            EXPECT_EQ(modeOf(file) & 07777, r.mode) << row;
            EXPECT_EQ(aclOf(file), acl) << row;
            EXPECT_EQ(attributeOf(file, "user.origin"), attribute) << row;
            EXPECT_EQ(linksOf(file), r.secondLink ? 2u : 1u) << row;
            if (r.secondLink) {
                EXPECT_EQ(inodeOf(second), inodeOf(file)) << row;
            }
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
    skipRowsNotRun(skipped);
}

// A new file saved into a folder with a default ACL gets the permissions and the
// ACL that a file the user creates there directly gets (mode 0666 through the
// folder's ACL, not the umask); in a folder without one, 0666 less the umask.
TEST_F(KeptAttributes, ANewFileGetsWhatADirectCreationGives) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user";
    const struct {
        const char* label;
        const char* defaultAcl;
    } rows[] = {
        {"a folder with a default ACL for the project", "u::rwx,g::r-x,g:64210:rwx,m::rwx,o::r-x"},
        {"a folder without a default ACL", nullptr},
    };
    std::vector<std::string> skipped;
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString shared = projectFolder();
            if (r.defaultAcl && !setAcl(shared, r.defaultAcl, ACL_TYPE_DEFAULT)) {
                skipped.push_back(row + ": the temporary folder's file system keeps no ACL (" + std::strerror(errno) + ")");
                ASSERT_TRUE(QDir(shared).removeRecursively());
                continue;
            }
            const QString file = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            const QString direct = shared + QStringLiteral("/direct");
            const int code = runInChild([&] {
                if (!becomeUser(Owner, Private, {Project}))
                    return 10;
                ::umask(022);
                const int fd = ::open(QFile::encodeName(direct).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                if (fd < 0)
                    return 11;
                ::close(fd);
                QString told;
                return save(k.kind, file, told) && told.isEmpty() ? 0 : 1;
            });
            EXPECT_EQ(code, 0) << row;
            EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(modeOf(file) & 07777, modeOf(direct) & 07777) << row;
            EXPECT_EQ(aclOf(file), aclOf(direct)) << row;
            EXPECT_EQ(groupOf(file), Project) << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
    skipRowsNotRun(skipped);
}

// What changes on the old file between open() and commit() is what the saved
// file has: a new mode, group, ACL or attribute is kept, not put back as it was
// at open(); a hard link made meanwhile sees the new content. Saved through the
// device by Owner, who makes the change in between.
TEST_F(KeptAttributes, WhatChangesBetweenOpenAndCommitIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users and run the save as them";
    const QByteArray bytes = "the new content";
    const struct Row {
        const char* label;
        mode_t mode;
        const char* acl;        // set on the file first
        const char* attribute;  // user.origin, set on the file first
        std::function<bool(const QString& file)> change;
    } rows[] = {
        {"chmod 600", 0644, nullptr, nullptr, [](const QString& file) {
             return ::chmod(QFile::encodeName(file).constData(), 0600) == 0;
         }},
        {"chgrp to another of Owner's groups", 0640, nullptr, nullptr, [](const QString& file) {
             return ::chown(QFile::encodeName(file).constData(), uid_t(-1), Project) == 0;
         }},
        {"Colleague's ACL entry removed", 0660, ProjectAcl.constData(), nullptr, [](const QString& file) {
             return setAcl(file, "u::rw-,g::---,o::---");
         }},
        {"an ACL entry for Colleague added", 0640, nullptr, nullptr, [](const QString& file) {
             return setAcl(file, ProjectAcl.constData());
         }},
        {"an extended attribute removed", 0644, nullptr, "kept", [](const QString& file) {
             return ::removexattr(QFile::encodeName(file).constData(), "user.origin") == 0;
         }},
        {"a hard link made", 0644, nullptr, nullptr, [](const QString& file) {
             return ::link(QFile::encodeName(file).constData(), QFile::encodeName(file + QStringLiteral(".link")).constData()) == 0;
         }},
    };
    std::vector<std::string> skipped;
    for (const Row& r : rows) {
        const std::string row = r.label;
        const QString shared = projectFolder();
        const QString file = shared + QStringLiteral("/r.nsk");
        if (!plant(file, Owner, Private, r.mode, r.acl, r.attribute)) {
            skipped.push_back(row + ": the temporary folder's file system keeps no ACL or user attribute (" +
                              std::strerror(errno) + ")");
            ASSERT_TRUE(QDir(shared).removeRecursively());
            continue;
        }
        // What the file has once changed, as a copy changed alike shows it.
        const QString copy = shared + QStringLiteral("/copy");
        ASSERT_TRUE(plant(copy, Owner, Private, r.mode, r.acl, r.attribute)) << row;
        const int code = runInChild([&] {
            if (!becomeUser(Owner, Private, {Project}))
                return 10;
            vb::SaveFile save(file);
            if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size())
                return 11;
            if (!r.change(file) || !r.change(copy))
                return 12;
            return save.commit() ? 0 : 1;
        });
        ASSERT_EQ(code, 0) << row << " (1: not saved, 11: not opened, 12: not changed)";
        EXPECT_EQ(contents(file), bytes) << row;
        EXPECT_EQ(linksOf(file), linksOf(copy)) << row;
        if (linksOf(copy) == 2) {
            EXPECT_EQ(inodeOf(file + QStringLiteral(".link")), inodeOf(file)) << row;
            EXPECT_EQ(contents(file + QStringLiteral(".link")), bytes) << row;
        }
        EXPECT_EQ(modeOf(file) & 07777, modeOf(copy) & 07777) << row;
        EXPECT_EQ(groupOf(file), groupOf(copy)) << row;
        EXPECT_EQ(aclOf(file), aclOf(copy)) << row;
        EXPECT_EQ(attributeOf(file, "user.origin"), attributeOf(copy, "user.origin")) << row;
        ASSERT_TRUE(QDir(shared).removeRecursively());
    }
    skipRowsNotRun(skipped);
}

// What changes on the old file while the temporary is synced (the longest wait
// of a save) is what the saved file has too: the old file is looked at again
// after the sync, right before the rename. Owner saves; the change is made while
// the save is held at the entry of the temporary's first sync, or of each one
// (a file that keeps changing is written in place, which keeps all it has).
TEST_F(KeptAttributes, WhatChangesWhileTheTemporaryIsSyncedIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users and run the save as them";
    // Changes file at the temporary's sync number sync (from 1); false where none is made.
    using Change = std::function<bool(const QString& file, int sync)>;
    const struct Row {
        const char* label;
        mode_t mode;
        const char* acl;  // set on the file first
        Change change;
        bool inPlace;
    } rows[] = {
        {"chmod 600 by Owner", 0644, nullptr,
         [](const QString& file, int sync) { return sync == 1 && ::chmod(QFile::encodeName(file).constData(), 0600) == 0; },
         false},
        {"Colleague's ACL entry removed", 0660, ProjectAcl.constData(),
         [](const QString& file, int sync) { return sync == 1 && setAcl(file, "u::rw-,g::---,o::---"); }, false},
        {"a hard link made by Colleague", 0664, nullptr,
         [](const QString& file, int sync) {
             return sync == 1 && runInChild([&] {
                        return becomeUser(Colleague, Colleague, {Project}) &&
                                       ::link(QFile::encodeName(file).constData(),
                                              QFile::encodeName(file + QStringLiteral(".link")).constData()) == 0
                                   ? 0
                                   : 1;
                    }) == 0;
         },
         true},
        {"chmod at every sync", 0644, nullptr,
         [](const QString& file, int sync) {
             return ::chmod(QFile::encodeName(file).constData(), sync % 2 ? 0600 : 0640) == 0;
         },
         true},
    };
    std::vector<std::string> skipped;
    for (const auto& k : Kinds) {
        for (const Row& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString shared = projectFolder();
            const QString name = QStringLiteral("r") + QLatin1String(k.extension);
            const QString file = shared + QLatin1Char('/') + name;
            if (!plant(file, Owner, Project, r.mode, r.acl, nullptr)) {
                skipped.push_back(row + ": the temporary folder's file system keeps no ACL (" + std::strerror(errno) + ")");
                ASSERT_TRUE(QDir(shared).removeRecursively());
                continue;
            }
            // What the file has once changed, as a copy changed alike shows it.
            const QString copy = shared + QStringLiteral("/copy");
            ASSERT_TRUE(plant(copy, Owner, Project, r.mode, r.acl, nullptr)) << row;
            const ino_t inode = inodeOf(file);
            const QString temporary = QLatin1Char('.') + name + QStringLiteral(".save-");
            int syncs = 0;
            int changes = 0;
            std::string why;
            const int code = runTraced(
                [&] {
                    if (!becomeUser(Owner, Private, {Project}))
                        return 10;
                    QString told;
                    return save(k.kind, file, told) && told.isEmpty() ? 0 : 1;
                },
                [&](const TracedCall& call) {
                    if ((call.nr != SYS_fsync && call.nr != SYS_fdatasync) ||
                        !QFileInfo(call.fdPath(int(call.args[0]))).fileName().startsWith(temporary))
                        return;
                    ++syncs;
                    if (r.change(file, syncs) && r.change(copy, syncs))
                        ++changes;
                },
                why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_EQ(code, 0) << row << " (1: not saved)";
            EXPECT_GT(changes, 0) << row << ": no change made during a sync of the temporary";
            EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(linksOf(file), linksOf(copy)) << row;
            if (linksOf(copy) == 2) {
                EXPECT_EQ(inodeOf(file + QStringLiteral(".link")), inodeOf(file)) << row;
            }
            if (r.inPlace) {
                EXPECT_EQ(inodeOf(file), inode) << row << ": not written in place";
            }
            EXPECT_EQ(modeOf(file) & 07777, modeOf(copy) & 07777) << row;
            EXPECT_EQ(ownerOf(file), Owner) << row;
            EXPECT_EQ(groupOf(file), Project) << row;
            EXPECT_EQ(aclOf(file), aclOf(copy)) << row;
            EXPECT_EQ(entries(shared).find(".save-"), std::string::npos) << row << ": " << entries(shared);
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
    skipRowsNotRun(skipped);
}

// A save drops the set-user-ID and set-group-ID bits as the kernel drops them on
// a plain write by the same user (`cat >`): without CAP_FSETID, set-user-ID
// always, set-group-ID where group execute is set. Root has CAP_FSETID and
// keeps them, on a plain write as on a save.
TEST_F(KeptAttributes, SetIdBitsGoAsOnAPlainWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user";
    const struct {
        const char* label;
        Saver saver;
        mode_t mode;
        mode_t written;  // what a plain write leaves
    } rows[] = {
        {"Owner's 4755", AsOwner, 04755, 0755},  {"Owner's 2775", AsOwner, 02775, 0775},
        {"Owner's 6775", AsOwner, 06775, 0775},  {"Owner's 2664 (no group execute)", AsOwner, 02664, 02664},
        {"4755 saved by root", AsRoot, 04755, 04755}, {"6775 saved by root", AsRoot, 06775, 06775},
    };
    const QString shared = folder(QStringLiteral("programs"), 0777);
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString file = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            const QString plain = shared + QStringLiteral("/plain");
            for (const QString& f : {file, plain}) {
                writeRaw(f, "old");
                setOwner(f, Owner, Private);
                setMode(f, r.mode);
            }
            const int code = runInChild([&] {
                if (!becomeUser(r.saver.uid, r.saver.gid, r.saver.groups))
                    return 10;
                const int fd = ::open(QFile::encodeName(plain).constData(), O_WRONLY | O_CLOEXEC);
                if (fd < 0 || ::write(fd, "new", 3) != 3)
                    return 11;
                ::close(fd);
                QString told;
                return save(k.kind, file, told) && told.isEmpty() ? 0 : 1;
            });
            EXPECT_EQ(code, 0) << row;
            EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(modeOf(plain) & 07777, r.written) << row << ": the kernel's own rule differs here";
            EXPECT_EQ(modeOf(file) & 07777, r.written) << row;
            EXPECT_EQ(ownerOf(file), Owner) << row;
            EXPECT_EQ(groupOf(file), Private) << row;
            QFile::remove(file);
            QFile::remove(plain);
        }
    }
}

// Inode flags a user may set on a file of their own (chattr +S +d +A) stay on
// the saved file, as on a plain write. Where the new file cannot be given them
// (setting them is refused), the save writes in place, which keeps them. On
// ext4 in an image file.
TEST_F(KeptAttributes, InodeFlagsStay) {
    const LoopMount ext4(dir.filePath(QStringLiteral("ext4")), LoopMount::Type::Ext4);
    if (!ext4.mounted())
        GTEST_SKIP() << "no ext4 file system: " << ext4.why().toStdString();
    const QString own = ext4.folder() + QStringLiteral("/own");
    ASSERT_TRUE(QDir().mkpath(own));
    setOwner(own, Owner, Private);
    const struct {
        const char* label;
        int flags;
        bool refused;  // setting flags is refused to the save (FS_IOC_SETFLAGS fails)
        bool inPlace;
    } rows[] = {
        {"+S (synchronous updates)", FS_SYNC_FL, false, false},
        {"+d (no dump)", FS_NODUMP_FL, false, false},
        {"+A (no access time)", FS_NOATIME_FL, false, false},
        {"+SdA", FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL, false, false},
        {"+d, where setting flags is refused (as +j is to all but root)", FS_NODUMP_FL, true, true},
    };
    std::vector<std::string> skipped;
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            if (r.refused && !callsCanBeFailed()) {
                skipped.push_back(row + ": a traced call cannot be made to fail on this processor architecture");
                continue;
            }
            const QString file = own + QStringLiteral("/r") + QLatin1String(k.extension);
            writeRaw(file, "old");
            setOwner(file, Owner, Private);
            ASSERT_TRUE(setInodeFlags(file, r.flags)) << row << ": " << std::strerror(errno);
            const int flags = inodeFlags(file);
            ASSERT_EQ(flags & r.flags, r.flags) << row;
            const ino_t inode = inodeOf(file);
            std::string why;
            const int code = runTraced(
                [&] {
                    if (!becomeUser(Owner, Private))
                        return 10;
                    QString told;
                    return save(k.kind, file, told) && told.isEmpty() ? 0 : 1;
                },
                [&](TracedCall& call) {
                    if (r.refused && call.nr == SYS_ioctl && call.args[1] == FS_IOC_SETFLAGS)
                        call.failWith = EPERM;
                },
                why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_EQ(code, 0) << row;
            EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(inodeFlags(file), flags) << row;
            if (r.inPlace) {
                EXPECT_EQ(inodeOf(file), inode) << row;
            }
            EXPECT_EQ(entries(own), QFileInfo(file).fileName().toStdString()) << row;
            ASSERT_TRUE(setInodeFlags(file, r.flags, false));
            QFile::remove(file);
        }
    }
    skipRowsNotRun(skipped);
}

// Writing in place, where the folder takes no new file: whatever fails, the file
// keeps its old bytes, or the user is told that it may be damaged; never is it
// left cut under a plain "disk full". Saved by Owner, whose file lies in a
// folder of root's that Owner may not add to.
#include "writepaths.h"

#include "platform/fileio.h"
#include "platform/inplacewrite.h"
#include "platform/processsetup.h"
#include "platform/savefile.h"
#include "support/child_process.h"
#include "support/loop_mount.h"
#include "support/syscall_filter.h"
#include "support/syscall_trace.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The ways an old file is written in place: it has a second link, so it cannot be
// replaced; or it is Owner's set-group-ID file of a group Owner is not in, so the
// temporary, made first, cannot keep the bit and the content goes in place from it.
enum class Way { SecondLink, FromTheTemporary, NewFileUnderItsName };

constexpr struct {
    Way way;
    const char* label;
} OldFileWays[] = {
    {Way::SecondLink, "a file with a second link"},
    {Way::FromTheTemporary, "a set-group-ID file of another group, from the temporary"},
};

// Why a way cannot be tried by this user, or nothing: the set-group-ID way runs the
// save as another user.
std::string whyNotHere(Way way) {
    return way == Way::FromTheTemporary && ::geteuid() != 0 ? "needs root to run the save as another user" : "";
}

class InPlace : public WritePaths {
protected:
    // Writes old to target, in the folder shared, and makes it a file the save writes
    // in place the way given (a second link is named "second").
    void makeWrittenInPlace(Way way, const QString& shared, const QString& target, const QByteArray& old) {
        writeRaw(target, old);
        if (way == Way::SecondLink) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(shared + QStringLiteral("/second")).constData()),
                      0);
        } else if (way == Way::FromTheTemporary) {
            setOwner(shared, 0, Project);
            setMode(shared, 02777);
            setOwner(target, Owner, Project);
            setMode(target, 02666);
        }
    }
    // A folder Owner may not add to, holding Owner's file r<extension> with old
    // bytes and mode.
    QString closedFolderWith(const QString& closed, const char* extension, const QByteArray& old, mode_t mode) {
        setMode(closed, 0755);
        const QString file = closed + QStringLiteral("/r") + QLatin1String(extension);
        writeRaw(file, old);
        setOwner(file, Owner, Private);
        setMode(file, mode);
        setMode(closed, 0555);
        return file;
    }
    // Saves kind to file as Owner in a child, after prepare has run there as
    // Owner: 0, with what the user was told in told; 10 and more where the child
    // could not be set up.
    int saveAsOwner(Kind kind, const QString& file, const std::function<bool()>& prepare, bool& saved,
                    QString& told) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return 12;
        const int code = runInChild([&] {
            ::close(pipeEnds[0]);
            if (!becomeUser(Owner, Private))
                return 10;
            vb::prepareProcess();
            if (!prepare())
                return 11;
            QString what;
            const bool ok = save(kind, file, what);
            const QByteArray report = (ok ? "1" : "0") + what.toUtf8();
            return ::write(pipeEnds[1], report.constData(), size_t(report.size())) == report.size() ? 0 : 13;
        });
        ::close(pipeEnds[1]);
        QByteArray report;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, n);
        ::close(pipeEnds[0]);
        saved = report.startsWith('1');
        told = QString::fromUtf8(report.mid(1));
        return code;
    }
};

bool failSyncing() {
    return SyscallFilter().fail(__NR_fsync, EIO).fail(__NR_fdatasync, EIO).install();
}

} // namespace

// Each failure a write in place can meet, for every kind of save over an old
// file that is longer than the new content (so none needs more room).
TEST_F(InPlace, AFailureKeepsTheOldBytesOrTellsOfTheDamage) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user, whom the folder's permissions bind";
    fillReport(1000);  // each kind's content far over 8 KiB
    const QByteArray old(100000, 'o');
    enum class Told { Plain, Damaged };
    const struct {
        const char* label;
        mode_t mode;
        std::function<bool()> prepare;
        Told told;
    } rows[] = {
        {"the file-size limit below the old file's size", 0644, [] { limitFileSize(8192); return true; }, Told::Plain},
        {"a file the user may write but not read", 0200, [] { return true; }, Told::Plain},
        {"a disk that fails to sync", 0644, failSyncing, Told::Damaged},
    };
    if (!SyscallFilter::available())
        GTEST_SKIP() << "no system call filter for this processor architecture";
    const QString closed = folder(QStringLiteral("closed"));
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString file = closedFolderWith(closed, k.extension, old, r.mode);
            const ino_t inode = inodeOf(file);
            bool saved = true;
            QString told;
            EXPECT_EQ(saveAsOwner(k.kind, file, r.prepare, saved, told), 0) << row;
            EXPECT_FALSE(saved) << row;
            const bool damageTold = told.contains(QStringLiteral("may be damaged"));
            if (r.told == Told::Plain) {
                EXPECT_FALSE(told.isEmpty()) << row;
                EXPECT_FALSE(damageTold) << row << ": " << told.toStdString();
                EXPECT_TRUE(contents(file) == old) << row << ": " << contents(file).size() << " bytes left";
            } else {
                EXPECT_TRUE(damageTold) << row << ": " << told.toStdString();
            }
            EXPECT_EQ(inodeOf(file), inode) << row;
            EXPECT_EQ(entries(closed), QFileInfo(file).fileName().toStdString()) << row;
            setMode(closed, 0755);
            QFile::remove(file);
        }
    }
}

namespace {

// A file system of a few MiB in memory (tmpfs), mounted on folder and unmounted
// as it goes.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, const char* size) : folder_(QFile::encodeName(folder)) {
        const QByteArray options = QByteArray("size=") + size + ",mode=0755";
        if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0)
            mounted_ = true;
        else
            why_ = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    std::string why_;
};

// Another program, a child process that runs body and then waits, until it is
// ended (or guardSeconds have passed).
class OtherProgram {
public:
    OtherProgram(const std::function<void()>& body, unsigned guardSeconds) {
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(guardSeconds);
            body();
            for (;;)
                ::pause();
        }
    }
    ~OtherProgram() { end(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool running() const { return pid_ > 0; }
    void end() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

// Another program that fills the file system at folder and keeps it full,
// taking any room that comes free, until it is stopped.
class Filler {
public:
    explicit Filler(const QString& folder)
        : program_(
              [path = QFile::encodeName(folder + QStringLiteral("/filler"))] {
                  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                  static char block[4096];
                  for (;;) {
                      if (::write(fd, block, sizeof block) < 0)
                          ::usleep(100);
                  }
              },
              120) {
        // Full: no block left.
        for (int wait = 0; wait < 2000; ++wait) {
            struct statvfs fs {};
            if (::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && fs.f_bavail == 0)
                break;
            ::usleep(1000);
        }
    }

private:
    OtherProgram program_;
};

} // namespace

// On a small file system that another program fills while the save runs, the
// save takes no room it has not reserved first: content no longer than the old
// file is written whole; longer content is refused with the old bytes kept.
TEST_F(InPlace, AFileSystemFilledMeanwhileNeverCutsTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a file system and run the save as another user";
    const QString closed = folder(QStringLiteral("small"));
    SmallFileSystem small(closed, "4m");
    if (!small.mounted())
        GTEST_SKIP() << small.why();
    const QByteArray old(1000000, 'o');
    const struct {
        const char* label;
        int lines;
        bool written;
    } rows[] = {{"shorter content", 1000, true}, {"content longer than the old file", 40000, false}};
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            if (!r.written && k.kind != Kind::Record)
                continue;  // only a record of 40000 lines is built in moments
            const std::string row = std::string(k.label) + ", " + r.label;
            fillReport(r.lines);
            if (k.kind == Kind::Record) {
                ASSERT_EQ(record::encode(recordFields).size() > old.size(), !r.written) << row;
            }
            const QString file = closedFolderWith(closed, k.extension, old, 0644);
            bool saved = false;
            QString told;
            {
                const Filler filler(closed);
                EXPECT_EQ(saveAsOwner(k.kind, file, [] { return true; }, saved, told), 0) << row;
            }
            const QByteArray now = contents(file);
            if (r.written) {
                EXPECT_TRUE(saved) << row << ": " << told.toStdString();
                EXPECT_TRUE(isNew(k.kind, now)) << row << ": " << now.size() << " bytes";
            } else {
                EXPECT_FALSE(saved) << row;
                EXPECT_EQ(told.toStdString(), vb::systemError(ENOSPC).toStdString()) << row;
                EXPECT_TRUE(now == old) << row << ": " << now.size() << " bytes left";
            }
            setMode(closed, 0755);
            QFile::remove(file);
            QFile::remove(closed + QStringLiteral("/filler"));
        }
    }
}

// A request to end the program (a logout, Ctrl+C) that comes while a file is
// written in place waits until the file is whole: the program then ends by it,
// and the file holds the new content alone, not new bytes over the old tail.
// Where the content goes in place from the temporary (which could not be made
// the same as the old file), the temporary is gone by then too.
TEST_F(InPlace, ARequestToEndTheProgramWaitsUntilTheFileIsWhole) {
    const QByteArray old(300000, 'o');  // longer than any new content
    std::string skipped;
    for (const auto& w : OldFileWays) {
        if (const std::string why = whyNotHere(w.way); !why.empty()) {
            skipped = std::string(w.label) + ": " + why;
            continue;
        }
        for (const auto& k : Kinds) {
            for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
                const std::string row = std::string(k.label) + ", " + w.label + ", " + strsignal(signal);
                const QString shared = folder(QStringLiteral("ended"));
                const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
                const QString second = shared + QStringLiteral("/second");
                ASSERT_NO_FATAL_FAILURE(makeWrittenInPlace(w.way, shared, target, old));
                const ino_t inode = inodeOf(target);
                const QString real = QFileInfo(target).canonicalFilePath();
                bool sent = false;
                std::string why;
                const int code = runTraced(
                    [&] {
                        const rlimit noCore{0, 0};  // SIGQUIT ends it with no core file left behind
                        ::setrlimit(RLIMIT_CORE, &noCore);
                        if (w.way == Way::FromTheTemporary && !becomeUser(Owner, Private))
                            return 10;
                        return save(k.kind, target) ? 0 : 1;
                    },
                    [&](const TracedCall& call) {
                        if (!sent && call.writtenFile() == real) {
                            sent = true;
                            ::kill(call.pid, signal);
                        }
                    },
                    why);
                if (code == -2)
                    GTEST_SKIP() << why;
                EXPECT_TRUE(sent) << row << ": the save never wrote to the file";
                EXPECT_EQ(code, -1) << row << ": the program did not end by the request";
                EXPECT_TRUE(isNew(k.kind, contents(target))) << row << ": " << contents(target).size() << " bytes";
                EXPECT_EQ(inodeOf(target), inode) << row << ": not written in place";
                if (w.way == Way::SecondLink) {
                    EXPECT_EQ(inodeOf(target), inodeOf(second)) << row;
                } else {
                    EXPECT_EQ(entries(shared), QFileInfo(target).fileName().toStdString()) << row;
                }
                ASSERT_TRUE(QDir(shared).removeRecursively());
            }
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}

// A file of Owner's, 0664 of the group Project, in the project's folder: a save
// by Colleague goes in place, as the new file could not be given Owner as its
// owner. Where Owner saves the same name meanwhile (at Colleague's first write
// into the file), Colleague's content went into the old file, which no name
// holds any more: Colleague is told, and Owner's file stays. The name Colleague
// chose may be a link to the file; that alone is no change.
TEST_F(InPlace, AFileReplacedWhileWrittenInPlaceIsTold) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user";
    const struct {
        const char* label;
        bool throughLink;
        bool replaced;
    } rows[] = {
        {"the file replaced meanwhile", false, true},
        {"through a link, the file replaced meanwhile", true, true},
        {"the file left alone", false, false},
        {"through a link, the file left alone", true, false},
    };
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            const QString shared = folder(QStringLiteral("project"));
            setOwner(shared, 0, Project);
            setMode(shared, 02775);
            const QString name = QStringLiteral("r") + QLatin1String(k.extension);
            const QString file = shared + QLatin1Char('/') + name;
            writeRaw(file, "old");
            setOwner(file, Owner, Project);
            setMode(file, 0664);
            QString chosen = file;
            if (r.throughLink) {
                chosen = folder(QStringLiteral("own")) + QLatin1Char('/') + name;
                makeLink(file, chosen);
            }
            const QString real = QFileInfo(file).canonicalFilePath();
            const QString ownersSave = shared + QStringLiteral("/.owners-save");
            bool written = false;
            std::string why;
            const int code = runTraced(
                [&] {
                    if (!becomeUser(Colleague, Colleague, {Project}))
                        return 10;
                    QString told;
                    if (save(k.kind, chosen, told) && told.isEmpty())
                        return 0;
                    return told.contains(QStringLiteral("The file was changed by someone else while it was being saved."))
                               ? 1
                               : 2;
                },
                [&](const TracedCall& call) {
                    if (written || call.writtenFile() != real)
                        return;
                    written = true;
                    if (!r.replaced)
                        return;
                    writeRaw(ownersSave, "Owner's save");
                    setOwner(ownersSave, Owner, Project);
                    setMode(ownersSave, 0664);
                    ::rename(QFile::encodeName(ownersSave).constData(), QFile::encodeName(file).constData());
                },
                why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_TRUE(written) << row << ": the save never wrote into the file";
            EXPECT_EQ(code, r.replaced ? 1 : 0) << row << " (0: saved, 1: told of the change, 2: told otherwise)";
            if (r.replaced)
                EXPECT_EQ(contents(file), QByteArray("Owner's save")) << row;
            else
                EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            EXPECT_EQ(entries(shared), name.toStdString()) << row;
            ASSERT_TRUE(QDir(dir.path()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(dir.path()));
        }
    }
}

namespace {

// Whether a process waits for a lock on the file (a blocked request on its
// device and inode in /proc/locks).
bool someoneWaitsToLock(const struct stat& file) {
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    char id[64];
    std::snprintf(id, sizeof id, " %02x:%02x:%llu ", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long long>(file.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (line.contains("->") && line.contains(id))
            return true;
    return false;
}

// What a save in a child gives back.
enum SaveOutcome { Saved = 0, NotSaved = 1, NotSavedUntold = 2, NoUser = 10 };

int saveAs(uid_t uid, gid_t gid, const QString& file, const QByteArray& bytes) {
    if (!becomeUser(uid, gid, {Project}))
        return NoUser;
    vb::prepareProcess();
    QString told;
    if (vb::saveBytes(file, bytes, &told))
        return Saved;
    return told.isEmpty() ? NotSavedUntold : NotSaved;
}

} // namespace

// A file of Stranger's, 0664 of the group Project, in the project's folder:
// neither Owner nor Colleague can give a new file Stranger as its owner, so
// both save it in place. Owner's save is held at its length change (the cut to
// a shorter content, or the room reserved for a longer one) while Colleague
// saves the same file: the later save waits and writes whole after the earlier
// one, so the file holds the whole content of a save that was told it saved,
// never the bytes of one cut to, or run past, the length of the other.
TEST_F(InPlace, TwoSavesAtOnceLeaveOneWholeContent) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the saves as other users";
    const struct {
        const char* label;
        qsizetype old, held, other;
    } rows[] = {
        {"the held save shrinks the file, the other grows it", 1000, 300, 1500},
        {"both shrink it, to different lengths", 1000, 300, 600},
        {"the held save shrinks it, the other keeps its length", 1000, 300, 1000},
        {"the held save grows it, the other grows it further", 1000, 1500, 2000},
        // Caught only where the later save reads the old length before its turn.
        {"the held save grows it, the other grows it less", 1000, 2000, 1500},
        {"over 1 MiB: the held save shrinks it, the other grows it", 2500000, 2000000, 3000000},
    };
    for (const auto& r : rows) {
        const QString shared = folder(QStringLiteral("project"));
        setOwner(shared, 0, Project);
        setMode(shared, 02775);
        const QString file = shared + QStringLiteral("/r.nsk");
        writeRaw(file, QByteArray(r.old, 'o'));
        setOwner(file, Stranger, Project);
        setMode(file, 0664);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        const QString real = QFileInfo(file).canonicalFilePath();
        const QByteArray held(r.held, 'h'), other(r.other, 'c');

        pid_t colleague = -1;
        int colleagueCode = -1;
        std::string why;
        const int ownerCode = runTraced(
            [&] { return saveAs(Owner, Private, file, held); },
            [&](const TracedCall& call) {
                if (colleague >= 0 || (call.nr != SYS_ftruncate && call.nr != SYS_fallocate) ||
                    call.writtenFile() != real)
                    return;
                std::fflush(nullptr);
                colleague = ::fork();
                if (colleague == 0) {
                    ::alarm(60);
                    _exit(saveAs(Colleague, Colleague, file, other));
                }
                // Colleague's save runs to its end, or until it waits for Owner's.
                int status = 0;
                for (;;) {
                    if (::waitpid(colleague, &status, WNOHANG) == colleague) {
                        colleagueCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                        break;
                    }
                    if (someoneWaitsToLock(st))
                        break;
                    ::usleep(1000);
                }
            },
            why);
        if (colleague > 0 && colleagueCode < 0) {
            int status = 0;
            ASSERT_EQ(::waitpid(colleague, &status, 0), colleague);
            colleagueCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (ownerCode == -2)
            GTEST_SKIP() << why;
        const std::string row = r.label;
        ASSERT_GT(colleague, 0) << row << ": the save never changed the file's length";
        const std::string outcomes = " (Owner " + std::to_string(ownerCode) + ", Colleague " +
                                     std::to_string(colleagueCode) + "; 0: saved, 1: told it did not)";
        EXPECT_TRUE((ownerCode == Saved || ownerCode == NotSaved) && (colleagueCode == Saved || colleagueCode == NotSaved))
            << row << outcomes;
        const QByteArray now = contents(file);
        const bool whole = (ownerCode == Saved && now == held) || (colleagueCode == Saved && now == other);
        EXPECT_TRUE(whole) << row << outcomes << ": " << now.size() << " bytes, " << now.count('h') << " of Owner's, "
                           << now.count('c') << " of Colleague's, " << now.count('o') << " old, " << now.count('\0')
                           << " zero";
        EXPECT_EQ(inodeOf(file), st.st_ino) << row << ": not written in place";
        EXPECT_EQ(entries(shared), "r.nsk") << row;
        ASSERT_TRUE(QDir(shared).removeRecursively());
    }
}

// A save that grows a file in place reserves the room without changing the
// file's length, so a kill (SIGKILL) just before its first write leaves the old
// file byte for byte, not the old bytes followed by zeros; a new file made under
// its name (an append-only folder on a file system without unnamed files) is
// left empty, not full of zeros. Content longer than the file-size limit is
// refused with its plain reason before anything is written.
TEST_F(InPlace, AKillBeforeTheFirstWriteLeavesTheOldFile) {
    fillReport(100);  // each kind's content far over the old file's 300 bytes and the limit
    const QByteArray old(300, 'o');
    constexpr rlim_t Limit = 1024;
    const struct {
        Way way;
        const char* label;
        bool overLimit;
    } rows[] = {
        {Way::SecondLink, "a file with a second link", false},
        {Way::FromTheTemporary, "a set-group-ID file of another group, from the temporary", false},
        {Way::NewFileUnderItsName, "a new file in an append-only folder without unnamed files", false},
        {Way::SecondLink, "a file with a second link, over the file-size limit", true},
        {Way::NewFileUnderItsName, "a new file made under its name, over the file-size limit", true},
    };
    // Of data, not of the length alone.
    const auto writesData = [](const TracedCall& call) {
        return call.nr == SYS_write || call.nr == SYS_pwrite64 || call.nr == SYS_writev || call.nr == SYS_pwritev ||
               call.nr == SYS_pwritev2 || call.nr == SYS_copy_file_range || call.nr == SYS_sendfile;
    };
    std::unique_ptr<LoopMount> ext4;
    std::vector<std::string> skipped;
    for (const auto& r : rows) {
        if (const std::string why = whyNotHere(r.way); !why.empty()) {
            skipped.push_back(std::string(r.label) + ": " + why);
            continue;
        }
        if (r.way == Way::NewFileUnderItsName && !callsCanBeFailed()) {
            skipped.push_back(std::string(r.label) + ": a traced call cannot be made to fail here");
            continue;
        }
        for (const auto& k : Kinds) {
            // A PDF over the limit is never made: it is painted into a file in memory first.
            if (r.overLimit && k.kind == Kind::Print)
                continue;
            const std::string row = std::string(k.label) + ", " + r.label;
            QString shared;
            if (r.way == Way::NewFileUnderItsName) {
                if (!ext4)
                    ext4 = std::make_unique<LoopMount>(dir.filePath(QStringLiteral("ext4")), LoopMount::Type::Ext4);
                if (!ext4->mounted()) {
                    skipped.push_back(row + ": no ext4 file system: " + ext4->why().toStdString());
                    continue;
                }
                shared = ext4->folder() + QStringLiteral("/appending");
                ASSERT_TRUE(QDir().mkpath(shared));
                ASSERT_TRUE(setInodeFlags(shared, FS_APPEND_FL)) << row << ": " << std::strerror(errno);
            } else {
                shared = folder(QStringLiteral("grown"));
            }
            const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            if (r.way != Way::NewFileUnderItsName) {
                ASSERT_NO_FATAL_FAILURE(makeWrittenInPlace(r.way, shared, target, old));
            }
            const QString real = QFileInfo(shared).canonicalFilePath() + QLatin1Char('/') + QFileInfo(target).fileName();
            int dataWrites = 0;
            QString told;
            int toldPipe[2];
            ASSERT_EQ(::pipe(toldPipe), 0);
            std::string why;
            const int code = runTraced(
                [&] {
                    ::close(toldPipe[0]);
                    if (r.way == Way::FromTheTemporary && !becomeUser(Owner, Private))
                        return 10;
                    vb::prepareProcess();
                    if (r.overLimit)
                        limitFileSize(Limit);
                    QString what;
                    const bool ok = save(k.kind, target, what);
                    const QByteArray report = what.toUtf8();
                    if (::write(toldPipe[1], report.constData(), size_t(report.size())) != report.size())
                        return 11;
                    return ok ? 0 : 1;
                },
                [&](TracedCall& call) {
                    constexpr unsigned unnamed = O_TMPFILE & ~O_DIRECTORY;
                    if (r.way == Way::NewFileUnderItsName && call.nr == SYS_openat && (call.args[2] & unnamed))
                        call.failWith = EOPNOTSUPP;  // as on a file system without unnamed files
                    if (!writesData(call) || call.writtenFile() != real)
                        return;
                    if (dataWrites++ == 0 && !r.overLimit)
                        ::kill(call.pid, SIGKILL);
                },
                why);
            ::close(toldPipe[1]);
            char buffer[4096];
            for (ssize_t n; (n = ::read(toldPipe[0], buffer, sizeof buffer)) > 0;)
                told += QString::fromUtf8(buffer, int(n));
            ::close(toldPipe[0]);
            if (code == -2)
                GTEST_SKIP() << why;
            const QByteArray now = contents(target);
            const std::string left = std::to_string(now.size()) + " bytes, " + std::to_string(now.count('o')) +
                                     " old, " + std::to_string(now.count('\0')) + " zero";
            if (r.overLimit) {
                EXPECT_EQ(code, 1) << row << ": not refused";
                EXPECT_TRUE(told.contains(vb::systemError(EFBIG))) << row << ": " << told.toStdString();
                EXPECT_FALSE(told.contains(QStringLiteral("damaged"))) << row << ": " << told.toStdString();
                EXPECT_EQ(dataWrites, 0) << row << ": data written before the save was refused";
            } else {
                EXPECT_EQ(dataWrites, 1) << row << ": the save never wrote to the file";
                EXPECT_EQ(code, -1) << row << ": the save was not killed";
            }
            if (r.way == Way::NewFileUnderItsName) {
                // Refused before the file is made, or made and left empty.
                if (r.overLimit)
                    EXPECT_EQ(entries(shared), "") << row;
                else
                    EXPECT_TRUE(now.isEmpty()) << row << ": " << left;
                ASSERT_TRUE(setInodeFlags(shared, FS_APPEND_FL, false));
            } else {
                EXPECT_TRUE(now == old) << row << ": " << left;
            }
            ASSERT_TRUE(QDir(shared).removeRecursively()) << row;
        }
    }
    if (!skipped.empty()) {
        std::string all;
        for (const std::string& s : skipped)
            all += s + "; ";
        GTEST_SKIP() << all;
    }
}

namespace {

// Another program that holds an exclusive flock lock on a file, as `flock -x`
// does, until it is let go (or a minute has passed).
class LockHolder {
public:
    explicit LockHolder(const QString& file) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        program_.emplace(
            [&ready, path = QFile::encodeName(file)] {
                const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
                const char locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'l' : 'n';
                (void)!::write(ready[1], &locked, 1);
            },
            60);
        ::close(ready[1]);
        char locked = 0;
        locked_ = program_->running() && ::read(ready[0], &locked, 1) == 1 && locked == 'l';
        ::close(ready[0]);
    }

    bool locked() const { return locked_; }
    // The program ends, and its lock goes with it.
    void letGo() {
        if (program_)
            program_->end();
    }

private:
    std::optional<OtherProgram> program_;
    bool locked_ = false;
};

using Clock = std::chrono::steady_clock;

} // namespace

// A file written in place while another program holds a lock on it (flock -x):
// the save waits for the lock a few seconds at most. Held throughout, the save
// is given up and told, the file exactly as it was and nothing left beside it;
// let go while the save waits, the file is saved. A request to end the program
// (a logout, Ctrl+C) while the save waits ends it at once, the file as it was;
// where the content was to go in place from the temporary, the temporary is gone
// too.
TEST_F(InPlace, ALockAnotherProgramHoldsIsWaitedForAFewSecondsAtMost) {
    const QByteArray old(3000, 'o');
    enum class Then { HeldThroughout, LetGo, EndRequest };
    const struct {
        Then then;
        const char* label;
        int signal;
    } rows[] = {
        {Then::HeldThroughout, "the lock held throughout", 0},
        {Then::LetGo, "the lock let go once the save waits for it", 0},
        {Then::EndRequest, "a request to end the program while the save waits", SIGTERM},
        {Then::EndRequest, "a request to end the program while the save waits", SIGHUP},
    };
    const auto wait = vb::FileWriteLock::Wait;
    const auto slack = std::chrono::seconds(5);  // for a busy machine
    std::string skipped;
    for (const auto& w : OldFileWays) {
        if (const std::string why = whyNotHere(w.way); !why.empty()) {
            skipped = std::string(w.label) + ": " + why;
            continue;
        }
        for (const auto& k : Kinds) {
            for (const auto& r : rows) {
                std::string row = std::string(k.label) + ", " + w.label + ", " + r.label;
                if (r.signal)
                    row += std::string(", ") + strsignal(r.signal);
                const QString shared = folder(QStringLiteral("locked"));
                const QString name = QStringLiteral("r") + QLatin1String(k.extension);
                const QString target = shared + QLatin1Char('/') + name;
                ASSERT_NO_FATAL_FAILURE(makeWrittenInPlace(w.way, shared, target, old));
                const std::string left = name.toStdString() + (w.way == Way::SecondLink ? " second" : "");
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
                LockHolder holder(target);
                ASSERT_TRUE(holder.locked()) << row;

                int report[2];
                ASSERT_EQ(::pipe(report), 0);
                std::fflush(nullptr);
                const pid_t saver = ::fork();
                ASSERT_GE(saver, 0);
                if (saver == 0) {
                    ::alarm(120);
                    ::close(report[0]);
                    if (w.way == Way::FromTheTemporary && !becomeUser(Owner, Private))
                        _exit(10);
                    vb::prepareProcess();
                    QString told;
                    const bool ok = save(k.kind, target, told);
                    const QByteArray what = (ok ? "1" : "0") + told.toUtf8();
                    _exit(::write(report[1], what.constData(), size_t(what.size())) == what.size() ? 0 : 11);
                }
                ::close(report[1]);
                // Until the save is seen waiting for the lock, or has ended.
                int status = 0;
                bool ended = false, waited = false;
                for (const auto give = Clock::now() + std::chrono::seconds(60); !ended && Clock::now() < give;) {
                    ended = ::waitpid(saver, &status, WNOHANG) == saver;
                    waited = !ended && someoneWaitsToLock(st);
                    if (waited)
                        break;
                    ::usleep(1000);
                }
                if (r.then == Then::LetGo)
                    holder.letGo();
                else if (r.then == Then::EndRequest)
                    ::kill(saver, r.signal);
                const Clock::time_point from = Clock::now();
                while (!ended && Clock::now() < from + wait + slack) {
                    ended = ::waitpid(saver, &status, WNOHANG) == saver;
                    if (!ended)
                        ::usleep(1000);
                }
                const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from);
                if (!ended) {
                    holder.letGo();
                    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
                }
                QByteArray what;
                char buffer[4096];
                for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
                    what.append(buffer, n);
                ::close(report[0]);
                holder.letGo();

                EXPECT_TRUE(waited) << row << ": the save was never seen waiting for the lock";
                const QString told = QString::fromUtf8(what.mid(1));
                const QByteArray now = contents(target);
                switch (r.then) {
                case Then::HeldThroughout:
                    EXPECT_TRUE(ended) << row << ": still waiting " << took.count() << " ms after it was seen waiting";
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << row;
                    EXPECT_TRUE(what.startsWith('0')) << row << ": saved";
                    EXPECT_TRUE(told.contains(QStringLiteral("The file is in use by another program, so it was not "
                                                             "saved. Try again once that program is done with it.")))
                        << row << ": " << told.toStdString();
                    EXPECT_TRUE(now == old) << row << ": " << now.size() << " bytes";
                    break;
                case Then::LetGo:
                    EXPECT_TRUE(what.startsWith('1')) << row << ": " << told.toStdString();
                    EXPECT_TRUE(isNew(k.kind, now)) << row << ": " << now.size() << " bytes";
                    break;
                case Then::EndRequest:
                    // At once, not when the wait for the lock runs out.
                    EXPECT_TRUE(ended && took < wait / 2)
                        << row << ": ended " << took.count() << " ms after the request";
                    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == r.signal)
                        << row << ": the program did not end by the request";
                    EXPECT_TRUE(now == old) << row << ": " << now.size() << " bytes";
                    break;
                }
                EXPECT_EQ(inodeOf(target), st.st_ino) << row << ": not written in place";
                EXPECT_EQ(entries(shared), left) << row;
                ASSERT_TRUE(QDir(shared).removeRecursively());
            }
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}

// A lock the file system refuses for another reason than having none is told
// as itself, with the file as it was; where it takes no lock (ENOLCK, EINVAL),
// the file is saved without one.
TEST_F(InPlace, AFailedLockIsToldUnlessTheFileSystemTakesNone) {
    if (!SyscallFilter::available())
        GTEST_SKIP() << "no system call filter for this processor architecture";
    const QByteArray old(3000, 'o');
    const struct {
        int error;
        bool saved;
    } rows[] = {{EIO, false}, {ENOMEM, false}, {ENOLCK, true}, {EINVAL, true}};
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", flock failing with " + std::strerror(r.error);
            const QString shared = folder(QStringLiteral("unlocked"));
            const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            ASSERT_NO_FATAL_FAILURE(makeWrittenInPlace(Way::SecondLink, shared, target, old));
            const int code = runInChild([&] {
                vb::prepareProcess();
                if (!SyscallFilter().fail(__NR_flock, r.error).install())
                    return 10;
                QString told;
                const bool ok = save(k.kind, target, told);
                if (r.saved)
                    return ok && told.isEmpty() ? 0 : 1;
                return !ok && told.contains(vb::systemError(r.error)) ? 0 : 2;
            });
            EXPECT_EQ(code, 0) << row << (r.saved ? " (1: not saved)" : " (2: saved, or not told the reason)");
            const QByteArray now = contents(target);
            if (r.saved)
                EXPECT_TRUE(isNew(k.kind, now)) << row << ": " << now.size() << " bytes";
            else
                EXPECT_TRUE(now == old) << row << ": " << now.size() << " bytes";
            EXPECT_EQ(entries(shared), QFileInfo(target).fileName().toStdString() + " second") << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

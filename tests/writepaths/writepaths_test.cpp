// Every way the program writes a file the user chose (Print to File, a record, the
// Flying Star RTF) against the places a careful program must handle: a private
// file, the longest names, links planted by others, a chain of links, a FIFO and
// its reader, a folder closed to new files, another user's file in a shared
// folder, a folder named in bytes that are no text, a temporary swapped by
// another user.
#include "writepaths.h"

#include "platform/filemetadata.h"
#include "platform/fileio.h"
#include "platform/processsetup.h"
#include "support/child_process.h"
#include "support/loop_mount.h"
#include "support/syscall_trace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Traced at every system call: no temporary the save makes beside the file is
// open to others (beyond 0600) before its content is whole, so nobody can open
// it to read that content; the saved file has the old one's permissions (a new
// one the usual ones).
TEST_F(WritePaths, TemporariesStayPrivateUntilWhole) {
    const mode_t rows[] = {0600, 0640, 0};  // the old file's permissions; 0: a new file
    for (const auto& k : Kinds) {
        for (mode_t mode : rows) {
            const QString shared = folder(QStringLiteral("shared"));
            const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            QFile::remove(target);
            if (mode) {
                writeRaw(target, "old");
                setMode(target, mode);
            }
            TemporaryPrivacy privacy(shared, QFileInfo(target).fileName());
            std::string why;
            const int code = runTraced(
                [&] {
                    ::umask(022);
                    return save(k.kind, target) ? 0 : 1;
                },
                std::ref(privacy), why);
            if (code == -2)
                GTEST_SKIP() << why;
            const std::string row =
                std::string(k.label) + (mode ? " over a file of mode " + QString::number(mode, 8).toStdString() : " new");
            EXPECT_EQ(code, 0) << row;
            EXPECT_GT(privacy.dataWrites, 0) << row;
            EXPECT_TRUE(privacy.exposed.isEmpty()) << row << ": " << privacy.exposed.join(' ').toStdString();
            EXPECT_TRUE(isNew(k.kind, contents(target))) << row;
            EXPECT_EQ(modeOf(target) & 07777, mode ? mode : 0644) << row;
            EXPECT_EQ(entries(shared), (QFileInfo(target).fileName()).toStdString()) << row;
            QFile::remove(target);
        }
    }
}

// A folder takes names of up to 255 bytes; every save works for each of them,
// for a new file and over an old one, and leaves nothing else behind.
TEST_F(WritePaths, TheLongestNamesSave) {
    const struct {
        const char* label;
        qsizetype bytes;      // of the whole name
        QString stemUnit;     // repeated to make the name
    } names[] = {
        {"240 bytes", 240, QStringLiteral("n")},
        {"249 bytes", 249, QStringLiteral("n")},
        {"255 bytes", 255, QStringLiteral("n")},
        {"255 bytes of two-byte letters", 255, QStringLiteral("\u00fc")},
    };
    const QString shared = folder(QStringLiteral("long"));
    for (const auto& k : Kinds) {
        for (const auto& n : names) {
            QString name;
            while (QFile::encodeName(name).size() + n.stemUnit.toUtf8().size() + 4 <= n.bytes)
                name += n.stemUnit;
            while (QFile::encodeName(name).size() + 4 < n.bytes)
                name += QLatin1Char('x');
            name += QLatin1String(k.extension);
            ASSERT_EQ(QFile::encodeName(name).size(), n.bytes);
            const QString target = shared + QLatin1Char('/') + name;
            for (bool exists : {false, true}) {
                const std::string row = std::string(k.label) + ", " + n.label + (exists ? ", over a file" : ", new");
                if (exists)
                    writeRaw(target, "old");
                QString told;
                EXPECT_TRUE(save(k.kind, target, told)) << row << ": " << told.toStdString();
                EXPECT_TRUE(told.isEmpty()) << row;
                EXPECT_TRUE(isNew(k.kind, contents(target))) << row;
                EXPECT_EQ(entries(shared), (name).toStdString()) << row;
            }
            QFile::remove(target);
        }
    }
}

// In a shared sticky folder (like /tmp) another user's link is not followed,
// as the kernel follows none for a direct write (fs.protected_symlinks): the
// user's file it points to and the link stay as they were and the failure is
// told. The user's own link there is followed to the file it names.
TEST_F(WritePaths, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user (lchown)";
    KernelSetting protectedSymlinks("protected_symlinks");
    if (!protectedSymlinks.set("1"))
        GTEST_SKIP() << protectedSymlinks.why();

    const QString shared = folder(QStringLiteral("shared"), 01777);
    const QString precious = dir.filePath(QStringLiteral("precious.txt"));
    const QString absent = dir.filePath(QStringLiteral("absent.txt"));
    for (const auto& k : Kinds) {
        const QString planted = shared + QStringLiteral("/r") + QLatin1String(k.extension);
        writeRaw(precious, "precious");
        // To the user's file, and to a name where the user has none yet.
        for (const QString& to : {precious, absent}) {
            makeLink(to, planted);
            ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), Nobody, Nobody), 0);
            const std::string row = std::string(k.label) + " to " + to.toStdString();
            QString told;
            EXPECT_FALSE(save(k.kind, planted, told)) << row;
            EXPECT_FALSE(told.isEmpty()) << row;
            EXPECT_EQ(contents(precious), QByteArray("precious")) << row;
            EXPECT_FALSE(QFileInfo::exists(absent)) << row;
            EXPECT_TRUE(S_ISLNK(modeOf(planted))) << row;
            EXPECT_EQ(linkTarget(planted), to) << row;
            EXPECT_EQ(entries(shared), (QFileInfo(planted).fileName()).toStdString()) << row;
            QFile::remove(planted);
        }

        const QString own = shared + QStringLiteral("/own") + QLatin1String(k.extension);
        makeLink(precious, own);
        EXPECT_TRUE(save(k.kind, own)) << k.label;
        EXPECT_TRUE(isNew(k.kind, contents(precious))) << k.label;
        EXPECT_EQ(linkTarget(own), precious) << k.label;
        EXPECT_TRUE(S_ISREG(modeOf(precious))) << k.label;
        QFile::remove(own);
    }
}

// A chain of links is followed to its end, whether the file there exists or not:
// that file gets the content, every link stays a link, and no temporary is left.
TEST_F(WritePaths, AChainOfLinksWritesTheFileAtItsEnd) {
    const QString first = folder(QStringLiteral("first"));
    const QString middle = folder(QStringLiteral("middle"));
    const QString end = folder(QStringLiteral("end"));
    for (const auto& k : Kinds) {
        for (bool exists : {true, false}) {
            const std::string row = std::string(k.label) + (exists ? ", over a file" : ", to a new file");
            const QString ext = QLatin1String(k.extension);
            const QString r = first + QStringLiteral("/r") + ext, m = middle + QStringLiteral("/m") + ext,
                          t = end + QStringLiteral("/t") + ext;
            makeLink(m, r);
            makeLink(QStringLiteral("../end/t") + ext, m);  // relative to its own folder
            if (exists)
                writeRaw(t, "old");
            EXPECT_TRUE(save(k.kind, r)) << row;
            EXPECT_TRUE(isNew(k.kind, contents(t))) << row;
            EXPECT_TRUE(S_ISREG(modeOf(t))) << row;
            EXPECT_TRUE(S_ISLNK(modeOf(r))) << row;
            EXPECT_TRUE(S_ISLNK(modeOf(m))) << row;
            EXPECT_EQ(entries(first), (QStringLiteral("r") + ext).toStdString()) << row;
            EXPECT_EQ(entries(middle), (QStringLiteral("m") + ext).toStdString()) << row;
            EXPECT_EQ(entries(end), (QStringLiteral("t") + ext).toStdString()) << row;
            for (const QString& f : {r, m, t})
                QFile::remove(f);
        }
    }
}

// A FIFO is written to, never replaced by a regular file; with nobody reading it
// the save is told that nothing reads from it (not the "No such device or
// address" that opening it gives).
TEST_F(WritePaths, AFifoIsWrittenToNeverReplaced) {
    const QString shared = folder(QStringLiteral("fifo"));
    for (const auto& k : Kinds) {
        const QString fifo = shared + QStringLiteral("/r") + QLatin1String(k.extension);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        QString told;
        EXPECT_FALSE(save(k.kind, fifo, told)) << k.label;
        EXPECT_FALSE(told.isEmpty()) << k.label;
        EXPECT_TRUE(told.contains(QStringLiteral("No program is reading from the named pipe (FIFO)")))
            << k.label << ": " << told.toStdString();
        EXPECT_FALSE(told.contains(vb::systemError(ENXIO))) << k.label << ": " << told.toStdString();
        EXPECT_TRUE(S_ISFIFO(modeOf(fifo))) << k.label;

        // A reader with room for the whole content, read once the save is done.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, 1 << 20), 1 << 20);
        EXPECT_TRUE(save(k.kind, fifo)) << k.label;
        QByteArray got;
        char buffer[65536];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            got.append(buffer, n);
        ::close(reader);
        EXPECT_TRUE(isNew(k.kind, got)) << k.label;
        EXPECT_TRUE(S_ISFIFO(modeOf(fifo))) << k.label;
        EXPECT_EQ(entries(shared), (QFileInfo(fifo).fileName()).toStdString()) << k.label;
        QFile::remove(fifo);
    }
}

// A folder the user may not add to (0555) holding the user's own writable file:
// every save writes the file in place, as a direct write would, and is not told
// as a failure. Where the file may not be written either, or the write fails
// (the file-size limit), the save is told and the old content stays.
TEST_F(WritePaths, AFolderClosedToNewFilesIsWrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user, whom the folder's permissions bind";
    enum class Case { Writable, ReadOnly, OverTheLimit };
    const struct {
        Case c;
        const char* label;
    } cases[] = {{Case::Writable, "writable file"}, {Case::ReadOnly, "read-only file"},
                 {Case::OverTheLimit, "a write over the file-size limit"}};
    const QString closed = folder(QStringLiteral("closed"));
    ASSERT_EQ(::chown(QFile::encodeName(closed).constData(), Nobody, Nobody), 0);
    for (const auto& k : Kinds) {
        for (const auto& c : cases) {
            const std::string row = std::string(k.label) + ", " + c.label;
            const QString file = closed + QStringLiteral("/r") + QLatin1String(k.extension);
            setMode(closed, 0755);
            writeRaw(file, "old");
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), Nobody, Nobody), 0);
            setMode(file, c.c == Case::ReadOnly ? 0444 : 0644);
            setMode(closed, 0555);
            const ino_t inode = inodeOf(file);
            const int code = runInChild([&] {
                if (!becomeNobody())
                    return 10;
                vb::prepareProcess();
                if (c.c == Case::OverTheLimit)
                    limitFileSize(8);
                QString told;
                const bool ok = save(k.kind, file, told);
                if (c.c == Case::Writable)
                    return ok && told.isEmpty() ? 0 : 1;
                return !ok && !told.isEmpty() ? 0 : 2;
            });
            EXPECT_EQ(code, 0) << row;
            if (c.c == Case::Writable)
                EXPECT_TRUE(isNew(k.kind, contents(file))) << row;
            else
                EXPECT_EQ(contents(file), QByteArray("old")) << row;
            EXPECT_EQ(inodeOf(file), inode) << row;
            EXPECT_EQ(entries(closed), (QStringLiteral("r") + QLatin1String(k.extension)).toStdString()) << row;
            setMode(closed, 0755);
            QFile::remove(file);
        }
    }
}

// A folder with the append-only flag (chattr +a) takes new names but gives none
// away, so a temporary made there could never go again: a file there is written
// in place, and a new one, a picture too, is made there directly. Every save
// works and leaves nothing else behind. On ext4 in an image file.
TEST_F(WritePaths, AnAppendOnlyFolderIsSavedIntoWithNothingLeftBehind) {
    const LoopMount ext4(dir.filePath(QStringLiteral("ext4")), LoopMount::Type::Ext4);
    if (!ext4.mounted())
        GTEST_SKIP() << "no ext4 file system: " << ext4.why().toStdString();
    const QString appending = ext4.folder() + QStringLiteral("/appending");
    ASSERT_TRUE(QDir().mkpath(appending));
    setOwner(appending, Owner, Private);
    ASSERT_TRUE(setInodeFlags(appending, FS_APPEND_FL)) << std::strerror(errno);
    struct Row {
        std::string label;
        std::function<bool(const QString& path, QString& told)> save;
        QString name;
        Kind kind;
        bool exists;
    };
    std::vector<Row> rows;
    for (const auto& k : Kinds) {
        for (const bool exists : {true, false}) {
            rows.push_back({std::string(k.label) + (exists ? ", over a file" : ", a new file"),
                            [&, kind = k.kind](const QString& path, QString& told) { return save(kind, path, told); },
                            QStringLiteral("r%1").arg(rows.size()) + QLatin1String(k.extension), k.kind, exists});
        }
    }
    rows.push_back({"a picture under a free name",
                    [&](const QString& path, QString& told) { return saveKeeping(path, "picture", told); },
                    QStringLiteral("picture.jpg"), Kind::Record, false});
    QStringList names;
    for (const Row& r : rows) {
        const QString file = appending + QLatin1Char('/') + r.name;
        if (r.exists) {
            writeRaw(file, "old");
            setOwner(file, Owner, Private);
        }
        const ino_t inode = inodeOf(file);
        QString told;
        const int code = runInChild([&] {
            if (!becomeUser(Owner, Private))
                return 10;
            ::umask(022);
            return r.save(file, told) && told.isEmpty() ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << r.label;
        names << r.name;
        names.sort();
        EXPECT_EQ(entries(appending), names.join(QLatin1Char(' ')).toStdString()) << r.label;
        EXPECT_TRUE(r.name.endsWith(QLatin1String(".jpg")) ? contents(file) == "picture" : isNew(r.kind, contents(file)))
            << r.label;
        EXPECT_EQ(ownerOf(file), Owner) << r.label;
        EXPECT_EQ(modeOf(file) & 07777, 0644u) << r.label;
        if (r.exists) {
            EXPECT_EQ(inodeOf(file), inode) << r.label;
        }
    }
    ASSERT_TRUE(setInodeFlags(appending, FS_APPEND_FL, false));
}

// Killed part-way, at its first write of data into the folder or at the call that
// gives the whole file the chosen name, a save leaves the old file as it was;
// whatever else it leaves is hidden, and the user's alone until it is whole.
TEST_F(WritePaths, AKillPartWayKeepsTheOldFile) {
    enum class Moment { FirstWrite, Rename };
    for (const auto& k : Kinds) {
        for (Moment at : {Moment::FirstWrite, Moment::Rename}) {
            const std::string row =
                std::string(k.label) + (at == Moment::FirstWrite ? " killed at its first write" : " killed at its rename");
            const QString shared = folder(QStringLiteral("killed"));
            const QString name = QStringLiteral("r") + QLatin1String(k.extension);
            const QString target = shared + QLatin1Char('/') + name;
            writeRaw(target, "old");
            setMode(target, 0644);
            const QString real = QFileInfo(shared).canonicalFilePath() + QLatin1Char('/');
            bool killed = false;
            std::string why;
            const int code = runTraced([&] { return save(k.kind, target) ? 0 : 1; },
                                       [&](const TracedCall& call) {
                                           const bool moment =
                                               at == Moment::FirstWrite
                                                   ? call.writtenFile().startsWith(real)
                                                   : call.nr == SYS_rename || call.nr == SYS_renameat ||
                                                         call.nr == SYS_renameat2;
                                           if (moment && !killed) {
                                               killed = true;
                                               ::kill(call.pid, SIGKILL);
                                           }
                                       },
                                       why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_TRUE(killed) << row << ": the save never came to that point";
            EXPECT_EQ(code, -1) << row;
            EXPECT_EQ(contents(target), QByteArray("old")) << row;
            EXPECT_EQ(modeOf(target) & 07777, 0644u) << row;
            for (const QString& left : QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                if (left == name)
                    continue;
                EXPECT_TRUE(left.startsWith(QLatin1Char('.'))) << row << ": " << left.toStdString();
                // Until it is whole it is the user's alone; whole, it has the old file's permissions.
                const mode_t allowed = at == Moment::FirstWrite ? 0600 : 0644;
                EXPECT_EQ(modeOf(shared + QLatin1Char('/') + left) & 07777 & ~allowed, 0u)
                    << row << ": " << left.toStdString();
            }
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

// In a sticky folder others may write to (such as /tmp), another user's FIFO or
// regular file is written to only where the kernel would open it for a direct
// write (fs.protected_fifos, fs.protected_regular); elsewhere the save is
// refused and told, a reader of the FIFO gets nothing, and the file keeps its
// bytes. Saved by Owner over Stranger's file; the folder is root's, of Owner's
// group Project.
TEST_F(WritePaths, AnotherUsersFileInASharedFolderIsWrittenOnlyWhereTheKernelWould) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as one user over another user's file";
    KernelSetting fifos("protected_fifos"), regular("protected_regular");
    const struct {
        const char* label;
        bool fifo;
        mode_t folderMode;
        const char* protection;  // for the file's type
        bool written;
    } rows[] = {
        {"a FIFO in a folder all may write to", true, 01777, "1", false},
        {"a FIFO in a folder all may write to, unprotected", true, 01777, "0", true},
        {"a FIFO in a folder its group may write to", true, 01770, "1", true},
        {"a FIFO in a folder its group may write to, strictly protected", true, 01770, "2", false},
        {"a file in a folder all may write to", false, 01777, "1", false},
        {"a file in a folder all may write to, unprotected", false, 01777, "0", true},
    };
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            KernelSetting& setting = r.fifo ? fifos : regular;
            if (!setting.set(r.protection))
                GTEST_SKIP() << setting.why();
            const QString shared = folder(QStringLiteral("shared"));
            setOwner(shared, 0, Project);
            setMode(shared, r.folderMode);
            const QString target = shared + QStringLiteral("/r") + QLatin1String(k.extension);
            const QByteArray path = QFile::encodeName(target);
            int reader = -1;
            if (r.fifo) {
                ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
                reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                ASSERT_GE(reader, 0);
                ASSERT_GE(::fcntl(reader, F_SETPIPE_SZ, 1 << 20), 1 << 20);
            } else {
                writeRaw(target, "theirs");
            }
            setOwner(target, Stranger, Stranger);
            setMode(target, 0666);

            const int code = runInChild([&] {
                if (!becomeUser(Owner, Private, {Project}))
                    return 10;
                QString told;
                const bool ok = save(k.kind, target, told);
                return r.written ? (ok && told.isEmpty() ? 0 : 1) : (!ok && !told.isEmpty() ? 0 : 2);
            });
            EXPECT_EQ(code, 0) << row << " (1: not written, 2: written or not told)";
            QByteArray got = "<unread>";
            if (r.fifo) {
                got.clear();
                char buffer[65536];
                for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
                    got.append(buffer, n);
                ::close(reader);
            } else {
                got = contents(target);
            }
            if (r.written)
                EXPECT_TRUE(isNew(k.kind, got)) << row;
            else
                EXPECT_EQ(got, r.fifo ? QByteArray() : QByteArray("theirs")) << row;
            EXPECT_EQ(r.fifo ? S_ISFIFO(modeOf(target)) : S_ISREG(modeOf(target)), true) << row;
            EXPECT_EQ(ownerOf(target), Stranger) << row;
            EXPECT_EQ(entries(shared), QFileInfo(target).fileName().toStdString()) << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

// A reader that closes the FIFO early, as `head -c 100` does, while a long report
// is written into it: the program lives on, and the failed write is told.
TEST_F(WritePaths, AReaderThatGoesAwayEarlyIsToldAndTheProgramLivesOn) {
    fillReport(4000);
    const QString pipes = folder(QStringLiteral("pipes"));
    for (const auto& k : Kinds) {
        if (k.kind == Kind::Record)
            continue;  // a record is shorter than what the reader takes
        const QByteArray fifo = QFile::encodeName(pipes + QStringLiteral("/r") + QLatin1String(k.extension));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t reader = ::fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            // Open before the save opens (which waits for no reader), take 100 bytes, go.
            ::alarm(60);
            const int in = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
            (void)!::write(ready[1], "r", 1);
            char buffer[100];
            size_t got = 0;
            while (in >= 0 && got < sizeof buffer) {
                pollfd wait{in, POLLIN, 0};
                ::poll(&wait, 1, -1);
                const ssize_t n = ::read(in, buffer + got, sizeof buffer - got);
                if (n > 0)
                    got += size_t(n);
            }
            _exit(got == sizeof buffer ? 0 : 1);
        }
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);

        const int code = runInChild([&] {
            std::signal(SIGPIPE, SIG_DFL);  // as the program starts, whatever this process has done
            vb::prepareProcess();
            QString told;
            const bool ok = save(k.kind, QFile::decodeName(fifo), told);
            return !ok && told.contains(vb::systemError(EPIPE)) ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << k.label << " (-1: the program was ended, 1: not told as a broken pipe)";
        int status = 0;
        ASSERT_EQ(::waitpid(reader, &status, 0), reader);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << k.label << ": the reader got less than 100 bytes";
        EXPECT_TRUE(S_ISFIFO(modeOf(QFile::decodeName(fifo)))) << k.label;
        ::unlink(fifo.constData());
    }
}

// A link into a folder whose name is no valid UTF-8: every save reaches the file
// there, whole, new or over an old one; the path never passes through text.
TEST_F(WritePaths, ALinkIntoAFolderNamedInBytesThatAreNoTextIsFollowed) {
    const QByteArray odd = QFile::encodeName(dir.path()) + "/caf\xe9-\xff\xfe";
    ASSERT_EQ(::mkdir(odd.constData(), 0755), 0);
    const QString first = folder(QStringLiteral("first"));
    const auto raw = [](const QByteArray& path) {
        QByteArray bytes;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        char buffer[65536];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 ? bytes : QByteArray("<unreadable>");
    };
    for (const auto& k : Kinds) {
        for (bool exists : {false, true}) {
            const std::string row = std::string(k.label) + (exists ? ", over a file" : ", a new file");
            const QByteArray t = odd + "/t" + k.extension;
            if (exists) {
                const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(::write(fd, "old", 3), 3);
                ::close(fd);
            }
            const QString link = first + QStringLiteral("/r") + QLatin1String(k.extension);
            ASSERT_EQ(::symlink(t.constData(), QFile::encodeName(link).constData()), 0);
            QString told;
            EXPECT_TRUE(save(k.kind, link, told)) << row << ": " << told.toStdString();
            EXPECT_TRUE(told.isEmpty()) << row << ": " << told.toStdString();
            EXPECT_TRUE(isNew(k.kind, raw(t))) << row;
            EXPECT_TRUE(S_ISLNK(modeOf(link))) << row;
            ::unlink(t.constData());
            QFile::remove(link);
        }
    }
    ::rmdir(odd.constData());  // a name QDir cannot give back
}

// Another user who may add to the folder swaps the save's temporary for a link
// to the user's private file: as soon as the temporary is made, or at the very
// rename. Nothing reaches the private file, and the save is told as changed by
// someone else, never as done.
TEST_F(WritePaths, ATemporarySwappedForALinkIsToldAndNeverFollowed) {
    enum class Moment { Made, Renamed };
    const QString precious = dir.filePath(QStringLiteral("precious.txt"));
    for (const auto& k : Kinds) {
        for (Moment at : {Moment::Made, Moment::Renamed}) {
            const std::string row = std::string(k.label) + (at == Moment::Made ? ", swapped once made" : ", swapped at the rename");
            writeRaw(precious, "precious");
            setMode(precious, 0600);
            const QString shared = folder(QStringLiteral("group"), 0775);
            const QString name = QStringLiteral("r") + QLatin1String(k.extension);
            writeRaw(shared + QLatin1Char('/') + name, "old");
            bool swapped = false;
            std::string why;
            const int code = runTraced(
                [&] {
                    QString told;
                    const bool ok = save(k.kind, shared + QLatin1Char('/') + name, told);
                    return ok ? 1 : told.contains(QStringLiteral("changed by someone else")) ? 0 : 2;
                },
                [&](const TracedCall& call) {
                    const bool renames = call.nr == SYS_rename || call.nr == SYS_renameat ||
                                         call.nr == SYS_renameat2 || call.nr == SYS_link || call.nr == SYS_linkat;
                    if (swapped || (at == Moment::Renamed && !renames))
                        return;
                    for (const QString& entry : QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                        if (entry == name)
                            continue;
                        const QString temporary = shared + QLatin1Char('/') + entry;
                        ::rename(QFile::encodeName(temporary).constData(),
                                 QFile::encodeName(shared + QStringLiteral("/.stolen")).constData());
                        ::symlink(QFile::encodeName(precious).constData(), QFile::encodeName(temporary).constData());
                        swapped = true;
                        return;
                    }
                },
                why);
            if (code == -2)
                GTEST_SKIP() << why;
            EXPECT_TRUE(swapped) << row << ": no temporary was seen";
            EXPECT_EQ(code, 0) << row << " (1: told as done, 2: told otherwise)";
            EXPECT_EQ(contents(precious), QByteArray("precious")) << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

// A request to end the program (a logout, Ctrl+C) that comes while the content
// is written into the temporary waits until the temporary is gone or whole
// under the name: the program then ends by it, and no hidden temporary is left
// beside the file, which is the old one or the new one whole. So too where the
// write fails (a full disk) and the save is given up without a commit.
TEST_F(WritePaths, ARequestToEndTheProgramWhileTheTemporaryIsWrittenLeavesNoTemporary) {
    for (const auto& k : Kinds) {
        for (const bool old : {true, false}) {
            for (const bool givenUp : {false, true}) {
                for (const int signal : {SIGTERM, SIGHUP}) {
                    const std::string row = std::string(k.label) + (old ? " over a file, " : " as a new file, ") +
                                            (givenUp ? "the write failing and the save given up, " : "") +
                                            strsignal(signal);
                    if (givenUp && !callsCanBeFailed()) {
                        ADD_FAILURE() << row << ": a traced call cannot be made to fail here";
                        continue;
                    }
                    const QString shared = folder(QStringLiteral("ended"));
                    const QString name = QStringLiteral("r") + QLatin1String(k.extension);
                    const QString target = shared + QLatin1Char('/') + name;
                    if (old)
                        writeRaw(target, "old");
                    const QString temporary = QLatin1Char('.') + name + QStringLiteral(".save-");
                    bool sent = false;
                    std::string why;
                    const int code = runTraced(
                        [&] { return save(k.kind, target) ? 0 : 1; },
                        [&](TracedCall& call) {
                            if (!sent && QFileInfo(call.writtenFile()).fileName().startsWith(temporary)) {
                                sent = true;
                                ::kill(call.pid, signal);
                                if (givenUp)
                                    call.failWith = ENOSPC;
                            }
                        },
                        why);
                    if (code == -2)
                        GTEST_SKIP() << why;
                    EXPECT_TRUE(sent) << row << ": the save never wrote into a temporary";
                    EXPECT_EQ(code, -1) << row << ": the program did not end by the request";
                    const QByteArray now = contents(target);
                    if (old || QFileInfo::exists(target)) {
                        EXPECT_TRUE(now == "old" || (!givenUp && isNew(k.kind, now)))
                            << row << ": " << now.size() << " bytes";
                        EXPECT_EQ(entries(shared), name.toStdString()) << row;
                    } else {
                        EXPECT_EQ(entries(shared), "") << row;
                    }
                    ASSERT_TRUE(QDir(shared).removeRecursively());
                }
            }
        }
    }
}

// Another save of the same name puts its whole file under the name between this
// save's open of the name and its check that the name holds the file it opened
// (where the opened file's place reads "… (deleted)", or later): the save opens
// the name again and saves over the newer file. Where the name is replaced at
// every open, the user is told that, not that the file was moved. A name gone
// at the check counts as replaced; a check that fails otherwise (a look at the
// name refused, a failing disk) is told at once with its reason, the file as it
// was.
TEST_F(WritePaths, ANameReplacedWhileItIsOpenedIsOpenedAgain) {
    enum class Moment { PlaceRead, NameChecked, EveryOpen };
    const struct {
        const char* label;
        Moment at;
        int lookFails;  // the errno the check's look at the name fails with, at the first look (ENOENT) or every one
    } rows[] = {
        {"replaced before the opened file's place is read", Moment::PlaceRead, 0},
        {"replaced before the name is checked", Moment::NameChecked, 0},
        {"replaced at every open", Moment::EveryOpen, 0},
        {"gone when the name is checked", Moment::NameChecked, ENOENT},
        {"the look at the name refused", Moment::NameChecked, EACCES},
        {"the look at the name failing with an I/O error", Moment::NameChecked, EIO},
        {"the look at the name out of memory", Moment::NameChecked, ENOMEM},
    };
    for (const auto& k : Kinds) {
        for (const auto& r : rows) {
            const std::string row = std::string(k.label) + ", " + r.label;
            if (r.lookFails != 0 && !callsCanBeFailed()) {
                ADD_FAILURE() << row << ": a traced call cannot be made to fail here";
                continue;
            }
            const QString shared = folder(QStringLiteral("raced"));
            const QString name = QStringLiteral("r") + QLatin1String(k.extension);
            const QString target = shared + QLatin1Char('/') + name;
            writeRaw(target, "old");
            const QString real = QFileInfo(target).canonicalFilePath();
            const QString realFolder = QFileInfo(shared).canonicalFilePath();
            const QString other = shared + QStringLiteral("/.other");
            int replaced = 0;
            int looks = 0;
            std::string why;
            const int code = runTraced(
                [&] {
                    QString told;
                    if (save(k.kind, target, told) && told.isEmpty())
                        return 0;
                    if (told.contains(QStringLiteral("replaced by another program")))
                        return 1;
                    return r.lookFails != 0 && told.contains(vb::systemError(r.lookFails)) ? 3 : 2;
                },
                [&](TracedCall& call) {
                    if (replaced > 0 && r.at != Moment::EveryOpen)
                        return;
                    bool now = false;
                    if (r.at == Moment::NameChecked) {
                        // fstatat(folder, name, …, AT_SYMLINK_NOFOLLOW)
                        now = (call.nr == SYS_newfstatat || call.nr == SYS_statx) &&
                              call.fdPath(int(call.args[0])) == realFolder && call.text(1) == name.toUtf8();
                    } else if (call.nr == SYS_readlink || call.nr == SYS_readlinkat) {
                        // readlink("/proc/self/fd/N") of the descriptor open on the file
                        const QByteArray link = call.text(call.nr == SYS_readlink ? 0 : 1);
                        bool number = false;
                        const int fd = link.startsWith("/proc/self/fd/") ? link.mid(14).toInt(&number) : -1;
                        now = number && call.fdPath(fd) == real;
                    }
                    if (!now)
                        return;
                    if (r.lookFails != 0) {
                        if (++looks == 1 || r.lookFails != ENOENT)
                            call.failWith = r.lookFails;
                        return;
                    }
                    writeRaw(other, "another save");
                    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(target).constData()), 0);
                    ++replaced;
                },
                why);
            if (code == -2)
                GTEST_SKIP() << why;
            const std::string outcomes = " (0: saved, 1: told it was replaced, 2: told otherwise, 3: told the reason)";
            if (r.lookFails == 0) {
                EXPECT_GT(replaced, 0) << row << ": the name was never replaced";
            }
            if (r.at == Moment::EveryOpen) {
                EXPECT_EQ(code, 1) << row << outcomes;
                EXPECT_EQ(contents(target), QByteArray("another save")) << row;
            } else if (r.lookFails != 0 && r.lookFails != ENOENT) {
                EXPECT_EQ(code, 3) << row << outcomes;
                EXPECT_EQ(looks, 1) << row << ": not told at the first look";
                EXPECT_EQ(contents(target), QByteArray("old")) << row;
            } else {
                EXPECT_EQ(code, 0) << row << outcomes;
                EXPECT_TRUE(isNew(k.kind, contents(target))) << row;
            }
            EXPECT_EQ(entries(shared), name.toStdString()) << row;
            ASSERT_TRUE(QDir(shared).removeRecursively());
        }
    }
}

// The permissions of a new file come from the umask as it is, read without
// setting it, so that no other thread creating a file meanwhile (the font
// warm-up at start) gets a passing umask.
TEST(NewFileMode, ReadsTheUmaskWithoutChangingIt) {
    for (mode_t mask : {022, 077, 002, 0}) {
        const mode_t was = ::umask(mask);
        int umaskCalls = 0;
        std::string why;
        const int code = runTraced([&] { return vb::newFileMode() == (0666 & ~mask) ? 0 : 1; },
                                   [&](const TracedCall& call) {
                                       if (call.nr == SYS_umask)
                                           ++umaskCalls;
                                   },
                                   why);
        ::umask(was);
        if (code == -2)
            GTEST_SKIP() << why;
        EXPECT_EQ(code, 0) << "umask " << std::oct << mask;
        EXPECT_EQ(umaskCalls, 0) << "umask " << std::oct << mask;
    }
}

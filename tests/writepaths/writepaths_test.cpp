// Every way the program writes a file the user chose (Print to File, a record, the
// Flying Star RTF) against the places a careful program must handle: a private
// file, the longest names, links planted by others, a chain of links, a FIFO and
// a folder closed to new files.
#include "writepaths.h"

#include "platform/processsetup.h"
#include "support/child_process.h"
#include "support/syscall_trace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
// the save is told.
TEST_F(WritePaths, AFifoIsWrittenToNeverReplaced) {
    const QString shared = folder(QStringLiteral("fifo"));
    for (const auto& k : Kinds) {
        const QString fifo = shared + QStringLiteral("/r") + QLatin1String(k.extension);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        QString told;
        EXPECT_FALSE(save(k.kind, fifo, told)) << k.label;
        EXPECT_FALSE(told.isEmpty()) << k.label;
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

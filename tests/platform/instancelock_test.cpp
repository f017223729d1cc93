#include "platform/instancelock.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Result = vb::InstanceLock::Result;

// What a fresh process gets when it tries the lock once.
Result tryInChild(const QByteArray& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        vb::InstanceLock lock;
        _exit(int(lock.tryLock(path)));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? Result(WEXITSTATUS(status)) : Result::Unavailable;
}

// A process that runs take (which locks something and says whether it did) and then waits
// until it is killed. The lock is held once the constructor returns.
class Holder {
public:
    explicit Holder(const std::function<bool()>& take) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const char taken = take() ? 1 : 0;
            (void)!write(ready[1], &taken, 1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char taken = 0;
        held_ = read(ready[0], &taken, 1) == 1 && taken == 1;
        close(ready[0]);
    }
    ~Holder() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

// Holds an flock() on whatever file is at path, whoever owns it.
bool flockAnyFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY);
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

class InstanceLockTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("copy.lock")));
};

} // namespace

TEST_F(InstanceLockTest, SecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
    vb::InstanceLock first;
    ASSERT_EQ(first.tryLock(path), Result::Taken);
    EXPECT_TRUE(first.isHeld());
    EXPECT_EQ(first.tryLock(path), Result::Taken);  // asking again keeps it
    EXPECT_EQ(tryInChild(path), Result::HeldElsewhere);
    first.unlock();
    EXPECT_EQ(tryInChild(path), Result::Taken);
}

TEST_F(InstanceLockTest, CrashedCopysLockIsTakenOver) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        vb::InstanceLock lock;
        const char taken = lock.tryLock(path) == Result::Taken ? 1 : 0;
        (void)!write(ready[1], &taken, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    ASSERT_EQ(taken, 1);

    vb::InstanceLock second;
    EXPECT_EQ(second.tryLock(path), Result::HeldElsewhere);
    EXPECT_FALSE(second.isHeld());
    kill(holder, SIGKILL);  // no clean-up runs
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(second.tryLock(path), Result::Taken);
    EXPECT_TRUE(QFile::exists(QFile::decodeName(path)));
}

TEST_F(InstanceLockTest, ProgramsStartedByTheHolderDoNotKeepTheLock) {
    vb::InstanceLock first;
    ASSERT_EQ(first.tryLock(path), Result::Taken);
    // A program started while the lock is held (as the browser is) outlives the holder.
    pid_t child = 0;
    char sleepName[] = "sleep", seconds[] = "30";
    char* argv[] = {sleepName, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    first.unlock();
    // The spawn returns as soon as the new program replaces the child's memory; the kernel
    // closes the inherited descriptors just after that. So the lock is free again within
    // moments, not only once the program (here: in 30 seconds) ends.
    Result next = tryInChild(path);
    for (int i = 0; i < 200 && next != Result::Taken; ++i) {
        usleep(10000);
        next = tryInChild(path);
    }
    EXPECT_EQ(next, Result::Taken);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, LockFileThatCannotBeMadeIsUnavailable) {
    vb::InstanceLock lock;
    EXPECT_EQ(lock.tryLock(QFile::encodeName(dir.filePath(QStringLiteral("missing/copy.lock")))),
              Result::Unavailable);
    EXPECT_FALSE(lock.isHeld());
}

// Whatever another user or program put at the lock path, the start goes on: no lock is taken,
// none is reported held, and nothing is made through a symbolic link.
TEST_F(InstanceLockTest, PlantedLockPathsNeverRefuseTheStart) {
    const QByteArray own = QFile::encodeName(dir.filePath(QStringLiteral("own.lock")));
    const QByteArray missing = QFile::encodeName(dir.filePath(QStringLiteral("missing.lock")));
    const struct {
        const char* label;
        std::function<bool()> plant;  // false: this system cannot plant it
        QByteArray held;              // a file some process holds locked meanwhile
    } cases[] = {
        {"another user's file",
         [&] {
             QFile f(QFile::decodeName(path));
             struct stat planted {};
             return f.open(QIODevice::WriteOnly) && ::fchown(f.handle(), 65534, 65534) == 0 &&
                    ::fstat(f.handle(), &planted) == 0 && planted.st_uid != ::geteuid();
         },
         path},
        {"a symbolic link to nothing", [&] { return ::symlink(missing.constData(), path.constData()) == 0; }, {}},
        {"a symbolic link to a held file",
         [&] { return QFile(QFile::decodeName(own)).open(QIODevice::WriteOnly) &&
                      ::symlink(own.constData(), path.constData()) == 0; },
         own},
        {"a folder", [&] { return ::mkdir(path.constData(), 0700) == 0; }, path},
    };
    std::string unplanted;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ::unlink(path.constData());
        ::rmdir(path.constData());
        ::unlink(own.constData());
        if (!c.plant()) {
            unplanted += std::string(unplanted.empty() ? "" : ", ") + c.label;
            continue;
        }
        const Holder holder([&] { return c.held.isEmpty() || flockAnyFile(c.held); });
        ASSERT_TRUE(holder.held());
        vb::InstanceLock lock;
        EXPECT_EQ(lock.tryLock(path), Result::Unavailable);
        EXPECT_FALSE(lock.isHeld());
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(missing)));
    }
    if (!unplanted.empty())
        GTEST_SKIP() << "cannot plant " << unplanted << " (chown to another uid needs root)";
}

namespace {

// A start of the program as far as the single-copy check: QtServices in a fresh process,
// with XDG_RUNTIME_DIR set to runtimeDir (unset when empty). 1 when the start is refused.
int startRefused(const QByteArray& runtimeDir) {
    return runInChild([&] {
        if (runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeDir);
        return vb::QtServices().previousInstance() ? 1 : 0;
    });
}

class ProgramStartLock : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    }
    QTemporaryDir home;
    QByteArray runtimeA = QFile::encodeName(home.filePath(QStringLiteral("runA")));
    QByteArray runtimeB = QFile::encodeName(home.filePath(QStringLiteral("runB")));
};

} // namespace

// One lock per user, beside the settings: copies started with different runtime folders, or
// none, still find each other.
TEST_F(ProgramStartLock, OneLockBesideTheSettingsWhateverTheRuntimeFolder) {
    QDir().mkpath(QFile::decodeName(runtimeA));
    QDir().mkpath(QFile::decodeName(runtimeB));
    const QString folder = vb::settingsFolder();
    EXPECT_EQ(QFileInfo(vb::instanceLockPath()).absolutePath(), folder);
    EXPECT_TRUE(folder.startsWith(home.filePath(QStringLiteral("config"))));
    ASSERT_FALSE(QFileInfo::exists(folder));

    {
        const Holder first([&] {
            qputenv("XDG_RUNTIME_DIR", runtimeA);
            return !vb::QtServices().previousInstance();
        });
        ASSERT_TRUE(first.held());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);  // made for this user alone
        EXPECT_TRUE(QFileInfo(vb::instanceLockPath()).isFile());
        EXPECT_EQ(startRefused(runtimeA), 1);
        EXPECT_EQ(startRefused(runtimeB), 1);
        EXPECT_EQ(startRefused({}), 1);
    }
    EXPECT_EQ(startRefused(runtimeB), 0);  // the first copy has ended
}

// A lock that cannot be had at all lets the program start.
TEST_F(ProgramStartLock, BrokenLockNeverRefusesTheStart) {
    ASSERT_TRUE(vb::makePrivateFolder(QFile::encodeName(vb::settingsFolder())));
    ASSERT_TRUE(QDir().mkdir(vb::instanceLockPath()));
    EXPECT_EQ(startRefused(runtimeA), 0);

    // Nor does a settings folder that cannot be made.
    QDir(vb::settingsFolder()).removeRecursively();
    QFile blocker(vb::settingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(startRefused(runtimeA), 0);
}

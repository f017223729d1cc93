#include "platform/instancelock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <spawn.h>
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
    EXPECT_EQ(tryInChild(path), Result::Taken);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(InstanceLockTest, LockFileThatCannotBeMadeIsUnavailable) {
    vb::InstanceLock lock;
    EXPECT_EQ(lock.tryLock(QFile::encodeName(dir.filePath(QStringLiteral("missing/copy.lock")))),
              Result::Unavailable);
    EXPECT_FALSE(lock.isHeld());
}

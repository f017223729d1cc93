/*
 * Runs a test body in a forked child traced with ptrace, stopping it at each system call's entry
 * and exit so that a callback can look at the call and, on x86_64, make it fail with a chosen
 * errno. TracedCall reads the child's state through /proc (descriptor links and memory) while the
 * child is stopped, so its methods mean something only inside the callback. TemporaryPrivacy is
 * one such callback, which checks file modes in a folder at each write.
 */
#include "support/syscall_trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

int TracedCall::writtenFd() const {
    // For copy_file_range the written descriptor is the third argument (fd_out); for the other
    // calls listed here it is the first.
    if (nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev || nr == SYS_pwritev || nr == SYS_pwritev2 ||
        nr == SYS_sendfile || nr == SYS_fallocate || nr == SYS_ftruncate)
        return int(args[0]);
    if (nr == SYS_copy_file_range)
        return int(args[2]);
    return -1;
}

QString TracedCall::writtenFile() const {
    return fdPath(writtenFd());
}

QString TracedCall::fdPath(int fd) const {
    if (fd < 0)
        return {};
    char path[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    // readlink adds no terminating NUL, so the returned length n bounds the text.
    const ssize_t n = readlink(link.c_str(), path, sizeof path);
    return n > 0 ? QString::fromLocal8Bit(path, int(n)) : QString();
}

QByteArray TracedCall::text(int argument) const {
    const std::string memory = "/proc/" + std::to_string(pid) + "/mem";
    const int fd = ::open(memory.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // A page at a time: the text may end just before a page that is not mapped.
    constexpr unsigned long long Page = 4096;
    QByteArray text;
    // Returns empty when a read fails or no NUL turns up in the first 4096 bytes. Starting 16
    // bytes before a page boundary, the first read takes 16 bytes and every later read takes a
    // whole page.
    for (unsigned long long at = args[argument]; text.size() < 4096;) {
        char piece[Page];
        const ssize_t n = ::pread(fd, piece, Page - at % Page, off_t(at));
        if (n <= 0)
            break;
        const void* end = std::memchr(piece, '\0', size_t(n));
        if (end) {
            text.append(piece, static_cast<const char*>(end) - piece);
            ::close(fd);
            return text;
        }
        text.append(piece, n);
        at += static_cast<unsigned long long>(n);
    }
    ::close(fd);
    return {};
}

// Only x86_64, whose registers skipCall and returnError rewrite.
bool callsCanBeFailed() {
#if defined(__x86_64__)
    return true;
#else
    return false;
#endif
}

namespace {

// Exit code of a child whose PTRACE_TRACEME was refused; the parent turns it into -2.
constexpr int Untraceable = 125;

// At a call's entry: it is not made (the kernel skips a call numbered -1). At
// its exit: it returns -error.
bool skipCall(pid_t pid) {
#if defined(__x86_64__)
    user_regs_struct regs{};
    if (ptrace(PTRACE_GETREGS, pid, nullptr, &regs) != 0)
        return false;
    regs.orig_rax = static_cast<unsigned long long>(-1);
    return ptrace(PTRACE_SETREGS, pid, nullptr, &regs) == 0;
#else
    (void)pid;
    return false;
#endif
}

void returnError(pid_t pid, int error) {
#if defined(__x86_64__)
    user_regs_struct regs{};
    if (ptrace(PTRACE_GETREGS, pid, nullptr, &regs) != 0)
        return;
    // At the exit stop, rax holds the call's return value, and a failure is -errno: EIO (5)
    // becomes -5.
    regs.rax = static_cast<unsigned long long>(-static_cast<long long>(error));
    ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
#else
    (void)pid;
    (void)error;
#endif
}

int waitFor(pid_t pid, int& status) {
    // Retries when a signal interrupts the wait; __WALL waits on any child, whatever its clone
    // type.
    while (waitpid(pid, &status, __WALL) < 0)
        if (errno != EINTR)
            return -1;
    return 0;
}

} // namespace

int runTraced(const std::function<int()>& body, const std::function<void(TracedCall&)>& atCall, std::string& why) {
    // Flushes stdio buffers so the child does not write the parent's pending output a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        why = std::strerror(errno);
        return -2;
    }
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(Untraceable);
        // Stops so that the parent can set trace options before body makes any call; the alarm
        // ends a hung body after 60 seconds.
        raise(SIGSTOP);
        alarm(60);
        const int code = body();
        std::fflush(nullptr);
        // _exit skips the atexit handlers and static destructors the child inherited from the
        // parent.
        _exit(code);
    }
    int status = 0;
    if (waitFor(pid, status) != 0)
        return -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == Untraceable) {
        why = "this process may not trace a child (ptrace is refused)";
        return -2;
    }
    // TRACESYSGOOD marks system call stops as SIGTRAP|0x80, and EXITKILL kills the child if this
    // process ends first.
    if (!WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        why = "the child could not be traced: " + std::string(std::strerror(errno));
        kill(pid, SIGKILL);
        waitFor(pid, status);
        return -2;
    }
    int deliver = 0;
    int failing = 0;  // the error the call now being made returns
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, deliver) != 0)
            break;
        deliver = 0;
        if (waitFor(pid, status) != 0)
            return -1;
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            return -1;
        if (!WIFSTOPPED(status))
            continue;
        // Any other stop is a signal meant for the child, and deliver passes it on at the next
        // resume.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            deliver = WSTOPSIG(status);  // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0)
            continue;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            TracedCall call{pid, long(info.entry.nr), {}};
            for (int i = 0; i < 6; ++i)
                call.args[i] = info.entry.args[i];
            atCall(call);
            // failing is set only when the call was skipped, so that call's exit stop, the next
            // one, returns the error.
            if (call.failWith != 0 && skipCall(pid))
                failing = call.failWith;
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && failing != 0) {
            returnError(pid, failing);
            failing = 0;
        }
    }
    // Reached only when ptrace can no longer resume the child.
    kill(pid, SIGKILL);
    waitFor(pid, status);
    return -1;
}

// Scans the folder at every call, not only at writes, so that a wide temporary made and removed
// between writes still lands in widest, which is never cleared.
void TemporaryPrivacy::operator()(const TracedCall& call) {
    QDir dir(folder_);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st {};
        if (info.fileName() == chosen_ || ::lstat(QFile::encodeName(info.filePath()).constData(), &st) != 0)
            continue;
        // 0077 selects the group and other permission bits; the mode is shown as four octal
        // digits, such as 0644.
        if ((st.st_mode & 0077) != 0 && widest.isEmpty())
            widest = info.fileName() + QStringLiteral(" %1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    const QString written = call.writtenFile();
    if (!written.startsWith(folder_ + QLatin1Char('/')))
        return;
    ++dataWrites;
    if (!widest.isEmpty())
        exposed << widest;
    struct stat st {};
    // stat through the /proc descriptor link reaches the open file itself, including an unnamed
    // one that the folder listing does not show.
    const std::string fd = "/proc/" + std::to_string(call.pid) + "/fd/" + std::to_string(call.writtenFd());
    if (QFileInfo(written).fileName() != chosen_ && ::stat(fd.c_str(), &st) == 0 && (st.st_mode & 0077) != 0)
        exposed << written + QStringLiteral(" %1 while written").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// The folder is canonical so that it matches the resolved paths that /proc descriptor links give.
TemporaryPrivacy::TemporaryPrivacy(const QString& folder, const QString& chosenName)
    : folder_(QFileInfo(folder).canonicalFilePath()), chosen_(chosenName) {}

#include "platform/processsetup.h"
#include "platform/heldendrequests.h"
#include "platform/services.h"
#include "support/child_process.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts "cat /proc/self/status" with its output into the FIFO fifo; true when it started.
using Starter = bool (*)(const QByteArray& fifo);

bool forkAndExec(const QByteArray& fifo) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(fifo.constData(), O_WRONLY);
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0)
            _exit(127);
        ::execl("/bin/cat", "cat", "/proc/self/status", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// As the browser opener starts the browser (QDesktopServices on X: a detached QProcess).
bool startDetached(const QByteArray& fifo) {
    QProcess process;
    process.setProgram(QStringLiteral("/bin/cat"));
    process.setArguments({QStringLiteral("/proc/self/status")});
    process.setStandardOutputFile(QFile::decodeName(fifo));
    return process.startDetached();
}

// The "SigIgn:" line of the status that a program started by start writes, "" when none
// comes. The FIFO is open here for reading and writing, so that neither end waits for
// the other.
QByteArray ignoredSignalsLine(Starter start, const QByteArray& fifo) {
    if (::mkfifo(fifo.constData(), 0600) != 0)
        return {};
    const int in = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    QByteArray status;
    if (in >= 0 && start(fifo)) {
        char buffer[4096];
        while (!status.contains("\nSigIgn:") || !status.mid(status.indexOf("\nSigIgn:") + 1).contains('\n')) {
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n <= 0)
                break;
            status.append(buffer, n);
        }
    }
    if (in >= 0)
        ::close(in);
    ::unlink(fifo.constData());
    const qsizetype at = status.indexOf("\nSigIgn:");
    return at < 0 ? QByteArray() : status.mid(at + 1, status.indexOf('\n', at + 1) - at - 1);
}

// The process-wide actions for the signals a failed write raises, restored when it goes.
struct KeptWriteSignals {
    KeptWriteSignals() {
        sigaction(SIGXFSZ, nullptr, &fileSize);
        sigaction(SIGPIPE, nullptr, &pipe);
    }
    ~KeptWriteSignals() {
        sigaction(SIGXFSZ, &fileSize, nullptr);
        sigaction(SIGPIPE, &pipe, nullptr);
    }
    struct sigaction fileSize {}, pipe {};
};

// A write that raises signal, made in a child as a program that starts with
// every signal at its default: EFBIG past the file-size limit, EPIPE into a pipe
// whose reader has gone. -1 where the signal ended the child.
int failedWriteError(int signal, const QByteArray& path) {
    return runInChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        vb::prepareProcess();
        const char bytes[20] = {};
        int fd = -1;
        if (signal == SIGXFSZ) {
            limitFileSize(10);
            fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::write(fd, bytes, sizeof bytes) != 10)  // up to the limit
                return 100;
        } else {
            int ends[2];
            if (::pipe(ends) != 0)
                return 100;
            ::close(ends[0]);
            fd = ends[1];
        }
        errno = 0;
        return ::write(fd, bytes, sizeof bytes) == -1 ? errno : 0;
    });
}

} // namespace

// Programs started after the setup (the browser opener and what it starts) get the
// signals a failed write raises at their default, not ignored: also once the print
// support has started, which ignores SIGPIPE. In the program itself such a write
// fails (EFBIG, EPIPE), which the saves tell, and the program lives on.
TEST(ProcessSetup, StartedProgramsGetTheWriteSignalsAtTheirDefaultAndWritesFail) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("status")));
    const struct {
        const char* label;
        int signal;
        int error;
    } writeSignals[] = {{"SIGXFSZ", SIGXFSZ, EFBIG}, {"SIGPIPE", SIGPIPE, EPIPE}};
    const struct {
        const char* label;
        Starter start;
    } starters[] = {{"fork and exec", forkAndExec}, {"QProcess::startDetached", startDetached}};
    {
        const KeptWriteSignals kept;
        vb::prepareProcess();
        for (bool printSupport : {false, true}) {
            if (printSupport)
                (void)vb::QtServices().defaultPrinter();
            for (const auto& s : starters) {
                SCOPED_TRACE(std::string(s.label) + (printSupport ? ", after the print support started" : ""));
                const QByteArray line = ignoredSignalsLine(s.start, fifo);
                ASSERT_TRUE(line.startsWith("SigIgn:")) << "the started program wrote no status";
                bool ok = false;
                const qulonglong ignored = line.mid(7).trimmed().toULongLong(&ok, 16);
                ASSERT_TRUE(ok) << line.toStdString();
                for (const auto& sig : writeSignals)
                    EXPECT_EQ(ignored & (1ULL << (sig.signal - 1)), 0u) << sig.label << ": " << line.toStdString();
            }
        }
    }

    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("limited")));
    for (const auto& sig : writeSignals)
        EXPECT_EQ(failedWriteError(sig.signal, path), sig.error)
            << sig.label << " (-1: ended by the signal, 0: the write did not fail)";
}

// Two holds on end requests that overlap (a save's temporary and its commit, say)
// may go in either order: a request that comes while either lives waits until
// the last one goes, and then ends the program.
TEST(HeldEndRequests, ARequestWaitsUntilTheLastHoldGoesInWhicheverOrder) {
    const struct {
        const char* label;
        bool firstGoesFirst;
    } rows[] = {{"the inner hold goes first", false}, {"the outer hold goes first", true}};
    for (const auto& r : rows) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            int pipeEnds[2];
            ASSERT_EQ(::pipe(pipeEnds), 0);
            const int code = runInChild([&] {
                ::close(pipeEnds[0]);
                std::optional<vb::HeldEndRequests> first, second;
                first.emplace();
                second.emplace();
                (r.firstGoesFirst ? first : second).reset();
                ::raise(signal);
                // Still here: the request waits for the other hold.
                if (::write(pipeEnds[1], "w", 1) != 1)
                    return 2;
                (r.firstGoesFirst ? second : first).reset();
                return 1;  // not ended by the request
            });
            ::close(pipeEnds[1]);
            char waited = 0;
            const bool told = ::read(pipeEnds[0], &waited, 1) == 1;
            ::close(pipeEnds[0]);
            EXPECT_TRUE(told) << r.label << ", " << strsignal(signal) << ": ended while a hold still lived";
            EXPECT_EQ(code, -1) << r.label << ", " << strsignal(signal) << ": not ended once the holds went";
        }
    }
}

#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int StartTimeoutMs = 10000;

// Runs argv in a child process with no input or output, ended with this process.
pid_t spawn(const std::vector<std::string>& argv, int keepFd = -1) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(null, fd);
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd)
            close(fd);
    execvp(args[0], args.data());
    _exit(127);
}

bool running(pid_t pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

void end(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The display number the server writes to fd once it takes connections.
std::string readDisplayNumber(int fd, pid_t server) {
    std::string number;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < StartTimeoutMs && running(server)) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0 || c == '\n')
            break;
        number += c;
    }
    return number;
}

bool windowManagerRuns() {
    FILE* out = popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (!out)
        return false;
    char line[256] = {};
    const bool found = fgets(line, sizeof line, out) && std::string(line).find("window id") != std::string::npos;
    pclose(out);
    return found;
}

std::vector<unsigned long> windowIds(const QByteArray& xpropOutput) {
    std::vector<unsigned long> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    const int value = xpropOutput.indexOf('#');
    if (value < 0)
        return ids;
    auto it = hex.globalMatch(QString::fromLatin1(xpropOutput.mid(value)));
    while (it.hasNext())
        ids.push_back(it.next().captured().toULong(nullptr, 16));
    return ids;
}

} // namespace

bool XSession::start() {
    // Many test programs start their servers at once; one that loses a race for
    // its display is tried again on another.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (startOnce())
            return true;
    return false;
}

bool XSession::startOnce() {
    if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        int fds[2];
        if (pipe(fds) != 0) {
            reason_ = "no pipe for the X server's display number";
            return false;
        }
        server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        fds[1]);
        close(fds[1]);
        const std::string number = readDisplayNumber(fds[0], server_);
        close(fds[0]);
        if (number.empty()) {
            reason_ = "the virtual X server (Xvfb) did not start";
            stop();
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        if (windowManagerRuns()) {
            // Not the fresh server just started: its display is shared with another.
            reason_ = "display :" + number + " already has a window manager";
            stop();
            return false;
        }
        manager_ = spawn({"openbox", "--sm-disable"});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < StartTimeoutMs && running(manager_) && !windowManagerRuns())
            QThread::msleep(20);
        if (!running(manager_) || !windowManagerRuns()) {
            reason_ = "the window manager (openbox) did not start on display :" + number +
                      (running(manager_) ? " within 10 s" : ": it ended");
            stop();
            return false;
        }
        return true;
    }
    reason_ = "Xvfb, openbox or xprop is not installed (scripts/install-deps installs them)";
    return false;
}

void XSession::stop() {
    end(manager_);
    end(server_);
}

QStringList missingTools() {
    QStringList missing;
    for (const char* tool : {"xprop", "xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    return missing;
}

std::optional<QByteArray> runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs))
        return std::nullopt;
    if (!waitFor([&p] { return p.state() == QProcess::NotRunning; }, timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

std::vector<unsigned long> stackingOrder() {
    const auto out = runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    return out ? windowIds(*out) : std::vector<unsigned long>();
}

unsigned long activeWindow() {
    const auto out = runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const std::vector<unsigned long> ids = out ? windowIds(*out) : std::vector<unsigned long>();
    return ids.empty() ? 0 : ids.front();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

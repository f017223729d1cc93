#include "xsession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// This process's own connection to the display the session started: what the
// window manager publishes is read there, without starting a tool for each look,
// which takes long on a loaded machine.
xcb_connection_t* display(int& screen) {
    static xcb_connection_t* connection = nullptr;
    static std::string name;
    static int number = 0;
    const char* now = getenv("DISPLAY");
    if (!now)
        return nullptr;
    // Anew for another display, or where the server went away (a start tried again).
    if (!connection || name != now || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        connection = xcb_connect(now, &number);
        name = now;
    }
    screen = number;
    return xcb_connection_has_error(connection) ? nullptr : connection;
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&free)>;

// The root window of the session's screen.
xcb_window_t rootWindow(xcb_connection_t* c, int screen) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && roots.rem; ++i)
        xcb_screen_next(&roots);
    return roots.data->root;
}

// The 32-bit values of a property of a window (0: the root window); none where it has none.
std::vector<unsigned long> windowProperty(unsigned long window, const char* property) {
    int screen = 0;
    xcb_connection_t* c = display(screen);
    if (!c)
        return {};
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(property)), property), nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_window_t of = window ? xcb_window_t(window) : rootWindow(c, screen);
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, of, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<unsigned long>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<unsigned long> rootProperty(const char* property) {
    return windowProperty(0, property);
}

// Whether a window manager runs on the display: it names its check window.
bool windowManagerRuns() {
    return !rootProperty("_NET_SUPPORTING_WM_CHECK").empty();
}

// The height of the work area the window manager leaves for windows; 0 when unknown.
int workAreaHeight() {
    const std::vector<unsigned long> area = rootProperty("_NET_WORKAREA");
    return area.size() >= 4 ? int(area[3]) : 0;
}

} // namespace

bool XSession::start(QSize screen, int panel) {
    screen_ = screen;
    panel_ = panel;
    // Many test programs start their servers at once; one that loses a race for
    // its display is tried again on another.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (startOnce())
            return true;
    return false;
}

bool XSession::startOnce() {
    if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        int fds[2];
        if (pipe(fds) != 0) {
            reason_ = "no pipe for the X server's display number";
            return false;
        }
        const std::string size = std::to_string(screen_.width()) + "x" + std::to_string(screen_.height()) + "x24";
        server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp"},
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
        std::vector<std::string> manager = {"openbox", "--sm-disable"};
        if (panel_ > 0) {
            if (!writeManagerSettings()) {
                stop();
                return false;
            }
            manager.insert(manager.end(), {"--config-file", settings_.toStdString()});
        }
        manager_ = spawn(manager);
        // Running, and keeping the panel's room free.
        const auto ready = [this] { return windowManagerRuns() && workAreaHeight() == screen_.height() - panel_; };
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < StartTimeoutMs && running(manager_) && !ready())
            QThread::msleep(20);
        if (!running(manager_) || !ready()) {
            reason_ = "the window manager (openbox) did not start on display :" + number +
                      (!running(manager_)        ? ": it ended"
                       : !windowManagerRuns() ? " within 10 s"
                                              : " leaving " + std::to_string(panel_) + " pixels free for a panel");
            stop();
            return false;
        }
        return true;
    }
    reason_ = "Xvfb or openbox is not installed (scripts/install-deps installs them)";
    return false;
}

bool XSession::writeManagerSettings() {
    QFile defaults(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    QString text = defaults.open(QIODevice::ReadOnly) ? QString::fromUtf8(defaults.readAll()) : QString();
    static const QRegularExpression margins(QStringLiteral("<margins>.*?</margins>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    if (!text.contains(margins)) {
        reason_ = "the window manager's settings (/etc/xdg/openbox/rc.xml) have no margins to keep a panel's room free";
        return false;
    }
    const QString kept = QStringLiteral("<margins><top>0</top><bottom>%1</bottom><left>0</left><right>0</right></margins>");
    text.replace(margins, kept.arg(panel_));
    settings_ = QDir::temp().filePath(QStringLiteral("skyloom-openbox-%1.xml").arg(getpid()));
    QFile out(settings_);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.flush()) {
        reason_ = "the window manager's settings could not be written to " + settings_.toStdString();
        return false;
    }
    return true;
}

void XSession::stop() {
    end(manager_);
    end(server_);
    if (!settings_.isEmpty())
        QFile::remove(settings_);
}

QStringList missingTools() {
    QStringList missing;
    for (const char* tool : {"xdotool", "xclip"})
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
    return rootProperty("_NET_CLIENT_LIST_STACKING");
}

bool managed(unsigned long window) {
    const std::vector<unsigned long> order = stackingOrder();
    return std::find(order.begin(), order.end(), window) != order.end();
}

unsigned long activeWindow() {
    const std::vector<unsigned long> ids = rootProperty("_NET_ACTIVE_WINDOW");
    return ids.empty() ? 0 : ids.front();
}

int numberOfDesktops() {
    const std::vector<unsigned long> n = rootProperty("_NET_NUMBER_OF_DESKTOPS");
    return n.empty() ? 0 : int(n.front());
}

std::optional<Frame> frameOf(unsigned long window) {
    // Left, right, top, bottom.
    const std::vector<unsigned long> extents = windowProperty(window, "_NET_FRAME_EXTENTS");
    int screen = 0;
    xcb_connection_t* c = display(screen);
    if (!c || extents.size() != 4)
        return std::nullopt;
    const ReplyPtr<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr), &free);
    const ReplyPtr<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window), rootWindow(c, screen), 0, 0), nullptr),
        &free);
    if (!size || !at)
        return std::nullopt;
    const QMargins sides{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
    const QRect client{at->dst_x, at->dst_y, size->width, size->height};
    return Frame{client.marginsAdded(sides), sides};
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

bool waitAlone(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

namespace {

// Asks the window manager for another number of desktops, which it answers after what
// reached it before; the number asked for, or 0 where it cannot be asked.
int askAnotherNumberOfDesktops() {
    int screen = 0;
    xcb_connection_t* c = display(screen);
    if (!c)
        return 0;
    const char* name = "_NET_NUMBER_OF_DESKTOPS";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &free);
    if (!atom)
        return 0;
    const int desktops = numberOfDesktops() == 1 ? 2 : 1;
    xcb_client_message_event_t change = {};
    change.response_type = XCB_CLIENT_MESSAGE;
    change.format = 32;
    change.window = rootWindow(c, screen);
    change.type = atom->atom;
    change.data.data32[0] = uint32_t(desktops);
    xcb_send_event(c, 0, change.window, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&change));
    xcb_flush(c);
    return desktops;
}

} // namespace

bool windowManagerCaughtUp(int timeoutMs) {
    const int desktops = askAnotherNumberOfDesktops();
    return desktops && waitFor([desktops] { return numberOfDesktops() == desktops; }, timeoutMs);
}

bool windowManagerCaughtUpAlone(int timeoutMs) {
    const int desktops = askAnotherNumberOfDesktops();
    return desktops && waitAlone([desktops] { return numberOfDesktops() == desktops; }, timeoutMs);
}

bool settled(QWidget& w) {
    // Still for a few looks is not enough on a busy machine: the window manager may not
    // have done the program's last request yet, or the program not handled its reports,
    // and a report handled late (of a geometry asked before the last) stands still too.
    // So the X server must have the window where the program last put it, framed as the
    // program has it, and the program must have had the reports up to then.
    QRect last;
    int still = 0;
    return waitFor(
        [&] {
            const QWindow* h = w.windowHandle();
            const std::optional<Frame> frame = h && managed(w.winId()) ? frameOf(w.winId()) : std::nullopt;
            const bool there = frame && frame->sides.top() > 0 && h->frameMargins() == frame->sides &&
                               frame->client() == w.geometry() && frame->client() == h->geometry();
            const QRect now = there ? frame->rect : QRect();
            still = there && now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        10000);
}

bool activate(QWidget* w) {
    const unsigned long id = static_cast<unsigned long>(w->window()->winId());
    // Asked again should the window manager, busy, pass over the request.
    for (int attempt = 0; attempt < 3; ++attempt) {
        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id)});
        if (waitFor([&] { return activeWindow() == id && QApplication::activeWindow() == w->window(); }))
            return true;
        const QWidget* active = QApplication::activeWindow();
        std::cerr << "not active yet: X " << activeWindow() << ", Qt "
                  << (active ? static_cast<unsigned long>(active->winId()) : 0) << ", asked for " << id
                  << (managed(id) ? "" : ", which the window manager does not manage") << "\n";
    }
    return false;
}

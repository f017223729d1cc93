#pragma once
// A private X display for the tests that need a real window system: a virtual
// X server with a window manager, and what looks at it from outside: the X tools
// and a connection of this process that reads what the window manager publishes.

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class QWidget;

class XSession {
public:
    // Starts a virtual X server (1280 by 1024, or screen) on a free display and a
    // window manager on it, which leaves panel pixels at the bottom of the screen
    // free as for a panel, and points DISPLAY there. On failure, reason() says why.
    bool start(QSize screen = QSize(1280, 1024), int panel = 0);
    // Ends what start() started.
    void stop();
    const std::string& reason() const { return reason_; }

private:
    bool startOnce();
    // The window manager's settings with panel pixels kept free at the bottom.
    bool writeManagerSettings();
    QSize screen_;
    int panel_ = 0;
    QString settings_;  // the window manager's settings file, when it has one of ours
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string reason_;
};

// The X tools the tests use, by name, that are not on the PATH.
QStringList missingTools();

// How long the tests wait for a tool, the window manager or a window: what takes
// a fraction of a second alone takes seconds beside many sanitized test programs.
constexpr int PatienceMs = 15000;

// Runs an X tool to its end while this process goes on handling its events (the
// tool may ask this process for a selection). Returns its standard output, or
// nothing when it fails or takes longer than timeoutMs.
std::optional<QByteArray> runTool(const QString& program, const QStringList& args, int timeoutMs = PatienceMs);

// The client windows from bottom to top, as the window manager stacks them.
std::vector<unsigned long> stackingOrder();
// Whether the window manager manages the client window: it is in the stacking order.
bool managed(unsigned long window);
// The window the window manager has made active; 0 when none.
unsigned long activeWindow();
// How many desktops the window manager has.
int numberOfDesktops();

// The frame the window manager has put around a client window, as the X server and
// the window manager have it: the frame's rectangle on the screen and its sides
// (_NET_FRAME_EXTENTS). None where the window manager has not framed it. Qt's own
// idea of a window's frame is not known before then and can lag behind after.
struct Frame {
    QRect rect;
    QMargins sides;
    // The client window's part of the frame, where a click reaches the program.
    QRect client() const { return rect.marginsRemoved(sides); }
};
std::optional<Frame> frameOf(unsigned long window);

// Processes events until done() holds or timeoutMs passes; returns done().
bool waitFor(const std::function<bool()>& done, int timeoutMs = PatienceMs);

// Waits until done() holds or timeoutMs passes, handling none of this program's events
// meanwhile, as a program that a busy machine keeps waiting; returns done().
bool waitAlone(const std::function<bool()>& done, int timeoutMs = PatienceMs);

// Returns once the window manager has handled what reached it before; false where it does
// not answer within timeoutMs. Alone: this program handling none of its own events meanwhile.
bool windowManagerCaughtUp(int timeoutMs = PatienceMs);
bool windowManagerCaughtUpAlone(int timeoutMs = PatienceMs);

// Waits until the window manager has framed the window and left it in place: where the
// program last put it, as the X server has it and as the program has heard.
bool settled(QWidget& w);

// Makes w's window the active window, as a click on it would; returns once the window
// manager and this program have it so.
bool activate(QWidget* w);

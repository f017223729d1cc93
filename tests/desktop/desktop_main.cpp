// Test main for the tests that need a real X display: a private virtual X server
// with a window manager for the whole run, of 1280 by 1024 pixels or the size
// --screen=WIDTHxHEIGHT gives, with --panel=PIXELS kept free at its bottom as for a
// panel. Where none can be started, the tests run against no display and each one
// skips, saying why.
#include "desktop.h"
#include "xsession.h"
#include "platform/appstyle.h"
#include "support/options.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
std::string g_unavailable;
}

// LeakSanitizer (sanitizer builds): what system libraries keep for the life of the
// process is no leak of ours; here the session bus connection of Qt's xcb platform.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const std::string& desktopUnavailable() {
    return g_unavailable;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qunsetenv("SE_EPHE_PATH");
    const QSize screen = sizeOption(argc, argv, "screen", QSize(1280, 1024));
    const int panel = countOption(argc, argv, "panel", 0);
    if (!screen.isValid() || panel < 0) {
        fprintf(stderr, "%s: --screen wants WIDTHxHEIGHT and --panel a number of pixels\n", argv[0]);
        return 2;
    }
    XSession session;
    if (GTEST_FLAG_GET(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (session.start(screen, panel)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
    } else {
        g_unavailable = session.reason();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int code = 0;
    {
        QApplication app(argc, argv);
        vb::installAppStyle();
        QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology-tests"));
        // As in the program: closing a window never leaves an event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        code = RUN_ALL_TESTS();
    }
    session.stop();
    return code;
}

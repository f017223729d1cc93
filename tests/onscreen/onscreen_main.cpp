// Test main for a headless screen with window frames: 1280 by 1024 pixels, or the
// size --screen=WIDTHxHEIGHT gives (the free area of a smaller desktop).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <cstdio>
#include "support/options.h"
#include <gtest/gtest.h>

// Writes an offscreen-platform config for one screen of the chosen size with window frame margins,
// starts Qt on it, checks the screen it gets and runs every test there, returning 2 for a bad
// option, an unwritable config or a mismatched screen.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QSize size = sizeOption(argc, argv, "screen", QSize(1280, 1024));
    if (!size.isValid()) {
        fprintf(stderr, "%s: --screen wants WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    const int width = size.width(), height = size.height();
    // The process id in the name keeps runs made at once from sharing one config file.
    const QString config = QDir::temp().filePath(QStringLiteral("skyloom-onscreen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral(R"({"windowFrameMargins": true,
                   "screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    // Set before the QApplication is constructed, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qunsetenv("SE_EPHE_PATH");
    int code = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology-tests"));
        const QScreen* screen = QGuiApplication::primaryScreen();
        // A different free area means the config did not take effect, so windows would be checked
        // against the wrong space.
        if (!screen || screen->availableGeometry() != QRect(0, 0, width, height)) {
            fprintf(stderr, "%s: the screen's free area is not %dx%d\n", argv[0], width, height);
            code = 2;
        } else {
            code = RUN_ALL_TESTS();
        }
    }
    // Removed only once the inner block has destroyed the QApplication.
    QFile::remove(config);
    return code;
}

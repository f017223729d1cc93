// Test main for a headless screen with window frames: 1280 by 1024 pixels, or the
// size --screen=WIDTHxHEIGHT gives (the free area of a smaller desktop).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int width = 1280, height = 1024;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screen=", 9) != 0)
            continue;
        const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLatin1(argv[i] + 9));
        if (!m.hasMatch()) {
            fprintf(stderr, "%s: --screen wants WIDTHxHEIGHT\n", argv[0]);
            return 2;
        }
        width = m.captured(1).toInt();
        height = m.captured(2).toInt();
    }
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
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qunsetenv("SE_EPHE_PATH");
    int code = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology-tests"));
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || screen->availableGeometry() != QRect(0, 0, width, height)) {
            fprintf(stderr, "%s: the screen's free area is not %dx%d\n", argv[0], width, height);
            code = 2;
        } else {
            code = RUN_ALL_TESTS();
        }
    }
    QFile::remove(config);
    return code;
}

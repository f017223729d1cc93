// Test main for a headless screen of 1280 by 1024 pixels with window frames.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const QString config = QDir::temp().filePath(QStringLiteral("skyloom-onscreen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"windowFrameMargins": true,
                   "screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qunsetenv("SE_EPHE_PATH");
    int code = 0;
    {
        QApplication app(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology-tests"));
        ::testing::InitGoogleTest(&argc, argv);
        code = RUN_ALL_TESTS();
    }
    QFile::remove(config);
    return code;
}

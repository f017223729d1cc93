/*
 * Runs every Google Test test under a QApplication on the offscreen platform, with SE_EPHE_PATH
 * removed from the environment.
 */
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("SE_EPHE_PATH");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "platform/fontwarmup.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(FontDatabaseWarmUp, TextCanBeMeasuredWhileAndAfterItLoads) {
    {
        vb::FontDatabaseWarmUp warmUp;
        // The user-interface thread may use fonts at once; it waits for the worker if need be.
        EXPECT_GT(QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Star")), 0);
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    vb::FontDatabaseWarmUp again;  // a second one finds the database loaded and ends at once
}

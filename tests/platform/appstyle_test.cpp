/*
 * Checks that vb::AppStyle keeps the default look. Its standard icons must match its base style's
 * icons pixel for pixel at several sizes. A menu bar too narrow for its menus must render the same
 * image, overflow arrow included, before and after installAppStyle.
 */
#include "platform/appstyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A window too narrow for its menus, so the menu bar shows its overflow arrow.
QImage narrowMenuBar(bool* arrowShown) {
    QMainWindow w;
    for (int i = 0; i < 8; ++i)
        w.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(i));
    w.resize(160, 80);
    w.show();
    // Lets the show and resize take effect before the arrow's visibility is read and the bar is
    // grabbed.
    QCoreApplication::processEvents();
    auto* arrow = w.menuBar()->findChild<QToolButton*>();
    *arrowShown = arrow && arrow->isVisible();
    return w.menuBar()->grab().toImage();
}

} // namespace

TEST(AppStyle, OverflowArrowsLookAsInTheDefaultStyle) {
    vb::AppStyle style;
    QStyle* base = style.baseStyle();
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                       QStyle::SP_MessageBoxWarning}) {
        // Each icon is asked for once without an option and once with a right-to-left one, and
        // must match the base style both times.
        for (const QStyleOption* option : {static_cast<const QStyleOption*>(nullptr), static_cast<const QStyleOption*>(&rtl)}) {
            const QIcon mine = style.standardIcon(which, option);
            const QIcon theirs = base->standardIcon(which, option);
            EXPECT_FALSE(mine.isNull());
            for (int size : {8, 16, 32})
                EXPECT_EQ(mine.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << which << ' ' << size;
            EXPECT_EQ(mine.availableSizes(), theirs.availableSizes()) << which;
        }
    }
}

TEST(AppStyle, MenuBarLooksTheSame) {
    const QString defaultStyle = QApplication::style()->name();
    bool arrowShown = false;
    const QImage before = narrowMenuBar(&arrowShown);
    ASSERT_TRUE(arrowShown);
    vb::installAppStyle();
    const QImage after = narrowMenuBar(&arrowShown);
    // Puts back the style that was in use before, found by its name, so later tests in the same
    // process run under the default style again.
    QApplication::setStyle(QStyleFactory::create(defaultStyle));
    EXPECT_TRUE(arrowShown);
    EXPECT_EQ(before, after);
}

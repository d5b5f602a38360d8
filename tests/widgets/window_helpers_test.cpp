/*
 * Checks the conversion from logical to physical pixels, and the helpers that keep a window on top
 * or let it be dragged by its labels.
 */
#include "support/window_input.h"
#include "widgets/units.h"
#include "widgets/window_helpers.h"

#include <QLabel>
#include <QWindow>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

TEST(PhysicalPixels, AreScaledFromTheCornerOfTheirScreen) {
    EXPECT_EQ(toPhysical({100, 50}, {0, 0}, 1.5).pixels, QPoint(150, 75));
    // Only the distance from the screen's corner is scaled: 2020 - 1920 = 100, doubled and added
    // to 1920 gives 2120.
    EXPECT_EQ(toPhysical({2020, 50}, {1920, 0}, 2).pixels, QPoint(2120, 100));
    EXPECT_EQ(toPhysical({-2460, 10}, {-2560, -90}, 2).pixels, QPoint(-2360, 110));
}

TEST(Window, StaysShownWhenTopmostIsSwitched) {
    QWidget window;
    window.show();
    makeTopmost(window);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    undoTopmost(window);
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags are changed through `setWindowFlags`, so staying
    // visible is worth a check of its own.
    EXPECT_TRUE(window.isVisible());
}

TEST(Window, IsDraggedByItsLabelsWithTheLeftButtonOnly) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    QLabel label("提示", &window);
    dragWindow(window);
    window.setGeometry(100, 100, 200, 50);
    window.show();

    // The moves add up to (30, 10), which takes the window from (100, 100) to (130, 110).
    test::MouseDrag(label).moveBy({10, 5}).moveBy({20, 5}).release();
    EXPECT_EQ(window.pos(), QPoint(130, 110));
    test::MouseDrag(label, Qt::RightButton).moveBy({10, 5}).release();
    EXPECT_EQ(window.pos(), QPoint(130, 110));
}

} // namespace
} // namespace velquin::widgets

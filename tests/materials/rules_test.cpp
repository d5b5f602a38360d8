/*
 * Pins the grid's column breaks and the size of a dragged item's ghost.
 */
#include "materials/rules.h"

#include <gtest/gtest.h>

namespace velquin::materials {
namespace {

TEST(MaterialRules, RowsBreakByTheGridsWidth) {
    for (const auto& [width, columns] :
         {std::pair(0, 1), {7941, 6}, {7942, 7}, {9051, 7}, {9052, 8}})
        EXPECT_EQ(columnsFor(width), columns) << width;
}

TEST(MaterialRules, AGhostFollowsTheZoomAndHasRoomForALine) {
    // 3000 at 150% plus 20 is 4520, while a width of 0 is raised to 200. Without a second size,
    // the first is scaled alone.
    EXPECT_EQ(itemGhostSize({600, 300}, {0, 3000}, 150), QSizeF(200, 4520));
    EXPECT_EQ(itemGhostSize({600, 300}, {2000, 1000}, 50), QSizeF(1020, 520));
    EXPECT_EQ(itemGhostSize({600, 300}, {}, 50), QSizeF(300, 150));
}

} // namespace
} // namespace velquin::materials

/*
 * Checks that path data is parsed into the right outlines and that icons built from such data are
 * painted sharply at double resolution and grey when disabled.
 */
#include "widgets/icon.h"
#include "widgets/path_data.h"

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

TEST(Outline, CoversWhatItsCommandsSay) {
    // Bounds are x, y, width and height. In the second case the relative steps go from 2,3 to
    // 10,3, 10,9 and 1,8, which spans 9 by 6. The last two arcs share their ends and the circle
    // round 5,5: one is the quarter, the other the remaining three quarters.
    const std::pair<const char*, QRect> cases[] = {
        {"M2 3 10,3 10 9 Z", {2, 3, 8, 6}},        {"m2 3 h8 v6 l-9-1", {1, 3, 9, 6}},
        {"R1 2 3 4 O10 10 2", {1, 2, 11, 10}},     {"E10 10 4 2", {6, 8, 8, 4}},
        {"M0 10 A5 5 0 0 1 10 10", {0, 5, 10, 5}}, {"M0 10 a5 3 0 0 0 10 0", {0, 10, 10, 3}},
        {"M5 0 A5 5 0 0 1 10 5", {5, 0, 5, 5}},    {"M5 0 A5 5 0 1 0 10 5", {0, 0, 10, 10}},
    };
    for (const auto& [data, bounds] : cases)
        EXPECT_EQ(parsePath(data).boundingRect().toRect(), bounds) << data;
    // In turn: a number before any command, a missing y, an unknown command, and a number after
    // the closing Z.
    for (const char* malformed : {"3 4", "M1", "M1 2 X3", "M1 2 Z 3"})
        EXPECT_THROW(parsePath(malformed), std::invalid_argument) << malformed;
}

TEST(Icon, IsPaintedAtTheScreensResolutionAndGreyWhenDisabled) {
    const QIcon icon = makeIcon({solid("R0 0 12 24", colors::red)});
    const QImage doubled = icon.pixmap(QSize(24, 24), 2).toImage();
    ASSERT_EQ(doubled.size(), QSize(48, 48));
    // The shape ends at 12 of 24 units, which is pixel 24 of 48. Pixel 23 is still fully red and
    // pixel 24 is empty, so an enlarged, blurred pixmap would fail here.
    EXPECT_EQ(doubled.pixelColor(23, 10), colors::red);
    EXPECT_EQ(doubled.pixelColor(24, 10).alpha(), 0);
    EXPECT_EQ(icon.pixmap(24, QIcon::Disabled).toImage().pixelColor(5, 5).saturation(), 0);
}

} // namespace
} // namespace velquin::widgets

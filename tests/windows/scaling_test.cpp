// `./check windows` runs this at 100, 150 and 200 % scaling.

#include "widgets/units.h"

#include <QCursor>

#include <windows.h>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

TEST(Scaling, TheCursorIsConvertedToThePixelsThatOfficeCounts) {
    // The process must see real pixels for this to hold, since SetCursorPos takes the position
    // that the conversion has to give back.
    ASSERT_TRUE(SetCursorPos(901, 602));
    const PhysicalPoint cursor = toPhysical(QCursor::pos());
    // One pixel of slack covers rounding: at 200 % the odd 901 may come back as 900 or 902.
    EXPECT_NEAR(cursor.pixels.x(), 901, 1);
    EXPECT_NEAR(cursor.pixels.y(), 602, 1);

    const HDC screen = GetDC(nullptr);
    // At 150 % this compares 1.5 * 96 with 144.
    EXPECT_EQ(cursor.scale * USER_DEFAULT_SCREEN_DPI, GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    std::printf("at %g %%\n", cursor.scale * 100);
}

} // namespace
} // namespace velquin::widgets

// The clipboard and metafiles as other Windows programs make and see them.

#include "richtext/clipboard.h"
#include "richtext/metafile.h"
#include "richtext/picture.h"
#include "support/printers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <future>

namespace velquin::richtext {
namespace {

/// Fills the right half of 200 × 100 units with red.
void drawRedHalf(HDC canvas, QPoint origin = {}) {
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(canvas, red);
    Rectangle(canvas, origin.x() + 100, origin.y(), origin.x() + 200, origin.y() + 100);
    DeleteObject(red);
}

// Twice as wide as high, the picture fills 400 × 200 of the 400 × 400 allowed. The samples keep 20
// pixels away from the middle and the edges, so that rounding does not matter.
void expectRedHalf(const QByteArray& file) {
    const QImage image = decodePicture(file, {400, 400});
    ASSERT_NEAR(image.height(), 200, 4);
    EXPECT_EQ(image.pixel(180, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(220, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(380, 180), qRgb(255, 0, 0));
}

/// Two inches by one.
HENHMETAFILE recordEmf() {
    const HDC screen = GetDC(nullptr);
    // The frame is in hundredths of a millimetre: 5080 is 50.8 mm, or two inches.
    const RECT frame{0, 0, 5080, 2540};
    const HDC canvas = CreateEnhMetaFileW(screen, nullptr, &frame, nullptr);
    // The width of one inch in pixels: 25.4 mm, written as 254 tenths, times the pixels per
    // millimetre of the screen. With 100 units mapped to it below, 200 × 100 units fill the frame.
    const int pixels =
        MulDiv(254, GetDeviceCaps(screen, HORZRES), 10 * GetDeviceCaps(screen, HORZSIZE));
    ReleaseDC(nullptr, screen);
    SetMapMode(canvas, MM_ANISOTROPIC);
    SetWindowExtEx(canvas, 100, 100, nullptr);
    SetViewportExtEx(canvas, pixels, pixels, nullptr);
    drawRedHalf(canvas);
    return CloseEnhMetaFile(canvas);
}

// After a successful call the system owns `data`, so the caller must not free it. The clipboard is
// opened with a window because, once emptied without an owner, it would refuse the data.
void offer(UINT format, HANDLE data) {
    ASSERT_TRUE(OpenClipboard(GetDesktopWindow()));
    EmptyClipboard();
    EXPECT_TRUE(SetClipboardData(format, data));
    CloseClipboard();
}

TEST(WindowsClipboard, AMetafileIsSavedWithItsTrueSize) {
    const HDC canvas = CreateMetaFileW(nullptr);
    // The origin is not zero, so a reader that ignores it would show the red half in the wrong
    // place.
    SetWindowOrgEx(canvas, -50, 30, nullptr);
    SetWindowExtEx(canvas, 200, 100, nullptr);
    drawRedHalf(canvas, {-50, 30});
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    *static_cast<METAFILEPICT*>(GlobalLock(memory)) = {MM_ANISOTROPIC, 5080, 2540,
                                                       CloseMetaFile(canvas)};
    GlobalUnlock(memory);
    offer(CF_METAFILEPICT, memory);

    const QByteArray file = clipboard::metafile();
    // 5080 hundredths of a millimetre are two inches, which is 144 points.
    EXPECT_EQ(metafileSize(file), QSizeF(144, 72));
    expectRedHalf(file);

    clipboard::putPicture(file);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_EQ(clipboard::metafile(), file);
}

TEST(WindowsClipboard, AnEnhancedMetafileIsDrawnAndConverted) {
    const HENHMETAFILE emf = recordEmf();
    // The first call returns the size only; the second fills the array. The copy is made before
    // `offer` gives the handle away.
    QByteArray file(GetEnhMetaFileBits(emf, 0, nullptr), 0);
    GetEnhMetaFileBits(emf, UINT(file.size()), reinterpret_cast<BYTE*>(file.data()));
    expectRedHalf(file);

    offer(CF_ENHMETAFILE, emf);
    EXPECT_EQ(metafileSize(clipboard::metafile()), QSizeF(144, 72));
    expectRedHalf(clipboard::metafile());
}

TEST(WindowsClipboard, ADeviceBitmapIsReadAsAFile) {
    // The highest byte, where alpha would be, is zero in these pixels. They must still come out
    // opaque, as `qRgb` expects.
    const QRgb pixels[] = {0xff0000, 0x00ff00, 0x0000ff, 0x123456};
    offer(CF_BITMAP, CreateBitmap(2, 2, 1, 32, pixels));
    const QImage image = decodePicture(clipboard::picture());
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0x12, 0x34, 0x56));
}

TEST(WindowsClipboard, ALockIsWaitedOutButNotForEver) {
    using namespace std::chrono_literals;
    std::promise<void> release;
    // Holds the clipboard open in another thread until `release` is set or the time is up. It
    // returns once the clipboard is really taken, so the next call is sure to meet the lock.
    const auto lockFor = [released = release.get_future().share()](auto duration) {
        auto locked = std::make_shared<std::promise<void>>();
        auto holder = std::async(std::launch::async, [=] {
            EXPECT_TRUE(OpenClipboard(GetDesktopWindow()));
            locked->set_value();
            released.wait_for(duration);
            CloseClipboard();
        });
        locked->get_future().wait();
        return holder;
    };
    clipboard::put({.text = "甲\n乙", .rtf = "{\\rtf1 a}"});
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"Rich Text Format")));
    {
        // The future's destructor waits for the thread, so the first lock is gone when this block
        // ends.
        const auto holder = lockFor(200ms);
        EXPECT_EQ(clipboard::text(), "甲\n乙");
    }
    // Two minutes are meant to outlast the patience of `clear`. Setting `release` afterwards
    // spares the test the rest of that time.
    const auto holder = lockFor(2min);
    EXPECT_THROW(clipboard::clear(), ClipboardError);
    release.set_value();
    holder.wait();
    // The failed `clear` must have left the content alone.
    EXPECT_EQ(clipboard::rtf(), "{\\rtf1 a}");
}

} // namespace
} // namespace velquin::richtext

/*
 * Draws a WMF or an EMF with GDI into a 32-bit bitmap in memory and returns the pixels as a
 * QImage. The entry point paints the canvas white, picks a play function by content, and reads the
 * pixels while the bitmap still exists. Both play functions turn the bytes into a GDI handle, draw
 * it and delete it again.
 */
#include "richtext/metafile.h"
#include "richtext/metafile_player.h"

#include <QScopeGuard>

#include <windows.h>

namespace velquin::richtext {
namespace {

const BYTE* dataOf(const QByteArray& bytes) {
    return reinterpret_cast<const BYTE*>(bytes.constData());
}

bool playEmf(HDC canvas, const QByteArray& bytes, QSize pixels) {
    const HENHMETAFILE metafile = SetEnhMetaFileBits(UINT(bytes.size()), dataOf(bytes));
    if (!metafile)
        return false;
    // One record that cannot be played makes the result false, though the rest is drawn.
    const RECT frame{0, 0, pixels.width(), pixels.height()};
    PlayEnhMetaFile(canvas, metafile, &frame);
    DeleteEnhMetaFile(metafile);
    return true;
}

bool playWmf(HDC canvas, const QByteArray& bytes, QSize pixels) {
    // SetMetaFileBitsEx takes records without a placeable header, and PlayMetaFile has no frame
    // argument, so the scaling has to be in the records.
    const QByteArray records = stretchedOnto(bytes, pixels);
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(records.size()), dataOf(records));
    if (!metafile)
        return false;
    PlayMetaFile(canvas, metafile);
    DeleteMetaFile(metafile);
    return true;
}

} // namespace

QImage playMetafile(const QByteArray& bytes, QSize pixels) {
    // The negative height puts the top row first, as QImage expects.
    const BITMAPINFO topDown{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                           .biWidth = pixels.width(),
                                           .biHeight = -pixels.height(),
                                           .biPlanes = 1,
                                           .biBitCount = 32}};
    void* bits = nullptr;
    const HDC canvas = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(canvas, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The canvas goes first, since GDI does not delete a bitmap that is selected into a device
    // context.
    const auto release = qScopeGuard([&] {
        DeleteDC(canvas);
        DeleteObject(bitmap);
    });
    if (!canvas || !bitmap)
        return {};

    SelectObject(canvas, bitmap);
    PatBlt(canvas, 0, 0, pixels.width(), pixels.height(), WHITENESS);
    SetStretchBltMode(canvas, HALFTONE);
    if (!(isEmf(bytes) ? playEmf : playWmf)(canvas, bytes, pixels))
        return {};
    // GDI batches its calls, so pending drawing must reach the bitmap before its memory is read
    // directly.
    GdiFlush();
    // GDI leaves the fourth byte of a pixel undefined; this conversion makes it opaque.
    return QImage(static_cast<const uchar*>(bits), pixels.width(), pixels.height(),
                  QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace velquin::richtext

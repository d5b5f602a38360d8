#pragma once

// BMP files, and the bitmaps without a file header that RTF, metafiles and the clipboard hold.

#include <QByteArray>

namespace velquin::richtext {

/// The BMP file of a packed device-independent bitmap; empty if that is cut short.
QByteArray bmpFromDib(const QByteArray& dib);
QByteArray dibFromBmp(const QByteArray& bmp);
/// Whether a BMP file has fewer rows than its header promises.
bool isTruncatedBmp(const QByteArray& bmp);

} // namespace velquin::richtext

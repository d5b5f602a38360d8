#pragma once

// The file formats of Windows metafiles and of the bitmaps inside them. Sizes are in points.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace velquin::richtext {

bool isWmf(const QByteArray& bytes);
bool isEmf(const QByteArray& bytes);
/// Whether the bytes are a WMF or an EMF that is not cut short.
bool isWholeMetafile(const QByteArray& bytes);

/// The size of a WMF or EMF. A WMF without a placeable header is taken to be drawn in pixels.
QSizeF metafileSize(const QByteArray& bytes);

/// A WMF as RTF, GDI and the clipboard hold it.
QByteArray withoutPlaceableHeader(const QByteArray& wmf);
/// A WMF as a file holds it, with a header that gives it `size`.
QByteArray withPlaceableHeader(const QByteArray& wmf, QSizeF size);

/// A placeable WMF of `size` that shows `image`, on white, with all of its pixels.
QByteArray wrapInMetafile(const QImage& image, QSizeF size);
/// The BMP file of the bitmap that is all a WMF draws; empty for any other WMF.
QByteArray wrappedBitmap(const QByteArray& wmf);

/// The BMP file of a packed device-independent bitmap; empty if that is cut short.
QByteArray bmpFromDib(const QByteArray& dib);
QByteArray dibFromBmp(const QByteArray& bmp);

} // namespace velquin::richtext

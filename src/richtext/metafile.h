#pragma once

// The file formats of Windows metafiles. Sizes are in points.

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

/// A WMF without a placeable header that draws its frame onto `pixels`, from the origin.
QByteArray stretchedOnto(const QByteArray& wmf, QSize pixels);

/// A placeable WMF of `size` that shows `image`, on white, with all of its pixels.
QByteArray wrapInMetafile(const QImage& image, QSizeF size);
/// The BMP file of the bitmap that is all a WMF draws; empty for any other WMF.
QByteArray wrappedBitmap(const QByteArray& wmf);

} // namespace velquin::richtext

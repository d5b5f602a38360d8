#pragma once

// Picture files. They are told apart by content, never by name.

#include "richtext/rich_text.h"

#include <QImage>

namespace velquin::richtext {

/// A bitmap with more pixels is refused: decoded, it would take over 256 MB.
constexpr qint64 mostPicturePixels = 64 << 20;

enum class PictureKind { Unknown, Png, Jpeg, Gif, Bmp, Ico, Wmf, Emf };

PictureKind pictureKind(const QByteArray& bytes);
bool isMetafile(const QByteArray& bytes);

/// The picture, or a null image if it is damaged, too large to hold or no picture at all.
/// With a `bound`, a bitmap is shrunk to fit it if need be, and a drawing is rendered to fit it.
/// The image's resolution is such that it has the picture's natural size.
QImage decodePicture(const QByteArray& bytes, QSize bound = {});

/// The bytes of a picture file; none if it cannot be read or is unreasonably large.
QByteArray readPictureFile(const QString& path);

/// The size on paper, in points, at 96 dpi where the file names no resolution. Reads headers only.
/// Empty if the bytes are no picture.
QSizeF naturalSize(const QByteArray& bytes);
QSizeF naturalSize(const QImage& image);
/// Gives an image the resolution at which it measures `size` points.
void setNaturalSize(QImage& image, QSizeF size);

/// A picture file at its natural size.
Picture naturalPicture(const QByteArray& bytes);

/// Whole files that carry the image's resolution. BMP is opaque: it shows the image on white.
QByteArray encodePng(const QImage& image);
QByteArray encodeBmp(const QImage& image);

} // namespace velquin::richtext

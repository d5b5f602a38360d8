#pragma once

#include <QImage>
#include <QStringList>

#include <optional>

namespace velquin::materials {

/// The paths of a folder's pictures, chosen by extension and sorted by name. No file is opened.
/// Nothing if the folder cannot be read.
std::optional<QStringList> listPictures(const QString& folder);

/// The size in pixels that a bitmap file's header states. Nothing is decoded.
struct clsGetPicSize {
    int WImg = 0; ///< The width; 0 if the file states none.
    int HImg = 0; ///< The height, likewise.

    void GetImageSize(const QString& sFileName);
};

/// A picture file that is being picked up.
struct PictureFile {
    QString path;
    QImage image;       ///< Null if the file cannot be read.
    QSizeF twips;       ///< For a PNG, that of its pixels on the screen; else its natural size.
    bool isPng = false; ///< By its name.
};

/// The image is no larger than `bound`.
PictureFile loadPictureFile(const QString& path, QSize bound);

/// A small picture file that shows the one at `path` within `bound`, so that a page of photographs
/// is never in memory at once. Empty if the file cannot be read.
QByteArray thumbnailOf(const QString& path, QSize bound);

} // namespace velquin::materials

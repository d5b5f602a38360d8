/*
 * Lists a folder's pictures, and loads one either with its size in twips or as a small PNG.
 * Thumbnails are made from the same loaded file, so the two agree on its size.
 */
#include "materials/picture_files.h"

#include "richtext/picture.h"
#include "widgets/units.h"

#include <QDir>
#include <QImageReader>

namespace velquin::materials {

std::optional<QStringList> listPictures(const QString& folder) {
    const QDir directory(folder);
    // QDir takes an empty name for the current directory, so it has to be ruled out separately.
    if (folder.isEmpty() || !directory.exists() || !directory.isReadable())
        return std::nullopt;
    QStringList paths = directory.entryList({"*.png", "*.wmf", "*.gif", "*.bmp", "*.jpg"},
                                            QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString& path : paths)
        path = QDir::toNativeSeparators(directory.absoluteFilePath(path));
    return paths;
}

void clsGetPicSize::GetImageSize(const QString& sFileName) {
    QImageReader reader(sFileName);
    reader.setDecideFormatFromContent(true);
    // The reader gives an invalid size of -1 by -1 if it finds none, which this turns into 0 by 0.
    const QSize size = reader.size().expandedTo({0, 0});
    WImg = size.width();
    HImg = size.height();
}

PictureFile loadPictureFile(const QString& path, QSize bound) {
    const QByteArray bytes = richtext::readPictureFile(path);
    PictureFile file{path, richtext::decodePicture(bytes, bound),
                     richtext::naturalSize(bytes) * widgets::twipsPerPoint,
                     path.endsWith(".png", Qt::CaseInsensitive)};
    // isPng goes by the name alone, so the content is checked too: a JPEG that is named ".png"
    // keeps its natural size.
    if (file.isPng && richtext::pictureKind(bytes) == richtext::PictureKind::Png) {
        clsGetPicSize pixels;
        pixels.GetImageSize(path);
        file.twips = QSizeF(pixels.WImg, pixels.HImg) * widgets::twipsPerPixel;
    }
    return file;
}

QByteArray thumbnailOf(const QString& path, QSize bound) {
    PictureFile file = loadPictureFile(path, bound);
    if (file.image.isNull())
        return {};
    // Decoding within `bound` may have reduced the pixels, so the file's own size is written into
    // the image before it is encoded.
    richtext::setNaturalSize(file.image, file.twips / widgets::twipsPerPoint);
    return richtext::encodePng(file.image);
}

} // namespace velquin::materials

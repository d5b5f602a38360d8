// Any file gives a picture within the bound or none, and a picture survives being saved.

#include "fuzzer.h"
#include "richtext/metafile.h"
#include "richtext/picture.h"

#include <cmath>

namespace velquin::fuzz {

void tryInput(const QByteArray& input) {
    using namespace richtext;
    constexpr QSize bound(48, 32);

    const QSizeF size = naturalSize(input);
    require(std::isfinite(size.width()) && std::isfinite(size.height()), "a size is finite");
    // libwmf plays such a drawing in a process of its own, where nothing can be watched.
    if (isWmf(input) && wrappedBitmap(input).isEmpty()) {
        require(isWholeMetafile(stretchedOnto(input, bound)), "the player is given whole records");
        return;
    }

    const QImage image = decodePicture(input, bound);
    if (image.isNull())
        return;
    require(pictureKind(input) != PictureKind::Unknown, "a picture is of a known kind");
    require(image.size().boundedTo(bound) == image.size(), "a picture fits its bound");

    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    require(decodePicture(encodePng(pixels)).convertToFormat(pixels.format()) == pixels,
            "PNG keeps every pixel");
    const QImage opaque = decodePicture(encodeBmp(pixels));
    require(opaque.size() == pixels.size(), "BMP keeps the size");
    require(decodePicture(wrapInMetafile(opaque, QSizeF(bound))) == opaque,
            "a metafile keeps every pixel");
}

} // namespace velquin::fuzz

/*
 * Decodes a PNG from memory with libpng's simplified API, checking the pixel count from the header
 * before allocating the image.
 */
#include "richtext/png_reader.h"

#include "richtext/picture.h"

#include <QScopeGuard>

#include <png.h>

namespace velquin::richtext {

QImage LoadPNG(const QByteArray& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto release = qScopeGuard([&png] { png_image_free(&png); });
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())) ||
        qint64(png.width) * png.height > mostPicturePixels)
        return {};

    // This must be read before the format is overwritten below with the one requested from libpng.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    QImage image(int(png.width), int(png.height),
                 hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit colours as sRGB, not linear, when the file does not say.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), int(image.bytesPerLine()), nullptr))
        return {};
    image.convertTo(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

} // namespace velquin::richtext

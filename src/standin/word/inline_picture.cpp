/*
 * Measures, scales, crops and decodes a picture in the text. The file's bytes stay whole: crop and
 * scale are applied when a size or an image is asked for.
 */
#include "standin/word/inline_picture.h"

#include "richtext/metafile.h"
#include "richtext/picture.h"

namespace velquin::standin {

std::shared_ptr<InlinePicture> InlinePicture::fromFile(const QByteArray& bytes) {
    auto picture = std::make_shared<InlinePicture>(richtext::naturalPicture(bytes));
    // Decoding here turns bad bytes away early and already fills the cache of image().
    if (picture->naturalSize.isEmpty() || picture->image().isNull())
        throw office::Error("图形过滤器无法转换此文件");
    return picture;
}

QSizeF InlinePicture::size() const {
    return {(naturalSize.width() - cropRight) * scale.width(),
            naturalSize.height() * scale.height()};
}

// The inverse of size(): a width of 100 with 20 cropped, resized to 40, gets a scale of 0.5.
void InlinePicture::resize(QSizeF size) {
    scale = {size.width() / (naturalSize.width() - cropRight),
             size.height() / naturalSize.height()};
}

QImage InlinePicture::image() const {
    if (decoded_.isNull())
        decoded_ = richtext::decodePicture(bytes);
    if (cropRight == 0 || decoded_.isNull())
        return decoded_;
    // The crop is in natural units, the image in pixels: 25 of 100 cropped keeps 300 of 400
    // pixels.
    const int kept = qRound(decoded_.width() * (1 - cropRight / naturalSize.width()));
    return decoded_.copy(0, 0, std::clamp(kept, 1, decoded_.width()), decoded_.height());
}

richtext::Picture InlinePicture::shown() const {
    return {cropRight == 0 ? bytes : richtext::encodePng(image()), size()};
}

Character pictureMark(std::shared_ptr<InlinePicture> picture, const CharacterFormat& format) {
    return {.code = mark::picture, .format = format, .attachment = std::move(picture)};
}

} // namespace velquin::standin

#pragma once

#include "richtext/notation.h"
#include "richtext/picture.h"

namespace velquin::richtext {

/// Red with a blue top left pixel, so that a flip shows. 144 dpi: a pixel is half a point.
inline QImage sampleImage(QSize pixels = {42, 20}) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(0, 0, Qt::blue);
    setNaturalSize(image, QSizeF(pixels) / 2);
    return image;
}

/// Every property of a format, awkward characters, paragraphs and a picture.
inline RichText sampleText() {
    return fromNotation(u"浓H_{2}SO_{4}^{2-} {a\\b}\t↑𠀀\n\n") +
           RichText(u" 1 加热", {Script::Normal, "黑体", 10.5, true, false, true, Qt::red}) +
           RichText(Picture{encodePng(sampleImage()), {30, 15}}) +
           RichText(u"-x é 速\n", {.fontName = "Times New Roman", .italic = true});
}

} // namespace velquin::richtext

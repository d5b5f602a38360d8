#pragma once

#include "richtext/notation.h"
#include "richtext/picture.h"

namespace velquin::test {

/// A text in the notation of richtext/notation.h, in which "▣" is a picture of 20 by 20 points.
inline richtext::RichText picturedLine(const QString& notation) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const richtext::RichText picture({richtext::encodePng(image), {20, 20}});
    richtext::RichText text = richtext::fromNotation(notation);
    for (richtext::Character& character : text) {
        if (character.code == u'▣')
            character = picture[0];
    }
    return text;
}

} // namespace velquin::test

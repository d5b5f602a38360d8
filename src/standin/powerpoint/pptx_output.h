#pragma once

#include "standin/drawing/shape.h"

namespace velquin::standin {

struct SlideContent {
    ShapeList shapes;
    Fragment notes;
};

/// What a presentation's file holds.
struct PresentationContent {
    QSizeF slideSize;
    std::vector<SlideContent> slides;
};

/// An OLE object is written as its picture.
QByteArray writePptx(const PresentationContent& presentation);

} // namespace velquin::standin

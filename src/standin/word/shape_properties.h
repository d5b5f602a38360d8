#pragma once

// A shape as RTF describes it: a list of named values, and a rectangle in twips.

#include "standin/drawing/shape.h"

#include <QMap>

namespace velquin::standin {

using ShapeProperties = QMap<QString, QString>;

/// The box in twips.
QRectF filedRectangle(const Shape& shape);
/// All but the rectangle of a shape that is in no group, the picture, the text and the members.
ShapeProperties propertiesOf(const Shape& shape, bool inGroup);

/// What has been read of a shape.
struct ShapeRecord {
    bool isGroup = false;
    ShapeProperties properties;
    QRectF rectangle; ///< In twips.
    Anchoring anchoring;
    std::optional<Fragment> text;
    std::shared_ptr<InlinePicture> picture;
    std::vector<ShapeRecord> members;
};

/// A kind of shape that is not known becomes a rectangle. Null for a group without members.
ShapePtr shapeOf(const ShapeRecord& record);

} // namespace velquin::standin

#pragma once

#include "standin/drawing/canvas.h"
#include "standin/word/served_part.h"

namespace velquin::standin {

/// A served object that works on some shapes, and fails once one of them has been deleted.
class ServedShapePart : public ServedPart<Canvas> {
public:
    ServedShapePart(Canvas& canvas, const ShapeList& shapes)
        : ServedPart(canvas), shapes_(shapes.begin(), shapes.end()) {}

protected:
    using Reader = std::function<Value(const Shape&)>;
    using Writer = std::function<void(Shape&, const Value&)>;

    void requireAlive() const override { shapes(); }
    ShapeList shapes() const;
    /// Throws office::Error unless there is just one.
    ShapePtr onlyShape() const;

    /// Another part of the same shapes.
    template <class Part, class... More>
    Value part(More... more) const {
        return std::make_shared<Part>(owner(), shapes(), more...);
    }

    /// A property that is read from the first shape and written to each.
    void attribute(std::string_view name, Reader read, Writer write);
    /// A method that changes each shape.
    void command(std::string_view name, std::vector<std::string_view> parameters,
                 std::function<void(Shape&, const Arguments&)> body);

    /// An attribute that is a flag in one of a shape's parts.
    template <class Part>
    void flag(std::string_view name, Part Shape::*part, bool Part::*field) {
        attribute(
            name, [=](const Shape& shape) { return triState(shape.*part.*field); },
            [=](Shape& shape, const Value& value) { shape.*part.*field = value.toBool(); });
    }

    /// Office's flags are numbers: -1 or 0.
    static Value triState(bool flag) { return flag ? -1 : 0; }

private:
    std::vector<std::weak_ptr<Shape>> shapes_;
};

/// A coordinate or a distance, within what Office takes. Throws office::Error.
double lengthOf(const Value& value);
/// A width or a height. Throws office::Error.
double extentOf(const Value& value);

/// The FillFormat, LineFormat and PictureFormat of the shapes.
Value serveFill(Canvas& canvas, const ShapeList& shapes);
Value serveLine(Canvas& canvas, const ShapeList& shapes);
Value servePictureFormat(Canvas& canvas, const ShapeList& shapes);

/// The members that the TextFrame has in both applications.
class ServedTextFrame : public ServedShapePart {
public:
    /// Throws office::Error if one of the shapes cannot hold text.
    ServedTextFrame(Canvas& canvas, const ShapeList& shapes);
};

bool canHoldText(const Shape& shape);

} // namespace velquin::standin

#pragma once

#include "standin/drawing/served_shape_part.h"

namespace velquin::standin {

enum class ServedAs { Shape, ShapeRange };

/// The members that Shape and ShapeRange have in both applications.
class ServedShape : public ServedShapePart {
public:
    ServedShape(Canvas& canvas, const ShapeList& held, ServedAs kind);

private:
    void declareGeometry();
    void declareRange();
    void measure(std::string_view name, qreal (QRectF::*read)() const, Writer write);
    void select(bool replace);
};

/// The members that Shapes has in both applications.
class ServedShapes : public ServedPart<Canvas> {
public:
    /// `trailing` names the parameters that the application has after those that add a shape.
    ServedShapes(Canvas& canvas, const std::vector<std::string_view>& trailing);

protected:
    /// Puts a new shape on the canvas.
    virtual void add(const ShapePtr& shape, const Arguments& arguments) = 0;
    /// Declares a method that makes a shape and adds it.
    void adder(std::string_view name, std::vector<std::string_view> parameters,
               std::function<ShapePtr(const Arguments&)> make);

private:
    std::vector<std::string_view> trailing_;
};

/// From the arguments Left, Top, Width and Height. Throws office::Error.
QRectF boxOf(const Arguments& arguments);
/// By number or by name; of several of one name, the one at the back. Throws office::Error.
ShapePtr shapeAt(const ShapeList& shapes, const Value& index);

} // namespace velquin::standin

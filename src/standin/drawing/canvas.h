#pragma once

#include "office/automation.h"
#include "standin/drawing/shape.h"

namespace velquin::standin {

/// What shapes lie on: a document's drawing layer or a slide. The commands that both have alike are
/// written here, in terms of the few things that each does its own way.
class Canvas : public std::enable_shared_from_this<Canvas> {
public:
    virtual ~Canvas() = default;

    /// Those that are in no group, back to front.
    virtual ShapeList shapes() const = 0;
    /// Puts a new shape in front. Its box is measured from the corner of the page.
    virtual void add(const ShapePtr& shape) = 0;
    /// Where on the page the box of one of `shapes()` is measured from.
    virtual QPointF originOf(const Shape&) const { return {}; }
    virtual ShapeList selectedShapes() const = 0;
    virtual void select(const ShapeList& shapes) = 0;
    virtual void markChanged() = 0;

    /// The application's Shape and ShapeRange.
    virtual office::Value serve(const ShapePtr& shape) = 0;
    virtual office::Value serve(const ShapeList& shapes) = 0;
    /// What a range reports for a measure in which its shapes differ.
    virtual double mixedMeasure() const = 0;

    /// The groups around a shape, outermost first, and the shape. Empty if it is not here.
    ShapeList lineageOf(const Shape& shape) const;
    /// Changes each of the shapes, and fits its text and the groups around it.
    void change(const ShapeList& shapes, const std::function<void(Shape&)>& change);
    void remove(const ShapeList& shapes);
    /// Throws office::Error unless there are two or more, none of them in a group.
    ShapePtr group(const ShapeList& shapes);
    /// Returns the former members. Throws office::Error if there is no group.
    ShapeList ungroup(const ShapeList& shapes);
    void restack(const ShapeList& shapes, office::ZOrder move);

protected:
    /// Takes `old` out of `shapes()` and puts `fresh` where the last of them was. The boxes of
    /// `fresh` are measured as that one's was.
    virtual void replace(const ShapeList& old, const ShapeList& fresh) = 0;
    /// Takes the same shapes in another order.
    virtual void setOrder(const ShapeList& shapes) = 0;
    /// Numbers a new shape and its members.
    void number(Shape& shape);

private:
    int lastId_ = 1;
};

bool contains(const ShapeList& shapes, const ShapePtr& shape);

} // namespace velquin::standin

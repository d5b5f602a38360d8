/*
 * Reduces a document's shapes to flat lists, points and strings that a test can compare.
 */
#include "support/shape_view.h"

#include "standin/word/drawing_layer.h"
#include "support/word_fixture.h"

namespace velquin::test {

using namespace standin;

ShapeList shapesOnPage(const Document& document) {
    return document.drawing().onPage(document.drawing().shapes());
}

ShapeList ungrouped(const ShapeList& shapes) {
    ShapeList leaves;
    for (const ShapePtr& shape : shapes) {
        // Members are released from a copy, so the group passed in stays whole. The recursion
        // takes nested groups apart too, and puts the leaves where their group stood, which keeps
        // the order.
        const ShapeList own =
            shape->members.empty() ? ShapeList{shape} : ungrouped(shape->copy()->releaseMembers());
        leaves.insert(leaves.end(), own.begin(), own.end());
    }
    return leaves;
}

QList<QPointF> pointsOf(const Shape& shape) {
    const QRectF& box = shape.box;
    QPolygonF points;
    for (const Node& node : shape.path.nodes)
        points << node.point;
    // A line is described by the diagonal of its box; its real direction comes from the transform
    // below. The four corners serve only for a shape without nodes.
    if (shape.type == office::ShapeType::Line)
        points << box.topLeft() << box.bottomRight();
    else if (points.isEmpty())
        points << box.topLeft() << box.topRight() << box.bottomRight() << box.bottomLeft();
    return shape.transform().map(points);
}

QString textOf(const Shape& shape) {
    return shape.text.story ? describe(shape.text.story->text()) : QString();
}

QStringList textsOf(const ShapeList& shapes) {
    QStringList texts;
    for (const ShapePtr& shape : ungrouped(shapes)) {
        // A shape with an empty text still adds an entry, while one that has no story adds none.
        if (shape->text.story)
            texts << textOf(*shape);
    }
    return texts;
}

} // namespace velquin::test

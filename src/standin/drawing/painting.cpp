/*
 * Draws shapes with QPainter and answers the questions that depend on their geometry: what they
 * cover, whether a point hits them, and where their text lies. `outlineOf` gives the path that
 * filling, stroking, arrowheads and hit tests share, in the coordinates of the unturned box; the
 * shape's transform then leads to its parent's coordinates. Groups are handled by recursion, with
 * the transforms adding up on the way in. Text is measured and painted through the same
 * `textLayout`, so a box fitted to its text matches what is drawn.
 */
#include "standin/drawing/painting.h"

#include "richtext/picture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velquin::standin {
namespace {

using office::Arrowhead;
using office::ShapeType;

/// The side of a square of the grid pattern.
constexpr double gridCell = 6;

QColor withTransparency(QColor color, double transparency) {
    color.setAlphaF(static_cast<float>(1 - transparency));
    return color;
}

// Qt counts dash patterns in pen widths, so {4, 3} at a weight of 2 draws dashes of 8 with gaps of
// 6. The caps are flat because others would lengthen the dashes into the gaps.
QPen penOf(const Stroke& stroke) {
    QPen pen(withTransparency(stroke.color, stroke.transparency), stroke.weight, Qt::SolidLine,
             Qt::FlatCap, Qt::RoundJoin);
    switch (stroke.dash) {
    case office::Dash::Solid: break;
    case office::Dash::SquareDot:
    case office::Dash::RoundDot: pen.setDashPattern({1, 1}); break;
    case office::Dash::Dash: pen.setDashPattern({4, 3}); break;
    case office::Dash::DashDot: pen.setDashPattern({4, 3, 1, 3}); break;
    }
    return pen;
}

/// Length and width. Both are multiples of the weight, which counts as 2 points at least.
QSizeF arrowheadSize(const Stroke& stroke) {
    // Both settings must be from 1 to 3, as they index this table. A line of weight 0.5 with both
    // at 2 gets a head of 6 by 6, from 3 times the least weight of 2.
    constexpr double multiples[] = {2, 3, 5};
    return QSizeF(multiples[static_cast<int>(stroke.arrowheadLength) - 1],
                  multiples[static_cast<int>(stroke.arrowheadWidth) - 1]) *
           std::max(stroke.weight, 2.0);
}

void paintArrowhead(QPainter& painter, const Stroke& stroke, const QPolygonF& head) {
    QPen pen = penOf(stroke);
    // An open head is stroked, and would otherwise take over the line's dashes.
    pen.setStyle(Qt::SolidLine);
    QPainterPath path;
    path.addPolygon(head);
    if (stroke.arrowhead == Arrowhead::Open)
        painter.strokePath(path, pen);
    else
        painter.fillPath(path, pen.color());
}

void paintFill(QPainter& painter, const Fill& fill, const QPainterPath& outline) {
    // A grid has its back colour as the ground and its main colour in the lines drawn below. A
    // plain fill uses the main colour alone.
    painter.fillPath(
        outline, withTransparency(fill.isGrid ? fill.backColor : fill.color, fill.transparency));
    if (!fill.isGrid)
        return;
    painter.save();
    // Cuts the lines to the outline, such as an ellipse, and intersects so that an earlier clip
    // still holds.
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setPen(QPen(withTransparency(fill.color, fill.transparency), gridWeight));
    painter.drawLines(gridLines(outline.boundingRect()));
    painter.restore();
}

void paintBody(QPainter& painter, const Shape& shape) {
    const QPainterPath outline = outlineOf(shape);
    if (shape.fill.visible && shape.type != ShapeType::Line)
        paintFill(painter, shape.fill, outline);
    if (shape.picture)
        paintImage(painter, shape.box, shape.picture->image());
    if (!shape.stroke.visible)
        return;
    painter.strokePath(outline, penOf(shape.stroke));
    paintArrowhead(painter, shape.stroke, arrowheadOf(shape));
}

bool readsUpward(const Shape& shape) {
    return shape.text.orientation == office::TextOrientation::Upward;
}

double unwrappedWidth(const Story& story) {
    // The width is large so that long lines are not wrapped while they are measured. The widest
    // line counts.
    constexpr double ample = 100'000;
    const Layout layout(story.text(), {0, 0, ample, Layout::endless});
    double width = 0;
    for (const QRectF& line : layout.extentOf(story.whole(), 0))
        width = std::max(width, line.width());
    return width;
}

void paintText(QPainter& painter, const Shape& shape, const QTransform& outer) {
    // The clip is set while the painter still works in the shape's coordinates, because the next
    // step replaces the transform.
    if (shape.text.clips)
        painter.setClipRect(shape.box, Qt::IntersectClip);
    // `textTransform` already contains the shape's own transform, so it is joined to the one from
    // before the shape. Joined to the painter's present one, it would turn the shape twice.
    painter.setTransform(textTransform(shape) * outer);
    // Text is never mirrored, not even with a group that holds it.
    if (painter.transform().determinant() < 0) {
        // A negative determinant means that the whole chain of transforms mirrors. Mirroring once
        // more within the text area undoes that: at a width of 100, x = 0 goes to 100 and 100 to
        // 0, so the text stays in its place. Upward text runs along the height, so that is its
        // width.
        const QRectF inner = shape.box.marginsRemoved(shape.text.margins);
        painter.translate(readsUpward(shape) ? inner.height() : inner.width(), 0);
        painter.scale(-1, 1);
    }
    textLayout(shape).paint(painter);
}

} // namespace

QPainterPath outlineOf(const Shape& shape) {
    if (shape.type == ShapeType::Freeform)
        return shape.path.painterPath();
    QPainterPath path(shape.box.topLeft());
    if (shape.type == ShapeType::Line)
        path.lineTo(shape.box.bottomRight());
    else if (shape.form == office::AutoShape::Oval)
        path.addEllipse(shape.box);
    else
        path.addRect(shape.box);
    return path;
}

QList<QLineF> gridLines(const QRectF& box) {
    QList<QLineF> lines;
    // The lines start at the left and the top edge, and none falls on the far edge: a width of 12
    // has lines at 0 and 6, a width of 20 at 0, 6, 12 and 18.
    for (int column = 0; column * gridCell < box.width(); ++column)
        lines << QLineF(box.topLeft(), box.bottomLeft()).translated(column * gridCell, 0);
    for (int row = 0; row * gridCell < box.height(); ++row)
        lines << QLineF(box.topLeft(), box.topRight()).translated(0, row * gridCell);
    return lines;
}

QPolygonF arrowheadOf(const Shape& shape) {
    const Stroke& stroke = shape.stroke;
    const bool hasEnd = shape.type == ShapeType::Line ||
                        (shape.type == ShapeType::Freeform && !shape.path.isClosed());
    // A box with neither width nor height gives the line no direction for the head to point in.
    if (!hasEnd || !stroke.visible || stroke.arrowhead == Arrowhead::None || shape.box.isNull())
        return {};
    const QSizeF size = arrowheadSize(stroke);
    // The head is built with its tip at the origin, pointing right. The stealth form adds a notch
    // at 0.6 of the length behind the tip, and filling closes the polygon.
    QPolygonF head{{{-size.width(), -size.height() / 2}, {}, {-size.width(), size.height() / 2}}};
    if (stroke.arrowhead == Arrowhead::Stealth)
        head << QPointF(-size.width() * 0.6, 0);
    const QPainterPath outline = outlineOf(shape);
    const QPointF tip = outline.currentPosition();
    // Turns the head first and then moves it to the end of the outline. Qt's path angles run
    // counterclockwise but its rotation clockwise, hence the minus: a line down to the right at 45
    // degrees reports 315, and turning by -315 is the same as by 45.
    return QTransform::fromTranslate(tip.x(), tip.y()).rotate(-outline.angleAtPercent(1)).map(head);
}

void paintShape(QPainter& painter, const Shape& shape) {
    if (!shape.visible)
        return;
    // Kept from before the shape's transform is added, for the text, which sets its transform
    // whole.
    const QTransform outer = painter.transform();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(shape.transform(), true);
    // Members are painted in list order, so a later one covers an earlier one. The text comes
    // after the body, to lie on top of it.
    for (const ShapePtr& member : shape.members)
        paintShape(painter, *member);
    if (shape.type != ShapeType::Group)
        paintBody(painter, shape);
    if (shape.text.story)
        paintText(painter, shape, outer);
    painter.restore();
}

void paintHandles(QPainter& painter, const Shape& shape) {
    constexpr double radius = 2.25;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(shape.transform(), true);
    // A width of 0 is a cosmetic pen in Qt, one pixel wide at whatever scale.
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shape.box);
    painter.setBrush(Qt::white);
    for (const QPointF corner : QPolygonF(shape.box))
        painter.drawEllipse(corner, radius, radius);
    painter.restore();
}

QRectF paintedBounds(const ShapeList& shapes) {
    QPolygonF corners;
    for (const ShapePtr& shape : shapes) {
        const Stroke& stroke = shape->stroke;
        double reach = stroke.visible ? stroke.weight / 2 : 0;
        // The head is centred on the line, so half its width sticks out: 3 points for a weight of
        // 1 and a width setting of 2. That is more than half the weight, since the head is at
        // least twice as wide as the line.
        if (stroke.visible && stroke.arrowhead != Arrowhead::None)
            reach = arrowheadSize(stroke).height() / 2;
        const QRectF own = shape->members.empty() ? shape->box + QMarginsF(1, 1, 1, 1) * reach
                                                  : paintedBounds(shape->members);
        // Maps the corners into the parent's coordinates, so the bounds of nested groups can be
        // mapped again one level up.
        corners << shape->transform().map(QPolygonF(own));
    }
    return corners.boundingRect();
}

QImage pictureOf(const ShapeList& shapes) {
    constexpr double sharpScale = 4;
    constexpr double longestSide = 2400;
    QRectF area = paintedBounds(shapes);
    // Keeps the division below from meeting a zero, as with an empty list.
    area.setSize(area.size().expandedTo({1, 1}));
    // An area of 300 by 200 is drawn at 4 times its size, as 1200 by 800. One 1200 wide gets only
    // 2, so that its longer side stays at 2400.
    const double scale = std::min(sharpScale, longestSide / std::max(area.width(), area.height()));

    QImage image((area.size() * scale).toSize().expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The scale is taken again from the rounded pixel size, so that the area fills the image
    // exactly in both directions.
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    for (const ShapePtr& shape : shapes)
        paintShape(painter, *shape);
    painter.end();
    richtext::setNaturalSize(image, area.size());
    return image;
}

bool isHit(const Shape& shape, QPointF point) {
    constexpr double grip = 6;
    if (!shape.visible)
        return false;
    // Takes the point into the coordinates of the box, which are also those in which a group's
    // members are placed.
    point = shape.transform().inverted().map(point);
    if (shape.type == ShapeType::Group)
        return std::ranges::any_of(shape.members,
                                   [&](const ShapePtr& member) { return isHit(*member, point); });
    const QPainterPath outline = outlineOf(shape);
    // A shape with no fill, picture or text is hit only near its outline, within 3 points on
    // either side. The others are hit inside as well.
    const bool isSolid = shape.fill.visible || shape.picture || shape.text.story;
    return (isSolid && outline.contains(point)) ||
           QPainterPathStroker(QPen(Qt::black, grip)).createStroke(outline).contains(point);
}

Layout textLayout(const Shape& shape) {
    const QRectF inner = shape.box.marginsRemoved(shape.text.margins);
    // The layout width is the inner height for upward text, and at least 1 even if the margins use
    // up the box. Without wrapping, an inner width of 80 and a longest line of 120 give 121.
    const double width = std::max(readsUpward(shape) ? inner.height() : inner.width(), 1.0);
    // The spare point keeps rounding from breaking the longest line.
    const double needed = shape.text.wraps ? 0 : unwrappedWidth(*shape.text.story) + 1;
    return {shape.text.story->text(), {0, 0, std::max(width, needed), Layout::endless}};
}

QTransform textTransform(const Shape& shape) {
    const QRectF inner = shape.box.marginsRemoved(shape.text.margins);
    // Upward text starts at the lower left corner: its lines run up, and each next one lies
    // further to the right.
    const QTransform upright =
        readsUpward(shape) ? QTransform::fromTranslate(inner.left(), inner.bottom()).rotate(-90)
                           : QTransform::fromTranslate(inner.left(), inner.top());
    return upright * shape.transform();
}

void fitToText(Shape& shape) {
    if (!shape.text.story || !shape.text.sizesShape)
        return;
    const QSizeF needed = QSizeF(unwrappedWidth(*shape.text.story), textLayout(shape).bottom())
                              .grownBy(shape.text.margins);
    // The top left corner stays. A wrapping box keeps its width and changes only its height;
    // otherwise a text 50 wide with side margins of 7 makes the box 64 wide.
    shape.setBox({shape.box.topLeft(),
                  QSizeF(shape.text.wraps ? shape.box.width() : needed.width(), needed.height())});
}

} // namespace velquin::standin

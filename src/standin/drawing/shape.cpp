/*
 * Keeps a shape's box, path, members and angle consistent as it is moved, stretched, turned,
 * flipped, grouped or taken apart, and builds new shapes of the various kinds. Geometry is stored
 * as it is before flipping and turning, and transform() leads from there to what is seen. Moving
 * and stretching go through setBox, which recurses into groups. Code that changes a path or the
 * members must call fitBox afterwards, so that the box matches them again.
 */
#include "standin/drawing/shape.h"

#include "richtext/picture.h"

#include <QPainterPath>

#include <cmath>

namespace velquin::standin {
namespace {

using office::ShapeType;

const char* kindName(const Shape& shape) {
    switch (shape.type) {
    case ShapeType::AutoShape: return shape.form == office::AutoShape::Oval ? "Oval" : "Rectangle";
    case ShapeType::Freeform: return "Freeform";
    case ShapeType::Group: return "Group";
    case ShapeType::Line: return "Line";
    case ShapeType::TextBox: return "Text Box";
    default: return shape.object ? "Object" : "Picture";
    }
}

ShapePtr makeShape(ShapeType type, const QRectF& box = {}) {
    auto shape = std::make_shared<Shape>();
    shape->type = type;
    shape->box = box;
    return shape;
}

// A side without extent cannot be stretched, so it keeps a factor of 1. This lets a flat line be
// moved or resized without dividing by zero.
double ratio(double to, double from) {
    return from > 0 ? to / from : 1;
}

} // namespace

// A metafile has no background of its own, though one that wraps a bitmap seems to.
QImage ShapePicture::image() const {
    const bool isDrawing = richtext::isMetafile(source.bytes);
    if (!isDrawing && !hasTransparentColor)
        return source.image();
    // In this format a pixel is one QRgb and rows have no padding, so the whole image can be
    // treated as a single run.
    QImage image = source.image().convertToFormat(QImage::Format_ARGB32);
    // For a metafile white is cleared, whatever transparentColor says. The alpha of this value is
    // full, so only opaque pixels match.
    const QRgb clear = (isDrawing ? QColor(Qt::white) : transparentColor).rgb();
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    // The mask drops the alpha and keeps the colour: opaque white, 0xffffffff, becomes 0x00ffffff.
    std::replace(pixels, pixels + qsizetype(image.width()) * image.height(), clear,
                 clear & RGB_MASK);
    return image;
}

ShapePtr Shape::copy() const {
    // Copies the pointers to the story and the members too, so both are replaced below; otherwise
    // edits to the twin would show in this shape.
    auto twin = std::make_shared<Shape>(*this);
    twin->id = 0;
    if (text.story)
        twin->text.story = std::make_shared<Story>(*text.story);
    for (ShapePtr& member : twin->members)
        member = member->copy();
    return twin;
}

QString Shape::name() const {
    return givenName.isEmpty() ? QString("%1 %2").arg(kindName(*this)).arg(id) : givenName;
}

QTransform Shape::transform() const {
    const QPointF middle = box.center();
    // Each call applies before the ones already written, so this reads from the bottom up: middle
    // to the origin, flip, turn, and back.
    return QTransform::fromTranslate(middle.x(), middle.y())
        .rotate(rotation)
        .scale(flippedHorizontally ? -1 : 1, flippedVertically ? -1 : 1)
        .translate(-middle.x(), -middle.y());
}

bool Shape::liesOnItsSide() const {
    // True from 45 up to but not including 135 degrees, and from 225 up to 315. For 90, 135 is
    // left and the answer is true; for 180, 45 is left and it is false. Relies on rotation not
    // being negative, which rotateBy ensures.
    return std::fmod(rotation + 45, 180) >= 90;
}

void Shape::setBox(const QRectF& target) {
    const QSizeF scale(ratio(target.width(), box.width()), ratio(target.height(), box.height()));
    // Maps the old box onto the target, so it must be worked out before box is replaced.
    const QTransform stretch = QTransform::fromTranslate(target.x(), target.y())
                                   .scale(scale.width(), scale.height())
                                   .translate(-box.x(), -box.y());
    path.transform(stretch);
    for (const ShapePtr& member : members) {
        // A member turned by 90 degrees shows its height across the group, so doubling the group's
        // width must double the member's height.
        const QSizeF own = member->liesOnItsSide() ? scale.transposed() : scale;
        QRectF stretched(0, 0, member->box.width() * own.width(),
                         member->box.height() * own.height());
        stretched.moveCenter(stretch.map(member->box.center()));
        member->setBox(stretched);
    }
    box = target;
}

void Shape::rotateBy(double angle) {
    // fmod keeps the sign of its input, hence the second round: 10 turned by -30 gives -20, then
    // 340.
    rotation = std::fmod(std::fmod(rotation + angle, 360) + 360, 360);
}

void Shape::flip(office::Flip direction) {
    bool& flipped = direction == office::Flip::Horizontal ? flippedHorizontally : flippedVertically;
    flipped = !flipped;
    // Mirroring a turned shape also reverses its angle. From 30, turning by -60 gives 330, which
    // is -30.
    rotateBy(-2 * rotation);
}

void Shape::fitBox() {
    if (path.nodes.isEmpty() && members.empty())
        return;
    // Taken while the box is still the old one, since the transform turns about its middle.
    const QTransform before = transform();
    box = members.empty() ? path.painterPath().boundingRect() : boundsOf(members);
    // The middle that it turns about has moved, but what is seen must not.
    moveBy(before.map(box.center()) - box.center());
}

// Does to each member what the group's transform did to it: the middle is moved, then the flips,
// then the turn. Flipping must come first because it reverses the member's angle. In a group
// flipped horizontally and turned by 30, a member at 10 goes to 350 and then to 20.
ShapeList Shape::releaseMembers() {
    for (const ShapePtr& member : members) {
        const QPointF middle = member->box.center();
        member->moveBy(transform().map(middle) - middle);
        if (flippedHorizontally)
            member->flip(office::Flip::Horizontal);
        if (flippedVertically)
            member->flip(office::Flip::Vertical);
        member->rotateBy(rotation);
    }
    return std::exchange(members, {});
}

ShapePtr makeLine(const QLineF& line) {
    // The normalized box loses the line's direction, so the flips keep it. From (10, 50) to (40,
    // 20) the box starts at (10, 20), and the line is flipped vertically.
    const ShapePtr shape = makeShape(ShapeType::Line, QRectF(line.p1(), line.p2()).normalized());
    shape->flippedHorizontally = line.dx() < 0;
    shape->flippedVertically = line.dy() < 0;
    shape->fill.visible = false;
    return shape;
}

ShapePtr makeAutoShape(office::AutoShape form, const QRectF& box) {
    const ShapePtr shape = makeShape(ShapeType::AutoShape, box);
    shape->form = form;
    return shape;
}

ShapePtr makeFreeform(Path path) {
    const ShapePtr shape = makeShape(ShapeType::Freeform);
    // Only a closed path is filled. This is read before the path is moved away.
    shape->fill.visible = path.isClosed();
    shape->path = std::move(path);
    shape->fitBox();
    return shape;
}

ShapePtr makeTextBox(const QRectF& box, office::TextOrientation orientation) {
    const ShapePtr shape = makeShape(ShapeType::TextBox, box);
    shape->text = {.story = std::make_shared<Story>(), .orientation = orientation};
    return shape;
}

ShapePtr makePicture(const InlinePicture& picture, QPointF corner) {
    const ShapePtr shape = makeShape(ShapeType::Picture, {corner, picture.size()});
    shape->picture = ShapePicture{picture};
    shape->fill.visible = false;
    shape->stroke.visible = false;
    shape->locksAspectRatio = true;
    return shape;
}

ShapePtr makeGroup(ShapeList members) {
    // The new group is neither flipped nor turned, so the members keep their own coordinates and
    // look as before.
    const ShapePtr shape = makeShape(ShapeType::Group, boundsOf(members));
    shape->members = std::move(members);
    return shape;
}

// QRectF::united would drop a shape that is a mere point.
QRectF boundsOf(const ShapeList& shapes) {
    // Two opposite corners are enough, because bounds() is already upright.
    QPolygonF corners;
    for (const ShapePtr& shape : shapes)
        corners << shape->bounds().topLeft() << shape->bounds().bottomRight();
    return corners.boundingRect();
}

// A group comes before its members. The visitor must not add to or remove from a member list that
// is still being walked.
void forEachWithin(Shape& shape, const std::function<void(Shape&)>& visit) {
    visit(shape);
    for (const ShapePtr& member : shape.members)
        forEachWithin(*member, visit);
}

} // namespace velquin::standin

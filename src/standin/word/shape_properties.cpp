/*
 * Translates shapes to the named values of a file and back. Both directions go through
 * `visitValues`, which a `ValueWriter` turns into text and a `ValueReader` turns into fields, so a
 * plain value is listed in one place. What needs more than a name and a number, such as outlines,
 * text margins and cropping, goes through `writeContent` and `readContent`. Reading starts from a
 * blank shape whose defaults stand wherever the file is silent, and the box must be set before the
 * outline is read, because the outline is fitted to it.
 */
#include "standin/word/shape_properties.h"

#include "richtext/units.h"

#include <QRegularExpression>

#include <cmath>

namespace velquin::standin {
namespace {

using namespace office;
using richtext::twipsPerPoint;

/// Angles and shares are fixed-point numbers.
constexpr double fixedOne = 65536;
/// The units of an outline's points.
constexpr double pathUnitsPerPoint = 100;

namespace kind {
constexpr int freeform = 0, rectangle = 1, oval = 3, line = 20, connector = 32, picture = 75,
              textBox = 202;
}
namespace step {
// The top three bits of a step tell its kind and the lower thirteen how often it is repeated:
// 0x2003 is kind 0x2000, a curve, three times.
constexpr int line = 0x0001, curve = 0x2001, move = 0x4000, close = 0x6001, end = 0x8000;
constexpr int kindMask = 0xE000, countMask = 0x1FFF;
} // namespace step
constexpr int patternFill = 1;
constexpr int upwardFlow = 2;

// The numbers of a file, in the order of the constants of the object model.
const QList<int> dashNumbers{0, 2, 5, 6, 8};
const QList<int> arrowheadNumbers{0, 1, 5, 2};
const QList<int> sizeNumbers{0, 1, 2};

/// Word gives a member's turning and flipping other names.
constexpr std::pair<const char*, const char*> memberNames[] = {
    {"fFlipH", "fRelFlipH"}, {"fFlipV", "fRelFlipV"}, {"rotation", "relRotation"}};

/// Names each plain value of a shape once, for writing and for reading.
template <class AnyShape, class Visitor>
void visitValues(AnyShape& shape, const Visitor& visit) {
    visit("fFlipH", shape.flippedHorizontally);
    visit("fFlipV", shape.flippedVertically);
    visit("rotation", shape.rotation, fixedOne);
    visit("fLockAspectRatio", shape.locksAspectRatio);
    visit("fAllowOverlap", shape.anchoring.allowOverlap);
    visit("fLayoutInCell", shape.anchoring.layoutInCell);
    visit("fBehindDocument", shape.anchoring.behindText);
    // Groups end here, so their fill and stroke are neither written nor read.
    if (shape.type == ShapeType::Group)
        return;
    visit("fFilled", shape.fill.visible);
    visit("fillColor", shape.fill.color);
    visit("fillBackColor", shape.fill.backColor);
    visit("fLine", shape.stroke.visible);
    visit("lineColor", shape.stroke.color);
    visit("lineWidth", shape.stroke.weight, emuPerPoint);
    visit("lineDashing", shape.stroke.dash, dashNumbers);
    visit("lineEndArrowhead", shape.stroke.arrowhead, arrowheadNumbers);
    visit("lineEndArrowLength", shape.stroke.arrowheadLength, sizeNumbers);
    visit("lineEndArrowWidth", shape.stroke.arrowheadWidth, sizeNumbers);
}

struct ValueWriter {
    ShapeProperties& properties;

    void operator()(const QString& name, double value, double unit = 1) const {
        // Values are stored as whole numbers: a rotation of 90 times 65536 becomes 5898240.
        properties[name] = QString::number(std::llround(value * unit));
    }
    void operator()(const QString& name, const QColor& color) const {
        (*this)(name, colorNumber(color));
    }
    // The constants count from 1 and the list from 0, so the third arrowhead constant is written
    // as `arrowheadNumbers[2]`, which is 5.
    template <class Enum>
    void operator()(const QString& name, Enum constant, const QList<int>& numbers) const {
        (*this)(name, numbers[static_cast<int>(constant) - 1]);
    }
};

/// Leaves alone what the file does not name.
struct ValueReader {
    const ShapeProperties& properties;

    double number(const QString& name, double fallback = 0) const {
        // The fallback is for missing names only. A value that is there but is no whole number
        // reads as 0.
        return properties.contains(name) ? properties[name].toInt() : fallback;
    }
    // Left and top fall back to 0, right and bottom to `side`.
    QRectF rectangle(const QString& prefix, double side = 0) const {
        return {QPointF(number(prefix + "Left"), number(prefix + "Top")),
                QPointF(number(prefix + "Right", side), number(prefix + "Bottom", side))};
    }
    void operator()(const QString& name, bool& flag) const { flag = number(name, flag) != 0; }
    void operator()(const QString& name, double& value, double unit) const {
        // The current value is brought to the file's unit first, so that the division gives it
        // back when the name is missing.
        value = number(name, value * unit) / unit;
    }
    void operator()(const QString& name, QColor& color) const {
        color = colorOfNumber(static_cast<int>(number(name, colorNumber(color))));
    }
    template <class Enum>
    void operator()(const QString& name, Enum& constant, const QList<int>& numbers) const {
        // -1 is in none of the lists, so a missing or unknown number leaves the constant as it
        // was. An arrowhead of 5 is found at index 2 and becomes constant 3.
        if (const qsizetype index = numbers.indexOf(number(name, -1)); index >= 0)
            constant = static_cast<Enum>(index + 1);
    }
};

/// Takes one rectangle onto another.
QTransform mapping(const QRectF& from, const QRectF& to) {
    // A flat rectangle, such as that of a level line, has a side of 0; that direction then keeps
    // its scale instead of dividing by zero.
    const auto ratio = [](double part, double whole) { return whole != 0 ? part / whole : 1; };
    // QTransform applies the last call first: the corner of `from` goes to the origin, is scaled
    // there, and is then moved to `to`. From (0, 0, 10, 10) to (100, 100, 20, 20), the point (5,
    // 5) lands on (110, 110).
    return QTransform::fromTranslate(to.x(), to.y())
        .scale(ratio(to.width(), from.width()), ratio(to.height(), from.height()))
        .translate(-from.x(), -from.y());
}

QRectF scaled(const QRectF& box, double factor) {
    return {box.topLeft() * factor, box.size() * factor};
}

void writeRectangle(const ValueWriter& write, const QString& prefix, const QRectF& rectangle) {
    write(prefix + "Left", rectangle.left());
    write(prefix + "Top", rectangle.top());
    write(prefix + "Right", rectangle.right());
    write(prefix + "Bottom", rectangle.bottom());
}

void writePath(const ValueWriter& write, const Shape& shape) {
    QStringList points, steps;
    const auto add = [&](QPointF point) {
        // Points are counted from the corner of the box: one that lies 1.5 points right of it and
        // 2 below becomes (150,200).
        const QPoint units = ((point - shape.box.topLeft()) * pathUnitsPerPoint).toPoint();
        points << QString("(%1,%2)").arg(units.x()).arg(units.y());
    };
    for (const Node& node : shape.path.nodes) {
        // The first node is written as a move whatever its segment says, so it must not add
        // control points that no step would use up.
        const bool isCurve = !steps.isEmpty() && node.segment == Segment::Curve;
        if (isCurve) {
            add(node.control1);
            add(node.control2);
        }
        add(node.point);
        steps << QString::number(steps.isEmpty() ? step::move : isCurve ? step::curve : step::line);
    }
    // Closing adds a step but no point.
    if (shape.path.isClosed())
        steps << QString::number(step::close);
    steps << QString::number(step::end);

    // At least 1 by 1, so that the outline of a flat shape still has an extent to be scaled from.
    writeRectangle(write, "geo", {{}, (shape.box.size() * pathUnitsPerPoint).expandedTo({1, 1})});
    write.properties["pVerticies"] = QString("8;%1;").arg(points.size()) + points.join(';');
    write.properties["pSegmentInfo"] = QString("2;%1;").arg(steps.size()) + steps.join(';');
}

// The steps use up the points from the front of the list, and the coordinates are mapped from the
// `geo` rectangle onto the box. Nothing here fails: without points the path is empty, and the
// caller then keeps the shape it has.
Path readPath(const ValueReader& read, const QRectF& box) {
    constexpr double defaultSide = 21600;
    const QTransform toBox = mapping(read.rectangle("geo", defaultSide), box);
    QList<QPointF> points;
    static const QRegularExpression pair(R"(\((-?\d+),(-?\d+)\))");
    for (const auto& match : pair.globalMatch(read.properties["pVerticies"]))
        points << toBox.map(QPointF(match.captured(1).toInt(), match.captured(2).toInt()));

    Path path;
    // The first two fields are the header that `writePath` puts before the steps. The points need
    // no such skipping, as the pattern matches bracketed pairs only.
    for (const QString& text : read.properties["pSegmentInfo"].split(';').mid(2)) {
        const int kind = text.toInt() & step::kindMask;
        // A count of 0 still means once, as in the bare move 0x4000. A line step of 3 takes three
        // points, a curve step of 2 takes six.
        for (int left = std::max(text.toInt() & step::countMask, 1); left > 0; --left) {
            // A curve takes two control points and then its end. With fewer than three points left
            // it falls to the next branch, which takes one of them as a straight node.
            if (kind == (step::curve & step::kindMask) && points.size() >= 3) {
                path.nodes.append({points[2], Segment::Curve, points[0], points[1]});
                points.remove(0, 3);
            } else if (kind <= step::move && !points.isEmpty()) {
                path.nodes.append({points.takeFirst()});
            }
        }
        // Adds the first point again unless the path already ends there, so a path from
        // `writePath` does not gain a second closing node.
        if (text.toInt() == step::close && !path.nodes.isEmpty() && !path.isClosed())
            path.nodes.append({path.nodes.front().point});
    }
    // Points that no step has claimed are joined by straight lines, so an outline without any
    // steps still gives a figure.
    for (const QPointF point : points)
        path.nodes.append({point});
    return path;
}

// Groups do not get here, because `propertiesOf` sends them another way. A line is written as a
// connector, while `blankShape` takes either number for a line.
int kindOf(const Shape& shape) {
    switch (shape.type) {
    case ShapeType::Freeform: return kind::freeform;
    case ShapeType::Line: return kind::connector;
    case ShapeType::TextBox: return kind::textBox;
    case ShapeType::Picture: return kind::picture;
    default: return shape.form == AutoShape::Oval ? kind::oval : kind::rectangle;
    }
}

void writeContent(const ValueWriter& write, const Shape& shape) {
    write("shapeType", kindOf(shape));
    if (shape.fill.isGrid)
        write("fillType", patternFill);
    // Written only when it differs from the reader's fallback of fully opaque. A transparency of
    // 0.25 is filed as an opacity of 0.75, which is 49152.
    if (shape.fill.transparency > 0)
        write("fillOpacity", 1 - shape.fill.transparency, fixedOne);
    if (shape.stroke.transparency > 0)
        write("lineOpacity", 1 - shape.stroke.transparency, fixedOne);
    if (shape.type == ShapeType::Freeform)
        writePath(write, shape);
    if (shape.text.story) {
        write("dxTextLeft", shape.text.margins.left(), emuPerPoint);
        write("dyTextTop", shape.text.margins.top(), emuPerPoint);
        write("dxTextRight", shape.text.margins.right(), emuPerPoint);
        write("dyTextBottom", shape.text.margins.bottom(), emuPerPoint);
        if (shape.text.orientation == TextOrientation::Upward)
            write("txflTextFlow", upwardFlow);
    }
    if (const auto& picture = shape.picture) {
        // Cropping is filed as a share of the natural width, not as a length.
        write("cropFromRight", picture->source.cropRight / picture->source.naturalSize.width(),
              fixedOne);
        if (picture->hasTransparentColor)
            write("pictureTransparent", picture->transparentColor);
    }
}

// A group or a picture is known by the record itself, before its `shapeType` is looked at. A
// missing number reads as 0 and gives a rectangle, which `readContent` turns into a freeform once
// it finds an outline.
ShapePtr blankShape(const ShapeRecord& record) {
    if (record.isGroup)
        return makeGroup({});
    if (record.picture)
        return makePicture(*record.picture, {});
    switch (record.properties["shapeType"].toInt()) {
    case kind::line:
    case kind::connector: return makeLine({});
    case kind::oval: return makeAutoShape(AutoShape::Oval, {});
    case kind::textBox: return makeTextBox({}, TextOrientation::Horizontal);
    default: return makeAutoShape(AutoShape::Rectangle, {});
    }
}

void readContent(const ValueReader& read, const ShapeRecord& record, Shape& shape) {
    const auto share = [&](const char* name, double fallback) {
        // Shares outside 0 to 1 are pulled back into that range.
        return std::clamp(read.number(name, fallback * fixedOne) / fixedOne, 0.0, 1.0);
    };
    shape.fill.isGrid = read.number("fillType") == patternFill;
    shape.fill.transparency = 1 - share("fillOpacity", 1);
    shape.stroke.transparency = 1 - share("lineOpacity", 1);
    // One point makes no figure, so the shape keeps its kind. With two or more, the outline wins
    // over any kind that was filed.
    if (Path path = readPath(read, shape.box); path.nodes.size() > 1) {
        shape.type = ShapeType::Freeform;
        shape.path = std::move(path);
    }
    if (record.text) {
        const auto margin = [&](const char* name, double fallback) {
            return read.number(name, fallback * emuPerPoint) / emuPerPoint;
        };
        const QMarginsF usual = shape.text.margins;
        shape.text.story = std::make_shared<Story>(*record.text);
        shape.text.margins = {margin("dxTextLeft", usual.left()), margin("dyTextTop", usual.top()),
                              margin("dxTextRight", usual.right()),
                              margin("dyTextBottom", usual.bottom())};
        if (read.number("txflTextFlow") == upwardFlow)
            shape.text.orientation = TextOrientation::Upward;
    }
    if (auto& picture = shape.picture) {
        // At least a thousandth of the width stays visible, however much the file crops.
        constexpr double mostCropped = 0.999;
        picture->source.cropRight =
            std::min(share("cropFromRight", 0), mostCropped) * picture->source.naturalSize.width();
        picture->hasTransparentColor = record.properties.contains("pictureTransparent");
        read("pictureTransparent", picture->transparentColor);
    }
}

/// `filed` is in points.
ShapePtr shapeIn(const ShapeRecord& record, const QRectF& filed) {
    // The names of a group member are copied over the usual ones, so that `visitValues` has to
    // know one set only. This happens in a copy, and the record stays as it was read.
    ShapeProperties properties = record.properties;
    for (const auto& [name, memberName] : memberNames) {
        if (properties.contains(memberName))
            properties[name] = properties.value(memberName);
    }
    const ValueReader read{properties};
    ShapePtr shape = blankShape(record);
    shape->anchoring = record.anchoring;
    visitValues(*shape, read);
    shape->rotateBy(0);
    shape->givenName = record.properties["wzName"];
    shape->visible = read.number("fHidden") == 0;
    // Sides filed in reverse order are swapped before anything is fitted to the box.
    shape->box = filed.normalized();
    if (!record.isGroup) {
        readContent(read, record, *shape);
        return shape;
    }
    // Members are placed in the group's own coordinates. If those run from 0 to 2000 over a box
    // 100 points wide, a `relLeft` of 500 lies 25 points from the group's left edge. For a group
    // within a group the same step is repeated with the box found here.
    const QTransform toBox = mapping(read.rectangle("group"), shape->box);
    for (const ShapeRecord& member : record.members) {
        const QRectF place = toBox.mapRect(ValueReader{member.properties}.rectangle("rel"));
        if (const ShapePtr made = shapeIn(member, place))
            shape->members.push_back(made);
    }
    // Empty groups inside have been dropped by now, so a group that held nothing else vanishes
    // too.
    return shape->members.empty() ? nullptr : shape;
}

} // namespace

QRectF filedRectangle(const Shape& shape) {
    return scaled(shape.box, twipsPerPoint);
}

ShapeProperties propertiesOf(const Shape& shape, bool inGroup) {
    ShapeProperties properties;
    const ValueWriter write{properties};
    visitValues(shape, write);
    if (!shape.givenName.isEmpty())
        properties["wzName"] = shape.givenName;
    if (!shape.visible)
        write("fHidden", true);
    // The group's coordinates are its own rectangle in twips, the same measure that its members
    // use for `rel`.
    if (shape.type == ShapeType::Group)
        writeRectangle(write, "group", scaled(shape.box, twipsPerPoint));
    else
        writeContent(write, shape);

    if (inGroup) {
        writeRectangle(write, "rel", filedRectangle(shape));
        // `take` removes the usual name, so a member carries only its own. All three are there,
        // because `visitValues` writes them before it leaves a group.
        for (const auto& [name, memberName] : memberNames)
            properties[memberName] = properties.take(name);
    } else {
        write("posrelh", static_cast<int>(shape.anchoring.horizontal));
        write("posrelv", static_cast<int>(shape.anchoring.vertical));
        // The wrap word has no number for inline shapes and `writePlacement` files them as
        // unwrapped, so this flag alone tells them apart.
        if (shape.anchoring.wrap == word::Wrap::Inline)
            write("fPseudoInline", true);
    }
    return properties;
}

// The inline flag is looked up here and not in `shapeIn`, since it is written for shapes outside
// groups only.
ShapePtr shapeOf(const ShapeRecord& record) {
    const ShapePtr shape = shapeIn(record, scaled(record.rectangle, 1 / twipsPerPoint));
    if (shape && ValueReader{record.properties}.number("fPseudoInline") != 0)
        shape->anchoring.wrap = word::Wrap::Inline;
    return shape;
}

} // namespace velquin::standin

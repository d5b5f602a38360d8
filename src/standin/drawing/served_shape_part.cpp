/*
 * Serves the formats of shapes as automation objects: fill, line, colours, picture format and text
 * margins. A part holds its shapes weakly and looks them up again at each access, so it fails with
 * an error once one of them is gone. The constructors register named members through `attribute`
 * and `command`, whose writes go through `Canvas::change` and so fit text and groups again. Fill
 * and line work on the leaves of groups, while the other parts take the shapes as they are given.
 */
#include "standin/drawing/served_shape_part.h"

#include <cmath>

namespace velquin::standin {
namespace {

using namespace office;

constexpr double largestLength = 169'000;

QColor colorOf(const Value& value) {
    return colorOfNumber(within(value.toInt(), 0, 0xFFFFFF));
}

/// The format of a group is that of all its members.
ShapeList leavesOf(const ShapeList& shapes) {
    // Groups are unpacked at any depth, so a group of A and a group of B and C gives A, B, C. A
    // shape without members stands for itself.
    ShapeList leaves;
    for (const ShapePtr& shape : shapes) {
        const ShapeList own = shape->members.empty() ? ShapeList{shape} : leavesOf(shape->members);
        leaves.insert(leaves.end(), own.begin(), own.end());
    }
    return leaves;
}

// One class for the fill's two colours and the line's: `colorIn` picks the field. Reading gives
// the colour of the first shape, writing sets it in all of them.
class ServedColor : public ServedShapePart {
public:
    ServedColor(Canvas& canvas, const ShapeList& shapes, QColor& (*colorIn)(Shape&))
        : ServedShapePart(canvas, shapes) {
        attribute(
            "RGB",
            [this, colorIn](const Shape&) { return colorNumber(colorIn(*this->shapes().front())); },
            [=](Shape& shape, const Value& to) { colorIn(shape) = colorOf(to); });
    }
};

class ServedFill : public ServedShapePart {
public:
    ServedFill(Canvas& canvas, const ShapeList& shapes) : ServedShapePart(canvas, shapes) {
        flag("Visible", &Shape::fill, &Fill::visible);
        // The empty reader leaves the attribute without a getter, so it can only be written.
        attribute("Transparency", {}, [](Shape& shape, const Value& share) {
            shape.fill.transparency = within(share.toDouble(), 0, 1);
        });
        property("ForeColor", [this] {
            return part<ServedColor>(+[](Shape& shape) -> QColor& { return shape.fill.color; });
        });
        property("BackColor", [this] {
            return part<ServedColor>(+[](Shape& shape) -> QColor& { return shape.fill.backColor; });
        });
        command("Solid", {}, [](Shape& shape, const Arguments&) {
            shape.fill.visible = true;
            shape.fill.isGrid = false;
        });
        command("Patterned", {"Pattern"}, [](Shape& shape, const Arguments& arguments) {
            // The pattern is checked but not stored, since the large grid is the one pattern
            // accepted. `isGrid` alone records it.
            oneOf(arguments["Pattern"], {Pattern::LargeGrid});
            shape.fill.visible = shape.fill.isGrid = true;
        });
    }
};

class ServedLine : public ServedShapePart {
public:
    ServedLine(Canvas& canvas, const ShapeList& shapes) : ServedShapePart(canvas, shapes) {
        flag("Visible", &Shape::stroke, &Stroke::visible);
        attribute("Weight", {}, [](Shape& shape, const Value& weight) {
            shape.stroke.weight = within(weight.toDouble(), 0, 1584);
        });
        attribute("Transparency", {}, [](Shape& shape, const Value& share) {
            shape.stroke.transparency = within(share.toDouble(), 0, 1);
        });
        // The value is checked and nothing is kept, as single is the one style there is.
        attribute("Style", {}, [](Shape&, const Value& to) { oneOf(to, {LineStyle::Single}); });
        property("ForeColor", [this] {
            return part<ServedColor>(+[](Shape& shape) -> QColor& { return shape.stroke.color; });
        });
        choice("DashStyle", &Stroke::dash, Dash::DashDot);
        choice("EndArrowheadStyle", &Stroke::arrowhead, Arrowhead::Stealth);
        choice("EndArrowheadLength", &Stroke::arrowheadLength, ArrowheadLength::Long);
        choice("EndArrowheadWidth", &Stroke::arrowheadWidth, ArrowheadWidth::Wide);
    }

private:
    /// One of the constants from 1 to `last`.
    template <class Enum>
    void choice(std::string_view name, Enum Stroke::*field, Enum last) {
        // The number is cast straight to the enum, so the constants must run from 1 to `last`
        // without a gap.
        attribute(name, {}, [=](Shape& shape, const Value& to) {
            shape.stroke.*field = static_cast<Enum>(within(to.toInt(), 1, static_cast<int>(last)));
        });
    }
};

void cropRight(Shape& shape, const Value& crop) {
    InlinePicture& source = shape.picture->source;
    const double whole = source.naturalSize.width();
    // The scale comes from the part that shows now, so it must be read before the crop changes. A
    // picture 200 wide in a box of 100 has a scale of 0.5; cropping 50 makes the box 75 wide, and
    // cropping -40 makes it 120.
    const double scale = shape.box.width() / (whole - source.cropRight);
    // The upper limit lies just below the whole width, so some of the picture remains and the
    // division above never meets a zero.
    source.cropRight = within(crop.toDouble(), -largestLength, std::nextafter(whole, 0));
    shape.box.setWidth((whole - source.cropRight) * scale);
}

class ServedPictureFormat : public ServedShapePart {
public:
    ServedPictureFormat(Canvas& canvas, const ShapeList& shapes) : ServedShapePart(canvas, shapes) {
        // Checked once here, so that the writers below may use `picture` without asking.
        if (!std::ranges::all_of(shapes, [](const auto& shape) { return bool(shape->picture); }))
            throw Error("只有图片或 OLE 对象才能访问此成员");
        attribute("TransparentBackground", {}, [](Shape& shape, const Value& on) {
            shape.picture->hasTransparentColor = on.toBool();
        });
        attribute("TransparencyColor", {}, [](Shape& shape, const Value& color) {
            shape.picture->transparentColor = colorOf(color);
        });
        attribute("CropRight", {}, cropRight);
    }
};

} // namespace

ShapeList ServedShapePart::shapes() const {
    ShapeList alive;
    for (const auto& held : shapes_) {
        // The locked pointer goes into the list first, which keeps the shape alive while it is
        // looked up. A shape can outlive its removal from the canvas, so a live pointer is not
        // enough: its lineage must be found too.
        alive.push_back(held.lock());
        if (!alive.back() || owner().lineageOf(*alive.back()).empty())
            throw Error("对象已被删除");
    }
    return alive;
}

ShapePtr ServedShapePart::onlyShape() const {
    // Counts the shapes held before looking them up, so a range of several gets this error even if
    // one of them was deleted.
    if (shapes_.size() != 1)
        throw Error("只有单个图形才能访问此成员");
    return shapes().front();
}

void ServedShapePart::attribute(std::string_view name, Reader read, Writer write) {
    Getter get;
    // A range reports the value of its first shape. Without a reader, `get` stays empty.
    if (read)
        get = [this, read = std::move(read)] { return read(*itemAt(shapes(), 1)); };
    property(name, std::move(get), [this, write = std::move(write)](const Value& value) {
        // The shapes are looked up before the first write, so if one was deleted, none is changed.
        owner().change(shapes(), [&](Shape& shape) { write(shape, value); });
    });
}

void ServedShapePart::command(std::string_view name, std::vector<std::string_view> parameters,
                              std::function<void(Shape&, const Arguments&)> body) {
    // Runs the body once for each shape with the same arguments, and like a write it goes through
    // `Canvas::change`.
    procedure(name, std::move(parameters), [this, body = std::move(body)](const Arguments& given) {
        owner().change(shapes(), [&](Shape& shape) { body(shape, given); });
    });
}

// For measures that may be negative, such as positions; `extentOf` starts at 0.
double lengthOf(const Value& value) {
    return within(value.toDouble(), -largestLength, largestLength);
}

double extentOf(const Value& value) {
    return within(value.toDouble(), 0, largestLength);
}

Value serveFill(Canvas& canvas, const ShapeList& shapes) {
    // The leaves are collected when the part is made, so a member that joins the group later is
    // not covered by it.
    return std::make_shared<ServedFill>(canvas, leavesOf(shapes));
}

Value serveLine(Canvas& canvas, const ShapeList& shapes) {
    return std::make_shared<ServedLine>(canvas, leavesOf(shapes));
}

Value servePictureFormat(Canvas& canvas, const ShapeList& shapes) {
    return std::make_shared<ServedPictureFormat>(canvas, shapes);
}

ServedTextFrame::ServedTextFrame(Canvas& canvas, const ShapeList& shapes)
    : ServedShapePart(canvas, shapes) {
    // One unsuitable shape is enough to refuse the whole range.
    if (!std::ranges::all_of(shapes, [](const ShapePtr& shape) { return canHoldText(*shape); }))
        throw Error("该对象不支持附加文字");
    // Registers one margin under its name, with the QMarginsF setter that writes it. Since the
    // write goes through `Canvas::change`, a shape that follows its text is resized at once.
    const auto margin = [this](std::string_view name, void (QMarginsF::*set)(qreal)) {
        attribute(name, {},
                  [=](Shape& shape, const Value& to) { (shape.text.margins.*set)(extentOf(to)); });
    };
    margin("MarginLeft", &QMarginsF::setLeft);
    margin("MarginTop", &QMarginsF::setTop);
    margin("MarginRight", &QMarginsF::setRight);
    margin("MarginBottom", &QMarginsF::setBottom);
}

// Lines, freeforms and groups are thereby left out.
bool canHoldText(const Shape& shape) {
    return shape.type == ShapeType::TextBox || shape.type == ShapeType::AutoShape;
}

} // namespace velquin::standin

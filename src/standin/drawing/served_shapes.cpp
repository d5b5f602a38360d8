/*
 * Binds names such as Left, ScaleWidth and AddLine to lambdas that work on the shapes of a Canvas.
 * Constructors only register the names; the work is done when one is called, and the lambdas
 * capture this, so they must not outlive their object. ServedShape looks up the shapes it was
 * given again at a call, while ServedShapes asks the canvas for its present list. Changes of size
 * or place end in Shape::setBox, which takes paths and group members along. A new shape is built
 * first, then put on the canvas, then served to the caller.
 */
#include "standin/drawing/served_shapes.h"

namespace velquin::standin {
namespace {

using namespace office;

/// Keeps the corner. A locked aspect ratio takes the other side along.
void resize(Shape& shape, Qt::Orientation side, double extent) {
    QSizeF size = shape.box.size();
    // A reference into size, so the scaling below alters it too. With a locked 100 by 50 shape and
    // a new width of 200, size becomes 200 by 100.
    qreal& changed = side == Qt::Horizontal ? size.rwidth() : size.rheight();
    // A side of zero gives no ratio to scale by, so then the other side stays as it is.
    if (shape.locksAspectRatio && changed > 0)
        size *= extent / changed;
    // Set outright even after scaling, so that rounding cannot leave the side slightly off the
    // requested extent.
    changed = extent;
    shape.setBox({shape.box.topLeft(), size});
}

// Changes only the side named, whatever locksAspectRatio says. The box first grows from its left
// or top edge and is then moved so that the chosen point stays put. With a left edge of 100, a
// width of 40 and a factor of 2, it spans 100 to 180 from TopLeft, 80 to 160 from Middle and 60 to
// 140 from BottomRight. The shape is touched only at the end, so an extent that is refused leaves
// it as it was.
void scale(Shape& shape, Qt::Orientation side, const Arguments& arguments) {
    QSizeF base = shape.box.size();
    if (arguments["RelativeToOriginalSize"].toBool()) {
        if (!shape.picture)
            throw Error("只有图片或 OLE 对象才有原始尺寸");
        // The factor now applies to the picture's natural size, so a factor of 1 undoes earlier
        // stretching of that side.
        base = shape.picture->source.naturalSize;
    }
    const double factor = arguments["Factor"].toDouble();
    QRectF box = shape.box;
    if (side == Qt::Horizontal)
        box.setWidth(extentOf(base.width() * factor));
    else
        box.setHeight(extentOf(base.height() * factor));
    using enum ScaleFrom;
    const ScaleFrom kept = oneOf(arguments.value("Scale", TopLeft), {TopLeft, Middle, BottomRight});
    if (kept == Middle)
        box.moveCenter(shape.box.center());
    else if (kept == BottomRight)
        box.moveBottomRight(shape.box.bottomRight());
    shape.setBox(box);
}

// The members of one group. They are read from the group at each call rather than stored, so Count
// and Item follow later changes to it.
class ServedGroupItems : public ServedShapePart {
public:
    ServedGroupItems(Canvas& canvas, const ShapeList& group) : ServedShapePart(canvas, group) {
        // Refuses at construction, so asking for GroupItems fails at once on several shapes or on
        // one without members.
        if (onlyShape()->members.empty())
            throw Error("只有组合才能访问此成员");
        property("Count", [this] { return static_cast<int>(onlyShape()->members.size()); });
        function("Item", {"Index"}, [this](const Arguments& arguments) {
            return owner().serve(shapeAt(onlyShape()->members, arguments["Index"]));
        });
    }
};

QPointF pointOf(const Arguments& arguments, std::string_view x, std::string_view y) {
    return {lengthOf(arguments[x]), lengthOf(arguments[y])};
}

// Collects nodes until ConvertToShape makes a freeform of them. The start point is already the
// first node, so a single AddNodes is enough for a shape. The nodes are kept after converting, so
// another call adds a further shape.
class ServedFreeformBuilder : public ServedPart<Canvas> {
public:
    ServedFreeformBuilder(Canvas& canvas, QPointF start) : ServedPart(canvas), nodes_{{start}} {
        procedure("AddNodes", {"SegmentType", "EditingType", "X1", "Y1", "X2", "Y2", "X3", "Y3"},
                  [this](const Arguments& arguments) {
                      // Called only to check the argument; its result is not needed.
                      oneOf(arguments["EditingType"], {Editing::Auto});
                      nodes_.append(
                          {pointOf(arguments, "X1", "Y1"),
                           oneOf(arguments["SegmentType"], {Segment::Line, Segment::Curve})});
                  });
        function("ConvertToShape", {}, [this](const Arguments&) {
            if (nodes_.size() < 2)
                throw Error("任意多边形至少需要两个顶点");
            const ShapePtr shape = makeFreeform(Path::through(nodes_));
            owner().add(shape);
            return owner().serve(shape);
        });
    }

private:
    QList<Node> nodes_;
};

} // namespace

ServedShape::ServedShape(Canvas& canvas, const ShapeList& held, ServedAs kind)
    : ServedShapePart(canvas, held) {
    property(
        "Name", [this] { return onlyShape()->name(); },
        [this](const Value& name) {
            // Goes through the canvas rather than writing to the shape directly, and like the
            // getter needs exactly one shape.
            owner().change({onlyShape()}, [&](Shape& shape) { shape.givenName = name.toString(); });
        });
    property("Type", [this] { return itemAt(shapes(), 1)->type; });
    attribute(
        "Visible", [](const Shape& shape) { return triState(shape.visible); },
        [](Shape& shape, const Value& on) { shape.visible = on.toBool(); });
    // The Reader is empty, so attribute() gets only a writer here.
    attribute("LockAspectRatio", {},
              [](Shape& shape, const Value& on) { shape.locksAspectRatio = on.toBool(); });
    // Fill, Line and PictureFormat are made anew at each read, for the same shapes.
    property("Fill", [this] { return serveFill(owner(), shapes()); });
    property("Line", [this] { return serveLine(owner(), shapes()); });
    property("PictureFormat", [this] { return servePictureFormat(owner(), shapes()); });
    property("GroupItems", [this] { return part<ServedGroupItems>(); });

    procedure("Select", {"Replace"}, [this](const Arguments& arguments) {
        select(arguments.value("Replace", true).toBool());
    });
    procedure("Delete", [this] { owner().remove(shapes()); });
    procedure("ZOrder", {"ZOrderCmd"}, [this](const Arguments& arguments) {
        owner().restack(shapes(), static_cast<ZOrder>(arguments["ZOrderCmd"].toInt()));
    });
    // Serves what the canvas returns from ungrouping, not the shapes held here.
    function("Ungroup", {},
             [this](const Arguments&) { return owner().serve(owner().ungroup(shapes())); });
    declareGeometry();
    // Count, Item and Group exist only on a range; a single Shape does not declare them.
    if (kind == ServedAs::ShapeRange)
        declareRange();
}

// These all measure the box before flipping and turning, so Left of a turned shape need not be the
// left edge that is seen.
void ServedShape::declareGeometry() {
    measure("Left", &QRectF::left, [](Shape& shape, const Value& to) {
        shape.setBox({{lengthOf(to), shape.box.top()}, shape.box.size()});
    });
    measure("Top", &QRectF::top, [](Shape& shape, const Value& to) {
        shape.setBox({{shape.box.left(), lengthOf(to)}, shape.box.size()});
    });
    measure("Width", &QRectF::width,
            [](Shape& shape, const Value& to) { resize(shape, Qt::Horizontal, extentOf(to)); });
    measure("Height", &QRectF::height,
            [](Shape& shape, const Value& to) { resize(shape, Qt::Vertical, extentOf(to)); });

    command("IncrementLeft", {"Increment"}, [](Shape& shape, const Arguments& arguments) {
        shape.moveBy({lengthOf(arguments["Increment"]), 0});
    });
    command("IncrementTop", {"Increment"}, [](Shape& shape, const Arguments& arguments) {
        shape.moveBy({0, lengthOf(arguments["Increment"])});
    });
    command("IncrementRotation", {"Increment"}, [](Shape& shape, const Arguments& arguments) {
        // The limit is on the increment alone; rotateBy brings the resulting angle back to between
        // 0 and 360.
        shape.rotateBy(within(arguments["Increment"].toDouble(), -3600, 3600));
    });
    command("Flip", {"FlipCmd"}, [](Shape& shape, const Arguments& arguments) {
        shape.flip(oneOf(arguments["FlipCmd"], {Flip::Horizontal, Flip::Vertical}));
    });
    const std::vector<std::string_view> scaling{"Factor", "RelativeToOriginalSize", "Scale"};
    command("ScaleWidth", scaling,
            [](Shape& shape, const Arguments& given) { scale(shape, Qt::Horizontal, given); });
    command("ScaleHeight", scaling,
            [](Shape& shape, const Arguments& given) { scale(shape, Qt::Vertical, given); });
}

void ServedShape::declareRange() {
    property("Count", [this] { return static_cast<int>(shapes().size()); });
    function("Item", {"Index"}, [this](const Arguments& arguments) {
        return owner().serve(shapeAt(shapes(), arguments["Index"]));
    });
    function("Group", {},
             [this](const Arguments&) { return owner().serve(owner().group(shapes())); });
}

// Unlike a plain attribute, which reads the first shape only, this compares all of them. Lefts of
// 10 and 10 read as 10, but 10 and 20 read as the canvas's mixedMeasure(). The comparison is
// exact, so the slightest difference counts as mixed. Writing still goes to each shape.
void ServedShape::measure(std::string_view name, qreal (QRectF::*read)() const, Writer write) {
    const auto readAll = [this, read](const Shape& first) {
        const double value = (first.box.*read)();
        const bool agree = std::ranges::all_of(
            shapes(), [&](const ShapePtr& shape) { return (shape->box.*read)() == value; });
        return agree ? value : owner().mixedMeasure();
    };
    attribute(name, readAll, std::move(write));
}

// A member is selected with its whole group.
void ServedShape::select(bool replace) {
    // Without replacing, the present selection is the start and the shapes are added to it.
    ShapeList selected = replace ? ShapeList() : owner().selectedShapes();
    for (const ShapePtr& shape : shapes()) {
        // The front of the lineage is the outermost group. Two members of one group lead to the
        // same one, which is added once.
        if (const ShapePtr whole = owner().lineageOf(*shape).front(); !contains(selected, whole))
            selected.push_back(whole);
    }
    if (selected.empty())
        throw Error("没有可选定的图形");
    owner().select(selected);
}

ServedShapes::ServedShapes(Canvas& canvas, const std::vector<std::string_view>& trailing)
    : ServedPart(canvas), trailing_(trailing) {
    property("Count", [this] { return static_cast<int>(owner().shapes().size()); });
    function("Item", {"Index"}, [this](const Arguments& arguments) {
        return owner().serve(shapeAt(owner().shapes(), arguments["Index"]));
    });
    function("Range", {"Index"}, [this](const Arguments& arguments) {
        const Value& index = arguments["Index"];
        // Taken once, so that all the indices refer to the same list.
        const ShapeList all = owner().shapes();
        ShapeList chosen;
        // A single index is treated as an array of one. The shapes come in the order of the
        // indices, and an index given twice yields its shape twice.
        for (const Value& each : index.getIf<Array>() ? *index.getIf<Array>() : Array(1, index))
            chosen.push_back(shapeAt(all, each));
        // Only an empty array gets here, as an index that matches nothing has already thrown.
        if (chosen.empty())
            throw Error("参数无效");
        return owner().serve(chosen);
    });
    function("BuildFreeform", {"EditingType", "X1", "Y1"}, [this](const Arguments& arguments) {
        oneOf(arguments["EditingType"], {Editing::Auto, Editing::Corner});
        return std::make_shared<ServedFreeformBuilder>(owner(), pointOf(arguments, "X1", "Y1"));
    });

    // The order of the points matters: makeLine records the direction of the line as flips.
    adder("AddLine", {"BeginX", "BeginY", "EndX", "EndY"}, [](const Arguments& given) {
        return makeLine({pointOf(given, "BeginX", "BeginY"), pointOf(given, "EndX", "EndY")});
    });
    adder("AddShape", {"Type", "Left", "Top", "Width", "Height"}, [](const Arguments& given) {
        return makeAutoShape(oneOf(given["Type"], {AutoShape::Rectangle, AutoShape::Oval}),
                             boxOf(given));
    });
    adder("AddTextbox", {"Orientation", "Left", "Top", "Width", "Height"},
          [](const Arguments& given) {
              return makeTextBox(boxOf(given),
                                 oneOf(given["Orientation"],
                                       {TextOrientation::Horizontal, TextOrientation::Upward}));
          });
    adder("AddCurve", {"SafeArrayOfPoints"}, [](const Arguments& given) {
        // Null if the argument holds something other than Points; an empty list is then passed on.
        const auto* points = given["SafeArrayOfPoints"].getIf<Points>();
        return makeFreeform(Path::ofCurves(points ? *points : Points()));
    });
}

void ServedShapes::adder(std::string_view name, std::vector<std::string_view> parameters,
                         std::function<ShapePtr(const Arguments&)> make) {
    // The application's own parameters follow the common ones, so make and add can both read from
    // the same arguments.
    parameters.insert(parameters.end(), trailing_.begin(), trailing_.end());
    function(name, std::move(parameters), [this, make = std::move(make)](const Arguments& given) {
        // Made before it is added, so an argument that make refuses leaves the canvas unchanged.
        const ShapePtr shape = make(given);
        add(shape, given);
        return owner().serve(shape);
    });
}

QRectF boxOf(const Arguments& arguments) {
    return {pointOf(arguments, "Left", "Top"),
            QSizeF(extentOf(arguments["Width"]), extentOf(arguments["Height"]))};
}

// A string is always taken as a name, so "2" looks for a shape called 2 and not for the second
// one. Names are compared without regard to case, and generated ones such as "Oval 3" match too.
// The first match wins.
ShapePtr shapeAt(const ShapeList& shapes, const Value& index) {
    const QString* name = index.getIf<QString>();
    if (!name)
        return itemAt(shapes, index);
    for (const ShapePtr& shape : shapes) {
        if (shape->name().compare(*name, Qt::CaseInsensitive) == 0)
            return shape;
    }
    throw Error("未找到具有指定名称的项目");
}

} // namespace velquin::standin

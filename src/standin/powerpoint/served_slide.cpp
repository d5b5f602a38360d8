/*
 * Exposes a slide and its shapes to automation callers, and makes the pictures and OLE objects
 * that can be added. The shapes collection registers pictureOf and objectOf as makers, and its add
 * puts a shape on the slide. An OLE object is kept as a placeholder picture with a record of its
 * class and settings. Objects for parts of a shape check its kind in their constructors, so their
 * members can rely on it.
 */
#include "standin/powerpoint/served_slide.h"

#include "office/powerpoint.h"
#include "richtext/picture.h"
#include "standin/powerpoint/paste.h"
#include "standin/powerpoint/served_text.h"
#include "standin/powerpoint/slide.h"
#include "standin/word/box.h"
#include "store/program_folder.h"

#include <QPainter>

namespace velquin::standin {
namespace {

using office::Error;
using office::ShapeType;

/// An OLE class that counts as installed.
struct OleClass {
    const char* name; ///< Without a version.
    ShapeType type;
    QSizeF size;
    const char* caption;
};

// The names are compared by objectOf, which also accepts them with one more part at the end.
constexpr OleClass oleClasses[] = {
    {"Equation", ShapeType::EmbeddedObject, {72, 17}, "公式"},
    {"ShockwaveFlash.ShockwaveFlash", ShapeType::Control, {144, 144}, "Flash"}};

/// A grey panel with the class's caption.
InlinePicture placeholderFor(const OleClass& kind) {
    // Drawn at four times the size for sharpness: 72 by 17 becomes 288 by 68 pixels. The painter
    // is scaled alike, so the drawing below uses the units of kind.size, and the picture keeps
    // that size.
    constexpr double scale = 4;
    QImage image((kind.size * scale).toSize(), QImage::Format_RGB32);
    image.fill(QColor(0xe4, 0xe6, 0xea));
    QPainter painter(&image);
    painter.scale(scale, scale);
    const Box caption = textBox(kind.caption, {});
    // The height is that of the base line. With an ascent of 10 and a descent of 2 in a height of
    // 17 it is 12.5, so the text reaches from 2.5 to 14.5 and is centred.
    caption.drawAt(painter, {(kind.size.width() - caption.width) / 2,
                             (kind.size.height() + caption.ascent - caption.descent) / 2});
    // Painting has to end before the image is encoded.
    painter.end();
    return InlinePicture({richtext::encodePng(image), kind.size});
}

/// At Left and Top, with the Width and Height that are given.
ShapePtr placedPicture(const InlinePicture& picture, const Arguments& arguments) {
    // An omitted side and an explicit ownSize mean the same: the picture's own measure. The sides
    // are settled one by one, so a Width alone leaves the height as it was and does not keep the
    // proportions.
    const auto side = [&](std::string_view name, double own) {
        const Value given = arguments.value(name, ppt::ownSize);
        return given.toDouble() == ppt::ownSize ? own : extentOf(given);
    };
    const ShapePtr shape =
        makePicture(picture, {lengthOf(arguments["Left"]), lengthOf(arguments["Top"])});
    shape->box.setSize({side("Width", shape->box.width()), side("Height", shape->box.height())});
    return shape;
}

ShapePtr pictureOf(const Arguments& arguments) {
    const QString path = arguments["FileName"].toString();
    const bool links = arguments["LinkToFile"].toBool();
    // A picture that is neither linked nor embedded would have no source. This is refused before
    // the file is read. SaveWithDocument is only looked at when LinkToFile is false, so it may be
    // omitted for a link.
    if (!links && !arguments["SaveWithDocument"].toBool())
        throw Error("图片必须链接或嵌入");
    const ShapePtr shape =
        placedPicture(*InlinePicture::fromFile(store::readFile(path)), arguments);
    // A linked picture is loaded and placed like an embedded one; the link only adds the type and
    // the path.
    if (links) {
        shape->type = ShapeType::LinkedPicture;
        shape->picture->linkedFile = path;
    }
    return shape;
}

ShapePtr objectOf(const Arguments& arguments) {
    const QString className = arguments["ClassName"].toString();
    for (const OleClass& kind : oleClasses) {
        // "Equation.3" loses its last part and matches "Equation". A bare "Equation" has nothing
        // left after the cut, so it needs the first comparison.
        if (className != kind.name && className.section(u'.', 0, -2) != kind.name)
            continue;
        const ShapePtr shape = placedPicture(placeholderFor(kind), arguments);
        shape->type = kind.type;
        // The name is kept as the caller gave it, with any version.
        shape->object = OleObject{className};
        return shape;
    }
    throw Error("找不到服务器应用程序、源文件或项目");
}

class ServedFlashPlayer : public ServedShapePart {
public:
    ServedFlashPlayer(Canvas& page, const ShapeList& shapes) : ServedShapePart(page, shapes) {
        // An equation has an object too, but only a control gets past this check.
        if (onlyShape()->type != ShapeType::Control)
            throw Error("该对象不支持自动化");
        attribute("Movie", {},
                  [](Shape& shape, const Value& path) { shape.object->movie = path.toString(); });
        attribute("EmbedMovie", {},
                  [](Shape& shape, const Value& on) { shape.object->embedsMovie = on.toBool(); });
    }
};

class ServedOleFormat : public ServedShapePart {
public:
    ServedOleFormat(Canvas& page, const ShapeList& shapes) : ServedShapePart(page, shapes) {
        if (!onlyShape()->object)
            throw Error("只有 OLE 对象才能访问此成员");
        property("Object", [this] { return part<ServedFlashPlayer>(); });
        // Activation is only recorded on the object.
        procedure("Activate", [this] { onlyShape()->object->wasActivated = true; });
    }
};

class ServedOnSlide : public ServedShape {
public:
    ServedOnSlide(Slide& page, const ShapeList& held, ServedAs kind)
        : ServedShape(page, held, kind) {
        // The page is captured as a Slide because serveSlideTextFrame needs one.
        property("TextFrame", [this, &page] { return serveSlideTextFrame(page, shapes()); });
        property("OLEFormat", [this] { return part<ServedOleFormat>(); });
        property("HasTextFrame", [this] {
            constexpr int mixed = -2;
            const ShapeList all = shapes();
            const auto count = std::ranges::count_if(
                all, [](const ShapePtr& shape) { return canHoldText(*shape); });
            // With text possible in one shape of three, 0 < 1 < 3 gives -2, Office's mixed state.
            // Three of three give true. None, or an empty list, gives false.
            return count > 0 && count < std::ssize(all) ? mixed : triState(count > 0);
        });
    }
};

class ServedSlideShapes : public ServedShapes {
public:
    explicit ServedSlideShapes(Slide& slide) : ServedShapes(slide, {}) {
        adder("AddPicture",
              {"FileName", "LinkToFile", "SaveWithDocument", "Left", "Top", "Width", "Height"},
              pictureOf);
        adder("AddOLEObject", {"Left", "Top", "Width", "Height", "ClassName"}, objectOf);
        function("Paste", {}, [&slide](const Arguments&) { return slide.serve(pasteOnto(slide)); });
    }

private:
    // The style comes before Slide::add, which fits the box to its text: styling puts in a new
    // story and turns on sizing by text.
    void add(const ShapePtr& shape, const Arguments&) override {
        if (shape->type == ShapeType::TextBox)
            styleAsSlideTextBox(*shape);
        owner().add(shape);
    }
};

class ServedSlide : public ServedPart<Canvas> {
public:
    explicit ServedSlide(Slide& slide) : ServedPart(slide) {
        property("Shapes", [&slide] { return std::make_shared<ServedSlideShapes>(slide); });
    }
};

} // namespace

Value serveSlide(Slide& slide) {
    return std::make_shared<ServedSlide>(slide);
}

Value serveOnSlide(Slide& page, const ShapeList& shapes, ServedAs kind) {
    return std::make_shared<ServedOnSlide>(page, shapes, kind);
}

} // namespace velquin::standin

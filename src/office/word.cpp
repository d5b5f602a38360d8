#include "office/word.h"

namespace velquin::word {
namespace {

/// An object whose class is not known. Its members are looked up on it alone, so that what is found
/// for it is never taken for another object of a class.
class Unclassed : public Typed<""> {
public:
    using Typed::Typed;
    /// A range has one, a shape has none.
    bool hasStory() const {
        return office::ifThere([this] { return get<int>("StoryType"); }).has_value();
    }
};

} // namespace

Shape InlineShape::convertToShape() const {
    return call<Shape>("ConvertToShape");
}

InlineShape InlineShapes::addPicture(const QString& path, const Range& place) const {
    return call<InlineShape>("AddPicture", {path, false, true, place});
}

Range Field::code() const {
    return get<Range>("Code");
}

Field Fields::add(const Range& range, const QString& code) const {
    return call<Field>("Add", {range, FieldType::Empty, code}, {{"PreserveFormatting", false}});
}

void Find::prepare(const QString& text, FindWrap wrap) const {
    put("Text", text);
    put("Forward", true);
    put("Wrap", wrap);
    for (const char* option : {"Format", "MatchCase", "MatchWholeWord"})
        put(option, false);
    // Some options are there only with the support for their languages.
    attempt([this] { put("MatchByte", true); });
    put("MatchWildcards", false);
    for (const char* option : {"MatchSoundsLike", "MatchAllWordForms"})
        attempt([&] { put(option, false); });
}

Range Paragraph::range() const {
    return get<Range>("Range");
}

ShapeRange Range::shapeRange() const {
    return get<ShapeRange>("ShapeRange");
}

ShapeRange Selection::shapeRange() const {
    return get<ShapeRange>("ShapeRange");
}

GroupShapes Shape::groupItems() const {
    return get<GroupShapes>("GroupItems");
}

ShapeRange Shapes::range(const QStringList& names) const {
    const office::Value array = office::Array(names.begin(), names.end());
    return call<ShapeRange>("Range", {array});
}

QRect Window::getPointOf(const office::Value& rangeOrShape) const {
    using office::Out;
    office::Value left = 0, top = 0, width = 0, height = 0;
    call("GetPoint", {Out{&left}, Out{&top}, Out{&width}, Out{&height}, rangeOrShape});
    return {left.toInt(), top.toInt(), width.toInt(), height.toInt()};
}

std::optional<std::variant<Range, Shape>> Window::rangeFromPoint(QPoint pixel) const {
    const office::Value found = call<office::Value>("RangeFromPoint", {pixel.x(), pixel.y()});
    const auto* object = found.getIf<office::ObjectPtr>();
    if (!object || !*object)
        return std::nullopt;
    if (Unclassed(*object).hasStory())
        return Range(*object);
    return Shape(*object);
}

bool Window::showsAnythingAt(QPoint pixel) const {
    const office::Value found = call<office::Value>("RangeFromPoint", {pixel.x(), pixel.y()});
    const auto* object = found.getIf<office::ObjectPtr>();
    return object && *object;
}

Application Document::application() const {
    return get<Application>("Application");
}

void Application::quitUnsaved() const {
    // A hidden Word would wait for ever for an answer that nobody can give.
    attempt([this] { put("DisplayAlerts", AlertLevel::None); });
    call("Quit", {SaveChanges::No});
}

} // namespace velquin::word

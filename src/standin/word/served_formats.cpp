#include "standin/word/served_formats.h"

#include <cmath>

namespace velquin::standin {
namespace {

constexpr int undefined = 9999999;
constexpr double largestFontSize = 1638;
constexpr int largestMeasure = 1584;

} // namespace

template <class T>
Value ServedFont::read(T CharacterFormat::*member) const {
    const T first = range().typingFormat().*member;
    const Story& story = *range().story();
    for (int position = range().span().start; position < range().span().end; ++position) {
        if (story[position].code != mark::anchor && story[position].format.*member != first)
            return undefined;
    }
    return first;
}

template <class T>
void ServedFont::write(T CharacterFormat::*member, const std::type_identity_t<T>& value) const {
    range().changeFormat([&](CharacterFormat& format) { format.*member = value; });
}

void ServedFont::scriptProperty(std::string_view name, richtext::Script script) {
    property(name, {}, [this, script](const Value& value) {
        range().changeFormat([&, on = value.toBool()](CharacterFormat& format) {
            if (on || format.script == script)
                format.script = on ? script : richtext::Script::Normal;
        });
    });
}

ServedFont::ServedFont(std::shared_ptr<TextRange> range) : ServedRangePart(std::move(range)) {
    using Format = CharacterFormat;
    property("Name", {},
             [this](const Value& name) { write<QString>(&Format::fontName, name.toString()); });
    property(
        "Size", [this] { return read<double>(&Format::pointSize); },
        [this](const Value& size) {
            const double halves = std::round(2 * within(size.toDouble(), 1, largestFontSize));
            write<double>(&Format::pointSize, halves / 2);
        });
    property("Bold", {}, [this](const Value& on) { write<bool>(&Format::bold, on.toBool()); });
    property("Italic", {}, [this](const Value& on) { write<bool>(&Format::italic, on.toBool()); });
    property("Underline", {}, [this](const Value& kind) {
        using enum word::Underline;
        write<bool>(&Format::underline, oneOf(kind, {None, Single}) == Single);
    });
    scriptProperty("Subscript", richtext::Script::Subscript);
    scriptProperty("Superscript", richtext::Script::Superscript);
    property(
        "Position", [this] { return read(&Format::position); },
        [this](const Value& rise) {
            write(&Format::position, within(rise.toInt(), -largestMeasure, largestMeasure));
        });
    property("Spacing", {}, [this](const Value& spacing) {
        write(&Format::spacing, within(spacing.toDouble(), -largestMeasure, largestMeasure));
    });
}

ServedParagraphFormat::ServedParagraphFormat(std::shared_ptr<TextRange> paragraphs)
    : ServedRangePart(std::move(paragraphs)) {
    property("Alignment", {}, [this](const Value& value) {
        using enum word::Alignment;
        const auto alignment = oneOf(value, {Left, Center, Right, Justify});
        range().changeParagraphs([=](ParagraphFormat& format) { format.alignment = alignment; });
    });
    property("LineSpacingRule", {}, [this](const Value& value) {
        const auto rule = oneOf(value, {word::LineSpacing::Single, word::LineSpacing::Exactly});
        range().changeParagraphs([=](ParagraphFormat& format) { format.spacingRule = rule; });
    });
    property("LineSpacing", {}, [this](const Value& value) {
        const double spacing = within(value.toDouble(), 0.7, largestMeasure);
        range().changeParagraphs([=](ParagraphFormat& format) { format.lineSpacing = spacing; });
    });
}

} // namespace velquin::standin

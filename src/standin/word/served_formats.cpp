/*
 * Serves the character and paragraph formatting of a text range. Setters convert and check their
 * value first and then pass the range a function that changes one format, so a refused value
 * leaves the text as it was. Reading a font property compares the characters of the range and
 * gives a value only if they agree, while Grow and Shrink work out a new size from the one each
 * format has.
 */
#include "standin/word/served_formats.h"

#include <array>
#include <cmath>

namespace velquin::standin {
namespace {

constexpr int undefined = 9999999;
constexpr double largestFontSize = 1638;
constexpr int largestMeasure = 1584;

/// The sizes of Word's list. Below it the steps are of one point, above it of ten.
constexpr std::array<double, 17> listedSizes{8,  9,  10, 10.5, 11, 12, 14, 16, 18,
                                             20, 22, 24, 26,   28, 36, 48, 72};

// Goes to the next size strictly above the present one: 7.5 becomes 8, 10.5 becomes 11, 13 becomes
// 14 and 75 becomes 80. The middle branch is entered only below 72, so upper_bound finds an entry.
void grow(CharacterFormat& format) {
    double& size = format.pointSize;
    if (size < listedSizes.front())
        size = std::floor(size) + 1;
    else if (size < listedSizes.back())
        size = *std::ranges::upper_bound(listedSizes, size);
    else
        size = std::min(largestFontSize, 10 * std::floor(size / 10) + 10);
}

// The mirror of grow: 13 becomes 12, 72 becomes 48 and 95 becomes 90. From 75 the step of ten
// would give 70, so the result is held at 72, and below the list it stops at 1. The middle branch
// is entered only above 8, so there is an entry before the one found.
void shrink(CharacterFormat& format) {
    double& size = format.pointSize;
    if (size <= listedSizes.front())
        size = std::max(1.0, std::ceil(size) - 1);
    else if (size <= listedSizes.back())
        size = *std::prev(std::ranges::lower_bound(listedSizes, size));
    else
        size = std::max(listedSizes.back(), 10 * std::ceil(size / 10) - 10);
}

} // namespace

template <class T>
Value ServedFont::read(T CharacterFormat::*member) const {
    const Story& story = *range().story();
    const Span span = range().span();
    // A single character answers with its own format. An empty range has no characters to compare,
    // so the typing format is the answer.
    const T first =
        (span.length() == 1 ? story[span.start].format : range().typingFormat()).*member;
    // Anchor marks are passed over, so their formatting can't make the text count as mixed. With a
    // first value of 12, characters of 12 and 14 give the undefined number.
    for (int position = span.start; position < span.end; ++position) {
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
        // ToOpposite has to be recognised by its number before the value is read as a bool. The
        // typing format then decides for the whole range, so mixed characters all go the same way.
        const bool toggles = value.toInt() == static_cast<int>(word::Toggle::ToOpposite);
        const bool on = toggles ? range().typingFormat().script != script : value.toBool();
        range().changeFormat([&](CharacterFormat& format) {
            // Switching off resets just the characters that have this script: turning Subscript
            // off leaves superscript ones alone.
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
            // Sizes are kept in half points: 10.3 doubles to 20.6, rounds to 21 and is stored as
            // 10.5. Both bounds are whole numbers, so rounding can't leave them.
            const double halves = std::round(2 * within(size.toDouble(), 1, largestFontSize));
            write<double>(&Format::pointSize, halves / 2);
        });
    // The parameter range hides the method of that name and has been moved from, hence this->.
    procedure("Grow", [this] { this->range().changeFormat(grow); });
    procedure("Shrink", [this] { this->range().changeFormat(shrink); });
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
    // Sets the measure alone and leaves the spacing rule as it is.
    property("LineSpacing", {}, [this](const Value& value) {
        const double spacing = within(value.toDouble(), 0.7, largestMeasure);
        range().changeParagraphs([=](ParagraphFormat& format) { format.lineSpacing = spacing; });
    });
}

} // namespace velquin::standin

/*
 * Exposes stretches of a shape's text, their fonts and text frames to automation callers. A text
 * object keeps a shape and a span, and text() cuts that span to the story as it stands at each
 * use. Edits go through the replace and changeFormat of SlideText, which get the page as well.
 * After its own edit a ServedText moves its span, and the selection with it if that was the same.
 * A ServedFont has its own copy of the span, which does not move along.
 */
#include "standin/powerpoint/served_text.h"

#include "standin/drawing/painting.h"
#include "standin/powerpoint/application.h"

namespace velquin::standin {
namespace {

// Stands for characters that differ. It lies outside the ranges that the setters for size and
// offset ask for, so it cannot be mistaken for such a value.
constexpr double mixed = -2;

/// A served object that works on a stretch of a shape's text.
class ServedTextPart : public ServedShapePart {
public:
    ServedTextPart(Slide& page, const SlideText& text)
        : ServedShapePart(page, {text.shape}), page_(page), span_(text.span) {}

protected:
    // If the span is 3 to 8 and the text has since shrunk to five characters, this gives 3 to 5.
    // The stored span is not changed.
    SlideText text() const { return SlideText::whole(onlyShape()).at(span_); }

    Slide& page_;
    Span span_;
};

class ServedFont : public ServedTextPart {
public:
    ServedFont(Slide& page, const SlideText& of) : ServedTextPart(page, of) {
        property(
            "NameAscii", [this] { return text().format().fontName; },
            writer([](CharacterFormat& format, const Value& name) {
                format.fontName = name.toString();
            }));
        // Other characters than the Latin ones are shown in whatever font has them.
        for (const char* name : {"NameOther", "NameFarEast"})
            property(name, {}, [](const Value& font) { font.toString(); });
        property("Size", reader([](const CharacterFormat& format) { return format.pointSize; }),
                 writer([](CharacterFormat& format, const Value& size) {
                     format.pointSize = within(size.toDouble(), 1, 4000);
                 }));
        property("BaselineOffset", reader(baselineOffsetOf),
                 writer([](CharacterFormat& format, const Value& offset) {
                     setBaselineOffset(format, within(offset.toDouble(), -1, 1));
                 }));
        script("Superscript", superscriptOffset);
        script("Subscript", subscriptOffset);
    }

private:
    // Compares each character with the first: sizes of 12, 12 and 18 give mixed. An insertion
    // point has no characters to disagree, so it gives what format() finds there.
    Getter reader(double (*read)(const CharacterFormat&)) const {
        return [this, read] {
            const double first = read(text().format());
            const bool agree = std::ranges::all_of(text().characters(), [&](const Character& each) {
                return read(each.format) == first;
            });
            return agree ? first : mixed;
        };
    }

    // The function is applied to each character's own format, so one property changes and the
    // others keep their differences.
    Setter writer(std::function<void(CharacterFormat&, const Value&)> write) const {
        return [this, write = std::move(write)](const Value& value) {
            text().changeFormat(page_, [&](CharacterFormat& format) { write(format, value); });
        };
    }

    void script(std::string_view name, double offset) {
        property(name, {}, writer([offset](CharacterFormat& format, const Value& on) {
                     if (on.toBool())
                         setBaselineOffset(format, offset);
                     else if (baselineOffsetOf(format) * offset > 0)
                         setBaselineOffset(format, 0);
                 }));
    }
};

class ServedText : public ServedTextPart {
public:
    ServedText(Slide& page, const SlideText& of) : ServedTextPart(page, of) {
        // Spans count from 0 and callers from 1. The number is counted from the start of the
        // shape's text, even for a range taken from another range.
        property("Start", [this] { return text().span.start + 1; });
        property("Length", [this] { return text().span.length(); });
        property("BoundLeft", [this] { return bounds().left(); });
        property("BoundTop", [this] { return bounds().top(); });
        property("BoundWidth", [this] { return bounds().width(); });
        property(
            "Text", [this] { return rawText(text().characters()); },
            [this](const Value& to) { becomes(text().replace(page_, to.toString()).span); });
        property("Font", [this] { return std::make_shared<ServedFont>(page_, text()); });
        function("Characters", {"Start", "Length"}, [this](const Arguments& arguments) {
            return serveText(page_,
                             characters(arguments["Start"].toInt(), arguments["Length"].toInt()));
        });
        function("InsertAfter", {"NewText"}, [this](const Arguments& arguments) {
            // Read before the edit, as the new span needs the old start. For a span of 2 to 5 and
            // two added characters, this object becomes 2 to 7 and the result is 5 to 7. The
            // insertion point at the end takes the format of the character before it.
            const Span span = text().span;
            const SlideText added =
                text().at({span.end, span.end}).replace(page_, arguments["NewText"].toString());
            becomes({span.start, added.span.end});
            return serveText(page_, added);
        });
        procedure("Select", [this] { editor().selectText(page_, text()); });
        // The empty Fragment picks the overload that needs no format.
        procedure("Delete", [this] { becomes(text().replace(page_, Fragment()).span); });
    }

private:
    Editor& editor() const { return page_.presentation().editor(); }

    QRectF bounds() const {
        const SlideText own = text();
        const Layout layout = textLayout(*own.shape);
        // Starting from the caret gives an insertion point a place and a height too. The lines of
        // the text are then joined to it, and the whole is mapped by the shape's transform.
        QRectF box = layout.placeOf(own.span.start).caret;
        for (const QRectF& line : layout.extentOf(own.span, 0))
            box |= line;
        return textTransform(*own.shape).mapRect(box);
    }

    /// Past the end there is the insertion point there, unless it takes the reference's word that
    /// there is only the last character.
    SlideText characters(int start, int length) const {
        const Span span = text().span;
        // A length beyond this range is cut to the range's own.
        const int count = std::clamp(within(length, 0, INT_MAX), 0, span.length());
        const bool endIsThere =
            count == 0 && !page_.presentation().application().leeway().charactersStopAtTheLast;
        // Start counts from 1 within this range. In a range of five characters at 0, Characters(9,
        // 2) has last = 5 and gives 4 to 5, the last character. Characters(6, 0) has last = 6 and
        // gives the insertion point at 5, or at 4 if the leeway is set. In an empty range last
        // could be 0; the maximum keeps the bounds of the clamp below in order.
        const int last = std::max(1, span.length() + (endIsThere ? 1 : 0));
        const int first = span.start + std::clamp(start, 1, last) - 1;
        return text().at({first, std::min(first + count, span.end)});
    }

    /// A selection that was on this range stays on it.
    void becomes(Span span) {
        // Compared before span_ is assigned, because text() is built from span_ and would already
        // give the new place.
        const bool isSelected = editor().selectedText() == text();
        span_ = span;
        if (isSelected)
            editor().selectText(page_, text());
    }
};

class ServedSlideTextFrame : public ServedTextFrame {
public:
    ServedSlideTextFrame(Slide& page, const ShapeList& shapes) : ServedTextFrame(page, shapes) {
        property("TextRange",
                 [this, &page] { return serveText(page, SlideText::whole(onlyShape())); });
        flag("WordWrap", &Shape::text, &TextFrame::wraps);
        attribute("AutoSize", {}, [](Shape& shape, const Value& mode) {
            using enum ppt::AutoSize;
            // Modes other than these two are not offered to oneOf, and ShapeToFitText alone turns
            // sizing on.
            shape.text.sizesShape = oneOf(mode, {None, ShapeToFitText}) == ShapeToFitText;
        });
    }
};

} // namespace

Value serveText(Slide& page, const SlideText& text) {
    return std::make_shared<ServedText>(page, text);
}

Value serveSlideTextFrame(Slide& page, const ShapeList& shapes) {
    return std::make_shared<ServedSlideTextFrame>(page, shapes);
}

} // namespace velquin::standin

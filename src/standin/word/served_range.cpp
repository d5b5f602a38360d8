/*
 * Serves ranges, the selection and fields as objects whose members are found by name. Each
 * constructor registers its members as lambdas that look at the shared TextRange when they are
 * called, so the parts made from one range, such as its font and its Find, see where it has moved.
 * What a range and the selection have in common sits in one base class; a served range then works
 * on a copy of its own, the served selection on the one the document holds. On the way back,
 * rangeOf() turns a passed object into the TextRange behind it.
 */
#include "standin/word/served_range.h"

#include "standin/word/application.h"
#include "standin/word/clipboard.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/field.h"
#include "standin/word/rtf_input.h"
#include "standin/word/served_drawing.h"
#include "standin/word/served_formats.h"
#include "standin/word/served_pictures.h"
#include "standin/word/served_text.h"
#include "store/program_folder.h"

namespace velquin::standin {
namespace {

/// One field. It holds on to what lies between its outer marks, so that it can be found while its
/// code changes and the text around it too.
class ServedField : public ServedRangePart {
public:
    // The held span starts one past the begin mark. With the mark at 10 and a field `end` of 25 it
    // is {11, 25}, and field() finds the mark again at 11 - 1 = 10. Any change to this offset has
    // to be made in both places.
    ServedField(const TextRange& place, int begin)
        : ServedRangePart(std::make_shared<TextRange>(
              place.document(), place.story(),
              Span{begin + 1, fieldFrom(place.story()->text(), begin).end})) {
        // The field is parsed again at each read, so the range handed out covers the code as it
        // stands now, not as it was when the field was added.
        property("Code", [this] { return serveRange(owner(), range().story(), field().code()); });
        // The flag is read from the begin mark's own character in the story, so nothing about it
        // is kept here.
        property(
            "ShowCodes", [this] { return (*range().story())[field().begin].showsCode; },
            [this](const Value& shows) { showFieldCode(range(), field().begin, shows.toBool()); });
        // The held span leaves out the outer marks, so a range over the whole field is built for
        // the update.
        function("Update", {}, [this](const Arguments&) {
            TextRange whole(owner(), range().story(), field().whole());
            updateFields(whole);
            return true;
        });
    }

private:
    // Goes by the character just before the held span: if that is no longer a begin mark, the
    // field counts as deleted. The test for a negative index comes first, because a span that
    // starts at 0 has no character before it.
    Field field() const {
        const int begin = range().span().start - 1;
        if (begin < 0 || (*range().story())[begin].code != mark::fieldBegin)
            throw office::Error("对象已被删除", office::Error::Reason::Gone);
        return fieldFrom(range().story()->text(), begin);
    }
};

// The fields of a range. The procedures work on the range this object was made from, but Add puts
// the field where its Range argument says, whatever range the collection belongs to.
class ServedFields : public ServedRangePart {
public:
    explicit ServedFields(std::shared_ptr<TextRange> text) : ServedRangePart(std::move(text)) {
        function(
            "Add", {"Range", "Type", "Text", "PreserveFormatting"},
            [](const Arguments& arguments) -> Value {
                // Called for its check alone, as the result is dropped. The kind of field comes
                // from the code in Text instead.
                oneOf(arguments.value("Type", word::FieldType::Empty), {word::FieldType::Empty});
                const QString code = arguments.value("Text", QString()).toString();
                const bool preserves = arguments.value("PreserveFormatting", true).toBool();
                TextRange& place = rangeOf(arguments["Range"]);
                // The switch is added unless PreserveFormatting is False: "DATE" becomes "DATE \*
                // MERGEFORMAT". The blank in front of it keeps the two apart.
                const int begin = addField(place, code + (preserves ? " \\* MERGEFORMAT" : ""));
                return std::make_shared<ServedField>(place, begin);
            });
        procedure("ToggleShowCodes", [this] { toggleFieldCodes(range()); });
        procedure("Update", [this] { updateFields(range()); });
        procedure("Unlink", [this] { unlinkFields(range()); });
    }
};

/// The members that a range and the selection have alike.
class ServedStretch : public ServedRangePart {
public:
    // Each read of a part makes a new object over the same TextRange. What a part keeps for
    // itself, such as the text set on Find, is therefore lost unless the caller holds on to that
    // object between calls.
    explicit ServedStretch(std::shared_ptr<TextRange> text) : ServedRangePart(std::move(text)) {
        servePositions();
        serveEditing();
        property("Font", [this] { return part<ServedFont>(); });
        property("ParagraphFormat", [this] { return part<ServedParagraphFormat>(); });
        property("Find", [this] { return part<ServedFind>(); });
        property("Paragraphs", [this] { return part<ServedParagraphs>(); });
        property("Fields", [this] { return part<ServedFields>(); });
        property("ShapeRange", [this] { return serveShapeRange(range()); });
        property("InlineShapes", [this] { return part<ServedInlineShapes>(); });
    }

protected:
    // What the Text property reports. The getter calls it at the time of the read, so an override
    // in a derived class takes effect although the property is registered in this class.
    virtual QString text() const { return range().text(); }

private:
    void insertFile(const Arguments& arguments) {
        requireNoConversionPrompt(arguments);
        // Range would name a part of the file. It is refused before the file is read, so a failing
        // call changes nothing.
        if (arguments.has("Range"))
            throw office::Error("参数无效");
        Fragment text =
            readWordRtf(store::readFile(arguments["FileName"].toString())).document.body;
        // The leeway decides how the inserted text ends. With it, one closing paragraph mark is
        // taken off, so that two paragraphs "a" and "b" end right after the "b" and run on into
        // the text that follows; without it, the text goes through withFinalMark(). The test for
        // an empty fragment has to come before last().
        if (!owner().application().leeway().insertedFileDropsFinalMark)
            text = withFinalMark(text);
        else if (!text.isEmpty() && text.last().code == mark::paragraph)
            text.removeLast();
        range().insert(text);
    }

    // Positions count characters from the start of the range's own story, so the Start of a range
    // in the header says nothing about a place in the body.
    void servePositions() {
        property("Start", [this] { return range().span().start; });
        property("End", [this] { return range().span().end; });
        property("StoryLength", [this] { return range().story()->size(); });
        property("StoryType", [this] { return storyType(); });
        procedure("SetRange", {"Start", "End"}, [this](const Arguments& arguments) {
            range().setSpan({arguments["Start"].toInt(), arguments["End"].toInt()});
        });
        procedure("Collapse", {"Direction"}, [this](const Arguments& arguments) {
            using enum word::Collapse;
            // Without a Direction the range collapses to its start: {5, 9} becomes an insertion
            // point at 5, or at 9 when the end is asked for.
            const bool toEnd = oneOf(arguments.value("Direction", Start), {Start, End}) == End;
            range().collapseTo(toEnd ? range().span().end : range().span().start);
        });
        function("Information", {"Type"},
                 [this](const Arguments& arguments) { return information(arguments["Type"]); });
        procedure("WholeStory", [this] { range().setSpan(range().story()->whole()); });
    }

    // Stories are told apart by identity, not by content. Whatever is not the body, the header or
    // the footer is reported as a text frame, so a further kind of story would need a test of its
    // own here.
    Value storyType() const {
        constexpr int textFrame = 5, primaryHeader = 7, primaryFooter = 9;
        const std::shared_ptr<Story>& story = range().story();
        if (story == owner().body())
            return word::StoryType::MainText;
        return story == owner().header()   ? primaryHeader
               : story == owner().footer() ? primaryFooter
                                           : textFrame;
    }

    // Answers a position with a number and the other questions with a truth value. The position is
    // that of the caret at the start of the range, however long the range is.
    Value information(const Value& type) const {
        using enum word::Information;
        const auto what = oneOf(type, {HorizontalPositionOnPage, VerticalPositionOnPage,
                                       FrameIsSelected, InFootnoteOrEndnotePane, InCommentPane});
        if (what == FrameIsSelected) {
            // This looks at the shapes selected in the document, not at the range, so every range
            // of the document gives the same answer. The size is tested first because front()
            // needs an element.
            const ShapeList shapes = owner().drawing().selectedShapes();
            return shapes.size() == 1 && shapes.front()->type == office::ShapeType::TextBox;
        }
        // What is left besides the two positions are the footnote and comment panes, and for those
        // the answer is always no.
        if (what != HorizontalPositionOnPage && what != VerticalPositionOnPage)
            return false;
        const QRectF caret = owner().placeOf(*range().story(), range().span().start).caret;
        return what == HorizontalPositionOnPage ? caret.left() : caret.top();
    }

    void serveEditing() {
        property(
            "Text", [this] { return text(); },
            [this](const Value& text) { range().replace(range().typed(text.toString())); });
        // The replaced span is empty, so the text goes in at the start and nothing is taken out.
        // The edit goes straight to the story, hence the call to markChanged().
        procedure("InsertBefore", {"Text"}, [this](const Arguments& arguments) {
            const int start = range().span().start;
            range().story()->replace({start, start}, range().typed(arguments["Text"].toString()));
            owner().markChanged();
        });
        // The range grows over the added text: {5, 9} with "abc" inserted at 9 becomes {5, 12}.
        // The old span is copied before the story changes, and the new one is put together from
        // its start and the end of what was added. The text is typed by an empty range at the end,
        // not by the whole range.
        procedure("InsertAfter", {"Text"}, [this](const Arguments& arguments) {
            const Span span = range().span();
            TextRange end(owner(), range().story(), {span.end, span.end});
            const Span added =
                range().story()->replace(end.span(), end.typed(arguments["Text"].toString()));
            range().setSpan({span.start, added.end});
            owner().markChanged();
        });
        procedure("InsertFile", {"FileName", "Range", "ConfirmConversions"},
                  [this](const Arguments& arguments) { insertFile(arguments); });
        procedure("Delete", [this] { deleteForward(range()); });
        procedure("Copy", [this] { copyToClipboard(range()); });
        procedure("Cut", [this] { cutToClipboard(range()); });
        procedure("Paste", [this] { pasteFromClipboard(range()); });
    }
};

// A range with a TextRange of its own, copied from the one it is made from. Moving it leaves that
// one where it was.
class ServedRange : public ServedStretch {
public:
    explicit ServedRange(const TextRange& text) : ServedStretch(std::make_shared<TextRange>(text)) {
        procedure("Select", [this] { owner().selection().moveTo(range()); });
        property(
            "FormattedText", [this] { return serveRange(range()); },
            [this](const Value& text) {
                // The source is copied out of its story before the replacement begins, so a range
                // may be given text that it overlaps itself.
                const TextRange& source = rangeOf(text);
                range().replace(source.story()->copy(source.span()));
            });
        // Can be set but not read, as there is no getter. Only two layouts are taken: NoBrackets
        // turns the format on, None turns it off.
        property("TwoLinesInOne", {}, [this](const Value& layout) {
            using enum word::TwoLinesInOne;
            const bool on = oneOf(layout, {None, NoBrackets}) == NoBrackets;
            range().changeFormat([on](CharacterFormat& format) { format.twoLinesInOne = on; });
        });
    }
};

// The selection as an object. The members it inherits move and edit the document's one selection,
// so each change shows at once to everything else that asks the document for it.
class ServedSelection : public ServedStretch {
public:
    /// The selection is the document's own, so the pointer to it owns nothing.
    explicit ServedSelection(Document& document)
        : ServedStretch({std::shared_ptr<void>(), &document.selection()}) {
        property("Type", [this] { return selection().type(); });
        // Copied as a plain TextRange, so the range stays a separate object when the selection
        // moves on.
        property("Range", [this] { return serveRange(selection()); });
        // Placement and DataType are only checked, and the paste is the same for every call that
        // passes. The other three arguments are accepted and not looked at.
        procedure("PasteSpecial", {"IconIndex", "Link", "Placement", "DisplayAsIcon", "DataType"},
                  [this](const Arguments& arguments) {
                      oneOf(arguments["Placement"], {word::Placement::InLine});
                      oneOf(arguments["DataType"], {word::PasteAs::MetafilePicture});
                      pasteMetafile(selection());
                  });
        serveKeys();
    }

private:
    Selection& selection() const { return owner().selection(); }

    /// An insertion point reports the character after it.
    QString text() const override {
        // Works on a copy, because widening the selection itself would move the user's caret. At
        // {7, 7} the copy becomes {7, 8} and the selection stays as it is.
        TextRange shown = selection();
        if (shown.span().isEmpty())
            shown.setSpan({shown.span().start, shown.span().start + 1});
        return shown.text();
    }

    // Without Extend the selection moves as a whole and is not stretched.
    static word::Movement movementOf(const Arguments& arguments) {
        using enum word::Movement;
        return oneOf(arguments.value("Extend", Move), {Move, Extend});
    }

    void serveKeys() {
        procedure("TypeText", {"Text"}, [this](const Arguments& arguments) {
            selection().typeText(arguments["Text"].toString());
        });
        procedure("TypeParagraph", [this] { selection().typeText("\r"); });
        procedure("TypeBackspace", [this] { selection().typeBackspace(); });
        // Escape acts only while a shape is selected; it then leaves an insertion point at the
        // start of the selection.
        procedure("EscapeKey", [this] {
            if (selection().type() == word::SelectionType::Shape)
                selection().collapseTo(selection().span().start);
        });
        serveArrowKey("MoveLeft", -1);
        serveArrowKey("MoveRight", 1);
        serveEdgeKey("HomeKey", &Selection::home);
        serveEdgeKey("EndKey", &Selection::end);
    }

    // The direction is the sign put on Count: MoveLeft with a Count of 3 moves by -3, and with a
    // Count of -3 it moves by 3, to the right. The result of move() is passed on to the caller.
    void serveArrowKey(std::string_view name, int direction) {
        function(name, {"Unit", "Count", "Extend"}, [this, direction](const Arguments& arguments) {
            oneOf(arguments.value("Unit", word::Unit::Character), {word::Unit::Character});
            const int count = arguments.value("Count", 1).toInt();
            return selection().move(direction * count, movementOf(arguments));
        });
    }

    // Both edge keys differ only in the Selection method they call, so that method is passed in as
    // a pointer. Without a Unit the key goes to the edge of the line.
    void serveEdgeKey(std::string_view name, void (Selection::*go)(word::Unit, word::Movement)) {
        procedure(name, {"Unit", "Extend"}, [this, go](const Arguments& arguments) {
            const auto unit = oneOf(arguments.value("Unit", word::Unit::Line),
                                    {word::Unit::Line, word::Unit::Story});
            (selection().*go)(unit, movementOf(arguments));
        });
    }
};

} // namespace

Value serveRange(Document& document, std::shared_ptr<Story> story, Span span) {
    return serveRange(TextRange(document, std::move(story), span));
}

Value serveRange(const TextRange& range) {
    return std::make_shared<ServedRange>(range);
}

Value serveSelection(Document& document) {
    return std::make_shared<ServedSelection>(document);
}

// The reference leads into the served object itself, so changes made through it show in the
// caller's range. It holds only while something else keeps that object alive; copy the TextRange
// to keep it longer. The selection is turned away as well, since ServedSelection does not derive
// from ServedRange.
TextRange& rangeOf(const Value& argument) {
    const auto served = std::dynamic_pointer_cast<ServedRange>(argument.toObject());
    if (!served)
        throw office::Error("类型不匹配");
    served->owner();
    return served->range();
}

} // namespace velquin::standin

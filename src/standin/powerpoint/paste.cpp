/*
 * Turns the clipboard into shapes on a slide or text at the caret. The content is read as a
 * document first, then tried as shapes, as plain text and as a picture, and the first that yields
 * something is used. Pasting into the editor tries the caret before this, and falls back to shapes
 * when the text does not fit there.
 */
#include "standin/powerpoint/paste.h"

#include "richtext/clipboard.h"
#include "standin/drawing/painting.h"
#include "standin/powerpoint/presentation.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/rtf_input.h"

namespace velquin::standin {
namespace {

DocumentContent clipboardDocument() {
    const QByteArray rtf = richtext::clipboard::rtf();
    if (!rtf.isEmpty())
        return readWordRtf(rtf).document;
    return {.body = toFragment(richtext::clipboard::text(), defaultSlideFormat())};
}

/// The text without anchors and closing marks. Empty if a text box cannot show all of it.
Fragment plainTextOf(Fragment text) {
    // Anchors go first, since one behind the last paragraph mark would stop the trimming below.
    text.removeIf([](const Character& character) { return character.code == mark::anchor; });
    // Only marks at the end go: two paragraphs keep the mark between them, while a text of nothing
    // but marks becomes empty and so counts as no text.
    while (!text.isEmpty() && text.back().code == mark::paragraph)
        text.removeLast();
    const bool isPlain = std::ranges::none_of(text, [](const Character& character) {
        return character.code == mark::fieldBegin || character.code == mark::picture ||
               character.format.twoLinesInOne;
    });
    return isPlain ? text : Fragment();
}

/// Back to front, and placed towards one another as they were on the page.
ShapeList shapesOf(const DocumentContent& document) {
    const Story story(document.body);
    const Layout layout(story.text(), document.page.textArea());
    ShapeList shapes = shapesIn(story.text());
    for (const ShapePtr& shape : shapes) {
        const int paragraph = story.paragraphAt(story.positionOf(shape.get())).start;
        // A shape's box is relative to its anchoring. Adding the origin, which can depend on the
        // top of the anchor's paragraph, brings shapes from different paragraphs into one system
        // of page coordinates.
        shape->moveBy(
            originOnPage(shape->anchoring, document.page, layout.placeOf(paragraph).caret.top()));
        forEachWithin(*shape, [](Shape& each) { each.text.clips = false; });
    }
    // Being stable, the sort leaves shapes of equal level in the order in which they were found.
    std::ranges::stable_sort(shapes, {},
                             [](const ShapePtr& shape) { return shape->anchoring.level; });
    return shapes;
}

ShapePtr textBoxOf(const Fragment& text) {
    const ShapePtr box = makeTextBox({}, office::TextOrientation::Horizontal);
    styleAsSlideTextBox(*box);
    box->text.story = std::make_shared<Story>(text);
    box->text.wraps = false;
    // Measures the box by its text, so the story and the wrapping have to be set before.
    fitToText(*box);
    return box;
}

ShapeList clipboardShapes() {
    const DocumentContent document = clipboardDocument();
    if (ShapeList shapes = shapesOf(document); !shapes.empty())
        return shapes;
    if (const Fragment text = plainTextOf(document.body); !text.isEmpty())
        return {textBoxOf(text)};
    const QByteArray picture = richtext::clipboard::picture();
    // A body with only its closing mark counts as nothing to paste, even if there is a picture.
    if (picture.isEmpty() || rawText(document.body) == u"\r")
        throw office::Error("无效的请求。剪贴板是空的，或包含不能粘贴到此处的数据");
    return {makePicture(*InlinePicture::fromFile(picture), {})};
}

} // namespace

ShapeList pasteOnto(Slide& slide) {
    const ShapeList shapes = clipboardShapes();
    // Worked out once, before any shape moves, so that the group is centred as a whole and its
    // shapes keep their distances.
    const QPointF shift = QRectF({}, Presentation::slideSize).center() - boundsOf(shapes).center();
    for (const ShapePtr& shape : shapes) {
        shape->moveBy(shift);
        slide.add(shape);
    }
    return shapes;
}

void pasteInto(Editor& editor) {
    Slide* page = editor.activePage();
    if (const auto caret = editor.selectedText()) {
        const Fragment body = clipboardDocument().body;
        // A body with shapes does not go to the caret, even if it has text too, because the text
        // alone would lose them.
        if (const Fragment text = plainTextOf(body); !text.isEmpty() && shapesIn(body).empty()) {
            const int end = caret->replace(*page, text).span.end;
            return editor.selectText(*page, caret->at({end, end}));
        }
    }
    // On the notes page the two differ, so only text can be pasted there. The null check covers
    // the thumbnails pane and a presentation without slides.
    if (!page || page != editor.currentSlide())
        throw office::Error("无效的请求。不能粘贴到此视图中");
    editor.selectShapes(*page, pasteOnto(*page));
}

} // namespace velquin::standin

/*
 * Writes rich text onto a slide through PowerPoint's ranges. The text is split into stretches of
 * one script, each is inserted behind the one before, and the caret is put behind the last.
 * Writing into a new box makes and sets up the box first, then goes the same way. Each of the two
 * writers holds an undo step until its last call has succeeded, so a throw halfway takes back the
 * stretches or the box.
 */
#include "slides/slide_text.h"

namespace velquin::slides {
namespace {

using richtext::RichText;
using richtext::Script;

constexpr QSizeF newBoxSize(200, 30);
constexpr double newBoxFontSize = 28;

/// Neighbouring characters of one script.
struct Stretch {
    QString text;
    Script script;
};

// A new stretch begins where the script changes, so "x2+y" with a raised 2 gives "x", "2" and
// "+y". Empty text gives no stretch.
QList<Stretch> stretchesOf(const RichText& text) {
    QList<Stretch> stretches;
    for (const richtext::Character& character : text) {
        if (stretches.isEmpty() || stretches.back().script != character.format.script)
            stretches.append({{}, character.format.script});
        stretches.back().text += character.code;
    }
    return stretches;
}

void setScript(const ppt::Font& font, Script script) {
    switch (script) {
    case Script::Normal: return font.setBaselineOffset(0);
    case Script::Superscript: return font.setSuperscript(true);
    case Script::Subscript: return font.setSubscript(true);
    }
}

/// A stretch on the slide. Its length is noted, since a range may grow by what is put after it.
struct Written {
    ppt::TextRange range;
    int length;
};

/// Where the caret lands is read back, since it may be on the last character instead.
void putCaretBehind(const ppt::Selection& selection, const Written& last) {
    // For a stretch of 3 characters that starts at 5, this selects the empty range at its fourth
    // place, and the caret should then start at 8 with length 0. If it doesn't, an empty insertion
    // is selected instead.
    last.range.characters(last.length + 1, 0).select();
    const int behind = last.range.start() + last.length;
    const ppt::TextRange caret = selection.textRange();
    if (caret.start() != behind || caret.length() != 0)
        insertNothingBehind(last.range).select();
}

void takeBack(std::vector<Written>& written) {
    if (!written.empty())
        attempt([&] { written.front().range.characters(1, 0).select(); });
    // Removes from the last stretch to the first, and by the noted length, since a range may have
    // grown over its successors.
    for (; !written.empty(); written.pop_back())
        written.back().range.characters(1, written.back().length).remove();
}

} // namespace

ppt::TextRange insertNothingBehind(const ppt::TextRange& text) {
    return text.insertAfter({});
}

bool takesText(const ppt::Selection& selection) {
    const ppt::SelectionType type = selection.type();
    if (type != ppt::SelectionType::Shapes)
        return type == ppt::SelectionType::Text;
    // The count is tested first, so the text frame is asked about only for a single shape.
    const ppt::ShapeRange shapes = selection.shapeRange();
    return shapes.count() == 1 && shapes.hasTextFrame();
}

void writeSlideRun(const ppt::Selection& selection, const ppt::TextRange& place,
                   const RichText& text) {
    if (text.isEmpty())
        return;
    // Each stretch goes behind the one before it, wherever PowerPoint has the caret meanwhile.
    std::vector<Written> written;
    // Declared after `written`, so the list still exists when this runs during unwinding.
    Restore undo([&] { takeBack(written); });
    for (const auto& [characters, script] : stretchesOf(text)) {
        const ppt::TextRange& previous = written.empty() ? place : written.back().range;
        written.push_back({previous.insertAfter(characters), int(characters.size())});
        setScript(written.back().range.font(), script);
    }
    putCaretBehind(selection, written.back());
    undo.dismiss();
}

void writeInNewBox(const ppt::Selection& selection, const ppt::Shapes& shapes, QPointF corner,
                   const RichText& text) {
    const ppt::Shape box = shapes.addTextbox({corner, newBoxSize});
    Restore undo([&] { box.remove(); });
    box.select();
    const ppt::TextFrame frame = box.textFrame();
    // PowerPoint fits the box anew only when this setting changes.
    frame.setAutoSize(ppt::AutoSize::None);
    fitToText(frame);
    frame.setMarginLeft(0);
    frame.setMarginRight(0);
    writeSlideRun(selection, frame.textRange(), text);
    // Set once the text is in, on a range fetched anew, so that it covers all the stretches.
    frame.textRange().font().setSize(newBoxFontSize);
    undo.dismiss();
}

void fitToText(const ppt::TextFrame& frame) {
    frame.setWordWrap(false);
    frame.setAutoSize(ppt::AutoSize::ShapeToFitText);
}

void setFontNames(const ppt::Selection& selection) {
    const ppt::Font font = selection.shapeRange().textFrame().textRange().font();
    font.setNameAscii(slideFontName);
    font.setNameOther(slideFontName);
    font.setNameFarEast(slideFontName);
}

} // namespace velquin::slides

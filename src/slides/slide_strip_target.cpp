/*
 * Carries out a button of the strip on the selection in PowerPoint's active window. apply fetches
 * the selection once and passes it, or the part that the button concerns, to a helper or a font
 * property. The equation object goes onto the current slide instead, and buttons without a case of
 * their own are tried as shape tools.
 */
#include "slides/slide_strip_target.h"

#include "slides/powerpoint_session.h"
#include "toolbox/strip/shape_tools.h"

#include <QTextBoundaryFinder>

namespace velquin::slides {
namespace {

using toolbox::StripButton;

/// Of the whole text, however little of it is selected.
void changeFontSize(const ppt::Selection& selection, double points) {
    const ppt::Font font = selection.shapeRange().textFrame().textRange().font();
    font.setSize(font.size() + points);
}

void changeBaselineOffset(const ppt::Selection& selection, double share) {
    const ppt::Font font = selection.textRange().font();
    // Relative to the present offset: from 0, two steps of 0.05 lead to 0.1.
    font.setBaselineOffset(font.baselineOffset() + share);
}

void addEquationObject(const ppt::Shapes& slide) {
    constexpr QPointF corner(50, 50);
    constexpr double enlargement = 1.6;
    const ppt::Shape object = slide.addOleObject("Equation", corner);
    attempt([&] { object.select(); });
    attempt([&] { object.oleFormat().activate(); });
    attempt([&] { object.scaleHeight(enlargement, office::ScaleFrom::Middle); });
    object.scaleWidth(enlargement, office::ScaleFrom::Middle);
}

/// Turns the first paragraph of the text round. Raised and lowered characters stay so.
void reverseText(const ppt::TextRange& range) {
    struct Letter {
        QString text;
        double baselineOffset;
    };
    const QString text = range.text().section(u'\r', 0, 0);
    std::vector<Letter> letters;
    QString reversed;
    // Goes by graphemes, so that a letter and its combining accent, or a surrogate pair, are moved
    // as one. Walking from the end collects the letters in their new order: "x2" yields "2", then
    // "x".
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    for (int end = int(text.size()); end > 0;) {
        boundaries.setPosition(end);
        const int start = int(boundaries.toPreviousBoundary());
        // Characters counts from 1, QString from 0. The offset of the first code unit stands for
        // the whole grapheme, and it must be read before the text is replaced.
        letters.push_back(
            {text.mid(start, end - start), range.characters(start + 1, 1).font().baselineOffset()});
        reversed += letters.back().text;
        end = start;
    }
    // With fewer than two letters there is nothing to turn, and the text is not touched.
    if (letters.size() < 2)
        return;

    // Ends before the paragraph mark, so that the mark and the paragraphs after it stay as they
    // are.
    const ppt::TextRange paragraph = range.characters(1, int(text.size()));
    paragraph.setText(reversed);
    int position = 1;
    // The new text goes in as one piece, so each letter's offset is set again. If "x2" had its 2
    // raised by 0.3, "2x" gets 0.3 at position 1 and 0 at position 2.
    for (const Letter& letter : letters) {
        const int length = int(letter.text.size());
        attempt([&] {
            paragraph.characters(position, length).font().setBaselineOffset(letter.baselineOffset);
        });
        // Advanced outside the attempt, so that one letter that fails does not shift the offsets
        // of those after it.
        position += length;
    }
}

} // namespace

void SlideStripTarget::apply(StripButton button) {
    constexpr double sizeStep = 1;
    constexpr double offsetStep = 0.05;
    const ppt::Selection selection = powerPoint_.activeWindow().selection();
    switch (button) {
        using enum StripButton;
    case Group: return toolbox::groupShapes(selection.shapeRange());
    case Superscript: return selection.textRange().font().setSuperscript(true);
    case Subscript: return selection.textRange().font().setSubscript(true);
    case GrowFont: return changeFontSize(selection, sizeStep);
    case ShrinkFont: return changeFontSize(selection, -sizeStep);
    case RaiseText: return changeBaselineOffset(selection, offsetStep);
    // Sets the offset outright, whereas raising and lowering add to it.
    case ResetTextPosition: return selection.textRange().font().setBaselineOffset(0);
    case LowerText: return changeBaselineOffset(selection, -offsetStep);
    case EquationObject: return addEquationObject(powerPoint_.currentSlide());
    case ReverseText: return reverseText(selection.textRange());
    default:
        // The selection is checked only once the button is known to be a shape tool; any other
        // button does nothing here.
        if (toolbox::isShapeTool(button) &&
            toolbox::requireShapeSelection(selection, ppt::SelectionType::Shapes))
            toolbox::applyShapeTool(button, selection.shapeRange(), powerPoint_.objPresentation());
    }
}

} // namespace velquin::slides

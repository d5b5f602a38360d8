/*
 * Carries a press of a strip button over to the active document. `apply` first asks whether the
 * button builds a field; if so, the selection is wrapped in that field, and otherwise
 * `applyToSelection` picks the tool by a switch and hands the rest to the shape tools. The
 * document and its selection are fetched afresh on each press, so nothing is kept between two
 * presses but the session. In the helpers, a step inside `attempt` may fail without stopping the
 * next, while the failure of a bare step goes up to the caller.
 */
#include "toolbox/strip/document_strip_target.h"

#include "office/document_operations.h"
#include "office/word_session.h"
#include "toolbox/strip/clean_ups.h"
#include "toolbox/strip/field_builders.h"
#include "toolbox/strip/shape_tools.h"
#include "widgets/document_drop_target.h"

namespace velquin::toolbox {
namespace {

using word::SelectionType;

/// The character that holds the selected picture, or the anchor of the selected shapes. As a range
/// of its own, it leaves them selected.
word::Range firstCharacterOf(const word::Selection& selection) {
    word::Range range = selection.range();
    const int start = selection.start();
    // One character, however long the selection is: one from 12 to 15 gives 12 to 13.
    range.setRange(start, start + 1);
    return range;
}

// Changes nothing unless `requireShapeSelection` agrees. A wrap that Word refuses is reported to
// the caller.
void setWrap(const word::Selection& selection, word::Wrap wrap) {
    if (requireShapeSelection(selection, SelectionType::Shape))
        selection.shapeRange().wrapFormat().setType(wrap);
}

// Shifts the character that holds the picture or the anchor, by an amount worked out from the
// height. An inline picture is tested for first, because `requireShapeSelection` is asked here for
// floating shapes alone.
void centreOnLine(const word::Selection& selection) {
    const bool isPicture = selection.type() == SelectionType::InlineShape;
    if (!isPicture && !requireShapeSelection(selection, SelectionType::Shape))
        return;
    const word::Range character = firstCharacterOf(selection);
    // Stays 0 if Word gives no height for the selected shapes; the position is then worked out
    // from 0.
    double height = 0;
    if (isPicture)
        height = character.inlineShapes().item(1).height();
    else
        attempt([&] { height = selection.shapeRange().height(); });
    character.font().setPosition(office::centredPosition(height));
}

void insertTextBox(const word::Document& document, const word::Selection& selection) {
    const word::AutoTextEntries entries = document.attachedTemplate().autoTextEntries();
    entries.item(widgets::labelTemplateEntry().name).insert(selection.range());
}

/// Takes the fill or the border off the selected text boxes, and lets them lie anywhere.
void stripTextBoxes(const word::Selection& selection, StripButton button) {
    // Without selected shapes this returns at once, and does not go through
    // `requireShapeSelection` as `setWrap` does.
    if (selection.type() != SelectionType::Shape)
        return;
    const word::ShapeRange boxes = selection.shapeRange();
    if (button == StripButton::RemoveFill) {
        attempt([&] { boxes.fill().setVisible(false); });
        attempt([&] { boxes.fill().setTransparency(0); });
    } else {
        attempt([&] { boxes.line().setTransparency(0); });
        attempt([&] { boxes.line().setVisible(false); });
    }
    // These apply to both buttons, whatever became of the fill or the border. Just the last one,
    // the overlap, can fail visibly to the caller.
    attempt([&] { boxes.setLockAspectRatio(false); });
    attempt([&] { boxes.setLockAnchor(false); });
    attempt([&] { boxes.setLayoutInCell(true); });
    boxes.wrapFormat().setAllowOverlap(true);
}

// Lower and Raise are steps in points, added to the present position. Reset is no step: it stands
// for the position 0 itself.
enum class PositionChange { Lower = -1, Reset = 0, Raise = 1 };

// From a position of 3, Raise gives 4, Lower gives 2 and Reset gives 0. With a shape selected, it
// is the anchor's character that moves.
void adjustTextPosition(const word::Selection& selection, PositionChange change) {
    const word::Font font = selection.type() == SelectionType::Shape
                                ? firstCharacterOf(selection).font()
                                : selection.font();
    font.setPosition(change == PositionChange::Reset ? 0
                                                     : font.position() + static_cast<int>(change));
}

void applyToSelection(StripButton button, const word::Document& document,
                      const word::Selection& selection) {
    using enum StripButton;
    switch (button) {
    case Group: return groupShapes(selection.shapeRange());
    case WrapSquare: return setWrap(selection, word::Wrap::Square);
    case WrapInline: return setWrap(selection, word::Wrap::Inline);
    case WrapTopAndBottom: return setWrap(selection, word::Wrap::TopAndBottom);
    case CentreOnLine: return centreOnLine(selection);
    case InsertTextBox: return insertTextBox(document, selection);
    case RemoveFill:
    case RemoveBorder: return stripTextBoxes(selection, button);
    case Superscript: return selection.font().toggleSuperscript();
    case Subscript: return selection.font().toggleSubscript();
    case GrowFont: return selection.font().grow();
    case ShrinkFont: return selection.font().shrink();
    case RaiseText: return adjustTextPosition(selection, PositionChange::Raise);
    case ResetTextPosition: return adjustTextPosition(selection, PositionChange::Reset);
    case LowerText: return adjustTextPosition(selection, PositionChange::Lower);
    // The class name under which Equation Editor 3 registers with Windows; the call fails where
    // that is not installed.
    case EquationObject: return selection.inlineShapes().addOleObject("Equation.3");
    // Word's search codes for a manual line break and a paragraph mark.
    case LineBreaksToParagraphs: return replaceAllInDocument(selection, "^l", "^p");
    case UnlinkFields: return unlinkAllFields(selection);
    case DeleteBlanks: return replaceAllInDocument(selection, " ", {});
    case DeleteEmptyLines: return deleteEmptyLines(document, selection);
    case ReverseText: return reverseSelectedText(selection, document.application());
    default:
        // The kind of button is tested first, so that a button without any tool here does not ask
        // for a shape.
        if (isShapeTool(button) && requireShapeSelection(selection, SelectionType::Shape))
            applyShapeTool(button, selection.shapeRange(), document);
    }
}

} // namespace

void DocumentStripTarget::apply(StripButton button) {
    // Looked up before the document, since a field tool has something to say even when none is
    // open.
    const FieldTool* fieldTool = fieldToolOf(button);
    const auto document = office::ifThere([this] { return session_.activeDocument(); });
    if (!document) {
        // Without a document, a field tool still tells the user what to select; the other buttons
        // do nothing.
        if (fieldTool)
            askForText(*fieldTool);
        return;
    }
    const word::Application application = document->application();
    if (fieldTool)
        wrapSelectionInField(application.selection(), application, *fieldTool);
    else
        applyToSelection(button, *document, application.selection());
}

} // namespace velquin::toolbox

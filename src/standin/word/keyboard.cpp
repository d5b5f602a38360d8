/*
 * Turns a key press into an action on the document. pressKey tries Escape, then shortcuts, caret
 * keys and typing, and stops at the first that takes the key; false means that none did. Escape
 * changes the view, the others work on the document's selection.
 */
#include "standin/word/keyboard.h"

#include "standin/word/clipboard.h"
#include "standin/word/document.h"
#include "standin/word/field.h"

#include <QKeyEvent>

namespace velquin::standin {
namespace {

// Works in the body only. In another story the caret stays, though moveCaret still reports the key
// as handled.
void moveByLine(Document& document, bool down, word::Movement movement) {
    Selection& selection = document.selection();
    if (selection.story() != document.body())
        return;
    const Layout& layout = document.layout();
    const Span line = layout.lineAt(selection.activeEnd());
    // Where a mark closes the line, line.end is that mark, so the next line begins one further.
    // Above the first line or below the last, placeOf falls back to that line.
    const Layout::Place target = layout.placeOf(down ? line.end + 1 : line.start - 1);
    const double x = layout.placeOf(selection.activeEnd()).caret.x();
    // The old x with the middle of the target line's height keeps the caret about where it was
    // across the page.
    selection.goTo(layout.positionAt(target.page, {x, target.caret.center().y()}), movement);
}

bool moveCaret(Document& document, const QKeyEvent& key) {
    Selection& selection = document.selection();
    const auto movement =
        key.modifiers().testFlag(Qt::ShiftModifier) ? word::Movement::Extend : word::Movement::Move;
    // Home and End alone use the unit: with Ctrl they go to the ends of the story.
    const auto unit =
        key.modifiers().testFlag(Qt::ControlModifier) ? word::Unit::Story : word::Unit::Line;
    switch (key.key()) {
    case Qt::Key_Left: selection.move(-1, movement); return true;
    case Qt::Key_Right: selection.move(1, movement); return true;
    case Qt::Key_Up: moveByLine(document, false, movement); return true;
    case Qt::Key_Down: moveByLine(document, true, movement); return true;
    case Qt::Key_Home: selection.home(unit, movement); return true;
    case Qt::Key_End: selection.end(unit, movement); return true;
    default: return false;
    }
}

bool runShortcut(Selection& selection, const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll))
        selection.setSpan(selection.story()->whole());
    else if (key.matches(QKeySequence::Copy))
        copyToClipboard(selection);
    else if (key.matches(QKeySequence::Cut))
        cutToClipboard(selection);
    else if (key.matches(QKeySequence::Paste))
        pasteFromClipboard(selection);
    else if (key.keyCombination() == (Qt::SHIFT | Qt::Key_F9))
        toggleFieldCodes(selection);
    else
        return false;
    return true;
}

bool type(Selection& selection, const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Backspace: selection.typeBackspace(); return true;
    case Qt::Key_Delete: deleteForward(selection); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: selection.typeText("\r"); return true;
    case Qt::Key_Tab: selection.typeText("\t"); return true;
    default: break;
    }
    // The test for Ctrl is an exact one, so characters typed with Ctrl and Alt together, as AltGr
    // may report, still go in. The empty test comes first because front() needs a character.
    if (key.text().isEmpty() || key.text().front() < u' ' || key.modifiers() == Qt::ControlModifier)
        return false;
    selection.typeText(key.text());
    return true;
}

} // namespace

bool pressKey(Document& document, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        ViewState view = document.view();
        view.fullScreen = false;
        document.setView(view);
        return true;
    }
    return runShortcut(document.selection(), key) || moveCaret(document, key) ||
           type(document.selection(), key);
}

} // namespace velquin::standin

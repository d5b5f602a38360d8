/*
 * Turns keys into edits of whatever the editor has selected. Paste and Escape are tried first,
 * then selected text takes the key, and only without text can Delete remove shapes. Text is edited
 * by selecting a span and replacing it, after which the caret goes behind the new text.
 */
#include "standin/powerpoint/keyboard.h"

#include "standin/powerpoint/editor.h"
#include "standin/powerpoint/paste.h"
#include "standin/powerpoint/slide.h"

#include <QKeyEvent>

namespace velquin::standin {
namespace {

void select(Editor& editor, const SlideText& text, Span span) {
    editor.selectText(*editor.activePage(), text.at(span));
}

bool editText(Editor& editor, const SlideText& text, const QKeyEvent& key) {
    const auto [start, end] = text.span;
    const bool isCaret = text.span.isEmpty();
    // For a caret at 5 these are 4 and 6. For a selection from 3 to 7 they are 3 and 7, so the
    // arrows go to its ends and both deleting keys remove just the selection.
    const int before = isCaret ? start - 1 : start;
    const int after = isCaret ? end + 1 : end;
    switch (key.key()) {
    case Qt::Key_Left: select(editor, text, {before, before}); return true;
    case Qt::Key_Right: select(editor, text, {after, after}); return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        select(editor, text, key.key() == Qt::Key_Delete ? Span{start, after} : Span{before, end});
        typeText(editor, {});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: typeText(editor, "\r"); return true;
    default: break;
    }
    // Only Ctrl on its own is turned away. Ctrl with Alt, which is how AltGr arrives on some
    // layouts, still types its character.
    if (key.text().isEmpty() || key.text().front() < u' ' || key.modifiers() == Qt::ControlModifier)
        return false;
    typeText(editor, key.text());
    return true;
}

} // namespace

bool pressKey(Editor& editor, const QKeyEvent& key) {
    // Has to come before the text branch, which would turn Ctrl+V away as a key without meaning.
    if (key.matches(QKeySequence::Paste))
        pasteInto(editor);
    else if (key.key() == Qt::Key_Escape)
        editor.unselect();
    else if (const auto text = editor.selectedText())
        return editText(editor, *text, key);
    else if (key.key() == Qt::Key_Delete && editor.selectionType() == ppt::SelectionType::Shapes)
        editor.activePage()->remove(editor.selectedShapes());
    else
        return false;
    return true;
}

void typeText(Editor& editor, const QString& text) {
    if (const auto selected = editor.selectedText()) {
        const int end = selected->replace(*editor.activePage(), text).span.end;
        select(editor, *selected, {end, end});
    }
}

} // namespace velquin::standin

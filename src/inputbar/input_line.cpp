/*
 * Feeds the keys, input-method text and pastes of a one-line box to an engine, and carries out the
 * reactions that come back. A reaction passes through follow, which edits the box, shows a hint or
 * deletes in the target. Enter, the page keys and the menu key act on release instead. Releasing
 * Enter sends the line through writeOut, during which writing_ keeps further keys and committed
 * text out.
 */
#include "inputbar/input_line.h"

#include "inputbar/candidate_list.h"
#include "inputbar/line_output.h"
#include "richtext/clipboard.h"
#include "widgets/guarded.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace velquin::inputbar {
namespace {

using richtext::RichText;
using Direction = CandidateList::Direction;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

InputLine::InputLine(LineTarget& target, Dialect dialect, TermLookup findTerm, QWidget* parent)
    : RichBox("txtInput", parent), target_(target), engine_(dialect, std::move(findTerm)) {
    makeSingleLine();
    connect(this, &QTextEdit::textChanged, this, [this] { engine_.noteLength(length()); });
}

void InputLine::toggleMode() {
    engine_.toggleMode();
    emit modeChanged(modeCaption());
}

void InputLine::showHint(const QString& hint) {
    hint_ = hint;
    emit hintChanged(hint);
}

void InputLine::pasteAndReplay() {
    widgets::runGuarded([this] {
        const RichText pasted = asOneLine(richtext::clipboard::richText());
        // The pasted text goes through the engine, which may change the mode on the way, and not
        // straight into the box.
        follow(engine_.replay(line(), pasted));
        emit modeChanged(modeCaption());
    });
}

bool InputLine::event(QEvent* event) {
    // The menu key has another use here, so it opens no menu.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        return true;
    }
    return RichBox::event(event);
}

void InputLine::keyPressEvent(QKeyEvent* event) {
    if (!writing_)
        widgets::runGuarded([&] { press(*event); });
}

void InputLine::keyReleaseEvent(QKeyEvent* event) {
    // A held key can send repeated releases; only the real one counts.
    if (!writing_ && !event->isAutoRepeat())
        widgets::runGuarded([&] { release(*event); });
}

void InputLine::inputMethodEvent(QInputMethodEvent* event) {
    // Kept up to date even while the line is being written, since a later Enter depends on it.
    composing_ = !event->preeditString().isEmpty();
    if (writing_)
        return;
    if (event->commitString().isEmpty() || event->replacementLength() > 0) {
        RichBox::inputMethodEvent(event);
        return;
    }
    follow(engine_.enterText(line(), event->commitString()));
    // The committed text is already in the box through the engine. Only the unfinished composition
    // is passed on, or the text would be entered twice.
    QInputMethodEvent stillComposed(event->preeditString(), event->attributes());
    RichBox::inputMethodEvent(&stillComposed);
}

void InputLine::focusOutEvent(QFocusEvent* event) {
    // An Enter pressed here but released after the focus has gone must not write the line later.
    enterDown_.reset();
    RichBox::focusOutEvent(event);
}

Line InputLine::line() const {
    const RichText text = content();
    const int start = selectionStart();
    // Selected text belongs to neither part: with "cd" selected in "abcde", the parts are "ab" and
    // "e".
    return {text.mid(0, start), text.mid(start + selectionLength()), selectionLength() > 0};
}

void InputLine::press(QKeyEvent& event) {
    const int key = event.key();
    if (isEnter(key)) {
        // Only notes the key; the line goes out on release. An Enter pressed during a composition
        // is not noted, so its release does nothing.
        if (!event.isAutoRepeat() && !composing_)
            enterDown_ = event.modifiers();
        return;
    }
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Menu)
        return;
    if (key == Qt::Key_Control)
        emit hintChanged(engine_.quickTextHint());
    if (key == Qt::Key_Backspace && !event.isAutoRepeat())
        erasingLine_ = length() > 0;

    const QString mode = modeCaption();
    const Reaction reaction = engine_.press(line(), {event.keyCombination(), event.text()});
    // The engine's edit comes first, so a key left to the box acts on the edited line.
    follow(reaction);
    if (reaction.leftToBox) {
        RichBox::keyPressEvent(&event);
        // Not left for the release, which a quick hand lets follow the next key.
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            follow(engine_.pickUpScript(line()));
    }
    if (modeCaption() != mode)
        emit modeChanged(modeCaption());
}

void InputLine::release(const QKeyEvent& event) {
    const int key = event.key();
    if (isEnter(key)) {
        // Modifiers from the press and the release are joined, so Ctrl+Enter still counts if Ctrl
        // is let go first.
        if (const auto modifiers = std::exchange(enterDown_, std::nullopt))
            releaseEnter(*modifiers | event.modifiers());
    } else if (key == Qt::Key_Control) {
        emit hintChanged(hint_);
    } else if (candidates_ && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        candidates_->turnPage(key == Qt::Key_PageUp ? Direction::Back : Direction::Forward);
    } else if (key == Qt::Key_Menu) {
        const auto outcome = widgets::outcomeOf([this] { target_.toggleFullScreen(); });
        widgets::explain(outcome, target_.failureMessage());
    }
}

void InputLine::releaseEnter(Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier)) {
        // Alt wins if both keys are held. Without a candidate list nothing happens, and the line
        // is not written either.
        if (candidates_)
            candidates_->moveHighlight(modifiers & Qt::AltModifier ? Direction::Back
                                                                   : Direction::Forward);
        return;
    }
    if (const RichText term = candidates_ ? candidates_->highlightedTerm() : RichText();
        !term.isEmpty()) {
        replaceContent(term);
    } else if (const std::optional<Edit> charge = engine_.settleEnd(content())) {
        // The edit is applied relative to the caret, and settleEnd is about the end of the line,
        // so the caret has to go there first.
        select(length());
        apply(*charge);
    }
    writeOut();
}

void InputLine::follow(const Reaction& reaction) {
    if (reaction.edit)
        apply(*reaction.edit);
    if (reaction.hint)
        showHint(*reaction.hint);
    if (reaction.deletesInDocument && !erasingLine_)
        attempt([this] { target_.typeBackspace(); });
}

void InputLine::apply(const Edit& edit) {
    const Splice splice = Splice::of(edit, selectionStart(), selectionLength());
    // A pure removal that leaves the caret where the text was goes through erase; an edit that
    // only moves the caret leaves the text untouched.
    if (splice.removed > 0 && splice.inserted.isEmpty() && splice.caret == splice.start) {
        erase(int(splice.start));
        return;
    }
    if (splice.removed > 0 || !splice.inserted.isEmpty())
        replace(int(splice.start), int(splice.removed), splice.inserted);
    select(int(splice.caret));
}

void InputLine::erase(int start) {
    // As the box's own Backspace takes text away, so that a run of Backspaces is one step to undo.
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    for (int at = cursor.position(); at > start; at = cursor.position()) {
        cursor.deletePreviousChar();
        // Stops the loop if nothing more can be deleted.
        if (cursor.position() == at)
            break;
    }
    setTextCursor(cursor);
}

void InputLine::writeOut() {
    const RichText text = content();
    if (!text.isEmpty() || engine_.dialect().clearsHint)
        showHint({});
    // What has arrived at the line's start leaves it in one go: a long line taken away piece by
    // piece would be laid out anew for each piece.
    int arrived = 0;
    const auto leave = [&] {
        if (arrived > 0)
            replace(0, std::exchange(arrived, 0), {});
    };
    OutputResult result{};
    const auto outcome = widgets::outcomeOf([&] {
        const QScopedValueRollback busy(writing_, true);
        // Each start counts in the text as it stands after the earlier removals. After (0, 3) and
        // (0, 2), five characters are waiting; a following (2, 1) is only right once they are
        // gone, so leave runs first.
        result = writeLine(text, target_, [&](qsizetype start, qsizetype count) {
            if (start == 0) {
                arrived += int(count);
                return;
            }
            leave();
            replace(int(start), int(count), {});
        });
    });
    // Runs after a failure too: what has been reported as written leaves the box and the rest
    // stays, so another Enter does not write it twice.
    leave();
    select(length());

    if (outcome != widgets::Outcome::Kind::Done)
        widgets::explain(outcome, target_.failureMessage());
    else if (result == OutputResult::StyleMissing)
        widgets::showWarning("没有指定反应线形！", "错误");
    else {
        // Reached only when the whole line went out; otherwise the engine keeps its state along
        // with the remaining text.
        const Reaction ended = engine_.endLine();
        if (text.isEmpty())
            follow(ended); // A line that went out has emptied the hint line, which stays so.
        emit modeChanged(modeCaption());
    }
}

} // namespace velquin::inputbar

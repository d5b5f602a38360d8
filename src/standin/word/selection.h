#pragma once

#include "standin/word/text_range.h"

namespace velquin::standin {

/// A document's selection: a range that is moved and typed into as with the keyboard.
class Selection : public TextRange {
public:
    using TextRange::TextRange;

    /// A selection never ends inside a field that shows its result.
    void setSpan(Span span) override;
    word::SelectionType type() const;

    /// The end that an extending move shifts.
    int activeEnd() const { return startIsActive_ ? span().start : span().end; }
    void goTo(int position, word::Movement movement);
    /// To the left if negative. Collapsing a selection counts as a step. Returns the steps made.
    int move(int characters, word::Movement movement);
    void home(word::Unit unit, word::Movement movement);
    void end(word::Unit unit, word::Movement movement);

    void typeText(const QString& text);
    void typeBackspace();
    /// Makes the selected text the code of a new field, which shows it between two blanks, and puts
    /// the insertion point before that text.
    void insertFieldChars();

private:
    Span unitAt(word::Unit unit, int position) const;

    bool startIsActive_ = false;
};

/// What the Delete key does: deletes the range, or the character after an insertion point.
void deleteForward(TextRange& range);

} // namespace velquin::standin

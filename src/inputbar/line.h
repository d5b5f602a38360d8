#pragma once

#include "richtext/rich_text.h"

namespace velquin::inputbar {

/// What a key does to the line. Selected text goes in any case.
struct Edit {
    qsizetype dropped = 0;      ///< How many characters before the caret are taken away.
    richtext::RichText typed;   ///< Then put before the caret.
    richtext::RichText closing; ///< And behind it.
    qsizetype skipped = 0;      ///< How many characters the caret then steps over.
};

/// What an edit does to the text of a line: `removed` characters from `start` give way to
/// `inserted`, and the caret then stands at `caret`, with nothing selected. It is worked out in one
/// place for the input line and for the line as a value. The input line takes away what a splice
/// only removes with the box's own delete, over the same span, so that Backspaces undo as one.
struct Splice {
    qsizetype start = 0;
    qsizetype removed = 0;
    richtext::RichText inserted;
    qsizetype caret = 0;

    /// For a line whose caret stands at `caret`, with `selected` characters selected behind it.
    static Splice of(const Edit& edit, qsizetype caret, qsizetype selected) {
        const qsizetype start = caret - edit.dropped;
        return {start, edit.dropped + selected, edit.typed + edit.closing,
                start + edit.typed.size() + edit.skipped};
    }
};

/// The input line as the typing rules see it: what stands on either side of the selection.
struct Line {
    richtext::RichText before;
    richtext::RichText after;
    bool hasSelection = false;

    qsizetype caret() const { return before.size(); }
    bool isEmpty() const { return before.isEmpty() && after.isEmpty() && !hasSelection; }
    /// The character before the caret; a null character at the start of the line.
    richtext::Character previous() const {
        return before.isEmpty() ? richtext::Character{} : before[caret() - 1];
    }

    void apply(const Edit& edit) {
        // The selection is not held, so it has gone already.
        const Splice splice = Splice::of(edit, caret(), 0);
        richtext::RichText text = before + after;
        text.remove(splice.start, splice.removed);
        text.insert(splice.start, splice.inserted);
        before = text.mid(0, splice.caret);
        after = text.mid(splice.caret);
        hasSelection = false;
    }
};

} // namespace velquin::inputbar

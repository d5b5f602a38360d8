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
        before.remove(caret() - edit.dropped, edit.dropped);
        before += edit.typed;
        if (!edit.closing.isEmpty())
            after.insert(0, edit.closing);
        before += after.mid(0, edit.skipped);
        after.remove(0, edit.skipped);
        hasSelection = false;
    }
};

} // namespace velquin::inputbar

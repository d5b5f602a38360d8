#pragma once

// The tools that tidy the story that holds the selection. They throw Failure.

#include "office/word.h"

namespace velquin::toolbox {

// These three leave the insertion point at the offset where the selection began.

void replaceAllInDocument(const word::Selection& selection, const QString& findText,
                          const QString& replaceText);
/// Leaves of each field its result, as plain text.
void unlinkAllFields(const word::Selection& selection);
/// Removes the story's blanks, and then the empty paragraphs of the document's body.
void deleteEmptyLines(const word::Document& document, const word::Selection& selection);

/// Reverses the selected text, or that of a selected text box, as far as its first paragraph goes.
/// The characters keep their formats, and travel by the clipboard.
void reverseSelectedText(const word::Selection& selection, const word::Application& application);

} // namespace velquin::toolbox

#pragma once

// Word's traffic with the real clipboard. Everything here throws a Failure if it cannot be done.

#include "standin/word/text_range.h"

namespace velquin::standin {

/// Offers the range as RTF, as plain text and as a metafile.
void copyToClipboard(const TextRange& range);
void cutToClipboard(TextRange& range);
/// The RTF; failing that the plain text; failing that the picture.
void pasteFromClipboard(TextRange& range);
void pasteMetafile(TextRange& range);

} // namespace velquin::standin

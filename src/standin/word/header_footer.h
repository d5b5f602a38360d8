#pragma once

// Where the header and the footer stand. Each is the same on all pages, but for its page numbers.

#include "standin/word/page_setup.h"

namespace velquin::standin {

Layout headerLayout(const Fragment& header, const PageSetup& page);
Layout footerLayout(const Fragment& footer, const PageSetup& page);
/// What a header and a footer that reach beyond the margins leave of the text area.
QRectF bodyArea(const PageSetup& page, const Fragment& header, const Fragment& footer);
/// The text as it reads on one page, counted from 1, of so many.
Fragment withPageNumbers(Fragment text, int page, int pages);

/// Whether a header or footer holds more than its paragraph mark.
inline bool hasContent(const Fragment& text) {
    return text.size() > 1;
}

} // namespace velquin::standin

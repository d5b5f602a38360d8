/*
 * A click replaces the input line's selection, with a term as rich text or with a shortcut's bare
 * characters.
 */
#include "slides/slide_term_target.h"

#include "widgets/rich_box.h"

namespace velquin::slides {

void SlideTermTarget::putTerm(const richtext::RichText& term) {
    line_.replaceSelection(term);
}

void SlideTermTarget::putShortcut(const QString& shortcut, const richtext::RichText&) {
    line_.replaceSelection(richtext::RichText(shortcut));
}

} // namespace velquin::slides

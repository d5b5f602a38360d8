/*
 * Builds and converts text held as a list of characters. Lists are taken by value, so a caller's
 * own stays as it is; attachments, though, are shared pointers that two lists hold in common until
 * cloned gives one its own.
 */
#include "standin/word/fragment.h"

namespace velquin::standin {

Fragment cloned(Fragment fragment) {
    for (Character& character : fragment) {
        if (character.attachment)
            character.attachment = character.attachment->clone();
    }
    return fragment;
}

Fragment toFragment(QString text, const CharacterFormat& format, const ParagraphFormat& paragraph) {
    // The pair goes first, or "a\r\nb" would get two paragraph marks.
    text.replace("\r\n", "\r").replace('\n', '\r');
    Fragment fragment;
    fragment.reserve(text.size());
    for (const QChar character : std::as_const(text)) {
        const char16_t code = character.unicode();
        // Other control characters are dropped, so plain text brings in no field or picture marks.
        if (code >= u' ' || code == u'\t' || code == mark::paragraph || code == mark::lineBreak)
            fragment.append(Character{code, format, paragraph});
    }
    return fragment;
}

Character anchorOf(std::shared_ptr<Attachment> shape) {
    return {.code = mark::anchor, .attachment = std::move(shape)};
}

QString rawText(const Fragment& fragment) {
    QString text;
    text.reserve(fragment.size());
    for (const Character& character : fragment)
        text += QChar(character.code);
    return text;
}

Fragment withFinalMark(Fragment fragment) {
    if (fragment.isEmpty() || fragment.last().code != mark::paragraph)
        fragment.append(Character{mark::paragraph});
    return fragment;
}

} // namespace velquin::standin

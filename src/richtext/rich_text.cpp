/*
 * Holds text as a list of characters that each carry their own format and, at times, a picture.
 * Editing works on that list alone; runs are not stored but computed afresh on each call, so they
 * cannot fall out of step with it.
 */
#include "richtext/rich_text.h"

#include <algorithm>

namespace velquin::richtext {

// Two pictures are compared by content, so separate copies are equal. If either is missing, the
// pointers are compared, which match only when both are null.
bool Character::operator==(const Character& other) const {
    const bool samePicture =
        picture && other.picture ? *picture == *other.picture : picture == other.picture;
    return code == other.code && format == other.format && samePicture;
}

RichText::RichText(QStringView text, const Format& format) {
    characters_.reserve(text.size());
    for (const QChar code : text)
        characters_.append({code, format});
}

// A picture takes up one position, with a blank as its code, so it counts as one character in
// positions and in the plain text.
RichText::RichText(Picture picture)
    : characters_{{u' ', {}, std::make_shared<const Picture>(std::move(picture))}} {}

QString RichText::plainText() const {
    QString text;
    text.reserve(size());
    for (const Character& character : characters_)
        text += character.code;
    return text;
}

QList<Run> RichText::runs() const {
    QList<Run> runs;
    for (const Character& character : characters_) {
        // A picture always has a run of its own, even between characters of the same format. "H2O"
        // with a lowered 2 gives three runs.
        const bool continues = !runs.isEmpty() && !character.picture && !runs.last().picture &&
                               runs.last().format == character.format;
        if (continues)
            runs.last().text += character.code;
        else
            runs.append({character.code, character.format, character.picture});
    }
    return runs;
}

bool RichText::hasScripts() const {
    return std::any_of(begin(), end(), [](const Character& character) {
        return character.format.script != Script::Normal;
    });
}

RichText RichText::mid(qsizetype position, qsizetype length) const {
    RichText part;
    part.characters_ = characters_.mid(position, length);
    return part;
}

// The position must lie from 0 to the size, as first() and sliced() require. The new list is
// complete before it is assigned, so a text can be inserted into itself.
void RichText::insert(qsizetype position, const RichText& text) {
    characters_ = characters_.first(position) + text.characters_ + characters_.sliced(position);
}

void RichText::remove(qsizetype position, qsizetype length) {
    characters_.remove(position, length);
}

RichText& RichText::operator+=(const RichText& text) {
    characters_ += text.characters_;
    return *this;
}

RichText& RichText::operator+=(Character character) {
    characters_.append(std::move(character));
    return *this;
}

} // namespace velquin::richtext

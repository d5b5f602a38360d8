#pragma once

// Word's text as a value. As in Word, everything is a character that takes one position: the end of
// a paragraph, the marks around a field, a picture, the anchor of a floating shape.

#include "office/word.h"
#include "richtext/rich_text.h"

namespace velquin::standin {

namespace mark {
constexpr char16_t picture = 0x01;
constexpr char16_t anchor = 0x08;
constexpr char16_t lineBreak = 0x0B;
constexpr char16_t paragraph = 0x0D;
constexpr char16_t fieldBegin = 0x13;
constexpr char16_t fieldSeparator = 0x14; ///< Between a field's code and its result.
constexpr char16_t fieldEnd = 0x15;
} // namespace mark

/// The positions from `start` up to, but without, `end`.
struct Span {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool isEmpty() const { return start == end; }
    bool contains(int position) const { return start <= position && position < end; }
    bool operator==(const Span&) const = default;
};

/// The default is that of a new document in a Chinese Word.
struct CharacterFormat : richtext::Format {
    CharacterFormat() { pointSize = 10.5; }
    explicit CharacterFormat(const richtext::Format& format) : Format(format) {}

    int position = 0;   ///< Points above the base line.
    double spacing = 0; ///< Points added after each character.
    bool twoLinesInOne = false;
    /// On a slide, how far a script is raised, as a share of the size. 0 for the usual height.
    double scriptRise = 0;

    bool operator==(const CharacterFormat&) const = default;
};

struct ParagraphFormat {
    word::Alignment alignment = word::Alignment::Left;
    word::LineSpacing spacingRule = word::LineSpacing::Single;
    double lineSpacing = 12;
    bool inTable = false;

    bool operator==(const ParagraphFormat&) const = default;
};

/// What a picture mark, an anchor or the end of a cell stands for. It lives as long as its
/// character.
class Attachment {
public:
    virtual ~Attachment() = default;
    /// A copy that shares nothing changeable with this one.
    virtual std::shared_ptr<Attachment> clone() const = 0;
};

struct Character {
    char16_t code = 0;
    CharacterFormat format;
    ParagraphFormat paragraph; ///< A paragraph mark holds the format of the paragraph that it ends.
    bool showsCode = false;    ///< A field's first mark says whether code or result is shown.
    std::shared_ptr<Attachment> attachment;

    /// The attachment if it is a T, else null.
    template <class T>
    std::shared_ptr<T> attached() const {
        return std::dynamic_pointer_cast<T>(attachment);
    }
};

using Fragment = QList<Character>;

/// The same text with attachments of its own.
Fragment cloned(Fragment fragment);
/// Any kind of line end becomes a paragraph mark.
Fragment toFragment(QString text, const CharacterFormat& format = {},
                    const ParagraphFormat& paragraph = {});
Character anchorOf(std::shared_ptr<Attachment> shape);
/// The characters as they are, marks included.
QString rawText(const Fragment& fragment);
/// Adds a paragraph mark unless the text ends in one.
Fragment withFinalMark(Fragment fragment);

} // namespace velquin::standin

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

namespace velquin::richtext {

enum class Script { Normal, Superscript, Subscript };

/// How a character is set. The default is what the input line gives to typed text.
struct Format {
    Script script = Script::Normal;
    QString fontName = QStringLiteral("宋体");
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color; ///< Invalid for the automatic colour.

    bool operator==(const Format&) const = default;
};

/// A picture that stands in a text.
struct Picture {
    QByteArray bytes; ///< A whole picture file.
    QSizeF size;      ///< As shown, in points.

    bool operator==(const Picture&) const = default;
};

/// One position of a text: a UTF-16 unit, or a picture, which reads as a blank.
struct Character {
    QChar code;
    Format format;
    std::shared_ptr<const Picture> picture;

    bool operator==(const Character& other) const;
};

/// Neighbouring characters of one format, or a single picture.
struct Run {
    QString text;
    Format format;
    std::shared_ptr<const Picture> picture;
};

/// Formatted text as a value. Positions are those of `plainText()`; '\n' separates paragraphs.
class RichText {
public:
    RichText() = default;
    explicit RichText(QStringView text, const Format& format = {});
    explicit RichText(Picture picture);

    qsizetype size() const { return characters_.size(); }
    bool isEmpty() const { return characters_.isEmpty(); }
    const Character& operator[](qsizetype position) const { return characters_[position]; }
    Character& operator[](qsizetype position) { return characters_[position]; }
    auto begin() const { return characters_.begin(); }
    auto end() const { return characters_.end(); }
    auto begin() { return characters_.begin(); }
    auto end() { return characters_.end(); }

    QString plainText() const;
    QList<Run> runs() const;
    /// Whether any character is a superscript or a subscript.
    bool hasScripts() const;

    /// `length` characters from `position`, or all that follow it; clipped to the text.
    RichText mid(qsizetype position, qsizetype length = -1) const;
    void insert(qsizetype position, const RichText& text);
    void remove(qsizetype position, qsizetype length);
    RichText& operator+=(const RichText& text);
    RichText& operator+=(Character character);

    friend RichText operator+(RichText left, const RichText& right) { return left += right; }
    bool operator==(const RichText&) const = default;

private:
    QList<Character> characters_;
};

} // namespace velquin::richtext

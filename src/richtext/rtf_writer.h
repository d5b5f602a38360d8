#pragma once

#include "richtext/rich_text.h"

#include <QStringList>

namespace velquin::richtext {

/// Builds an RTF document. The font and colour tables grow with what is written.
class RtfWriter {
public:
    /// `word("fs", 24)` writes `\fs24`.
    RtfWriter& word(const char* name);
    RtfWriter& word(const char* name, int parameter);
    /// Opens a group, with `name` as its first control word if there is one.
    RtfWriter& open(const char* name = nullptr);
    /// Opens a group that readers skip unless they know it: `{\*\name`.
    RtfWriter& openIgnorable(const char* name);
    RtfWriter& close();

    /// Escaped text. '\n' ends a paragraph, '\v' and U+2028 a line, '\f' a page.
    RtfWriter& text(QStringView text);
    /// The control words that turn plain text into `format`; to be used inside a group.
    RtfWriter& format(const Format& format);
    /// A picture that cannot be decoded is left out.
    RtfWriter& picture(const Picture& picture);
    /// Each run in a group of its own.
    RtfWriter& richText(const RichText& text);

    int fontIndex(const QString& name);
    /// 0 for an invalid colour, which is the automatic one.
    int colorIndex(const QColor& color);

    /// The header and tables, all that was written, and the closing brace.
    QByteArray document() const;

private:
    void append(QByteArrayView characters);
    QByteArray fontTable() const;
    QByteArray colorTable() const;

    QByteArray body_;
    bool afterWord_ = false;
    QStringList fonts_{Format().fontName};
    QList<QRgb> colors_;
};

} // namespace velquin::richtext

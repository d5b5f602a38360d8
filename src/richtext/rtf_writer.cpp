/*
 * Builds an RTF document piece by piece: the chained calls add to a body, and document() puts the
 * header, font table, colour table and defaults before it. The tables are made last though they
 * stand first, because format() enters fonts and colours as the body needs them. A control word is
 * written without a blank behind it; afterWord_ remembers that one may be due, and append()
 * settles it.
 */
#include "richtext/rtf_writer.h"

#include "richtext/code_page.h"
#include "richtext/fonts.h"
#include "richtext/numbers.h"
#include "richtext/rtf_picture.h"

namespace velquin::richtext {
namespace {

/// How every document begins, up to the first font: Chinese text, with 宋体 as font 0.
constexpr char RtfHeader[] = R"({\rtf1\ansi\ansicpg936\deff0\deflang1033\deflangfe2052{\fonttbl)";
constexpr char bodyDefaults[] = R"(\uc1\pard\kerning2\f0\fs24 )";

bool isSpecial(char16_t code) {
    return code == u'\\' || code == u'{' || code == u'}';
}

bool isPrintableAscii(char16_t code) {
    return code >= u' ' && code <= u'~';
}

/// Font names are written in the code page, since not every reader takes `\u` in the font table.
QByteArray escapedFontName(const QString& name) {
    QByteArray escaped;
    for (const char byte : toCodePage(QString(name).remove(u';'), chineseCodePage)) {
        // Checked byte by byte, since the second byte of a double-byte character can equal a
        // backslash or a brace. 宋 becomes \'cb\'ce.
        if (isPrintableAscii(uchar(byte)) && !isSpecial(uchar(byte)))
            escaped += byte;
        else
            escaped += "\\'" + QByteArray(1, byte).toHex();
    }
    return escaped;
}

QByteArray charsetOf(const QString& fontName) {
    if (fontName == u"Symbol" || fontName.startsWith(u"Wingdings"))
        return "2";
    return isChineseFont(fontName) ? "134" : "0";
}

} // namespace

RtfWriter& RtfWriter::word(const char* name) {
    body_.append('\\').append(name);
    afterWord_ = true;
    return *this;
}

RtfWriter& RtfWriter::word(const char* name, int parameter) {
    word(name);
    // Goes past append(), which would put a blank between the word and its number.
    body_ += QByteArray::number(parameter);
    return *this;
}

RtfWriter& RtfWriter::open(const char* name) {
    append("{");
    return name ? word(name) : *this;
}

RtfWriter& RtfWriter::openIgnorable(const char* name) {
    append("{\\*");
    return word(name);
}

RtfWriter& RtfWriter::close() {
    append("}");
    return *this;
}

RtfWriter& RtfWriter::text(QStringView text) {
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const char ascii[] = {'\\', char(code)};
        if (code == u'\n' || code == QChar::ParagraphSeparator)
            word("par");
        else if (code == u'\v' || code == QChar::LineSeparator)
            word("line");
        else if (code == u'\f')
            word("page");
        else if (code == u'\t')
            word("tab");
        else if (isSpecial(code))
            append({ascii, 2});
        else if (isPrintableAscii(code))
            append({ascii + 1, 1});
        else if (code > u'~')
            append("\\u" + QByteArray::number(qint16(code)) + '?');
    }
    return *this;
}

// Word picks a font by the class of each character, so all three classes are given theirs.
RtfWriter& RtfWriter::format(const Format& format) {
    const int font = fontIndex(format.fontName);
    word("hich").word("af", font);
    word("dbch").word("af", isChineseFont(format.fontName) ? font : 0);
    // \loch comes last because the class stays in force for the run's text. With \dbch last,
    // RtfReader would give a font that is not Chinese back as font 0.
    word("loch").word("f", font);
    word("fs", roundHalfEven(format.pointSize * 2));
    if (format.bold)
        word("b");
    if (format.italic)
        word("i");
    if (format.underline)
        word("ul");
    if (format.color.isValid())
        word("cf", colorIndex(format.color));
    if (format.script != Script::Normal)
        word(format.script == Script::Superscript ? "super" : "sub");
    return *this;
}

RtfWriter& RtfWriter::picture(const Picture& picture) {
    if (const QByteArray group = rtfPictureGroup(picture); !group.isEmpty())
        append(group);
    return *this;
}

RtfWriter& RtfWriter::richText(const RichText& text) {
    for (const Run& run : text.runs()) {
        // A group for each run confines its format, so format() writes only the switches that are
        // on and need not turn one off.
        open().format(run.format);
        if (run.picture)
            picture(*run.picture);
        else
            this->text(run.text);
        close();
    }
    return *this;
}

int RtfWriter::fontIndex(const QString& name) {
    if (name.isEmpty())
        return 0;
    if (!fonts_.contains(name))
        fonts_.append(name);
    return int(fonts_.indexOf(name));
}

int RtfWriter::colorIndex(const QColor& color) {
    if (!color.isValid())
        return 0;
    // rgb() leaves out alpha, so colours that differ in it alone share an entry.
    if (!colors_.contains(color.rgb()))
        colors_.append(color.rgb());
    // Entry 0 is the automatic colour, so the first colour stored gets 1.
    return int(colors_.indexOf(color.rgb())) + 1;
}

QByteArray RtfWriter::document() const {
    // The first '}' ends the font table that RtfHeader opens, and the last one ends the document.
    return RtfHeader + fontTable() + '}' + colorTable() + bodyDefaults + body_ + '}';
}

/// A blank parts a control word from text that would otherwise lengthen it.
void RtfWriter::append(QByteArrayView characters) {
    // A brace or backslash ends a word by itself. Other text needs the blank even if it starts
    // with one, since a reader swallows the first. The characters must not be empty, which is why
    // picture() checks its group.
    if (std::exchange(afterWord_, false) && !isSpecial(uchar(characters.front())))
        body_ += ' ';
    body_.append(characters);
}

QByteArray RtfWriter::fontTable() const {
    QByteArray table;
    for (qsizetype index = 0; index < fonts_.size(); ++index) {
        table += "{\\f" + QByteArray::number(index) + "\\fnil\\fprq2\\fcharset" +
                 charsetOf(fonts_[index]) + ' ' + escapedFontName(fonts_[index]) + ";}";
    }
    return table;
}

QByteArray RtfWriter::colorTable() const {
    if (colors_.isEmpty())
        return {};
    QByteArray table = "{\\colortbl;";
    for (const QRgb color : colors_) {
        table += "\\red" + QByteArray::number(qRed(color)) + "\\green" +
                 QByteArray::number(qGreen(color)) + "\\blue" + QByteArray::number(qBlue(color)) +
                 ';';
    }
    return table + '}';
}

} // namespace velquin::richtext

/*
 * Converts between RichText and Qt's text documents. On the way in, each run becomes formatted
 * text or an image whose format also carries the picture's original file, while the document holds
 * a decoded copy as a resource for display. On the way out, blocks and their fragments are walked,
 * pictures are recovered from that stored file, and each paragraph break within the range becomes
 * a newline. A picture and a paragraph break each take one character, which keeps positions equal.
 */
#include "richtext/text_document.h"

#include "richtext/fonts.h"
#include "richtext/picture.h"
#include "richtext/units.h"

#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace velquin::richtext {
namespace {

/// Holds the picture's file. Well clear of the properties that a document's owner may add.
constexpr int pictureBytesProperty = QTextFormat::UserProperty + 0x1000;
/// Enough for a picture as wide as a page to be sharp at 200 %.
constexpr QSize largestShownImage(2048, 2048);

QTextCharFormat::VerticalAlignment alignmentOf(Script script) {
    switch (script) {
    case Script::Superscript: return QTextCharFormat::AlignSuperScript;
    case Script::Subscript: return QTextCharFormat::AlignSubScript;
    default: return QTextCharFormat::AlignNormal;
    }
}

// Alignments without a counterpart in Script, such as middle or top, come back as normal.
Script scriptOf(QTextCharFormat::VerticalAlignment alignment) {
    switch (alignment) {
    case QTextCharFormat::AlignSuperScript: return Script::Superscript;
    case QTextCharFormat::AlignSubScript: return Script::Subscript;
    default: return Script::Normal;
    }
}

QImage shownImage(const QByteArray& bytes) {
    const bool isDrawing = isMetafile(bytes);
    QImage image = decodePicture(bytes, isDrawing ? QSize() : largestShownImage);
    // A picture that cannot be decoded is shown as one light grey pixel, stretched to the size in
    // its image format. It thus keeps its place, and its file survives in the document.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
    }
    return image;
}

RichText richTextOf(QStringView text, const QTextCharFormat& charFormat) {
    RichText result(text, formatOf(charFormat));
    if (const auto picture = pictureOf(charFormat)) {
        // Qt may join neighbouring images of equal format in one fragment, so every object
        // replacement character gets the picture. In RichText the picture hangs on a blank.
        for (Character& character : result) {
            if (character.code == QChar::ObjectReplacementCharacter)
                character = {u' ', character.format, picture};
        }
    }
    return result;
}

} // namespace

QTextCharFormat charFormatOf(const Format& format) {
    QTextCharFormat charFormat;
    charFormat.setFontFamilies(fontFamilies(format.fontName));
    charFormat.setFontPointSize(format.pointSize);
    charFormat.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    charFormat.setFontItalic(format.italic);
    charFormat.setFontUnderline(format.underline);
    charFormat.setVerticalAlignment(alignmentOf(format.script));
    // An invalid colour is left unset, and formatOf() in turn leaves the colour at its default
    // when there is no brush, so an automatic colour survives the round trip.
    if (format.color.isValid())
        charFormat.setForeground(format.color);
    return charFormat;
}

Format formatOf(const QTextCharFormat& charFormat) {
    // Weights from DemiBold up count as bold, so a medium weight is read as normal.
    Format format{.script = scriptOf(charFormat.verticalAlignment()),
                  .bold = charFormat.fontWeight() >= QFont::DemiBold,
                  .italic = charFormat.fontItalic(),
                  .underline = charFormat.fontUnderline()};
    // Only the first family is kept; charFormatOf() builds the list anew from that name.
    format.fontName = charFormat.fontFamilies().toStringList().value(0, format.fontName);
    if (charFormat.fontPointSize() > 0)
        format.pointSize = charFormat.fontPointSize();
    if (charFormat.foreground().style() != Qt::NoBrush)
        format.color = charFormat.foreground().color();
    return format;
}

QTextImageFormat imageFormatOf(const Picture& picture, QTextDocument& document,
                               const Format& format) {
    // Named after its content, so the same file at several places or sizes shares one resource.
    const QString name =
        "picture:" + QCryptographicHash::hash(picture.bytes, QCryptographicHash::Sha1).toHex();
    document.addResource(QTextDocument::ImageResource, QUrl(name), shownImage(picture.bytes));

    QTextImageFormat imageFormat;
    imageFormat.merge(charFormatOf(format));
    imageFormat.setName(name);
    // Points become pixels at 96 to the inch: 72 points wide is 96 pixels.
    imageFormat.setWidth(picture.size.width() * pixelsPerPoint);
    imageFormat.setHeight(picture.size.height() * pixelsPerPoint);
    // The shown image may be scaled down, so the file itself travels with the format for
    // pictureOf() to return unchanged.
    imageFormat.setProperty(pictureBytesProperty, picture.bytes);
    return imageFormat;
}

std::shared_ptr<const Picture> pictureOf(const QTextCharFormat& charFormat) {
    // Images that did not come from imageFormatOf() lack the property and yield null. Their
    // replacement character then stays in the text as it is.
    if (!charFormat.isImageFormat() || !charFormat.hasProperty(pictureBytesProperty))
        return nullptr;
    const QTextImageFormat imageFormat = charFormat.toImageFormat();
    return std::make_shared<const Picture>(
        Picture{charFormat.property(pictureBytesProperty).toByteArray(),
                QSizeF(imageFormat.width(), imageFormat.height()) / pixelsPerPoint});
}

void insertRichText(QTextCursor& cursor, const RichText& text) {
    // Groups the removal and all insertions, which would otherwise be separate undo steps.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    for (const Run& run : text.runs()) {
        if (run.picture)
            cursor.insertImage(imageFormatOf(*run.picture, *cursor.document(), run.format));
        else
            cursor.insertText(run.text, charFormatOf(run.format));
    }
    cursor.endEditBlock();
}

RichText richTextOf(const QTextDocument& document) {
    // characterCount() includes the final paragraph's end, which has no newline in RichText. An
    // empty document counts 1, so the range is 0 to 0 and the result is empty.
    return richTextOf(document, 0, document.characterCount() - 1);
}

RichText richTextOf(const QTextDocument& document, int start, int end) {
    RichText text;
    // Starts at the block that contains the start and stops at the first one that begins at or
    // after the end. A start outside the document finds no valid block and gives empty text.
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            // Clips the fragment to the range, in its own offsets. For a fragment at 10 with 5
            // characters and the range 12 to 14, this gives 2 to 4; a fragment outside the range
            // gives an empty span and is skipped.
            const int from = std::max(start - fragment.position(), 0);
            const int to = std::min(end - fragment.position(), fragment.length());
            if (from < to)
                text += richTextOf(fragment.text().sliced(from, to - from), fragment.charFormat());
        }
        // Qt keeps the format of a paragraph's end with the paragraph that follows.
        if (const QTextBlock following = block.next();
            following.isValid() && following.position() <= end)
            text += Character{u'\n', formatOf(following.charFormat())};
    }
    return text;
}

RichText selectedRichText(const QTextCursor& cursor) {
    return richTextOf(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

} // namespace velquin::richtext

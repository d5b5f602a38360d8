/*
 * Moves a range to the system clipboard in three formats and brings content back in the richest
 * one on offer. Copying prepares RTF, plain text and a metafile together; the metafile is made
 * from the picked shapes, a lone picture or the painted text. Pasting turns what it finds into a
 * fragment or a picture mark and inserts that into the range.
 */
#include "standin/word/clipboard.h"

#include "richtext/clipboard.h"
#include "richtext/metafile.h"
#include "richtext/picture.h"
#include "standin/drawing/painting.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/inline_picture.h"
#include "standin/word/rtf_input.h"
#include "standin/word/rtf_output.h"
#include "standin/word/served_drawing.h"

#include <QPainter>

#include <cmath>

namespace velquin::standin {
namespace {

constexpr double sharpPixelsPerPoint = 6;
constexpr double mostPixels = 2e6;

/// As in Word, the picture of a text is as wide as the column, however short the text is.
QByteArray metafileOfText(const Fragment& text, const PageSetup& page) {
    const Layout layout(text, {{}, page.textArea().size()});
    const QSizeF size(page.textArea().width(),
                      layout.pageCount() == 1 ? layout.bottom() : page.textArea().height());
    // A text of 450 by 700 points would exceed the pixel limit at 6 per point, so it gets about
    // 2.52, or 1134 by 1764 pixels. One of 450 by 20 keeps 6.
    const double scale =
        std::min(sharpPixelsPerPoint, std::sqrt(mostPixels / size.width() / size.height()));
    // At least one pixel each way, since a QPainter cannot paint on an empty image.
    QImage image((size * scale).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    layout.paint(painter);
    // Painting must be over before the image is read.
    painter.end();
    return richtext::wrapInMetafile(image, size);
}

QByteArray metafileOf(const Fragment& text, const TextRange& range) {
    if (!range.pickedShapes().empty()) {
        const QImage image = pictureOf(range.document().drawing().onPage(shapesOf(range)));
        return richtext::wrapInMetafile(image, richtext::naturalSize(image));
    }
    const auto picture = text.first().attached<InlinePicture>();
    // A size of 2 means the picture and the final mark: such a picture keeps its own image and
    // size instead of being painted on a column.
    if (picture && withFinalMark(text).size() == 2)
        return richtext::wrapInMetafile(picture->image(), picture->size());
    return metafileOfText(text, range.document().page());
}

void insertPicture(TextRange& range, const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw office::Error("此方法或属性无效，因为剪贴板是空的或无效的");
    range.insert({pictureMark(InlinePicture::fromFile(bytes), range.typingFormat())});
}

} // namespace

void copyToClipboard(const TextRange& range) {
    const Fragment text = range.content();
    // This check must come before metafileOf, which reads the first character.
    if (text.isEmpty())
        throw office::Error("此方法或属性无效，因为没有选定文本");
    const PageSetup& page = range.document().page();
    const QString plain = range.pickedShapes().empty() ? range.text() : QString();
    // All three formats are made before put is called, so an exception in making one leaves the
    // clipboard as it was. Picked shapes have no plain text; otherwise "ab\r" is offered as
    // "ab\n".
    richtext::clipboard::put({.text = QString(plain).remove(mark::picture).replace('\r', '\n'),
                              .rtf = writeWordRtf({page, text}),
                              .metafile = metafileOf(text, range)});
}

void cutToClipboard(TextRange& range) {
    // If copying throws, the text is not cleared.
    copyToClipboard(range);
    range.clear();
}

void pasteFromClipboard(TextRange& range) {
    // Only the body is taken from the RTF; its page setup, header and footer are ignored. With no
    // format at all, insertPicture gets empty bytes and throws.
    if (const QByteArray rtf = richtext::clipboard::rtf(); !rtf.isEmpty())
        range.insert(readWordRtf(rtf).document.body);
    else if (const QString plain = richtext::clipboard::text(); !plain.isEmpty())
        range.insert(range.typed(plain));
    else
        insertPicture(range, richtext::clipboard::picture());
}

void pasteMetafile(TextRange& range) {
    insertPicture(range, richtext::clipboard::metafile());
}

} // namespace velquin::standin

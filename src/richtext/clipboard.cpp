#include "richtext/clipboard.h"

#include "richtext/picture.h"
#include "richtext/rtf.h"
#include "richtext/system_clipboard.h"

namespace velquin::richtext::clipboard {

QString text() {
    return system_clipboard::text().replace("\r\n", "\n").replace(u'\r', u'\n');
}

QByteArray rtf() {
    return system_clipboard::rtf();
}

RichText richText(const Format& plainFormat) {
    RichText formatted;
    if (attempt([&] { formatted = readRtf(rtf()); }) && !formatted.isEmpty())
        return formatted;
    if (const QString plain = text(); !plain.isEmpty())
        return RichText(plain, plainFormat);
    const Picture shown = naturalPicture(picture());
    return shown.size.isEmpty() ? RichText() : RichText(shown);
}

QByteArray picture() {
    const QByteArray bitmap = system_clipboard::bitmap();
    return bitmap.isEmpty() ? metafile() : bitmap;
}

QByteArray metafile() {
    return system_clipboard::metafile();
}

void put(const ClipboardContent& content) {
    if (!system_clipboard::replace(content))
        throw ClipboardError("剪贴板正被其他程序占用。");
}

void putRichText(const RichText& text) {
    put({.text = text.plainText(), .rtf = writeRtfForPasting(text)});
}

void putPicture(const QByteArray& bytes) {
    if (pictureKind(bytes) == PictureKind::Wmf)
        return put({.metafile = bytes});
    const QByteArray bitmap = encodeBmp(decodePicture(bytes));
    if (bitmap.isEmpty())
        throw ClipboardError("无法读取图片。");
    put({.bitmap = bitmap});
}

void clear() {
    put({});
    if (!system_clipboard::isEmpty())
        throw ClipboardError("无法清空剪贴板。");
}

void refill(const std::function<void()>& copy) {
    clear();
    copy();
    if (system_clipboard::isEmpty())
        throw ClipboardError("没有内容被复制到剪贴板。");
}

} // namespace velquin::richtext::clipboard

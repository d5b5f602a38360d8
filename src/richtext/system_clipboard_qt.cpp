/*
 * Serves the clipboard interface through Qt's own clipboard. RTF and metafiles are looked up under
 * a list of MIME types, and the first one offered wins. Replacing gathers the filled members in
 * one QMimeData and hands it over in a single call, so the formats appear together.
 */
#include "richtext/picture.h"
#include "richtext/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velquin::richtext::system_clipboard {
namespace {

constexpr char rtfType[] = "text/rtf";
constexpr char bitmapType[] = "image/bmp";
constexpr char metafileType[] = "image/x-wmf";

const QMimeData* offered() {
    return QGuiApplication::clipboard()->mimeData();
}

QByteArray firstOffered(std::initializer_list<const char*> types) {
    for (const char* type : types) {
        if (const QMimeData* data = offered(); data && data->hasFormat(type))
            return data->data(type);
    }
    return {};
}

} // namespace

QString text() {
    return QGuiApplication::clipboard()->text();
}

QByteArray rtf() {
    return firstOffered({rtfType, "application/rtf", "text/richtext"});
}

QByteArray bitmap() {
    // A BMP offered under its own type is passed on byte for byte. Otherwise Qt's decoded image is
    // encoded as a new BMP.
    const QByteArray file = firstOffered({bitmapType});
    return pictureKind(file) == PictureKind::Bmp ? file
                                                 : encodeBmp(QGuiApplication::clipboard()->image());
}

QByteArray metafile() {
    return firstOffered({metafileType, "image/wmf"});
}

bool isEmpty() {
    const QMimeData* data = offered();
    return !data || data->formats().isEmpty();
}

bool replace(const ClipboardContent& content) {
    auto data = std::make_unique<QMimeData>();
    if (!content.text.isEmpty())
        data->setText(content.text);
    if (!content.rtf.isEmpty())
        data->setData(rtfType, content.rtf);
    if (!content.bitmap.isEmpty()) {
        data->setData(bitmapType, content.bitmap);
        // Set beside the raw file for programs that ask Qt for an image and not for the BMP type.
        data->setImageData(decodePicture(content.bitmap));
    }
    if (!content.metafile.isEmpty())
        data->setData(metafileType, content.metafile);
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

} // namespace velquin::richtext::system_clipboard

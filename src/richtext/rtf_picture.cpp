/*
 * Turns the tokens of a \pict group into a picture file with a size in points, and a picture back
 * into such a group. On the way in, take() only stores what the tokens say and picture() assembles
 * the file afterwards, so words and data may come in either order. On the way out, the kind of
 * file decides which word describes the data, and kinds without a word here are re-encoded as PNG.
 */
#include "richtext/rtf_picture.h"

#include "richtext/bmp_file.h"
#include "richtext/metafile.h"
#include "richtext/numbers.h"
#include "richtext/picture.h"
#include "richtext/units.h"

#include <QBuffer>
#include <QImageReader>

namespace velquin::richtext {
namespace {

QSizeF pixelSize(QByteArray bitmap) {
    QBuffer buffer(&bitmap);
    return QImageReader(&buffer).size();
}

QByteArray sizeWords(const char* width, const char* height, QSizeF size) {
    return width + QByteArray::number(roundHalfEven(size.width())) + height +
           QByteArray::number(roundHalfEven(size.height()));
}

QByteArray group(const char* kind, QSizeF extent, QSizeF shownSize, const QByteArray& data) {
    constexpr qsizetype bytesPerLine = 64;
    QByteArray rtf = "{\\pict\\" + QByteArray(kind) + sizeWords("\\picw", "\\pich", extent) +
                     sizeWords("\\picwgoal", "\\pichgoal", shownSize * twipsPerPoint);
    // A full line holds 64 bytes as 128 hex digits. The tokenizer drops line ends inside text, so
    // they do no harm on reading.
    for (qsizetype start = 0; start < data.size(); start += bytesPerLine)
        rtf += '\n' + data.mid(start, bytesPerLine).toHex();
    return rtf + '}';
}

} // namespace

void RtfPictureReader::take(const RtfToken& token) {
    const auto& [name, parameter, ignorable] = token.word;
    const int value = parameter.value_or(0);
    if (token.kind == RtfToken::Kind::Text)
        hexDigits_ += token.bytes;
    else if (token.kind == RtfToken::Kind::Binary)
        binary_ += token.bytes;
    else if (name == "dibitmap")
        isDib_ = true;
    else if (name == "picw")
        extent_.setWidth(value);
    else if (name == "pich")
        extent_.setHeight(value);
    else if (name == "picwgoal")
        goalInTwips_.setWidth(value);
    else if (name == "pichgoal")
        goalInTwips_.setHeight(value);
    else if (name == "picscalex" && value > 0)
        scaleInPercent_.setWidth(value);
    else if (name == "picscaley" && value > 0)
        scaleInPercent_.setHeight(value);
}

std::optional<Picture> RtfPictureReader::picture() const {
    const QByteArray bytes = file();
    if (pictureKind(bytes) == PictureKind::Unknown)
        return std::nullopt;
    // A goal with a zero or missing side counts as none. A goal width of 2880 twips is 144 points,
    // and \picscalex50 makes that 72.
    const QSizeF size = goalInTwips_.isEmpty() ? naturalSize(bytes) : goalInTwips_ / twipsPerPoint;
    return Picture{bytes,
                   {size.width() * scaleInPercent_.width() / 100,
                    size.height() * scaleInPercent_.height() / 100}};
}

QByteArray RtfPictureReader::file() const {
    QByteArray data = binary_.isEmpty() ? QByteArray::fromHex(hexDigits_) : binary_;
    if (isDib_)
        return bmpFromDib(data);
    if (!isWmf(data))
        return data;
    // For a WMF, \picw and \pich are hundredths of a millimetre. The goal serves if either is
    // zero, and with neither size the data goes on unchanged.
    const QSizeF size =
        extent_.isEmpty() ? goalInTwips_ / twipsPerPoint : extent_ / himetricPerPoint;
    return size.isEmpty() ? data : withPlaceableHeader(data, size);
}

QByteArray rtfPictureGroup(const Picture& picture) {
    const QByteArray& bytes = picture.bytes;
    const QSizeF natural = naturalSize(bytes);
    const QSizeF shown = picture.size.isEmpty() ? natural : picture.size;
    switch (pictureKind(bytes)) {
    case PictureKind::Png: return group("pngblip", pixelSize(bytes), shown, bytes);
    case PictureKind::Jpeg: return group("jpegblip", pixelSize(bytes), shown, bytes);
    // A width of 72 points gives \picw2540 and \picwgoal1440.
    case PictureKind::Emf: return group("emfblip", natural * himetricPerPoint, shown, bytes);
    case PictureKind::Wmf:
        return group("wmetafile8", natural * himetricPerPoint, shown,
                     withoutPlaceableHeader(bytes));
    default: break;
    }
    const QImage image = decodePicture(bytes);
    // The empty result makes RtfWriter::picture() write nothing.
    return image.isNull() ? QByteArray() : group("pngblip", image.size(), shown, encodePng(image));
}

} // namespace velquin::richtext

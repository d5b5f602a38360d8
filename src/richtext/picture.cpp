/*
 * Recognises picture files by their bytes, decodes them within a bound, and works out their size
 * on paper. Decoding splits into bitmaps and metafiles, and a metafile that merely wraps a bitmap
 * goes back to the bitmap route. Whatever the route, the decoded image then gets the resolution
 * that matches the natural size taken from the file, even if it was shrunk. The encoders write
 * images back out as PNG or BMP.
 */
#include "richtext/picture.h"

#include "richtext/bmp_file.h"
#include "richtext/little_endian.h"
#include "richtext/metafile.h"
#include "richtext/metafile_player.h"
#include "richtext/numbers.h"
#include "richtext/png_reader.h"
#include "richtext/units.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QPainter>

namespace velquin::richtext {
namespace {

constexpr qint64 largestFile = 256 << 20;
constexpr QSize largestDrawing(4096, 4096);
/// Without a bound a drawing gets twice the screen's resolution, to be sharp at 200 %.
constexpr double drawingPixelsPerPoint = 2 * pixelsPerPoint;

template <class Number>
QSizeF bigEndianPair(const QByteArray& bytes, qsizetype offset) {
    return QSizeF(qbswap(numberAt<Number>(bytes, offset)),
                  qbswap(numberAt<Number>(bytes, offset + qsizetype(sizeof(Number)))));
}

/// The pixels per metre that a bitmap file states; empty if it states none.
QSizeF statedResolution(const QByteArray& bytes) {
    switch (pictureKind(bytes)) {
    case PictureKind::Png: {
        // The search stops at the image data, where the same four letters could occur by chance.
        // From the chunk's name, the two resolutions follow at 4 and 8 and the unit at 12; unit 1
        // means metres, and otherwise the values give only a pixel ratio.
        const qsizetype chunk = bytes.left(bytes.indexOf("IDAT")).indexOf("pHYs");
        const bool inMeters = chunk >= 0 && numberAt<quint8>(bytes, chunk + 12) == 1;
        return inMeters ? bigEndianPair<quint32>(bytes, chunk + 4) : QSizeF();
    }
    case PictureKind::Jpeg: {
        // A JFIF unit of 1 means dots per inch and 2 dots per centimetre, hence the factor 100.
        // Unit 0 gives only a pixel ratio, so it counts as no resolution.
        const int unit = bytes.mid(6, 4) == "JFIF" ? numberAt<quint8>(bytes, 13) : 0;
        const double unitsPerMeter = unit == 1 ? pointsPerMeter / pointsPerInch : 100;
        return unit != 0 ? bigEndianPair<quint16>(bytes, 14) * unitsPerMeter : QSizeF();
    }
    case PictureKind::Bmp: {
        // The older 12-byte header has no resolution fields.
        const bool hasInfoHeader = numberAt<quint32>(bytes, 14) >= 40;
        return hasInfoHeader ? QSizeF(numberAt<qint32>(bytes, 38), numberAt<qint32>(bytes, 42))
                             : QSizeF();
    }
    default: return {};
    }
}

/// Files count whole pixels per metre, in which 96 dpi is 3780: such a value means whole dpi.
double pointsAcross(int pixels, double pixelsPerMeter) {
    constexpr double metersPerInch = pointsPerInch / pointsPerMeter;
    constexpr double lowestDpi = 10;
    double dpi = pixelsPerMeter * metersPerInch;
    // One pixel per metre is 0.0254 dpi, so a whole count lies within that distance of the dpi it
    // stands for. 3780 gives 96.012, which becomes 96, and 192 pixels then measure exactly 144
    // points.
    if (std::abs(dpi - std::round(dpi)) < metersPerInch)
        dpi = std::round(dpi);
    // A missing resolution arrives as -1 or 0 and falls under the lowest dpi, as do implausibly
    // small ones; the size then follows the screen's resolution.
    return dpi < lowestDpi ? pixels / pixelsPerPoint : pixels * pointsPerInch / dpi;
}

QSizeF sizeOnPaper(QSize pixels, QSizeF pixelsPerMeter) {
    return {pointsAcross(pixels.width(), pixelsPerMeter.width()),
            pointsAcross(pixels.height(), pixelsPerMeter.height())};
}

// Keeps the proportions but never lets a side vanish: 1000 x 2 in a bound of 100 x 100 would be
// 100 x 0, and becomes 100 x 1.
QSize fitted(QSizeF size, QSize bound) {
    return size.scaled(bound, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

// An empty bound, such as the default one, means no limit.
bool exceeds(QSize pixels, QSize bound) {
    return !bound.isEmpty() && pixels.boundedTo(bound) != pixels;
}

/// Qt's reader, held to the format that the content shows.
class BitmapReader {
public:
    explicit BitmapReader(const QByteArray& bytes) {
        static const QMap<PictureKind, QByteArray> formats{{PictureKind::Png, "png"},
                                                           {PictureKind::Jpeg, "jpeg"},
                                                           {PictureKind::Gif, "gif"},
                                                           {PictureKind::Bmp, "bmp"},
                                                           {PictureKind::Ico, "ico"}};
        buffer_.setData(bytes);
        reader_.setAutoDetectImageFormat(false);
        // Kinds outside the map get a format name that no reader has, so their size is invalid and
        // reading gives a null image.
        reader_.setFormat(formats.value(pictureKind(bytes), "none"));
        reader_.setDevice(&buffer_);
    }

    QSize size() const { return reader_.size(); }

    /// A photograph is shrunk while it is decoded, which saves most of the time and memory.
    QImage read(QSize bound) {
        const QSize pixels = size();
        // The size comes from the header, so an oversized picture is refused before its pixels are
        // decoded. The product is taken in 64 bits because two int sides can overflow an int.
        if (qint64(pixels.width()) * pixels.height() > mostPicturePixels)
            return {};
        if (reader_.format() == "jpeg" && exceeds(pixels, bound))
            reader_.setScaledSize(fitted(pixels, bound));
        return reader_.read();
    }

private:
    // Declared before the reader, so that it outlives the reader that uses it.
    QBuffer buffer_;
    QImageReader reader_;
};

QImage decodeBitmap(const QByteArray& bytes, QSize bound) {
    if (pictureKind(bytes) == PictureKind::Bmp && isTruncatedBmp(bytes))
        return {};
    QImage image =
        pictureKind(bytes) == PictureKind::Png ? LoadPNG(bytes) : BitmapReader(bytes).read(bound);
    // A null image has size 0 x 0, exceeds no bound and is returned as it is. LoadPNG takes no
    // bound, so a large PNG is shrunk only below.
    if (!exceeds(image.size(), bound))
        return image;
    return image.scaled(fitted(image.size(), bound), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QImage decodeMetafile(const QByteArray& bytes, QSize bound) {
    // Decoding the wrapped bitmap itself keeps its own pixels, which playing the metafile would
    // resample.
    if (const QByteArray bitmap = isWmf(bytes) ? wrappedBitmap(bytes) : QByteArray();
        !bitmap.isEmpty())
        return decodeBitmap(bitmap, bound);

    const QSizeF size = metafileSize(bytes);
    if (size.isEmpty() || !isWholeMetafile(bytes))
        return {};
    // Without a bound, 2000 x 1000 points ask for about 5333 x 2667 pixels. The largest drawing
    // cuts that room to 4096 x 2667, and fitting the proportions gives 4096 x 2048.
    const QSizeF room = bound.isEmpty() ? size * drawingPixelsPerPoint : QSizeF(bound);
    return playMetafile(bytes, fitted(size, room.boundedTo(largestDrawing).toSize()));
}

QByteArray encode(const QImage& image, const char* format) {
    QBuffer buffer;
    return image.save(&buffer, format) ? buffer.data() : QByteArray();
}

} // namespace

PictureKind pictureKind(const QByteArray& bytes) {
    using namespace std::string_view_literals;
    // The icon signature needs the sv suffix: as a plain C string it would end at its first zero
    // byte, and the empty signature would match every input.
    static constexpr std::pair<std::string_view, PictureKind> signatures[] = {
        {"\x89PNG\r\n\x1a\n", PictureKind::Png},
        {"\xff\xd8\xff", PictureKind::Jpeg},
        {"GIF8", PictureKind::Gif},
        {"BM", PictureKind::Bmp},
        {"\0\0\1\0"sv, PictureKind::Ico}};
    for (const auto& [signature, kind] : signatures) {
        if (bytes.startsWith(QByteArrayView(signature.data(), qsizetype(signature.size()))))
            return kind;
    }
    if (isEmf(bytes))
        return PictureKind::Emf;
    return isWmf(bytes) ? PictureKind::Wmf : PictureKind::Unknown;
}

bool isMetafile(const QByteArray& bytes) {
    return isWmf(bytes) || isEmf(bytes);
}

QImage decodePicture(const QByteArray& bytes, QSize bound) {
    QImage image = isMetafile(bytes) ? decodeMetafile(bytes, bound) : decodeBitmap(bytes, bound);
    // The size is taken from the file, not from the decoded image, because shrinking changes the
    // pixel count. 3000 pixels at 300 dpi measure 720 points; shrunk to 1000 pixels, they get 100
    // dpi and still measure 720.
    setNaturalSize(image, naturalSize(bytes));
    return image;
}

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() <= largestFile ? file.read(file.size())
                                                                        : QByteArray();
}

QSizeF naturalSize(const QByteArray& bytes) {
    if (isMetafile(bytes))
        return metafileSize(bytes);
    const QSize pixels = BitmapReader(bytes).size();
    return pixels.isEmpty() ? QSizeF(0, 0) : sizeOnPaper(pixels, statedResolution(bytes));
}

QSizeF naturalSize(const QImage& image) {
    return sizeOnPaper(image.size(), QSizeF(image.dotsPerMeterX(), image.dotsPerMeterY()));
}

// The resolution is stored as whole pixels per metre: 192 pixels over 144 points give 3779.5,
// stored as 3780. An empty size leaves the image as it was, which also avoids dividing by zero.
void setNaturalSize(QImage& image, QSizeF size) {
    if (size.isEmpty())
        return;
    image.setDotsPerMeterX(roundHalfEven(image.width() * pointsPerMeter / size.width()));
    image.setDotsPerMeterY(roundHalfEven(image.height() * pointsPerMeter / size.height()));
}

Picture naturalPicture(const QByteArray& bytes) {
    return {bytes, naturalSize(bytes)};
}

QByteArray encodePng(const QImage& image) {
    return encode(image, "png");
}

QByteArray encodeBmp(const QImage& image) {
    if (image.isNull())
        return {};
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary, so painting has ended before the image is encoded.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    // The new image starts with a default resolution, so the original's must be copied for the
    // file to carry it.
    opaque.setDotsPerMeterX(image.dotsPerMeterX());
    opaque.setDotsPerMeterY(image.dotsPerMeterY());
    return encode(opaque, "bmp");
}

} // namespace velquin::richtext

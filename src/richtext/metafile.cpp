#include "richtext/metafile.h"

#include "richtext/bmp_file.h"
#include "richtext/little_endian.h"
#include "richtext/numbers.h"
#include "richtext/picture.h"
#include "richtext/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquin::richtext {
namespace {

constexpr quint32 placeableKey = 0x9ac6cdd7;
constexpr qsizetype placeableHeaderSize = 22;
constexpr qsizetype boxOffset = 6;
constexpr qsizetype wmfHeaderSize = 18;
constexpr qsizetype recordHeaderSize = 6;
/// The raster operation, colour usage and two rectangles that precede a record's bitmap.
constexpr qsizetype stretchDibParametersSize = 22;
constexpr int anisotropic = 8;

enum class Function : quint16 {
    End = 0x0000,
    SetMapMode = 0x0103,
    SetStretchMode = 0x0107,
    SetWindowOrigin = 0x020b,
    SetWindowExtent = 0x020c,
    SetViewportOrigin = 0x020d,
    SetViewportExtent = 0x020e,
    StretchDib = 0x0f43,
};

struct Record {
    Function function;
    QByteArrayView parameters;
};

qsizetype headerOffset(const QByteArray& wmf) {
    return numberAt<quint32>(wmf, 0) == placeableKey ? placeableHeaderSize : 0;
}

/// Calls `visit` for each record, and says whether they were whole up to the closing one.
bool visitRecords(const QByteArray& wmf, auto visit) {
    for (qsizetype offset = headerOffset(wmf) + wmfHeaderSize;;) {
        const qint64 size = qint64(numberAt<quint32>(wmf, offset)) * 2;
        if (size < recordHeaderSize || size > wmf.size() - offset)
            return false;
        const auto function = Function(numberAt<quint16>(wmf, offset + 4));
        if (function == Function::End)
            return true;
        visit(Record{function, QByteArrayView(wmf).sliced(offset, size).sliced(recordHeaderSize)});
        offset += size;
    }
}

QByteArray record(Function function, const QByteArray& parameters = {}) {
    return packed<quint32>((recordHeaderSize + parameters.size()) / 2) + packed<quint16>(function) +
           parameters;
}

/// A WMF of `records`, which hold up to `objectCount` pens, brushes and fonts at a time.
QByteArray wmfOf(const QByteArray& records, int objectCount) {
    constexpr int version = 0x0300;
    const QByteArray body = records + record(Function::End);
    qsizetype longest = 0;
    visitRecords(QByteArray(wmfHeaderSize, '\0') + body, [&](const Record& record) {
        longest = std::max(longest, recordHeaderSize + record.parameters.size());
    });
    return packed<quint16>(1, wmfHeaderSize / 2, version) +
           packed<quint32>((wmfHeaderSize + body.size()) / 2) + packed<quint16>(objectCount) +
           packed<quint32>(longest / 2) + packed<quint16>(0) + body;
}

/// A size in 16-bit coordinates: twips, or a coarser unit where those would overflow.
struct Frame {
    explicit Frame(QSizeF size) {
        constexpr double largest = std::numeric_limits<qint16>::max();
        const double inches = std::max(size.width(), size.height()) / pointsPerInch;
        unitsPerInch = int(std::clamp(largest / inches, 1.0, pointsPerInch * twipsPerPoint));
        const QSizeF units = size * unitsPerInch / pointsPerInch;
        width = roundHalfEven(std::clamp(units.width(), 1.0, largest));
        height = roundHalfEven(std::clamp(units.height(), 1.0, largest));
    }

    int unitsPerInch;
    int width;
    int height;
};

/// The size of the rectangle that is stored at `offset` as left, top, right and bottom.
template <class Coordinate>
QSizeF rectangleSize(const QByteArray& bytes, qsizetype offset) {
    const auto edge = [&](qsizetype index) {
        return double(numberAt<Coordinate>(bytes, offset + index * qsizetype(sizeof(Coordinate))));
    };
    return {std::abs(edge(2) - edge(0)), std::abs(edge(3) - edge(1))};
}

QSizeF firstWindowExtent(const QByteArray& wmf) {
    QSizeF extent(0, 0);
    visitRecords(wmf, [&](const Record& record) {
        if (record.function == Function::SetWindowExtent && extent.isEmpty())
            extent = QSizeF(std::abs(numberAt<qint16>(record.parameters, 2)),
                            std::abs(numberAt<qint16>(record.parameters, 0)));
    });
    return extent;
}

} // namespace

bool isWmf(const QByteArray& bytes) {
    const qsizetype offset = headerOffset(bytes);
    const int type = numberAt<quint16>(bytes, offset);
    return (type == 1 || type == 2) && numberAt<quint16>(bytes, offset + 2) == wmfHeaderSize / 2 &&
           bytes.size() >= offset + wmfHeaderSize;
}

bool isEmf(const QByteArray& bytes) {
    constexpr qsizetype signatureOffset = 40;
    return numberAt<quint32>(bytes, 0) == 1 && bytes.mid(signatureOffset, 4) == " EMF";
}

bool isWholeMetafile(const QByteArray& bytes) {
    constexpr qsizetype emfLengthOffset = 48;
    if (isEmf(bytes))
        return numberAt<quint32>(bytes, emfLengthOffset) <= quint64(bytes.size());
    return isWmf(bytes) && visitRecords(bytes, [](const Record&) {});
}

QSizeF metafileSize(const QByteArray& bytes) {
    constexpr qsizetype emfFrameOffset = 24;
    constexpr qsizetype unitsPerInchOffset = 14;
    if (isEmf(bytes))
        return rectangleSize<qint32>(bytes, emfFrameOffset) / himetricPerPoint;
    if (const int unitsPerInch = numberAt<quint16>(bytes, unitsPerInchOffset);
        headerOffset(bytes) > 0 && unitsPerInch > 0)
        return rectangleSize<qint16>(bytes, boxOffset) * pointsPerInch / unitsPerInch;
    return firstWindowExtent(bytes) / pixelsPerPoint;
}

QByteArray withoutPlaceableHeader(const QByteArray& wmf) {
    return wmf.mid(headerOffset(wmf));
}

QByteArray withPlaceableHeader(const QByteArray& wmf, QSizeF size) {
    const Frame frame(size);
    const QByteArray header =
        packed<quint32>(placeableKey) +
        packed<quint16>(0, 0, 0, frame.width, frame.height, frame.unitsPerInch, 0, 0);
    quint16 checksum = 0;
    for (qsizetype offset = 0; offset < header.size(); offset += 2)
        checksum ^= numberAt<quint16>(header, offset);
    return header + packed<quint16>(checksum) + withoutPlaceableHeader(wmf);
}

QByteArray stretchedOnto(const QByteArray& wmf, QSize pixels) {
    constexpr qsizetype objectCountOffset = 10;
    QByteArray records =
        record(Function::SetMapMode, packed<quint16>(anisotropic)) +
        record(Function::SetViewportExtent, packed<quint16>(pixels.height(), pixels.width()));
    if (headerOffset(wmf) > 0) {
        const auto edge = [&](int index) { return numberAt<qint16>(wmf, boxOffset + 2 * index); };
        records +=
            record(Function::SetWindowOrigin, packed<qint16>(edge(1), edge(0))) +
            record(Function::SetWindowExtent, packed<qint16>(edge(3) - edge(1), edge(2) - edge(0)));
    }
    visitRecords(wmf, [&](const Record& own) {
        if (own.function != Function::SetMapMode && own.function != Function::SetViewportOrigin &&
            own.function != Function::SetViewportExtent)
            records += record(own.function, own.parameters.toByteArray());
    });
    return wmfOf(records, numberAt<quint16>(wmf, headerOffset(wmf) + objectCountOffset));
}

QByteArray wrapInMetafile(const QImage& image, QSizeF size) {
    constexpr int halftone = 4;
    constexpr quint32 sourceCopy = 0x00cc0020;
    if (image.isNull() || size.isEmpty())
        return {};

    const Frame frame(size);
    const QByteArray bitmap = record(
        Function::StretchDib,
        packed<quint32>(sourceCopy) + packed<quint16>(0, image.height(), image.width(), 0, 0) +
            packed<quint16>(frame.height, frame.width, 0, 0) + dibFromBmp(encodeBmp(image)));
    const QByteArray records =
        record(Function::SetMapMode, packed<quint16>(anisotropic)) +
        record(Function::SetWindowOrigin, packed<quint16>(0, 0)) +
        record(Function::SetWindowExtent, packed<quint16>(frame.height, frame.width)) +
        record(Function::SetStretchMode, packed<quint16>(halftone)) + bitmap;
    return withPlaceableHeader(wmfOf(records, 0), size);
}

QByteArray wrappedBitmap(const QByteArray& wmf) {
    QByteArrayView dib;
    bool drawsMore = false;
    const bool whole = visitRecords(wmf, [&](const Record& record) {
        switch (record.function) {
        case Function::SetMapMode:
        case Function::SetStretchMode:
        case Function::SetWindowOrigin:
        case Function::SetWindowExtent: break;
        default:
            if (record.function == Function::StretchDib && dib.isEmpty() &&
                record.parameters.size() > stretchDibParametersSize)
                dib = record.parameters.sliced(stretchDibParametersSize);
            else
                drawsMore = true;
        }
    });
    return whole && !drawsMore ? bmpFromDib(dib.toByteArray()) : QByteArray();
}

} // namespace velquin::richtext

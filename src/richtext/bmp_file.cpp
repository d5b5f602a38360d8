#include "richtext/bmp_file.h"

#include "richtext/little_endian.h"

#include <algorithm>
#include <cmath>

namespace velquin::richtext {
namespace {

constexpr qsizetype bmpHeaderSize = 14;
constexpr qint64 infoHeaderSize = 40;
constexpr quint32 bitFields = 3;

} // namespace

QByteArray bmpFromDib(const QByteArray& dib) {
    constexpr qint64 coreHeaderSize = 12;
    const qint64 headerSize = numberAt<quint32>(dib, 0);
    const bool isCore = headerSize == coreHeaderSize;
    const int depth = numberAt<quint16>(dib, isCore ? 10 : 14);
    qint64 colors = isCore ? 0 : numberAt<quint32>(dib, 32);
    if (colors == 0 && depth <= 8)
        colors = 1 << depth;
    const bool masksFollow =
        headerSize == infoHeaderSize && numberAt<quint32>(dib, 16) == bitFields;
    const qint64 pixelsOffset = headerSize + (masksFollow ? 12 : 0) + colors * (isCore ? 3 : 4);
    if (headerSize < coreHeaderSize || pixelsOffset >= dib.size())
        return {};
    return "BM" + packed<quint32>(bmpHeaderSize + dib.size(), 0, bmpHeaderSize + pixelsOffset) +
           dib;
}

QByteArray dibFromBmp(const QByteArray& bmp) {
    return bmp.mid(bmpHeaderSize);
}

bool isTruncatedBmp(const QByteArray& bmp) {
    const QByteArrayView dib = QByteArrayView(bmp).sliced(std::min(bmpHeaderSize, bmp.size()));
    const quint32 compression = numberAt<quint32>(dib, 16);
    if (numberAt<quint32>(dib, 0) < infoHeaderSize ||
        (compression != 0 && compression != bitFields))
        return false;
    const double rowBits = double(numberAt<qint32>(dib, 4)) * numberAt<quint16>(dib, 14);
    const double rows = std::abs(double(numberAt<qint32>(dib, 8)));
    return numberAt<quint32>(bmp, 10) + std::ceil(rowBits / 32) * 4 * rows > double(bmp.size());
}

} // namespace velquin::richtext

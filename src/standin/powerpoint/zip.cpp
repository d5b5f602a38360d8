/*
 * Builds a ZIP archive in memory with its entries uncompressed. One pass writes each entry's
 * header and bytes and gathers the central listing, which goes after the entries and is followed
 * by the end record.
 */
#include "standin/powerpoint/zip.h"

#include <QDataStream>
#include <QIODevice>

namespace velquin::standin {
namespace {

// Written with the low byte first, these signatures start with the letters PK.
constexpr quint32 entrySignature = 0x04034b50;
constexpr quint32 listingSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr quint16 version = 20;
// The day is in the low five bits and the month in the next four: 0x21 is month 1, day 1.
constexpr quint16 firstDayOf1980 = 0x21;
constexpr quint16 none = 0;

// The usual CRC-32, one bit at a time from the lowest. The sum is inverted at the start and the
// end, so empty input gives 0.
quint32 crc32(const QByteArray& bytes) {
    constexpr quint32 polynomial = 0xedb88320;
    quint32 crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1) * polynomial;
    }
    return ~crc;
}

// The type of each argument sets the width of its field, so the casts at the calls matter. Paths
// and contents are appended outside, because QDataStream would put a length before a QByteArray.
template <class... Numbers>
QByteArray packed(Numbers... numbers) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << numbers);
    return bytes;
}

} // namespace

QByteArray writeZip(const QList<ZipEntry>& entries) {
    QByteArray archive, listing;
    for (const auto& [path, bytes] : entries) {
        const auto size = static_cast<quint32>(bytes.size());
        // The version; no flags, method or time; the date; the sum; the sizes; no extra field.
        const QByteArray header = packed(version, none, none, none, firstDayOf1980, crc32(bytes),
                                         size, size, quint16(path.size()), none);
        // No comment, disk number or attributes; then where the entry is.
        listing += packed(listingSignature, version) + header +
                   packed(none, none, none, quint32(0), quint32(archive.size())) + path;
        // Appended after the listing has taken archive.size() as the entry's place. A path of 5
        // bytes with 10 bytes of content takes 30 + 5 + 10, so the next entry is at 45.
        archive += packed(entrySignature) + header + path + bytes;
    }
    // The count is a 16-bit field, so the list may hold at most 65535 entries.
    const auto count = static_cast<quint16>(entries.size());
    return archive + listing +
           packed(endSignature, none, none, count, count, quint32(listing.size()),
                  quint32(archive.size()), none);
}

} // namespace velquin::standin

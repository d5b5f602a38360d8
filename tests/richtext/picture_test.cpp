/*
 * Encodes sample images as PNG, BMP and metafile and checks that decodePicture() and naturalSize()
 * recover pixels and size in points. A hand-made metafile stands for drawings, which have no
 * pixels of their own and are rendered to fit a bound. Damaged or oversized input has to give a
 * null image.
 */
#include "richtext/little_endian.h"
#include "richtext/metafile.h"
#include "samples.h"
#include "support/printers.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace velquin::richtext {
namespace {

QByteArray saved(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// 200 by 100 units without a placeable header, its left half filled in red.
QByteArray drawing() {
    // Each record begins with its length in 16-bit words, low half first, and then its function
    // number; parameters run y before x. The 40 in the header is the total, 9 + 5 + 5 + 7 + 4 + 7
    // + 3, and the 7 is the longest record, so a changed record has to be carried over to both.
    return packed<quint16>(1, 9, 0x300, 40, 0, 1, 7, 0, 0) + // header
           packed<quint16>(5, 0, 0x20b, 0, 0) +              // window origin
           packed<quint16>(5, 0, 0x20c, 100, 200) +          // window extent
           packed<quint16>(7, 0, 0x2fc, 0, 0x00ff, 0, 0) +   // brush
           packed<quint16>(4, 0, 0x12d, 0) +                 // select it
           packed<quint16>(7, 0, 0x41b, 100, 100, 0, 0) +    // rectangle
           packed<quint16>(3, 0, 0);
}

TEST(Picture, KeepsItsPixelsAndItsSizeOnPaper) {
    const QImage image = sampleImage();
    for (const QByteArray& file :
         {encodePng(image), encodeBmp(image), wrapInMetafile(image, {21, 10})}) {
        EXPECT_EQ(decodePicture(file), image);
        EXPECT_EQ(naturalSize(file), QSizeF(21, 10));
        EXPECT_EQ(naturalSize(decodePicture(file)), QSizeF(21, 10));
        // The bound of 21 halves 42 by 20 pixels to 21 by 10, keeping the proportions. The larger
        // bound changes nothing, since a bitmap is never enlarged here.
        EXPECT_EQ(decodePicture(file, {21, 21}).size(), QSize(21, 10));
        EXPECT_EQ(decodePicture(file, {500, 500}).size(), image.size());
    }
    // JPEG is lossy, so its size is compared but not its pixels.
    EXPECT_EQ(naturalSize(saved(image, "jpeg")), QSizeF(21, 10));
    EXPECT_EQ(decodePicture(saved(image, "jpeg"), {21, 21}).size(), QSize(21, 10));
    // A placeable header stores its bounds in signed 16-bit numbers. At 1440 units to the inch
    // 3000 points would be 60,000, past the limit of 32,767, so a coarser unit is needed and the
    // result is compared rounded.
    EXPECT_EQ(naturalSize(wrapInMetafile(image, {3000, 1500})).toSize(), QSize(3000, 1500));
}

TEST(Picture, WithoutAResolutionIsAt96Dpi) {
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000ff0000ffffff2c00000000010001000002024401003b");
    EXPECT_EQ(decodePicture(gif).pixelColor(0, 0), Qt::red);
    // One pixel at 96 dpi is 72 / 96 = 0.75 points; likewise 16 pixels give 12 points, and the 200
    // by 100 units of the drawing give 150 by 75.
    EXPECT_EQ(naturalSize(gif), QSizeF(0.75, 0.75));
    EXPECT_EQ(naturalSize(saved(sampleImage({16, 16}), "ico")), QSizeF(12, 12));
    EXPECT_EQ(naturalSize(drawing()), QSizeF(150, 75));
}

TEST(Picture, TransparencyStaysInPngAndTurnsWhiteInBmp) {
    QImage clear(2, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_EQ(decodePicture(encodePng(clear)).pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(decodePicture(encodeBmp(clear)).pixelColor(1, 1), Qt::white);
}

TEST(Picture, ADrawingIsRenderedToFitItsBound) {
    // Both files have the proportions 2:1, so a bound of 600 by 600 gives 600 by 300, scaled up
    // unlike a bitmap. The red half ends at x = 300, between the two pixels tested.
    for (const QByteArray& file : {drawing(), withPlaceableHeader(drawing(), {40, 20})}) {
        const QImage image = decodePicture(file, {600, 600});
        ASSERT_EQ(image.size(), QSize(600, 300));
        EXPECT_EQ(image.pixelColor(280, 280), Qt::red);
        EXPECT_EQ(image.pixelColor(320, 20), Qt::white);
    }
}

TEST(Picture, DamagedOrHugeIsNull) {
    const QImage image = sampleImage();
    // Bytes 18 to 25 of a BMP hold its width and height. The small file now claims 900 million
    // pixels, which must be refused rather than allocated.
    const QByteArray hugeBmp = encodeBmp(image).replace(18, 8, packed<qint32>(30'000, 30'000));
    // A file cut short gives null as a whole, not the part that could still be read. The 8 bytes
    // taken from the drawing are its end record of 6 and the last word of the rectangle.
    for (const QByteArray& file :
         {QByteArray(), QByteArray("BMW is no picture"), hugeBmp, encodePng(image).chopped(30),
          encodeBmp(image).chopped(500), wrapInMetafile(image, {21, 10}).chopped(500),
          drawing().chopped(8)})
        EXPECT_TRUE(decodePicture(file).isNull()) << file.left(8).toHex().toStdString();
}

} // namespace
} // namespace velquin::richtext

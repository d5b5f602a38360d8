/*
 * Puts text, RTF and pictures on the clipboard and reads them back, checking which format wins and
 * what a refill leaves. The tests share one clipboard, so each puts in what it reads.
 */
#include "richtext/clipboard.h"
#include "richtext/metafile.h"
#include "samples.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velquin::richtext {
namespace {

TEST(Clipboard, GivesRichTextFromTheBestThatItHolds) {
    clipboard::putRichText(sampleText());
    EXPECT_EQ(clipboard::richText(), sampleText());
    EXPECT_EQ(clipboard::text(), sampleText().plainText());
    clipboard::putRichText(RichText(u"H2O"));
    EXPECT_FALSE(clipboard::rtf().contains("\\par}")) << "a paste would break the paragraph";

    // Unreadable RTF falls back to the plain text, with \r\n turned into one \n and the given
    // format applied.
    clipboard::put({.text = "a\r\nb", .rtf = "damaged"});
    EXPECT_EQ(clipboard::richText({.bold = true}), RichText(u"a\nb", {.bold = true}));

    // PNG goes in and BMP comes out; 42 by 20 pixels at half a point each give the size of 21 by
    // 10.
    clipboard::putPicture(encodePng(sampleImage()));
    EXPECT_EQ(clipboard::richText(), RichText(Picture{encodeBmp(sampleImage()), {21, 10}}));

    clipboard::clear();
    EXPECT_TRUE(clipboard::richText().isEmpty());
    EXPECT_TRUE(clipboard::picture().isEmpty());
}

TEST(Clipboard, ARefillNeverLeavesWhatWasThereBefore) {
    const QByteArray wmf = wrapInMetafile(sampleImage(), {21, 10});
    clipboard::refill([&] { clipboard::putPicture(wmf); });
    EXPECT_EQ(clipboard::metafile(), wmf);
    EXPECT_EQ(clipboard::picture(), wmf);

    // A refill that puts nothing throws, but what was there before is gone by then.
    EXPECT_THROW(clipboard::refill([] {}), ClipboardError);
    EXPECT_TRUE(clipboard::metafile().isEmpty());
}

} // namespace
} // namespace velquin::richtext

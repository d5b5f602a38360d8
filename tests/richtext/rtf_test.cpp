#include "richtext/bmp_file.h"
#include "richtext/metafile.h"
#include "richtext/rtf.h"
#include "richtext/rtf_reader.h"
#include "samples.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>

namespace velquin::richtext {
namespace {

QByteArray document(const QByteArray& body) {
    return R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134{\*\panose 0201})"
           R"(\'cb\'ce\'cc\'e5{\*\falt SimSun};}{\f1\fcharset0 Calibri;}\f2 \'ba\'da\'cc\'e5;})"
           R"({\colortbl ;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}}\pard )" +
           body + "\\par\r\n}";
}

TEST(Rtf, WhatIsWrittenReadsBackTheSame) {
    const RichText drawing(Picture{wrapInMetafile(sampleImage(), {21, 10}), {42, 20}});
    for (const RichText& text : {RichText(), sampleText(), drawing})
        EXPECT_EQ(readRtf(writeRtf(text)), text);
}

TEST(Rtf, IsWrittenAsChineseTextWithOneClosingParagraphMark) {
    EXPECT_EQ(writeRtf(RichText(u"水{")),
              R"({\rtf1\ansi\ansicpg936\deff0\deflang1033\deflangfe2052{\fonttbl)"
              R"({\f0\fnil\fprq2\fcharset134 \'cb\'ce\'cc\'e5;}}\uc1\pard\kerning2\f0\fs24 )"
              R"({\hich\af0\dbch\af0\loch\f0\fs24\u27700?\{}\par})");
}

TEST(Rtf, ReadsTheTextOfOtherPrograms) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(H\sub 2\nosupersub O{\super +}\up6 2\up0 x\dn6 3\plain y)", "H_{2}O^{+2}x_{3}y"},
        {"\\'cb\r\n\\'ae\\'95N\\'d5\\\\ \xcb\xae", "水昇誠 水"},
        {R"(\f1\'e9\f2\'cb\'ae)", "é水"},
        {R"(\f1\dbch\af0\'cb\'ae\loch\'e9)", "水é"},
        {R"(\uc2\u27700\'cb\'aea{\uc0\u8593 b}\u-10176??\u-9216??)", "水a↑b𠀀"},
        {R"(a{\*\unknown b{c}\bin2 }}}{\unknown d}{\info{\title e}}{\v f})", "ad"},
        {R"({\field{\*\fldinst PAGE}{\fldrslt 7}}{\field{\fldinst x}})", "7"},
        {"a\\tab b\\line c\\\nd\\emdash\\-\\par", "a\tb\nc\nd—\n"},
        {R"(a{\pict\pngblip 00ff}\'zz\fs99999999999999 b)", "azzb"},
    };
    for (const auto& [body, notation] : cases)
        EXPECT_EQ(toNotation(readRtf(document(body))), notation) << body;
}

TEST(Rtf, ReadsTheFontThatWordChoseForEachClassOfCharacters) {
    const RichText text =
        readRtf(document(R"({\rtlch\af2\ltrch\cf1\fs21\loch\af1\hich\af1\dbch\f2 \'cb\'ae)"
                         R"(\hich\af0\dbch\af2\loch\f1\cf0 x}y)"));
    EXPECT_EQ(text, RichText(u"水", {.fontName = "黑体", .pointSize = 10.5, .color = Qt::red}) +
                        RichText(u"x", {.fontName = "Calibri", .pointSize = 10.5}) +
                        RichText(u"y"));
}

TEST(Rtf, ReadsTheEastAsianFormatsOfLibreOffice) {
    EXPECT_EQ(readRtf(document(R"(\loch\f1\dbch\af2\afs21\ab{\dbch\u27700\'3f}{\loch x})")),
              RichText(u"水", {.fontName = "黑体", .pointSize = 10.5, .bold = true}) +
                  RichText(u"x", {.fontName = "Calibri"}));
}

TEST(Rtf, ReadsEachPictureOnceAndAtItsShownSize) {
    const QByteArray png = encodePng(sampleImage());
    const QByteArray dib = dibFromBmp(encodeBmp(sampleImage()));
    const QByteArray wmf = withoutPlaceableHeader(wrapInMetafile(sampleImage(), {21, 10}));
    const QByteArray oldCopy = R"({\pict\wmetafile8\picwgoal800\pichgoal400 )" + wmf.toHex() + '}';
    for (const QByteArray& body : QByteArrayList{
             R"({\*\shppict{\pict{\*\picprop{\sp abc}}\picscalex200\picscaley50\picwgoal400)"
             R"(\pichgoal800\pngblip{\*\blipuid 00ff})" +
                 png.toHex() + R"(}}{\nonshppict)" + oldCopy + '}',
             R"({\pict\dibitmap0\picwgoal800\pichgoal400\bin)" + QByteArray::number(dib.size()) +
                 ' ' + dib + '}',
             R"({\object{\*\objdata 0105}{\result)" + oldCopy + "}}"}) {
        const RichText text = readRtf(document(body));
        ASSERT_EQ(text.size(), 1);
        ASSERT_TRUE(text[0].picture);
        EXPECT_EQ(text[0].picture->size, QSizeF(40, 20));
        EXPECT_EQ(decodePicture(text[0].picture->bytes).pixelColor(0, 0), Qt::blue);
    }
}

TEST(Rtf, DamageGivesAnErrorOrTheReadableText) {
    EXPECT_THROW(readRtf("plain"), RtfError);
    EXPECT_THROW(readRtf(document(QByteArray(100'000, '{'))), RtfError);
    EXPECT_EQ(readRtf(R"({\rtf1 a{\b b\bin999 c)").plainText(), "ab");

    const QByteArray whole = writeRtf(sampleText());
    std::minstd_rand random; // NOLINT(bugprone-random-generator-seed): the same damage each run
    for (qsizetype length = 0; length < whole.size(); ++length) {
        QByteArray damaged = whole;
        damaged[length] = "{}\\'-9*"[random() % 8];
        attempt([&] { readRtf(damaged); });
        attempt([&] { readRtf(whole.first(length)); });
    }
}

TEST(RtfReader, LetsASubclassReadItsOwnDestinations) {
    struct FieldReader : RtfReader {
        using RtfReader::read;
        void onText(const QString& text) override { log += text; }
        void onPicture(Picture) override {}
        void onGroupStart() override { log += '('; }
        void onGroupEnd() override { log += ')'; }
        bool onWord(const RtfWord& word) override {
            if (word.name == "field") {
                readGroup();
                log += '!';
            } else if (word.name == "fldinst") {
                log += '<' + readGroupText() + '>';
            }
            return word.name == "field" || word.name == "fldinst";
        }
        QString log;
    } reader;
    reader.read(R"({\rtf1 a{\field{\*\fldinst EQ {\b \\f}(1,2)}{\fldrslt r}}b})");
    EXPECT_EQ(reader.log, R"((a((<EQ \f(1,2)>)(r)!)b))");
}

} // namespace
} // namespace velquin::richtext

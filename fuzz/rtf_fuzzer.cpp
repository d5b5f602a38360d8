// Any bytes are read as RTF or refused, and what has been read survives being written and read.

#include "fuzzer.h"
#include "richtext/rtf.h"

#include <algorithm>

namespace velquin::fuzz {
namespace {

using namespace richtext;

/// The characters that RTF carries as they are, without font names, which it has in one code page.
RichText carried(const RichText& text) {
    RichText kept;
    for (Character character : text) {
        const char16_t code = character.code.unicode();
        if (code == u'\v' || code == u'\f' || code == QChar::LineSeparator ||
            code == QChar::ParagraphSeparator)
            character.code = u'\n';
        character.format.fontName.clear();
        if (!character.picture &&
            (character.code >= u' ' || character.code == u'\n' || code == u'\t'))
            kept += character;
    }
    return kept;
}

qsizetype pictureCount(const RichText& text) {
    return std::ranges::count_if(text, [](const Character& each) { return bool(each.picture); });
}

void requireRoundTrip(const RichText& text) {
    const QByteArray rtf = writeRtf(text);
    require(std::ranges::all_of(rtf, [](uchar byte) { return byte < 0x80; }), "RTF is ASCII");
    const RichText again = readRtf(rtf);
    require(carried(again) == carried(text), "characters and formats come back");
    if (pictureCount(again) > 0)
        require(pictureCount(readRtf(writeRtf(again))) == pictureCount(again),
                "a picture that was written once can be written again");
}

} // namespace

void tryInput(const QByteArray& input) {
    RichText text(QString::fromUtf8(input));
    attempt([&] { text = readRtf(input); });
    requireRoundTrip(text);
}

} // namespace velquin::fuzz

/*
 * Converts between RTF bytes and RichText values with the help of the reader and writer classes.
 * Reading goes through a small subclass that gathers the reported text and pictures, with their
 * formats, into one value; writing chains calls on a fresh RtfWriter and ends with document().
 */
#include "richtext/rtf.h"

#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace velquin::richtext {
namespace {

class BodyReader : RtfReader {
public:
    RichText body(QByteArrayView rtf) {
        read(rtf);
        // Takes off one mark at most: "a\par\par" becomes "a\n", and "a" stays as it is.
        if (!body_.isEmpty() && body_[body_.size() - 1].code == u'\n')
            body_.remove(body_.size() - 1, 1);
        return body_;
    }

private:
    void onText(const QString& text) override { body_ += RichText(text, format()); }

    void onPicture(Picture picture) override {
        body_ += Character{u' ', format(), std::make_shared<const Picture>(std::move(picture))};
    }

    RichText body_;
};

} // namespace

bool isRtf(QByteArrayView bytes) {
    return bytes.trimmed().startsWith("{\\rtf");
}

RichText readRtf(QByteArrayView bytes) {
    return BodyReader().body(bytes);
}

QByteArray writeRtf(const RichText& text) {
    return RtfWriter().richText(text).word("par").document();
}

QByteArray writeRtfForPasting(const RichText& text) {
    // A reader takes a last mark for the document's, so a text that ends in one needs another.
    return text.plainText().endsWith(u'\n') ? writeRtf(text)
                                            : RtfWriter().richText(text).document();
}

} // namespace velquin::richtext

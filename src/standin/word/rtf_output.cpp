#include "standin/word/rtf_output.h"

#include "richtext/rtf_writer.h"
#include "richtext/units.h"
#include "standin/word/field.h"
#include "standin/word/inline_picture.h"
#include "standin/word/shape_rtf.h"

namespace velquin::standin {
namespace {

using richtext::RtfWriter;

int twips(double points) {
    return qRound(points * richtext::twipsPerPoint);
}

RtfWriter& openRun(RtfWriter& rtf, const CharacterFormat& format) {
    rtf.open("plain").format(format);
    if (format.position != 0)
        rtf.word(format.position > 0 ? "up" : "dn", 2 * std::abs(format.position));
    if (format.spacing != 0)
        rtf.word("expndtw", twips(format.spacing));
    if (format.twoLinesInOne)
        rtf.word("twoinone", 0);
    return rtf;
}

/// RTF wants a paragraph's format at its start, while Word keeps it in the mark at its end.
void startParagraph(RtfWriter& rtf, const Fragment& text, int start) {
    const auto end = std::find_if(text.begin() + start, text.end(), [](const Character& next) {
        return next.code == mark::paragraph;
    });
    if (end == text.end())
        return;
    const ParagraphFormat& format = end->paragraph;
    rtf.word("pard").word(alignmentWords.at(static_cast<std::size_t>(format.alignment)));
    if (format.spacingRule == word::LineSpacing::Exactly)
        rtf.word("sl", -twips(format.lineSpacing)).word("slmult", 0);
}

bool isText(const Character& character) {
    return character.code >= u' ' || character.code == u'\t' || character.code == mark::lineBreak;
}

void writeSpan(RtfWriter& rtf, const Fragment& text, Span span) {
    for (int start = span.start, end = 0; start < span.end; start = end) {
        const Character& first = text[start];
        end = start + 1;
        if (first.code == mark::fieldBegin) {
            const Field field = fieldFrom(text, start);
            writeSpan(rtf.open("field").openIgnorable("fldinst"), text, field.code());
            writeSpan(rtf.close().open("fldrslt"), text, field.result());
            rtf.close().close();
            end = field.end + 1;
        } else if (first.code == mark::paragraph) {
            openRun(rtf, first.format).word("par").close();
            startParagraph(rtf, text, end);
        } else if (const auto picture = first.attached<InlinePicture>()) {
            openRun(rtf, first.format).picture(picture->shown()).close();
        } else if (const auto shape = first.attached<Shape>()) {
            writeShape(openRun(rtf, first.format), *shape);
            rtf.close();
        } else if (isText(first)) {
            while (end < span.end && isText(text[end]) && text[end].format == first.format)
                ++end;
            openRun(rtf, first.format).text(rawText(text.mid(start, end - start))).close();
        }
    }
}

void writePage(RtfWriter& rtf, const PageSetup& page) {
    rtf.word("paperw", twips(page.size.width())).word("paperh", twips(page.size.height()));
    rtf.word("margl", twips(page.margins.left())).word("margr", twips(page.margins.right()));
    rtf.word("margt", twips(page.margins.top())).word("margb", twips(page.margins.bottom()));
}

} // namespace

void writeText(RtfWriter& rtf, const Fragment& text) {
    startParagraph(rtf, text, 0);
    writeSpan(rtf, text, {0, static_cast<int>(text.size())});
}

QByteArray writeWordRtf(const DocumentContent& document) {
    RtfWriter rtf;
    writePage(rtf, document.page);
    writeText(rtf, document.body);
    return rtf.document();
}

QByteArray writeTemplateRtf(const AutoTextEntries& entries) {
    RtfWriter rtf;
    for (const auto& [name, text] : entries) {
        rtf.openIgnorable("autotext").openIgnorable("autotextname").text(name).close();
        writeText(rtf, text);
        rtf.close();
    }
    return rtf.word("par").document();
}

} // namespace velquin::standin

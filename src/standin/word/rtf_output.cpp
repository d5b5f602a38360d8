/*
 * Writes a document, or a set of AutoText entries, as RTF. For each story, writeStory() finds the
 * table rows and starts the first paragraph, then writeSpan() goes through the characters and
 * starts a further paragraph after each paragraph mark. Surroundings carries the rows and the
 * header's rule along, also into the code and result of fields. Runs are groups of their own,
 * opened by openRun() and closed by its caller.
 */
#include "standin/word/rtf_output.h"

#include "richtext/rtf_writer.h"
#include "richtext/units.h"
#include "standin/word/field.h"
#include "standin/word/header_footer.h"
#include "standin/word/inline_picture.h"
#include "standin/word/shape_rtf.h"
#include "standin/word/table.h"

namespace velquin::standin {
namespace {

using richtext::RtfWriter;

int twips(double points) {
    // Rounds to the nearest whole twip: 12.34 points are 246.8 twips and become 247.
    return qRound(points * richtext::twipsPerPoint);
}

RtfWriter& openRun(RtfWriter& rtf, const CharacterFormat& format) {
    // "plain" keeps the run from inheriting formats of the surrounding group, so only what differs
    // from the default has to follow. The caller closes the group.
    rtf.open("plain").format(format);
    if (format.position != 0)
        rtf.word(format.position > 0 ? "up" : "dn", 2 * std::abs(format.position));
    if (format.spacing != 0)
        rtf.word("expndtw", twips(format.spacing));
    if (format.twoLinesInOne)
        rtf.word("twoinone", 0);
    return rtf;
}

RtfWriter& writeRule(RtfWriter& rtf, const char* side) {
    // The style and width apply to the side named just before them, so the order matters.
    return rtf.word(side).word("brdrs").word("brdrw", twips(Layout::ruleWeight));
}

void startRow(RtfWriter& rtf, const TableRow& row) {
    // Left edge and least height are written once for the row, taken from its first cell; a row
    // must therefore have at least one.
    const Cell& first = row.cells.front().cell;
    rtf.word("trowd").word("trgaph", twips(Cell::padding)).word("trleft", twips(first.left));
    rtf.word("trrh", twips(first.leastHeight));
    for (const auto& [text, cell] : row.cells) {
        rtf.word("clvertalc");
        if (cell.isRuled) {
            for (const char* side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"})
                writeRule(rtf, side);
        }
        // "cellx" ends the description of its cell, so alignment and borders have to come before
        // it.
        rtf.word("cellx", twips(cell.right));
    }
}

/// What the paragraphs of a text need to know beyond their own marks.
struct Surroundings {
    std::vector<TableRow> rows;
    bool isUnderlined = false;
};

/// RTF wants a paragraph's format at its start, while Word keeps it in the mark at its end.
void startParagraph(RtfWriter& rtf, const Fragment& text, int start, const Surroundings& around) {
    // Looks ahead for the mark that ends the paragraph: in "ab¶cd¶" a start of 3 finds the mark at
    // 5. Text without a further mark gets no paragraph words.
    const auto end = std::find_if(text.begin() + start, text.end(), [](const Character& next) {
        return next.code == mark::paragraph;
    });
    if (end == text.end())
        return;
    const ParagraphFormat& format = end->paragraph;
    const TableRow* row = rowAt(around.rows, start);
    // Only the paragraph at the very start of a row describes the row; the others in it just say
    // "intbl".
    if (row && row->span().start == start)
        startRow(rtf, *row);
    // Paragraph formats carry over in RTF until "pard" resets them, so it comes first.
    rtf.word("pard").word(alignmentWords.at(static_cast<std::size_t>(format.alignment)));
    if (row)
        rtf.word("intbl");
    else if (around.isUnderlined)
        writeRule(rtf, "brdrb");
    if (format.spacingRule == word::LineSpacing::Exactly)
        rtf.word("sl", -twips(format.lineSpacing)).word("slmult", 0);
}

bool isText(const Character& character) {
    // Other codes below a blank end a run and are not written as text.
    return character.code >= u' ' || character.code == u'\t' || character.code == mark::lineBreak;
}

void writeSpan(RtfWriter& rtf, const Fragment& text, Span span, const Surroundings& around) {
    // Each pass handles one field, mark, picture, shape or run of text and leaves end where the
    // next begins. A character that fits none of the branches is passed over.
    for (int start = span.start, end = 0; start < span.end; start = end) {
        const Character& first = text[start];
        end = start + 1;
        if (first.code == mark::fieldBegin) {
            const Field field = fieldFrom(text, start);
            // Code and result are written by recursion with positions in the same text, so the
            // rows still match. The field's own marks are not written; the groups stand for them,
            // and end jumps past the last mark.
            writeSpan(rtf.open("field").openIgnorable("fldinst"), text, field.code(), around);
            writeSpan(rtf.close().open("fldrslt"), text, field.result(), around);
            rtf.close().close();
            end = field.end + 1;
        } else if (first.code == mark::paragraph) {
            openRun(rtf, first.format).word(first.attached<Cell>() ? "cell" : "par").close();
            // Spans exclude their end, so the row is over when its end equals the position after
            // this mark. "pard" then leaves the table.
            if (const TableRow* row = rowAt(around.rows, start); row && row->span().end == end)
                rtf.word("row").word("pard");
            startParagraph(rtf, text, end, around);
        } else if (const auto picture = first.attached<InlinePicture>()) {
            openRun(rtf, first.format).picture(picture->shown()).close();
        } else if (const auto shape = first.attached<Shape>()) {
            writeShape(openRun(rtf, first.format), *shape);
            rtf.close();
        } else if (isText(first)) {
            // Neighbours of equal format share one group, but never beyond the span, which may be
            // just part of a field.
            while (end < span.end && isText(text[end]) && text[end].format == first.format)
                ++end;
            openRun(rtf, first.format).text(rawText(text.mid(start, end - start))).close();
        }
    }
}

void writeStory(RtfWriter& rtf, const Fragment& text, bool isUnderlined) {
    const Surroundings around{rowsOf(text), isUnderlined};
    // writeSpan() starts only the paragraphs that follow a mark, so the first is started here.
    startParagraph(rtf, text, 0, around);
    writeSpan(rtf, text, {0, static_cast<int>(text.size())}, around);
}

void writePage(RtfWriter& rtf, const PageSetup& page) {
    rtf.word("paperw", twips(page.size.width())).word("paperh", twips(page.size.height()));
    rtf.word("margl", twips(page.margins.left())).word("margr", twips(page.margins.right()));
    rtf.word("margt", twips(page.margins.top())).word("margb", twips(page.margins.bottom()));
    if (page.isLandscape())
        rtf.word("landscape");
    // "sectd" resets the section's properties, so header and footer distances and columns have to
    // follow it.
    rtf.word("sectd").word("headery", twips(page.headerDistance));
    rtf.word("footery", twips(page.footerDistance));
    if (page.columns.count > 1)
        rtf.word("cols", page.columns.count).word("colsx", twips(page.columns.spacing));
}

} // namespace

void writeText(RtfWriter& rtf, const Fragment& text) {
    writeStory(rtf, text, false);
}

QByteArray writeWordRtf(const DocumentContent& document) {
    RtfWriter rtf;
    writePage(rtf, document.page);
    // Header and footer precede the body, as RTF expects them before the section's text.
    if (hasContent(document.header)) {
        writeStory(rtf.open("header"), document.header, document.page.hasHeaderRule);
        rtf.close();
    }
    if (hasContent(document.footer)) {
        writeText(rtf.open("footer"), document.footer);
        rtf.close();
    }
    writeText(rtf, document.body);
    return rtf.document();
}

QByteArray writeTemplateRtf(const AutoTextEntries& entries) {
    RtfWriter rtf;
    for (const auto& [name, text] : entries) {
        // The name goes into a group of its own within the entry, where readAutoTextEntry() picks
        // it up while reading the text.
        rtf.openIgnorable("autotext").openIgnorable("autotextname").text(name).close();
        writeText(rtf, text);
        rtf.close();
    }
    return rtf.word("par").document();
}

} // namespace velquin::standin

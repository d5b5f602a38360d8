/*
 * Makes the AutoText entries for exam papers, each a name with a function that puts the content
 * into a document and returns the range to store. The sealing line is built through Word's
 * objects, and the footers, tables and headings are written as RTF. That RTF is composed when the
 * list is made, but goes through a scratch file into Word when the entry's function runs.
 */
#include "toolbox/strip/exam_entries.h"

#include "office/drop_point.h"
#include "richtext/rtf_writer.h"
#include "richtext/units.h"

#include <QFile>

namespace velquin::toolbox {
namespace {

using richtext::Format;
using richtext::RtfWriter;

constexpr double bodySize = 10.5;
constexpr double footerSize = 9;
// The ideographic space, which is as wide as the font size. `footer` relies on this when it
// measures gaps by counting blanks.
constexpr QChar wideBlank = u'　';

// The group around the text keeps its format from spreading to what follows. The writer is
// returned so that calls can be chained.
RtfWriter& run(RtfWriter& rtf, const QString& text,
               const Format& format = {.pointSize = bodySize}) {
    return rtf.open().format(format).text(text).close();
}

Format headingFormat() {
    return {.fontName = "黑体", .pointSize = bodySize, .bold = true};
}

// For the first kind this gives "一、选择题" in the heading format, and behind it, in plain body size,
// the blanks for the number of questions and the marks, then the instructions.
QByteArray heading(const QuestionKind& kind) {
    RtfWriter rtf;
    run(rtf, QString("%1、%2").arg(kind.number, kind.name), headingFormat());
    return run(rtf, QString("（本题共____小题，共____分。%1）\n").arg(kind.instructions))
        .document();
}

/// A label under each column. `pitch` is the distance of the columns in points.
QByteArray footer(int columns, double pitch) {
    // In wide characters: ten of them in a label, and three numbers of about half that width when
    // they have one digit each, rounded up.
    constexpr int labelLength = 12;
    RtfWriter rtf;
    rtf.open().format({.pointSize = footerSize});
    // Writes a field as RTF wants it, the code first and then a result. The "1" shows until Word
    // updates the field, and the last close ends the outer group.
    const auto field = [&](QStringView code) {
        rtf.open("field").openIgnorable("fldinst").text(code).close();
        rtf.open("fldrslt").text(u"1").close().close();
    };
    for (int column = 1; column <= columns; ++column) {
        // Fills the pitch up with blanks after the label before. At 9 points, a pitch of 500 is 56
        // characters, less 12 for the label, so 44 blanks; a pitch of 348 gives 39 less 12, so 27.
        if (column > 1)
            rtf.text(QString(qRound(pitch / footerSize) - labelLength, wideBlank));
        rtf.text(u"试卷第");
        field(u" PAGE ");
        rtf.text(QString("版第%1页（共").arg(column));
        field(u" NUMPAGES ");
        rtf.text(u"版）");
    }
    return rtf.word("par").close().document();
}

/// A ruled row of centred texts. Lengths are points.
void row(RtfWriter& rtf, const QStringList& cells, double firstWidth, double otherWidth,
         double height) {
    // RTF counts in twentieths of a point, and takes whole numbers.
    const auto twips = [](double points) { return qRound(points * richtext::twipsPerPoint); };
    // A row first declares its cells and then fills them. A positive `trrh` is a least height, so
    // the row grows with its text.
    rtf.word("trowd").word("trgaph", twips(2)).word("trrh", twips(height));
    for (int index = 0; index < cells.size(); ++index) {
        rtf.word("clvertalc");
        for (const char* side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"})
            rtf.word(side).word("brdrs").word("brdrw", twips(0.5));
        // Gives the cell's right edge, not its width. With widths of 36 and 25.5, the first three
        // edges lie at 36, 61.5 and 87 points.
        rtf.word("cellx", twips(firstWidth + index * otherWidth));
    }
    // Must write as many cells as were declared above, which holds because both loops run over
    // `cells`.
    for (const QString& cell : cells) {
        rtf.word("pard").word("intbl").word("qc");
        // The cell's end mark stands inside the group, so that an empty cell has the body size
        // too.
        rtf.open().format({.pointSize = bodySize}).text(cell).word("cell").close();
    }
    // The closing `pard` drops the table property, or the text after the row would still count as
    // part of the table.
    rtf.word("row").word("pard");
}

QByteArray scoreTable() {
    constexpr double width = 50;
    RtfWriter rtf;
    row(rtf, {"得 分", "评卷人"}, width, width, 18);
    row(rtf, {"", ""}, width, width, 26);
    // Word needs a paragraph behind a table at the end of a document.
    return rtf.word("par").document();
}

/// Narrow enough for a page of three columns.
QByteArray answerGrid() {
    // The table is 36 and ten times 25.5 points wide, 291 in all. The number of questions has to
    // be a multiple of `perRow`, as the loop below writes full rows: 1 to 10, then 11 to 20.
    constexpr int questions = 20;
    constexpr int perRow = 10;
    constexpr double captionWidth = 36;
    constexpr double answerWidth = 25.5;
    RtfWriter rtf;
    run(rtf, "选择题答题表\n", headingFormat());
    for (int first = 1; first <= questions; first += perRow) {
        QStringList numbers{"题号"};
        QStringList answers{"答案"};
        for (int number = first; number < first + perRow; ++number) {
            numbers.append(QString::number(number));
            answers.append("");
        }
        row(rtf, numbers, captionWidth, answerWidth, 18);
        row(rtf, answers, captionWidth, answerWidth, 24);
    }
    return rtf.word("par").document();
}

/// Two lines that read upwards: the pupil's blanks, then the dotted line. They must fit between
/// their place and the narrowest margin of the presets, and onto the lowest page.
word::Range buildSealingLine(const word::Document& document) {
    // The lower edge lies at 670 points; the lowest page of the presets, 25 cm, has about 708.
    constexpr QRectF place(sealingLineLeft, 50, 20, 620);
    const word::Shape box = document.shapes().addTextbox(place, office::TextOrientation::Upward);
    box.line().setVisible(false);
    box.fill().setVisible(false);
    box.wrapFormat().setType(word::Wrap::None);
    office::placeOnPage(box, place.topLeft());

    const word::TextFrame frame = box.textFrame();
    // The text is turned, so its lines stack across the box's width of 20 points. Two lines of
    // exactly 9 take 18, which leaves no room for inner margins.
    frame.setMarginLeft(0);
    frame.setMarginRight(0);
    frame.setMarginTop(0);
    frame.setMarginBottom(0);
    const QString blank(18, u'_');
    const QString dots(17, u'…');
    // Each placeholder occurs four times, and `arg` fills every one of them. The `\r` parts the
    // two lines.
    frame.textRange().setText(
        QString("学校%1　班级%1　姓名%1　考号%1\r%2密%2封%2线%2").arg(blank, dots));
    const word::Range text = frame.textRange();
    text.font().setName("宋体");
    text.font().setSize(8);
    const word::ParagraphFormat lines = text.paragraphFormat();
    lines.setAlignment(word::Alignment::Center);
    lines.setLineSpacingRule(word::LineSpacing::Exactly);
    lines.setLineSpacing(9);

    // An entry is stored from a range, and a floating shape has none of its own. Selecting it
    // makes the window's selection yield the range it is anchored in.
    box.select();
    return document.activeWindow().selection().range();
}

/// Whether an entry ends in a paragraph mark of its own.
enum class Ending { Open, Paragraph };

office::TemplateEntry fromRtf(const store::ProgramFolder& folder, const QString& name,
                              const QByteArray& rtf, Ending ending = Ending::Open) {
    // The function runs after `fromRtf` has returned, so it holds copies of the folder, the RTF
    // and the ending.
    return {name, [=](const word::Document& document) {
                const QString path = folder.writeScratch(store::Scratch::RichText, rtf);
                const Restore tidy([&] { QFile::remove(path); });
                // Goes in at the very start, and the end is then measured on the whole content, so
                // the document should be empty beforehand.
                document.range(0, 0).insertFile(path);
                // How many paragraph marks a file brings along is up to Word.
                int end = document.content().end();
                // A table is not eaten into, since the text of its last mark is not a bare `\r`.
                // If 30 characters end in two marks, `end` stops at 28: an open entry takes 0 to
                // 28, and one with its own paragraph 0 to 29.
                while (end > 0 && document.range(end - 1, end).text() == u"\r")
                    --end;
                return document.range(0, end + (ending == Ending::Paragraph ? 1 : 0));
            }};
}

} // namespace

std::vector<office::TemplateEntry> examTemplateEntries(const store::ProgramFolder& folder) {
    std::vector<office::TemplateEntry> entries{
        fromRtf(folder, twoColumnFooterEntry, footer(2, 500)),
        fromRtf(folder, threeColumnFooterEntry, footer(3, 348)),
        {sealingLineEntry, buildSealingLine},
        fromRtf(folder, scoreTableEntry, scoreTable()),
        fromRtf(folder, answerGridEntry, answerGrid()),
    };
    // Stored under the caption of the menu item. The mark at the end keeps the heading a paragraph
    // apart from what comes after it.
    for (const QuestionKind& kind : questionKinds)
        entries.push_back(fromRtf(folder, kind.name, heading(kind), Ending::Paragraph));
    return entries;
}

} // namespace velquin::toolbox

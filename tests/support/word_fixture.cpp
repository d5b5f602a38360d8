#include "support/word_fixture.h"

#include "richtext/rtf.h"
#include "standin/word/field.h"
#include "standin/word/rtf_output.h"

#include <QRegularExpression>

namespace velquin::test {
namespace {

using namespace standin;

QString spelled(const Character& character) {
    switch (character.code) {
    case mark::picture: return "▣";
    case mark::anchor: return "⚓";
    case mark::paragraph: return "\n";
    default: return QChar(character.code);
    }
}

/// What opens and closes a run of characters like this one.
std::pair<QString, QString> bracketsOf(const Character& character) {
    // Control characters, such as field marks, take no brackets, so a run ends before them
    // whatever their format.
    if (character.code < u' ')
        return {};
    if (character.format.twoLinesInOne)
        return {"〔", "〕"};
    if (character.format.script == richtext::Script::Normal)
        return {};
    return {character.format.script == richtext::Script::Subscript ? "_{" : "^{", "}"};
}

} // namespace

QString numberedLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QString("第%1行").arg(line);
    return lines.join('\n');
}

QString describe(const Fragment& text, std::optional<Span> selection) {
    QString line;
    std::pair<QString, QString> brackets;
    // The final mark is visited but not written: at its position an open bracket is closed and a
    // selection that ends there gets its sign.
    const Fragment whole = withFinalMark(text);
    for (int position = 0; position < whole.size(); ++position) {
        const Character& character = whole[position];
        const auto next = bracketsOf(character);
        // The old run closes before the selection's sign and the new one opens after it. With the
        // 2 of H_{2}O selected this gives H«_{2}»O.
        if (next != brackets)
            line += brackets.second;
        if (selection && position == selection->start)
            line += selection->isEmpty() ? "|" : "«";
        else if (selection && position == selection->end)
            line += "»";
        if (std::exchange(brackets, next) != next)
            line += next.first;
        if (position + 1 < whole.size())
            line += spelled(character) + (character.showsCode ? "!" : "");
    }
    // A selection that takes in the final mark ends behind the last position, which the loop does
    // not reach.
    if (selection && selection->end == whole.size())
        line += "»";
    // The field's start, separator and end marks become signs, and blanks beside them go: a code "
    // PAGE " with the result 1 reads {PAGE=1}. Blanks at the end of a result are dropped too.
    return line.replace(QRegularExpression("\\x13(!?) *"), "{\\1")
        .replace(QRegularExpression(" *\\x14"), "=")
        .replace(QRegularExpression(" *\\x15"), "}");
}

WordRig::WordRig(office::WordSession::Target target, Office::Windows windows)
    : standinOffice(windows), session(backend, folder, target) {
    session.start();
    // Forgets the calls made by the start, so a test counts from its own first call.
    backend.reset();
}

QString WordRig::body() const {
    return describe(standinDocument().body()->text());
}

QString WordRig::bodyWithSelection() const {
    return describe(standinDocument().body()->text(), standinDocument().selection().span());
}

richtext::RichText WordRig::richBody() const {
    // Goes through RTF and back, so the result shows what the written RTF carries.
    return richtext::readRtf(writeWordRtf(standinDocument().content()));
}

QStringList WordRig::fieldCodes() const {
    const Fragment& text = standinDocument().body()->text();
    QStringList codes;
    for (const Field& field : fieldsOf(text))
        codes.append(rawText(text.mid(field.code().start, field.code().length())));
    return codes;
}

void WordRig::setBody(QString text) const {
    // Removes the sign and returns where it was, or the fallback if there was none. Each sign is
    // gone before the next is sought, so the positions fit the bare text.
    const auto takeMark = [&](QChar mark, qsizetype fallback) {
        const qsizetype position = text.indexOf(mark);
        text.remove(mark);
        return static_cast<int>(position < 0 ? fallback : position);
    };
    // The inner call runs first. "a«bc»d" gives 1 and then 3, "a|b" gives 1 for both, and a text
    // without signs puts the caret at its end.
    const int start = takeMark(u'«', takeMark(u'|', text.size()));
    const int end = takeMark(u'»', start);
    Document& document = standinDocument();
    TextRange whole(document, document.body(), document.body()->whole());
    whole.replace(toFragment(text));
    whole.setSpan({start, end});
    document.selection().moveTo(whole);
}

void WordRig::closeDocuments() const {
    // Closing changes which document is active, so it is asked for anew each time.
    while (!standinWord().documents().empty())
        standinWord().close(standinDocument());
}

std::vector<CaretOutOfView> caretsOutOfView() {
    const QString longParagraph(3000, u'文');
    return {{"40 lines", numberedLines(40), 0.5, 0},
            {"100 lines", numberedLines(100), 0.45, 1},
            {"a long paragraph", longParagraph, 0.3, 0},
            {"a paragraph from the page before", longParagraph, 0.5, 1}};
}

void WordRig::scrollAwayFromTheCaret(const CaretOutOfView& document) const {
    setBody("|" + document.text);
    Viewport(standinDocument()).scrollToShare({0, document.share});
}

Viewport::PagePoint WordRig::pagePointAt(QPoint cursor, QPointF pixel) const {
    const Viewport pages(standinDocument());
    const QPointF view = pages.place().view.topLeft();
    // The cursor alone decides the page; the pixel is then measured on that page even if it lies
    // outside it.
    const int page = pages.pageAt(cursor - view);
    return {page, pages.pageToView(page).inverted().map(pixel - view)};
}

QString WordRig::saveCopy() const {
    const QString path = folder.file("copy.rtf");
    store::writeFile(path, writeWordRtf(standinDocument().content()));
    return path;
}

} // namespace velquin::test

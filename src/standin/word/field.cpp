/*
 * Finds the fields in a text, works out their results and rewrites them in place. A field is not
 * an object of its own but a begin mark, its code, an optional separator with the result, and an
 * end mark, so it is read anew from the characters. Positions in a Field hold only until the text
 * changes. The editing functions therefore go backwards through a range and read each field again
 * just before they touch it.
 */
#include "standin/word/field.h"

#include "standin/word/document.h"

#include <ranges>

namespace velquin::standin {
namespace {

/// The result of a field that has one and whose kind the stand-in can work out.
std::optional<QString> resultOf(const TextRange& range, const Field& field) {
    const Document& document = range.document();
    const QString kind = fieldKind(range.story()->text(), field);
    // Pages are counted from 0, hence the one added.
    if (kind == "PAGE")
        return QString::number(document.placeOf(*range.story(), field.begin).page + 1);
    if (kind == "NUMPAGES" || kind == "SECTIONPAGES")
        return QString::number(document.layout().pageCount());
    // An EQ field is drawn from its code and needs no result. A field of another kind keeps the
    // result it has; only one without any gets the error text.
    if (kind == "EQ" || kind.isEmpty() || field.separator != field.end)
        return std::nullopt;
    return "错误!未定义书签。";
}

void update(const TextRange& range, const Field& field) {
    const auto result = resultOf(range, field);
    if (!result)
        return;
    Story& story = *range.story();
    // The result takes the format of the begin mark, whatever the old result looked like.
    const CharacterFormat format = story[field.begin].format;
    Fragment text = toFragment(*result, format);
    // A field without a separator gets one in front of its first result, or the text would become
    // part of its code.
    if (field.separator == field.end)
        text.prepend(Character{mark::fieldSeparator, format});
    story.replace(field.result(), text);
    range.document().markChanged();
}

/// Visits the range's fields from the last to the first, so that each may change its length.
void forEachField(const TextRange& range, const std::function<void(const Field&)>& visit) {
    const Story& story = *range.story();
    const QList<Field> fields = fieldsAt(story.text(), range.span());
    // An inner field begins after the outer one and is visited first. It may have moved the outer
    // field's separator and end but not its begin, so the field is found again from there.
    for (const Field& field : fields | std::views::reverse)
        visit(fieldFrom(story.text(), field.begin));
}

/// A selection never ends inside a field that shows its result.
void keepSelectionWhole(Document& document) {
    Selection& selection = document.selection();
    if (selection.pickedShapes().empty())
        selection.setSpan(selection.span());
}

} // namespace

QList<Field> fieldsOf(const Fragment& text) {
    QList<Field> fields;
    // A stack of indexes into `fields`, so that separators and end marks go to the innermost open
    // field. Indexes stay valid while the list grows. Separators and end marks with no open field
    // are ignored.
    QList<qsizetype> open;
    for (int position = 0; position < text.size(); ++position) {
        const char16_t code = text[position].code;
        if (code == mark::fieldBegin) {
            open.append(fields.size());
            // A separator equal to the begin means none has been found; the end mark then stands
            // in for it. Marks at 0, 3 and 5 give {0, 3, 5}. A field that is never closed keeps
            // its begin as its end.
            fields.append({position, position, position});
        } else if (code == mark::fieldSeparator && !open.isEmpty()) {
            fields[open.last()].separator = position;
        } else if (code == mark::fieldEnd && !open.isEmpty()) {
            Field& field = fields[open.takeLast()];
            field.end = position;
            if (field.separator == field.begin)
                field.separator = position;
        }
    }
    return fields;
}

QList<Field> fieldsAt(const Fragment& text, Span span) {
    QList<Field> inside;
    QList<Field> around;
    // Fields that begin in the span win over those around it. They come in the order of their
    // begin marks, so a later one around the span lies deeper and replaces the one before, which
    // leaves the innermost.
    for (const Field& field : fieldsOf(text)) {
        if (span.contains(field.begin))
            inside.append(field);
        else if (field.begin < span.start && span.end <= field.end)
            around = {field};
    }
    return inside.isEmpty() ? around : inside;
}

Field fieldFrom(const Fragment& text, int begin) {
    std::optional<int> separator;
    int position = begin;
    // `begin` must be at a begin mark, which is why the depth starts at 1. Separators of nested
    // fields are passed over, and a field without an end mark runs to the last character.
    for (int depth = 1; depth > 0 && position + 1 < text.size();) {
        const char16_t code = text[++position].code;
        depth += (code == mark::fieldBegin) - (code == mark::fieldEnd);
        if (code == mark::fieldSeparator && depth == 1)
            separator = position;
    }
    return {begin, separator.value_or(position), position};
}

QString fieldKind(const Fragment& text, const Field& field) {
    const QString code = rawText(text.mid(field.code().start, field.code().length()));
    // The code may run straight on into a switch: both " eq \f(1,2) " and "EQ\f(1,2)" give "EQ".
    return code.simplified().section(' ', 0, 0).section('\\', 0, 0).toUpper();
}

std::vector<bool> hiddenByFields(const Fragment& text) {
    std::vector<bool> hidden(text.size());
    const auto hide = [&](int start, int end) {
        std::fill(hidden.begin() + start, hidden.begin() + end, true);
    };
    for (const Field& field : fieldsOf(text)) {
        // For a field {0, 3, 5}, showing the code hides 3 and 4, and showing the result hides 0 to
        // 3 and 5. Entries are only ever set to true, so a nested field can't bring back what an
        // outer one hides.
        if (text[field.begin].showsCode) {
            hide(field.separator, field.end);
        } else {
            hide(field.begin, field.separator + 1);
            hide(field.end, field.end + 1);
        }
    }
    return hidden;
}

int addField(TextRange& range, const QString& code) {
    const CharacterFormat format = range.typingFormat();
    range.insert(Fragment{{mark::fieldBegin, format}} + range.typed(' ' + code + ' ') +
                 Fragment{{mark::fieldEnd, format}});
    // The range has to start at the inserted text for this to be the begin mark, which update and
    // the caller need.
    const int begin = range.span().start;
    update(range, fieldFrom(range.story()->text(), begin));
    return begin;
}

// `begin` must be the position of a begin mark, as hiddenByFields reads the flag from there alone.
void showFieldCode(TextRange& range, int begin, bool shows) {
    range.story()->change({begin, begin + 1}, [shows](Character& mark) { mark.showsCode = shows; });
    keepSelectionWhole(range.document());
    range.document().markChanged();
}

void toggleFieldCodes(TextRange& range) {
    // Fields are flipped one by one, so a range in which some show their code and others don't
    // stays mixed.
    forEachField(range, [&](const Field& field) {
        range.story()->change({field.begin, field.begin + 1},
                              [](Character& begin) { begin.showsCode = !begin.showsCode; });
    });
    keepSelectionWhole(range.document());
    range.document().markChanged();
}

void updateFields(TextRange& range) {
    forEachField(range, [&](const Field& field) { update(range, field); });
}

void unlinkFields(TextRange& range) {
    Story& story = *range.story();
    forEachField(range, [&](const Field& field) {
        // A field without a result, such as an EQ field, stays, as nothing would be left of it.
        // Inner fields go first, so the result copied from an outer one already has them as plain
        // text.
        if (field.separator != field.end)
            story.replace(field.whole(), story.copy(field.result()));
    });
    range.document().markChanged();
}

} // namespace velquin::standin

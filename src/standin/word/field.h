#pragma once

#include "standin/word/fragment.h"

namespace velquin::standin {

class TextRange;

/// Where a field's marks are. One without a result, as an equation, has its separator at its end.
struct Field {
    int begin = 0;
    int separator = 0;
    int end = 0;

    Span whole() const { return {begin, end + 1}; }
    Span code() const { return {begin + 1, separator}; }
    Span result() const { return {std::min(separator + 1, end), end}; }
};

/// All fields, nested ones too, in the order in which they begin.
QList<Field> fieldsOf(const Fragment& text);
/// The fields that begin in the span or, if none does, the innermost one around it.
QList<Field> fieldsAt(const Fragment& text, Span span);
/// The field whose first mark is at `begin`.
Field fieldFrom(const Fragment& text, int begin);
/// The first word of a field's code in capitals, such as "EQ" or "PAGE".
QString fieldKind(const Fragment& text, const Field& field);

/// For each position, whether it is hidden: a field shows either its code or its result.
std::vector<bool> hiddenByFields(const Fragment& text);

/// Replaces the range by a field that shows its result, and returns where its first mark is.
int addField(TextRange& range, const QString& code);
/// Of the field whose first mark is at `begin`.
void showFieldCode(TextRange& range, int begin, bool shows);
void toggleFieldCodes(TextRange& range);
void updateFields(TextRange& range);
/// Replaces each field that has a result by that result.
void unlinkFields(TextRange& range);

} // namespace velquin::standin

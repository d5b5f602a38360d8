/*
 * Turns a formula into text in two ways: bracket code for the input line, or a result at the
 * document's selection. The kind picks the separator in the first case and the writer in the
 * second. Fractions, radicals and valences become fields, while an isotope is typed as two lines
 * in one.
 */
#include "toolbox/formula.h"

#include "office/document_operations.h"
#include "richtext/numbers.h"

namespace velquin::toolbox {
namespace {

// Valence and isotope share the colon, so `[+1:Na]` and `[12:6]` do not carry their kind.
QChar separatorOf(FormulaKind kind) {
    switch (kind) {
    case FormulaKind::Fraction: return '/';
    case FormulaKind::Radical: return '\\';
    default: return ':';
    }
}

QString radicalCode(const QString& index, const QString& radicand) {
    // The index 2 is left out, as a bare root sign means a square root.
    const double value = richtext::leadingNumber(index);
    if (value == 2)
        return QString(R"(EQ \R(%1))").arg(radicand);
    // The index 3 over 2 gives `EQ \R(3,2)`; the index 1 becomes a blank.
    return QString(R"(EQ \R(%1,%2))").arg(value == 1 ? " " : index, radicand);
}

void addFieldAtSelection(const word::Document& document, const QString& code) {
    const word::Selection selection = document.activeWindow().selection();
    selection.fields().add(selection.range(), code);
}

void drawIsotope(const word::Document& document, const QString& mass, const QString& number) {
    office::typeTwoLinesInOne(office::Caret(document), mass.trimmed(), number.trimmed());
}

} // namespace

QString bracketCode(const Formula& formula) {
    return '[' + formula.first + separatorOf(formula.kind) + formula.second + ']';
}

void writeFormula(const word::Document& document, const Formula& formula) {
    const auto& [kind, first, second] = formula;
    switch (kind) {
    case FormulaKind::Fraction:
        return addFieldAtSelection(document, QString(R"(EQ \F(%1,%2))").arg(first, second));
    case FormulaKind::Radical: return addFieldAtSelection(document, radicalCode(first, second));
    case FormulaKind::Valence:
        return addFieldAtSelection(document, office::chargeOverlayCode(first, second));
    case FormulaKind::Isotope: return drawIsotope(document, first, second);
    }
}

} // namespace velquin::toolbox

#pragma once

#include <QString>

namespace velquin::word {
class Document;
}

namespace velquin::toolbox {

enum class FormulaKind { Fraction, Radical, Valence, Isotope };

/// A small form of two operands. They are never escaped, so they may hold field switches.
struct Formula {
    FormulaKind kind = FormulaKind::Fraction;
    QString first;  ///< Numerator, root index, valence or mass number.
    QString second; ///< Denominator, radicand, element symbol or atomic number.
};

/// What gives the formula when it is typed into the input line.
QString bracketCode(const Formula& formula);

/// Writes the formula at the document's selection, or nothing. Throws Failure.
void writeFormula(const word::Document& document, const Formula& formula);

} // namespace velquin::toolbox

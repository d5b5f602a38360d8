#pragma once

#include <QList>
#include <QString>

namespace velquin::graphs {

/// A piece of a formula, in the notation of richtext/notation.h. With a denominator, a fraction.
struct Term {
    QString text;
    QString denominator;
};

using Formula = QList<Term>;

} // namespace velquin::graphs

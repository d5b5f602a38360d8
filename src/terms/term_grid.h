#pragma once

#include "terms/library_row.h"

#include <QFrame>

namespace velquin::terms {

inline constexpr int iRowsPerPage = 9; ///< The rows of the term library, and so its page size.

/// `shp`, the term library's table: its headings, its rows, and which of them is selected.
class TermGrid : public QFrame {
public:
    TermGrid();

    /// Fills the rows from the top, hides the others and selects the first. Without any term all
    /// rows are shown blank, so that their menu can still be reached.
    void ReadToOle(const QList<store::Term>& terms);
    void selectTermRow(int index);

    const QList<LibraryRow*>& rows() const { return rows_; }
    int selectedIndex() const { return iCurRow; }
    /// The selected row if it holds a term, or else null.
    LibraryRow* current() const;
    QList<store::TermEdit> edits() const;

private:
    QList<LibraryRow*> rows_;
    int iCurRow = -1; ///< The selected row; -1 for none.
};

} // namespace velquin::terms

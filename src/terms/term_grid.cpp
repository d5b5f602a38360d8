/*
 * Builds the term table, a heading line over a fixed set of rows, and spreads one page of terms
 * over it. The rows are made once and refilled by ReadToOle. Filling, entering and editing a row
 * lead to selectTermRow, which moves the one selection kept in iCurRow.
 */
#include "terms/term_grid.h"

#include "widgets/icon_button.h"
#include "widgets/look.h"

#include <QBoxLayout>
#include <QLabel>

namespace velquin::terms {
namespace {

QWidget* makeHeadings() {
    const auto lblCap = [](int index, const char* text) {
        auto* label = new QLabel(text);
        label->setObjectName(widgets::indexedName("lblCap", index));
        label->setAlignment(Qt::AlignCenter);
        // The third heading does not go through layOutColumns' own sizing, so the policy is set
        // here, and its text cannot widen its column.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return label;
    };
    auto* line = new QWidget;
    QFont font = line->font();
    font.setBold(true);
    font.setPointSizeF(10.5);
    line->setFont(font);
    widgets::setColors(*line, widgets::colors::paleBlue);
    TermRow::layOutColumns(*line, lblCap(0, "文字词条："), lblCap(1, "图片词条："))
        ->addWidget(lblCap(2, "快捷方式："), 1);
    return line;
}

} // namespace

TermGrid::TermGrid() {
    setObjectName("shp");
    setFrameShape(StyledPanel);
    widgets::setColors(*this, widgets::colors::paper);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(makeHeadings());
    for (int index = 0; index < iRowsPerPage; ++index) {
        auto* row = new LibraryRow(index);
        // The list compiles because both signals have the same signature. Typing in a row thus
        // selects it, as entering it does.
        for (const auto signal : {&LibraryRow::entered, &LibraryRow::edited})
            connect(row, signal, this, [this, index] { selectTermRow(index); });
        column->addWidget(row, 1);
        rows_.append(row);
    }
}

// With 4 terms, rows 0 to 3 are filled and 4 to 8 vacant. Terms beyond the last row are not shown.
void TermGrid::ReadToOle(const QList<store::Term>& terms) {
    for (int index = 0; index < rows_.size(); ++index) {
        const bool filled = index < terms.size();
        rows_[index]->setTerm(filled ? std::optional(terms[index]) : std::nullopt);
        rows_[index]->setVacant(!filled && !terms.isEmpty());
    }
    selectTermRow(terms.isEmpty() ? -1 : 0);
}

void TermGrid::selectTermRow(int index) {
    if (index == iCurRow)
        return;
    // iCurRow is -1 before the first fill and after an empty one, so there may be no row to
    // unmark.
    if (iCurRow >= 0)
        rows_[iCurRow]->setSelected(false);
    iCurRow = index;
    if (iCurRow >= 0)
        rows_[iCurRow]->setSelected(true);
}

LibraryRow* TermGrid::current() const {
    // value() gives null for -1, where operator[] would be out of range.
    LibraryRow* row = rows_.value(iCurRow);
    return row && row->term() ? row : nullptr;
}

// Asks the unselected rows too, as an edit stays in its row when the selection moves on.
QList<store::TermEdit> TermGrid::edits() const {
    QList<store::TermEdit> edits;
    for (const LibraryRow* row : rows_) {
        if (const auto edit = row->edit())
            edits.append(*edit);
    }
    return edits;
}

} // namespace velquin::terms

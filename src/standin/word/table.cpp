/*
 * Finds the rows of tables in a flat text by gathering paragraphs into cells and cells into rows.
 */
#include "standin/word/table.h"

namespace velquin::standin {

std::vector<TableRow> rowsOf(const Fragment& text) {
    std::vector<TableRow> rows;
    for (int position = 0, start = 0; position < text.size(); ++position) {
        const Character& character = text[position];
        if (character.code != mark::paragraph)
            continue;
        const auto cell = character.attached<Cell>();
        if (cell) {
            // Cells from 0 to 100 and 100 to 200 share a row; a next one starting at 0 opens
            // another, as does text in between.
            const bool goesOn = !rows.empty() && rows.back().span().end == start &&
                                rows.back().cells.back().cell.right <= cell->left;
            if (!goesOn)
                rows.emplace_back();
            rows.back().cells.push_back({{start, position + 1}, *cell});
        }
        // A table paragraph without a cell leaves `start` alone, so it joins the cell that a later
        // mark closes.
        if (cell || !character.paragraph.inTable)
            start = position + 1;
    }
    return rows;
}

const TableRow* rowAt(const std::vector<TableRow>& rows, int position) {
    // Rows are in text order, which allows a binary search.
    const auto found = std::ranges::partition_point(
        rows, [&](const TableRow& row) { return row.span().end <= position; });
    return found != rows.end() && found->span().contains(position) ? &*found : nullptr;
}

} // namespace velquin::standin

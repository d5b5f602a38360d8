#pragma once

// Tables have no structure of their own here. A cell is a run of paragraphs that are `inTable`, the
// last of whose marks holds a `Cell`; a row is a run of cells from left to right.

#include "standin/word/fragment.h"

#include <vector>

namespace velquin::standin {

/// In points; the edges are measured from the column's left one.
struct Cell : Attachment {
    static constexpr double padding = 2;

    double left = 0;
    double right = 0;
    double leastHeight = 0;
    bool isRuled = false;

    std::shared_ptr<Attachment> clone() const override { return std::make_shared<Cell>(*this); }
};

struct TableRow {
    struct Entry {
        Span text;
        Cell cell;
    };
    std::vector<Entry> cells;

    Span span() const { return {cells.front().text.start, cells.back().text.end}; }
};

std::vector<TableRow> rowsOf(const Fragment& text);
/// The row around a position, or null.
const TableRow* rowAt(const std::vector<TableRow>& rows, int position);

} // namespace velquin::standin

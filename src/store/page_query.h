#pragma once

#include <QList>

#include <algorithm>

namespace velquin::store {

/// One page of a list whose rows are counted. Every move stays within the list; an empty list has
/// no pages, and stands on page 1.
struct PageQuery {
    int pageSize = 1;
    int page = 1;  ///< From 1.
    int count = 0; ///< The rows of the whole list, as last read.

    int pageCount() const { return (count + pageSize - 1) / pageSize; }
    /// The rows before this page.
    int offset() const { return (page - 1) * pageSize; }

    [[nodiscard]] PageQuery at(int wanted) const {
        return {pageSize, std::clamp(wanted, 1, std::max(pageCount(), 1)), count};
    }
    [[nodiscard]] PageQuery first() const { return at(1); }
    [[nodiscard]] PageQuery previous() const { return at(page - 1); }
    [[nodiscard]] PageQuery next() const { return at(page + 1); }
    [[nodiscard]] PageQuery last() const { return at(pageCount()); }
    /// The nearest page of a list that now has `rows` rows.
    [[nodiscard]] PageQuery recounted(int rows) const {
        return PageQuery{pageSize, page, rows}.at(page);
    }

    bool operator==(const PageQuery&) const = default;
};

/// The answer to a PageQuery, which is recounted with every reading.
template <class Row>
struct Page {
    PageQuery query;
    QList<Row> rows;
};

} // namespace velquin::store

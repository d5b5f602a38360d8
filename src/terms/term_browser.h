#pragma once

#include "store/terms.h"

namespace velquin::terms {

class BottomBar;
class TermGrid;

/// Decides which page the term library shows, and what becomes of the edits in its rows. Whoever
/// changes the terms or the file settles those edits first. Members throw DatabaseError.
class TermBrowser {
public:
    TermBrowser(store::Database& cnDB, TermGrid& grid, BottomBar& bar);

    store::TermOrder order() const { return order_; }
    const store::PageQuery& pages() const { return pages_; }

    /// The user's move, which is not made if the edits were to be saved and could not be.
    void turnTo(store::TermOrder order, int page);
    /// Shows the page nearest to the wanted one, and drops any edit. If it cannot be read, the rows
    /// are left blank.
    void loadPage(store::TermOrder order, int page);

    /// If rows are edited, asks whether to save them; afterwards none is.
    void settleEdits(const QString& question = "在继续浏览后续内容前要保存所作的修改吗？");
    /// All edited rows or none.
    void save();

private:
    store::Terms terms_;
    TermGrid& grid_;
    BottomBar& bar_;
    store::TermOrder order_ = store::TermOrder::Content;
    store::PageQuery pages_;
};

} // namespace velquin::terms

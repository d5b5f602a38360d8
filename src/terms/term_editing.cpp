/*
 * Changes terms in the database and then brings the grid up to date. Adding and deleting reload a
 * page, so edits elsewhere are settled first; pasting and deleting a picture refresh just the
 * current row, after the store has succeeded.
 */
#include "terms/term_editing.h"

#include "richtext/clipboard.h"
#include "terms/add_panel.h"
#include "terms/term_browser.h"
#include "terms/term_grid.h"
#include "widgets/messages.h"

#include <limits>

namespace velquin::terms {
namespace {

// loadPage() goes to the nearest page there is, so this leads to the last one.
constexpr int lastPage = std::numeric_limits<int>::max();

int lastRowOf(const store::PageQuery& pages) {
    // With 23 terms, 10 to a page and an offset of 20, this is min(3, 10) - 1 = 2. An empty list
    // gives -1.
    return std::min(pages.count - pages.offset(), pages.pageSize) - 1;
}

} // namespace

void TermEditing::add(AddPanel& panel) {
    browser_.settleEdits();
    terms_.add(panel.term());
    panel.clear();
    browser_.loadPage(store::TermOrder::Time, lastPage);
    grid_.selectTermRow(lastRowOf(browser_.pages()));
}

void TermEditing::deleteTerm() {
    const LibraryRow* row = grid_.current();
    if (!row)
        return;
    // Noted now, because loadPage() refills the rows.
    const qint64 ysID = row->term()->ysID;
    const int index = grid_.selectedIndex();
    const int page = browser_.pages().page;
    if (!widgets::askYesNo("确实要删除该词条吗？删除后无法恢复！", widgets::Answer::No))
        return;
    // Edits of the doomed term alone raise no question, as they go with it.
    if (std::ranges::any_of(grid_.edits(), [&](const auto& edit) { return edit.ysID != ysID; }))
        browser_.settleEdits();
    terms_.remove(ysID);
    browser_.loadPage(browser_.order(), page);
    // If the page vanished with its last term, another one is on show, where the old index means
    // nothing.
    if (browser_.pages().page == page)
        grid_.selectTermRow(std::min(index, lastRowOf(browser_.pages())));
}

void TermEditing::deletePicture() {
    if (grid_.current() && widgets::askToDeletePicture())
        storePicture({});
}

bool TermEditing::pasteText() {
    LibraryRow* row = grid_.current();
    const richtext::RichText text = richtext::clipboard::richText();
    if (!row || text.isEmpty())
        return false;
    store::Term term = *row->term();
    term.txtVisible = text;
    // The shortcut is derived anew from the pasted text and replaces the former one.
    term.txtFind = store::makeFindKey(text.plainText());
    terms_.update({{term.ysID, term.txtVisible, term.txtFind}});
    row->setTerm(term);
    return true;
}

void TermEditing::pastePicture() {
    // An empty picture must stop here, since storePicture() would take it as a deletion.
    if (const QByteArray picture = richtext::clipboard::picture(); !picture.isEmpty())
        storePicture(picture);
}

void TermEditing::storePicture(const QByteArray& picture) {
    if (LibraryRow* row = grid_.current()) {
        terms_.setPicture(row->term()->ysID, picture);
        row->setPicture(picture);
    }
}

} // namespace velquin::terms

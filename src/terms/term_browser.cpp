/*
 * Loads pages of terms into the grid and keeps order_ and pages_ in step with what it shows.
 * turnTo() settles the edits and then loads, because refilling the rows would lose them.
 */
#include "terms/term_browser.h"

#include "richtext/failure.h"
#include "terms/bottom_bar.h"
#include "terms/term_grid.h"
#include "widgets/icon_button.h"
#include "widgets/messages.h"

namespace velquin::terms {

TermBrowser::TermBrowser(store::Database& cnDB, TermGrid& grid, BottomBar& bar)
    : terms_(cnDB), grid_(grid), bar_(bar), pages_{iRowsPerPage} {}

void TermBrowser::turnTo(store::TermOrder order, int page) {
    // The boxes have run ahead, and must not stay there if the move fails.
    const Restore boxes([this] { bar_.showPlace(order_, pages_); });
    settleEdits();
    loadPage(order, page);
}

void TermBrowser::loadPage(store::TermOrder order, int page) {
    bar_.cmdSave->setEnabled(false);
    // The rows on show may be those of another file by now.
    Restore clearOLE([this] { grid_.ReadToOle({}); });
    const store::Page<store::Term> rsPage = terms_.page(order, {iRowsPerPage, page});
    clearOLE.dismiss();
    order_ = order;
    // Takes the page that was really read, which can differ from the wanted one.
    pages_ = rsPage.query;
    grid_.ReadToOle(rsPage.rows);
    bar_.showPlace(order_, pages_);
}

void TermBrowser::settleEdits(const QString& question) {
    if (grid_.edits().isEmpty())
        return;
    if (widgets::askYesNo(question))
        return save();
    // Giving a row its own stored term again resets the boxes and clears its flag.
    for (LibraryRow* row : grid_.rows())
        row->setTerm(row->term());
    bar_.cmdSave->setEnabled(false);
}

void TermBrowser::save() {
    // If this throws, no row has accepted its edit yet, so the edits stay and can be saved again.
    if (const QList<store::TermEdit> edits = grid_.edits(); !edits.isEmpty())
        terms_.update(edits);
    for (LibraryRow* row : grid_.rows())
        row->acceptEdit();
    bar_.cmdSave->setEnabled(false);
}

} // namespace velquin::terms

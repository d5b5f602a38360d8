#pragma once

#include "store/terms.h"

namespace velquin::terms {

class AddPanel;
class TermBrowser;
class TermGrid;

/// The term library's commands that are stored at once. All but `add` act on the selected term, and
/// do nothing without one. One that throws DatabaseError has changed nothing on show.
class TermEditing {
public:
    TermEditing(store::Database& cnDB, TermGrid& grid, TermBrowser& browser)
        : terms_(cnDB), grid_(grid), browser_(browser) {}

    /// Stores the panel's term, empties the panel and shows the term selected.
    void add(AddPanel& panel);
    void deleteTerm();
    void deletePicture();
    // A clipboard that holds nothing of the kind changes nothing.
    bool pasteText(); ///< Whether the text was replaced.
    void pastePicture();

private:
    void storePicture(const QByteArray& picture);

    store::Terms terms_;
    TermGrid& grid_;
    TermBrowser& browser_;
};

} // namespace velquin::terms

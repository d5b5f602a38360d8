#pragma once

namespace velquin::terms {

enum class Turn { First, Previous, Next, Last };

/// Where the term list stands. A page can start anywhere, as its length can change while it is on
/// show. A pair of buttons goes grey only once the user has reached that end with them.
struct ListPaging {
    int count = 0;
    int iVisCount = 5;    ///< The rows of a page.
    int lngPageStart = 1; ///< The position of the first of them, from 1.
    bool canGoBack = false;
    bool canGoOn = true;

    [[nodiscard]] ListPaging after(Turn turn) const;
    /// For a list that now has `terms` terms, and may have shrunk from under the page.
    [[nodiscard]] ListPaging recounted(int terms) const;
    /// Whether the turn that led here has run up against its end of the list.
    bool isStoppedAfter(Turn turn) const;
};

} // namespace velquin::terms

/*
 * Works out the next state of the paging as a new value, so that a caller can read the terms for
 * it before replacing the current one.
 */
#include "terms/list_paging.h"

#include <algorithm>

namespace velquin::terms {

ListPaging ListPaging::after(Turn turn) const {
    const auto hasMoreAfter = [this](int start) { return start + iVisCount <= count; };
    switch (turn) {
    case Turn::First: return {count, iVisCount, 1, false, true};
    case Turn::Last:
        // With 5 rows, 12 terms give 11 / 5 * 5 + 1 = 11, and 10 terms give 6, not an empty page
        // at 11. No terms give 1.
        return {count, iVisCount, std::max(count - 1, 0) / iVisCount * iVisCount + 1, true, false};
    case Turn::Previous: {
        const int start = std::max(lngPageStart - iVisCount, 1);
        return count == 0 ? *this : ListPaging{count, iVisCount, start, start > 1, true};
    }
    case Turn::Next: {
        const int start = lngPageStart + (hasMoreAfter(lngPageStart) ? iVisCount : 0);
        return {count, iVisCount, start, true, count == 0 ? canGoOn : hasMoreAfter(start)};
    }
    }
    return *this;
}

ListPaging ListPaging::recounted(int terms) const {
    ListPaging paging = *this;
    paging.count = terms;
    // Only the start is taken from the last page; the button flags stay as they were. Start 11
    // with 10 terms left becomes 6.
    if (lngPageStart > terms)
        paging.lngPageStart = paging.after(Turn::Last).lngPageStart;
    return paging;
}

bool ListPaging::isStoppedAfter(Turn turn) const {
    return (turn == Turn::Previous && (count == 0 || !canGoBack)) ||
           (turn == Turn::Next && (count == 0 || !canGoOn));
}

} // namespace velquin::terms

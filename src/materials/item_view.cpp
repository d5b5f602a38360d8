/*
 * Holds one page of items and the cell that is current on it, and reports changes by signals. A
 * read announces the new items before it selects cell 0, so that listeners to currentChanged
 * already have the page it refers to.
 */
#include "materials/item_view.h"

#include "richtext/failure.h"

namespace velquin::materials {

std::optional<store::Material> ItemView::current() const {
    return iOleEnabled < items().size() ? std::optional(items()[iOleEnabled]) : std::nullopt;
}

void ItemView::show(const QString& category) {
    read(category, 1);
    emit categoryShown();
}

void ItemView::turnTo(int page) {
    read(category_, page);
}

void ItemView::read(const QString& category, int page) {
    rsItems = materials_.page(category, {iPageSize, page});
    // Set only once the page has been read, so that a throw leaves the old category with its old
    // page.
    category_ = category;
    emit itemsChanged();
    select(0);
}

void ItemView::select(int cell) {
    iOleEnabled = cell;
    // A name typed for the previous item must not be stored under the one now selected.
    typedName_.reset();
    emit currentChanged();
}

void ItemView::refreshCurrent() {
    if (const auto item = current()) {
        rsItems.rows[iOleEnabled] = materials_.item(item->id);
        emit itemsChanged();
    }
}

void ItemView::storeTypedName() {
    const auto item = current();
    if (!item || !typedName_ || *typedName_ == item->name)
        return;
    // The name box then shows what is stored, also if that is still the old name.
    const Restore shown([this] { select(iOleEnabled); });
    materials_.rename(item->id, *typedName_);
    rsItems.rows[iOleEnabled].name = *typedName_;
}

} // namespace velquin::materials

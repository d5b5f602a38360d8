/*
 * Looks up, adds and removes the AutoText entries behind the items, and keeps two flags that tell
 * which kinds of change are still unsaved.
 */
#include "materials/item_entries.h"

namespace velquin::materials {

bool ItemEntries::hasEntry(const store::Material& item) const {
    bool found = false;
    attempt([&] { found = session_.findAutoTextEntry(item.entryName()).has_value(); });
    return found;
}

void ItemEntries::storeAutoTextEntry(const store::Material& item, const word::Range& content) {
    session_.objTemplate().autoTextEntries().add(item.entryName(), content);
    stored_ = true;
}

void ItemEntries::remove(const store::Material& item) {
    removed_ |=
        attempt([&] { session_.objTemplate().autoTextEntries().item(item.entryName()).remove(); });
}

void ItemEntries::save() {
    session_.objTemplate().save();
    // Cleared only after the save, so that a throw leaves both flags as they were.
    stored_ = removed_ = false;
}

void ItemEntries::secure() {
    // The second try lets its Failure through, but is made only if an entry was stored; an unsaved
    // removal alone is let go.
    if (!attempt([this] { save(); }) && stored_)
        save();
}

} // namespace velquin::materials

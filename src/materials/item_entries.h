#pragma once

#include "office/word_session.h"
#include "store/materials.h"

namespace velquin::materials {

/// The items' content: their AutoText entries in "user.dot". Word keeps changes to itself until the
/// template is saved, so this remembers whether there are any.
class ItemEntries {
public:
    explicit ItemEntries(office::WordSession& session) : session_(session) {}

    /// False also if Word cannot be asked.
    bool hasEntry(const store::Material& item) const;
    /// Makes `content` the item's entry, in place of any it had. Throws Failure.
    void storeAutoTextEntry(const store::Material& item, const word::Range& content);
    /// An entry that cannot be removed does no harm, as its number is never used again.
    void remove(const store::Material& item);

    bool hasUnsavedChanges() const { return stored_ || removed_; }
    /// Throws Failure.
    void save();
    /// Saves while Word is still there. Throws Failure only if an item's content is at stake.
    void secure();

private:
    office::WordSession& session_;
    bool stored_ = false;
    bool removed_ = false;
};

} // namespace velquin::materials

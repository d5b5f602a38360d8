#pragma once

// The two ways in which shapes get from Word into the library. Both take the previews by way of
// the clipboard, and throw Failure.

#include "materials/item_entries.h"

namespace velquin::materials {

/// Makes the shape that is selected in the user's document the item's content. After a failure, as
/// when no shape is selected, the item is as it was.
void replaceBySelectedShape(office::WordSession& session, ItemEntries& entries,
                            store::Materials& materials, const store::Material& item);

/// Ends every Word, makes an item of each floating shape of the document, and leaves the session on
/// a new Word with a blank document. After a failure the items that were complete stay.
void importDocument(office::WordSession& session, ItemEntries& entries, store::Materials& materials,
                    const QString& path, const QString& category);

} // namespace velquin::materials

#pragma once

#include "materials/item_entries.h"

class QWidget;

namespace velquin::materials {

class ItemView;

/// The commands on items, with their questions and messages. Those on the current item do nothing
/// if there is none. They throw the Failures for which they have no message of their own.
class ItemEditing {
public:
    ItemEditing(QWidget& window, office::WordSession& session, store::Materials& materials,
                ItemEntries& entries, ItemView& view)
        : window_(window), session_(session), materials_(materials), entries_(entries),
          view_(view) {}

    void addBlanks();
    void importFromWord();
    void replace();
    void deleteForGood();
    void moveToBin();
    void restore();
    /// The current item was dropped on a category of the tree.
    void dropOn(const QString& category);
    void saveAll();
    void saveTemplate();

private:
    QWidget& window_;
    office::WordSession& session_;
    store::Materials& materials_;
    ItemEntries& entries_;
    ItemView& view_;
};

} // namespace velquin::materials

#pragma once

#include "materials/tree_drag.h"

#include <optional>

namespace velquin::materials {

class FolderPage;
class ItemGrid;
class ItemView;
class PickUp;

/// Tells apart what the mouse does on the cells. The left button selects and picks up; the right
/// one opens an item's menu, or drags the item onto the tree.
class CellMouse : public QObject {
    Q_OBJECT

public:
    CellMouse(ItemGrid& grid, ItemView& view, CategoryTree& tree, PickUp& pickUp);

    /// The cells show that page's files from now on; with null, the view's items again.
    void setFolder(const FolderPage* folder) { folder_ = folder; }

signals:
    // Both concern the current item.
    void menuRequested();
    void droppedOn(const QString& category);

private:
    void press(int cell, Qt::MouseButton button, QPoint position);
    void move(int cell, Qt::MouseButtons held, QPoint position);
    void release(int cell, Qt::MouseButton button, QPoint position);
    void dragToTree(int cell, QPoint position);
    void select(int cell);

    ItemGrid& grid_;
    ItemView& view_;
    CategoryTree& tree_;
    PickUp& pickUp_;
    const FolderPage* folder_ = nullptr;
    QPoint pressPoint_;
    std::optional<TreeDrag> treeDrag_;
};

} // namespace velquin::materials

#pragma once

#include "materials/rules.h"

#include <QPoint>
#include <QPointer>
#include <QRubberBand>

namespace velquin::materials {

class CategoryTree;

/// What the user sees while something is dragged onto the tree: its outline, the pointer, and the
/// node that would take it. The drag lasts as long as this object. Positions are global.
class TreeDrag {
public:
    TreeDrag(CategoryTree& tree, Dragged dragged);
    TreeDrag(const TreeDrag&) = delete;
    TreeDrag& operator=(const TreeDrag&) = delete;
    ~TreeDrag();

    void moveTo(QPoint position);

private:
    QPointer<CategoryTree> tree_;
    Dragged dragged_;
    QPointer<QRubberBand> lblDrag; ///< The outline.
};

} // namespace velquin::materials

#include "materials/tree_drag.h"

#include "materials/category_tree.h"
#include "widgets/units.h"

#include <QGuiApplication>

namespace velquin::materials {

TreeDrag::TreeDrag(CategoryTree& tree, Dragged dragged)
    : tree_(&tree), dragged_(dragged),
      lblDrag(new QRubberBand(QRubberBand::Rectangle, tree.window())) {
    constexpr QSize outlineInTwips(495, 255);
    lblDrag->resize(widgets::twipsToPixels(outlineInTwips));
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

TreeDrag::~TreeDrag() {
    QGuiApplication::restoreOverrideCursor();
    delete lblDrag;
    if (tree_)
        tree_->markDropTarget({});
}

void TreeDrag::moveTo(QPoint position) {
    lblDrag->move(tree_->window()->mapFromGlobal(position));
    lblDrag->show();
    const QString over = tree_->codeAt(position);
    tree_->markDropTarget(over);
    tree_->unfold(over);
    const bool invites = !over.isEmpty() && invitesDrop(dragged_, tree_->selectedCode(), over);
    QGuiApplication::changeOverrideCursor(invites ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

} // namespace velquin::materials

/*
 * Turns the grid's press, move and release signals into selection, pick-up and drags onto the
 * tree. A press clears what an earlier gesture left and notes its point; later moves measure from
 * there, and the release ends the gesture. Left-button work is handed to pickUp_, while a
 * right-button drag lives in treeDrag_, whose presence tells release() a drop from a plain click.
 * While folder_ is set the cells are files, and the right button merely selects them.
 */
#include "materials/cell_mouse.h"

#include "materials/category_tree.h"
#include "materials/folder_page.h"
#include "materials/item_grid.h"
#include "materials/item_view.h"
#include "materials/pick_up.h"
#include "widgets/guarded.h"

namespace velquin::materials {

using widgets::guarded;

CellMouse::CellMouse(ItemGrid& grid, ItemView& view, CategoryTree& tree, PickUp& pickUp)
    : grid_(grid), view_(view), tree_(tree), pickUp_(pickUp) {
    connect(
        &grid, &ItemGrid::pressed, this,
        guarded([this](int cell, Qt::MouseButton button, QPoint at) { press(cell, button, at); }));
    connect(&grid, &ItemGrid::moved, this, &CellMouse::move);
    connect(&grid, &ItemGrid::released, this,
            guarded([this](int cell, Qt::MouseButton button, QPoint at) {
                release(cell, button, at);
            }));
}

void CellMouse::press(int cell, Qt::MouseButton button, QPoint position) {
    treeDrag_.reset();
    pressPoint_ = position;
    pickUp_.putBack();
    if (!folder_)
        view_.storeTypedName();
    // prepare() can refuse, and then the press neither selects nor picks up.
    if (button != Qt::LeftButton || !pickUp_.prepare())
        return;
    select(cell);
    if (folder_)
        pickUp_.takeFile(folder_->files().value(cell), position);
    else if (const auto item = view_.current())
        pickUp_.takeItem(*item, position);
}

void CellMouse::move(int cell, Qt::MouseButtons held, QPoint position) {
    // `held` must be exactly one button; with both down neither drag goes on.
    if (held == Qt::RightButton && !folder_)
        dragToTree(cell, position);
    else if (held == Qt::LeftButton)
        pickUp_.moveTo(position);
    else if (!pickUp_.isCarrying())
        grid_.hover(cell);
}

void CellMouse::release(int cell, Qt::MouseButton button, QPoint position) {
    select(cell);
    if (button == Qt::LeftButton)
        pickUp_.release(position);
    if (button != Qt::RightButton || folder_)
        return;
    if (!treeDrag_)
        return emit menuRequested();
    treeDrag_.reset();
    if (const QString category = tree_.codeAt(position); !category.isEmpty())
        emit droppedOn(category);
}

void CellMouse::dragToTree(int cell, QPoint position) {
    constexpr int thresholdInTwips = 500;
    if (!treeDrag_) {
        const QPoint way = position - pressPoint_;
        // The longer axis counts. With 15 twips to the pixel, 33 pixels (495) are still a click
        // and 34 (510) start the drag.
        if (widgets::pixelsToTwips(std::max(qAbs(way.x()), qAbs(way.y()))) < thresholdInTwips)
            return;
        select(cell);
        treeDrag_.emplace(tree_, Dragged::Item);
    }
    treeDrag_->moveTo(position);
}

void CellMouse::select(int cell) {
    if (folder_)
        grid_.setCurrent(cell);
    else
        view_.select(cell);
}

} // namespace velquin::materials

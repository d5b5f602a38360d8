#include "materials/rules.h"

#include "store/categories.h"

#include <algorithm>

namespace velquin::materials {
namespace {

constexpr int cellPitch = cellSide + cellGap;
/// A cell joins a row only if this much is left from its neighbour's left edge on.
constexpr int roomForTwoCells = cellSide * 22 / 10;

} // namespace

int columnsFor(int width) {
    return width < widthFor(2) ? 1 : 2 + (width - widthFor(2)) / cellPitch;
}

int widthFor(int columns) {
    return gridMargin + roomForTwoCells + (columns - 2) * cellPitch;
}

int blanksToAdd(int itemsOnPage) {
    return iGridColumns - itemsOnPage % iGridColumns;
}

ItemCommands commandsFor(const QString& category) {
    const bool isBin = category == store::category::bin;
    return {.change = true, .add = !isBin, .restore = isBin};
}

QSizeF itemGhostSize(QSizeF preview, QSizeF content, int zoom) {
    if (!content.isValid())
        return preview * zoom / 100;
    // A straight line has no extent across, but its ghost must have one.
    constexpr double acrossLine = 200;
    constexpr double margin = 20;
    const auto side = [zoom](double length) {
        return length == 0 ? acrossLine : length * zoom / 100 + margin;
    };
    return {side(content.width()), side(content.height())};
}

bool invitesDrop(Dragged dragged, const QString& selected, const QString& over) {
    return (dragged == Dragged::Item && over == store::category::bin) ||
           store::category::canMove(selected, over);
}

} // namespace velquin::materials

#pragma once

// The library's arithmetic and decisions. Lengths are twips.

#include <QSizeF>
#include <QString>

namespace velquin::materials {

constexpr int iPageSize = 20;   ///< The cells of a page.
constexpr int iGridColumns = 7; ///< The cells of a row, until the window is resized.
constexpr int cellSide = 1060;
constexpr int cellGap = 50;
constexpr int gridMargin = 60;

/// The cells of a row in a grid of this width; at least one.
int columnsFor(int width);
/// The least width that gives this many cells a row.
int widthFor(int columns);

/// The blank items that fill up the last row of a page, or make a new one.
int blanksToAdd(int itemsOnPage);

/// Which commands on items are offered.
struct ItemCommands {
    bool change = false; ///< Replace, and delete for good.
    bool add = false;    ///< Add, import, and move to the bin.
    bool restore = false;

    bool operator==(const ItemCommands&) const = default;
};

ItemCommands commandsFor(const QString& category);

/// The size of an item's ghost at a zoom in percent. `content` is not valid for an item that will
/// go in as its preview.
QSizeF itemGhostSize(QSizeF preview, QSizeF content, int zoom);

enum class Dragged { Category, Item };

/// Whether the pointer invites a drop on `over` while the category `selected` is on show.
bool invitesDrop(Dragged dragged, const QString& selected, const QString& over);

} // namespace velquin::materials

#pragma once

#include <QScrollArea>

#include <optional>

namespace velquin::materials {

/// What one cell shows.
struct CellContent {
    /// A picture file. Bytes that are none give a placeholder; nothing at all, an empty cell.
    std::optional<QByteArray> picture;
    QString toolTip;
};

/// A page of pictures, in as many columns as there is room for.
class ItemGrid : public QScrollArea {
    Q_OBJECT

public:
    ItemGrid();

    /// The cells that are left over are hidden.
    void setCells(const QList<CellContent>& contents);
    /// Puts the focus frame on the cell.
    void setCurrent(int cell);
    /// Lends the focus frame to a cell until the mouse leaves the grid.
    void hover(int cell);
    /// The physical pixels that a cell's picture can take.
    QSize pictureBound() const;

    QSize sizeHint() const override;

signals:
    // Positions are global.
    void pressed(int cell, Qt::MouseButton button, QPoint position);
    void moved(int cell, Qt::MouseButtons held, QPoint position);
    void released(int cell, Qt::MouseButton button, QPoint position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    class Cell;

    void layOut();

    QWidget* picPic;    ///< Holds the cells, and is what scrolls.
    QList<Cell*> img;   ///< The cells.
    QWidget* shpFacous; ///< The focus frame.
    int shown_ = 0;
    int current_ = 0;
};

} // namespace velquin::materials

/*
 * Shows pictures in a fixed set of cells inside a scroll area, with one frame that marks a single
 * cell. The constructor makes the cells once; setCells then only refills, shows and hides them.
 * layOut places them anew whenever the contents or the size change, and puts the frame back on the
 * current cell. The cells' mouse signals are passed on with the cell's index added. setCurrent and
 * hover use their index unchecked, so it must be that of an existing cell.
 */
#include "materials/item_grid.h"

#include "materials/rules.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/picture_cell.h"
#include "widgets/units.h"

#include <QPainter>
#include <QScrollBar>

namespace velquin::materials {
namespace {

using widgets::twipsToPixels;
namespace colors = widgets::colors;

constexpr int side = twipsToPixels(cellSide);
constexpr int pitch = twipsToPixels(cellSide + cellGap);
constexpr int margin = twipsToPixels(gridMargin);
// Also the width of the focus frame's pen, so that the frame covers a cell's margins and not its
// picture.
constexpr int padding = 3;
constexpr QColor focusColor(0xff, 0x80, 0x80);

// Rounds the rows up: 9 cells in 4 columns take (9 + 3) / 4 = 3 rows, and 0 cells take 3 / 4 = 0,
// which leaves the two margins. `columns` must be at least 1.
int heightFor(int cells, int columns) {
    return 2 * margin + (cells + columns - 1) / columns * pitch;
}

void paintFrame(QWidget& widget, const QPen& pen) {
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    // A pen is centred on its path, so half its width would fall outside the widget and be cut
    // off. A pen of 3 is therefore moved in by 1.5.
    const double inset = pen.widthF() / 2;
    painter.drawRect(QRectF(widget.rect()).adjusted(inset, inset, -inset, -inset));
}

class FocusFrame final : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName("shpFacous");
        // The frame lies over a cell and would otherwise take the clicks and moves meant for it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

private:
    void paintEvent(QPaintEvent*) override { paintFrame(*this, QPen(focusColor, padding)); }
};

} // namespace

class ItemGrid::Cell final : public widgets::PictureCell {
public:
    Cell(int index, QWidget* parent) : PictureCell(widgets::indexedName("img", index), parent) {
        setFixedSize(side, side);
        setContentsMargins(padding, padding, padding, padding);
        widgets::setColors(*this, colors::paper);
        // Lets moves arrive while no button is held, too.
        setMouseTracking(true);
    }

private:
    void paintEvent(QPaintEvent* event) override {
        PictureCell::paintEvent(event);
        paintFrame(*this, QPen(colors::green, 1));
    }
};

ItemGrid::ItemGrid() : picPic(new QWidget) {
    setObjectName("picOle");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setObjectName("sclH");
    setWidget(picPic);
    for (int index = 0; index < iPageSize; ++index) {
        auto* cell = new Cell(index, picPic);
        connect(cell, &Cell::pressed, this, [this, index](Qt::MouseButton button, QPoint position) {
            emit pressed(index, button, position);
        });
        connect(cell, &Cell::moved, this, [this, index](Qt::MouseButtons held, QPoint position) {
            emit moved(index, held, position);
        });
        connect(cell, &Cell::released, this,
                [this, index](Qt::MouseButton button, QPoint position) {
                    emit released(index, button, position);
                });
        img.append(cell);
    }
    // Made after the cells, so that it is stacked above its siblings. setCells needs both it and
    // the cells.
    shpFacous = new FocusFrame(picPic);
    setCells({});
}

void ItemGrid::setCells(const QList<CellContent>& contents) {
    shown_ = static_cast<int>(contents.size());
    for (int index = 0; index < img.size(); ++index) {
        // Past the end of the list `value` gives an empty CellContent, so the cells left over are
        // cleared as well as hidden.
        const CellContent content = contents.value(index);
        if (content.picture)
            img[index]->setPicture(*content.picture);
        else
            img[index]->clear();
        img[index]->setToolTip(content.toolTip);
        img[index]->setVisible(index < shown_);
    }
    shpFacous->setVisible(shown_ > 0);
    layOut();
}

void ItemGrid::setCurrent(int cell) {
    current_ = cell;
    hover(cell);
}

void ItemGrid::hover(int cell) {
    shpFacous->setGeometry(img[cell]->geometry());
}

QSize ItemGrid::pictureBound() const {
    // A cell 100 pixels wide leaves 94 between its paddings, which are 188 physical pixels at a
    // ratio of 2.
    return img.first()->contentsRect().size() * devicePixelRatio();
}

QSize ItemGrid::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {twipsToPixels(widthFor(iGridColumns)) + margin +
                verticalScrollBar()->sizeHint().width() + frame,
            heightFor(iPageSize, iGridColumns) + frame};
}

void ItemGrid::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    layOut();
}

// The buttons act on the current item, so that is the one to be framed when they are reached.
void ItemGrid::leaveEvent(QEvent*) {
    hover(current_);
}

void ItemGrid::layOut() {
    const int columns = columnsFor(widgets::pixelsToTwips(viewport()->width()));
    // Fills row by row: in 3 columns, cell 4 goes to column 4 % 3 = 1 of row 4 / 3 = 1.
    for (int index = 0; index < img.size(); ++index)
        img[index]->move(margin + index % columns * pitch, margin + index / columns * pitch);
    picPic->resize(viewport()->width(), heightFor(shown_, columns));
    // The frame does not move with its cell, so it has to be placed again; this also ends a hover.
    hover(current_);
}

} // namespace velquin::materials

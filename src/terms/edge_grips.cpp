/*
 * Resizes a window by its right or bottom edge. A grip notes on the press how far the cursor is
 * from the window's bottom right corner and adds that back on a move, so the edge does not jump to
 * the cursor. The grips share the window's grid with the content.
 */
#include "terms/edge_grips.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QWidget>

namespace velquin::terms {
namespace {

constexpr int gripWidth = 7;

class EdgeGrip final : public QWidget {
public:
    EdgeGrip(Qt::Orientation moves, QSize least) : moves_(moves), least_(least) {
        const bool sideways = moves == Qt::Horizontal;
        setObjectName(sideways ? "imgRight" : "imgBottom");
        setCursor(sideways ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        if (sideways)
            setFixedWidth(gripWidth);
        else
            setFixedHeight(gripWidth);
    }

private:
    void mousePressEvent(QMouseEvent* event) override {
        toCorner_ = window()->geometry().bottomRight() - event->globalPosition().toPoint();
    }

    void mouseMoveEvent(QMouseEvent* event) override { dragResizeEdge(event->globalPosition()); }

    void dragResizeEdge(QPointF cursor) {
        if (window()->isMaximized())
            return;
        // Taken at x 796 with the window's right at 799, toCorner_ holds 3. With the cursor at 846
        // the right becomes 849, and a left of 100 gives a width of 750.
        const QPoint corner = cursor.toPoint() + toCorner_;
        QRect place = window()->geometry();
        if (moves_ == Qt::Horizontal)
            place.setRight(corner.x());
        else
            place.setBottom(corner.y());
        window()->resize(QSize(place.width(), place.height()).expandedTo(least_));
    }

    Qt::Orientation moves_;
    QSize least_;
    QPoint toCorner_; ///< From where the grip was taken.
};

} // namespace

void layOutWithGrips(QWidget& window, QLayout* content, QSize least) {
    auto* frame = new QGridLayout(&window);
    frame->setContentsMargins(gripWidth, gripWidth, 0, 0);
    frame->setSpacing(0);
    frame->addLayout(content, 0, 0);
    frame->addWidget(new EdgeGrip(Qt::Horizontal, least), 0, 1);
    // Spans both columns, so the corner belongs to this grip and changes the height alone.
    frame->addWidget(new EdgeGrip(Qt::Vertical, least), 1, 0, 1, 2);
}

} // namespace velquin::terms

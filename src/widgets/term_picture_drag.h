#pragma once

#include "widgets/drag_ghost.h"
#include "widgets/drop_target.h"

namespace velquin::widgets {

class PictureCell;

/// Lets the user drag the pictures of a window's terms onto the target.
class TermPictureDrag : public QObject {
    Q_OBJECT

public:
    /// The window of `owner` is made top-most again after each drag.
    TermPictureDrag(QWidget& owner, DropTarget& target, PictureSource source);

    void watch(PictureCell& cell);

signals:
    /// The user has been told of a failure; the focus belongs in the input line now.
    void failed();

private:
    void pickUp(const QByteArray& picture, QPoint position);
    void release(QPoint position);
    void insertPicTools(const Drop& drop);

    QWidget& owner_;
    DropTarget& target_;
    PictureSource source_;
    PictureGhost ghost_;
    GhostDrag drag_{ghost_};
    QByteArray picture_;
};

} // namespace velquin::widgets

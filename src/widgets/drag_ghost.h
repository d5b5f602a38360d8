#pragma once

#include "widgets/drop.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace velquin::widgets {

/// A small translucent window that shows an item on its way to the page. The cursor is always
/// inside it, so a click lands on the ghost and leaves Office's selection alone.
class DragGhost : public QWidget {
    Q_OBJECT

public:
    /// Hides the ghost, and gives it the size for the next item.
    void prepare(QSize twips);

    /// Records the cursor's position and takes the ghost there.
    void moveGhostToCursor();
    /// Shows the ghost at the cursor, which it then follows until it is hidden.
    void followCursor();

    /// The item as it is held, at the position last recorded.
    const Drop& drop() const { return drop_; }

signals:
    /// By the left button. The ghost is still shown.
    void clicked(const velquin::widgets::Drop& drop);
    /// By the right button. The ghost is hidden.
    void cancelled();

protected:
    /// The half of a left click that counts.
    enum class Trigger { Press, Release };

    DragGhost(const QString& name, Anchor anchor, Trigger trigger);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void click();

    Drop drop_;
    Trigger trigger_;
    /// The ghost may appear under a button that is still down, whose release is no click on it.
    bool pressed_ = false;
    QTimer Timer1; ///< Runs while the ghost follows the cursor by itself.
};

/// The ghost of a picture: `frmInPicTools` for the toolbox, `frmInPic` for the libraries.
class PictureGhost : public DragGhost {
public:
    PictureGhost(const QString& name, Anchor anchor);

    /// The picture is stretched over the ghost.
    void prepare(const QImage& picture, QSize twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage imgPic; ///< The picture.
};

/// Carrying a ghost with the button held. Positions are global, in logical pixels.
class GhostDrag {
public:
    explicit GhostDrag(DragGhost& ghost) : ghost_(ghost) {}

    /// The press, on an item for which the ghost is prepared.
    void start(QPoint position);
    /// Once the mouse has left the place of the press, shows the ghost at the cursor and says so.
    bool move(QPoint position);
    /// Ends the drag. It is a drop if the mouse went far enough sideways, and the ghost stays for
    /// the caller to hide; otherwise it is hidden.
    std::optional<Drop> release(QPoint position);

    bool isUnderWay() const { return pressPoint_.has_value(); }

private:
    DragGhost& ghost_;
    std::optional<QPoint> pressPoint_;
    bool carrying_ = false;
};

} // namespace velquin::widgets

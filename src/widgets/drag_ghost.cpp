/*
 * Moves a small window along with the cursor and turns mouse input into a Drop. A ghost either
 * follows by its own timer and reports clicks on itself, or is led by a GhostDrag while the button
 * is held. Both ways go through moveGhostToCursor, which records the position that the Drop
 * carries. The ghost has to be prepared first, since its offset from the cursor depends on its
 * size.
 */
#include "widgets/drag_ghost.h"

#include "widgets/look.h"
#include "widgets/window_helpers.h"

#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <utility>

namespace velquin::widgets {
namespace {

constexpr std::chrono::milliseconds followInterval(50);
/// In twips. A smaller ghost would not reach under the cursor.
constexpr QSize smallestGhost(120, 120);

// The sign is dropped, so a move to the left or upwards counts like its opposite.
bool isDragDistance(int pixels) {
    constexpr int thresholdInTwips = 100;
    return pixelsToTwips(std::abs(pixels)) >= thresholdInTwips;
}

} // namespace

// A window manager would keep the ghost from the screen's edges, and lag behind the cursor.
DragGhost::DragGhost(const QString& name, Anchor anchor, Trigger trigger)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
      drop_{.anchor = anchor}, trigger_(trigger) {
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setColors(*this, colors::paper);
    makeTranslucent(*this);
    Timer1.setInterval(followInterval);
    connect(&Timer1, &QTimer::timeout, this, &DragGhost::moveGhostToCursor);
}

void DragGhost::prepare(QSize twips) {
    hide();
    drop_.ghostSize = twips.expandedTo(smallestGhost);
    setFixedSize(twipsToPixels(drop_.ghostSize));
}

// Position and window are updated together, so the recorded drop matches what the user sees.
void DragGhost::moveGhostToCursor() {
    const QPoint cursor = QCursor::pos();
    drop_.cursor = toPhysical(cursor);
    move(cursor + anchorOffset(drop_.anchor, drop_.ghostSize) / twipsPerPixel);
}

void DragGhost::followCursor() {
    moveGhostToCursor();
    makeTopmost(*this);
    Timer1.start();
}

void DragGhost::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (trigger_ == Trigger::Press)
        click();
    else
        pressed_ = true;
}

void DragGhost::mouseReleaseEvent(QMouseEvent* event) {
    // The exchange clears the press as it is tested, so one press gives at most one click. With
    // Trigger::Press the flag is never set, and the release does nothing.
    if (event->button() == Qt::LeftButton && std::exchange(pressed_, false)) {
        click();
    } else if (event->button() == Qt::RightButton) {
        hide();
        emit cancelled();
    }
}

// Whatever hides the ghost thus ends the following and forgets a half-made click.
void DragGhost::hideEvent(QHideEvent*) {
    Timer1.stop();
    pressed_ = false;
}

void DragGhost::click() {
    if (!isVisible())
        return;
    // The last tick may be up to 50 ms old, so the position is taken afresh.
    if (Timer1.isActive())
        moveGhostToCursor();
    // A copy is sent, so a slot may prepare the ghost for its next item without changing the drop
    // it was given.
    emit clicked(Drop(drop_));
}

PictureGhost::PictureGhost(const QString& name, Anchor anchor)
    : DragGhost(name, anchor, Trigger::Release) {
    setCursor(Qt::CrossCursor);
}

void PictureGhost::prepare(const QImage& picture, QSize twips) {
    // Comes first, because size() below must be the new one.
    DragGhost::prepare(twips);
    // The painter would drop thin lines from a picture that it has to shrink much.
    const QSize pixels = size() * devicePixelRatio();
    imgPic = picture.width() > pixels.width()
                 ? picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 : picture;
}

void PictureGhost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), imgPic);
}

void GhostDrag::start(QPoint position) {
    pressPoint_ = position;
    carrying_ = false;
}

bool GhostDrag::move(QPoint position) {
    if (!pressPoint_)
        return false;
    const QPoint way = position - *pressPoint_;
    // Once set, this stays set until the next start, so going back to the press point does not end
    // the carrying.
    carrying_ = carrying_ || isDragDistance(way.x()) || isDragDistance(way.y());
    if (carrying_) {
        ghost_.moveGhostToCursor();
        makeTopmost(ghost_);
    }
    return carrying_;
}

std::optional<Drop> GhostDrag::release(QPoint position) {
    const std::optional<QPoint> pressPoint = std::exchange(pressPoint_, std::nullopt);
    // Only the way sideways counts here: a ghost carried straight down is hidden and gives no
    // drop.
    if (!pressPoint || !isDragDistance(position.x() - pressPoint->x())) {
        ghost_.hide();
        return std::nullopt;
    }
    ghost_.moveGhostToCursor();
    return ghost_.drop();
}

} // namespace velquin::widgets

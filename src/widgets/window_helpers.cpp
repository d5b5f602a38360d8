/*
 * Small helpers for tool windows: staying on top, dragging, outline, menu and work area. Stacking
 * goes through setStaysOnTop(), which alters the flag without hiding the window; dragging is done
 * by an event filter that lives as long as its surface.
 */
#include "widgets/window_helpers.h"

#include "widgets/look.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <optional>

namespace velquin::widgets {
namespace {

void setStaysOnTop(QWidget& window, bool onTop) {
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window.windowFlags())
        return;
    // QWidget::setWindowFlags would hide the window.
    window.overrideWindowFlags(flags);
    // Before the native window exists there is no handle, and the flags stored in the widget serve
    // at its creation.
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

/// Moves the window itself rather than asking a window manager, of which there may be none.
class WindowDragger final : public QObject {
public:
    explicit WindowDragger(QWidget& surface) : QObject(&surface), surface_(surface) {
        surface.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: press(static_cast<QMouseEvent&>(*event)); break;
        case QEvent::MouseMove: move(static_cast<QMouseEvent&>(*event)); break;
        case QEvent::MouseButtonRelease:
        // A window hidden in mid-drag may never see the release, so hiding lets go as well.
        case QEvent::Hide: grip_.reset(); break;
        default: break;
        }
        // The surface still gets its events; the filter only watches.
        return false;
    }

    void press(const QMouseEvent& event) {
        // With the mouse at (130,90) and the window at (100,50) the grip is (30,40); moving the
        // mouse to (150,100) puts the window at (120,60).
        if (event.button() == Qt::LeftButton)
            grip_ = event.globalPosition().toPoint() - surface_.window()->pos();
    }

    void move(const QMouseEvent& event) {
        // A missed release or a second button ends the drag until the next left press.
        if (event.buttons() != Qt::LeftButton)
            grip_.reset();
        if (grip_)
            surface_.window()->move(event.globalPosition().toPoint() - *grip_);
    }

    QWidget& surface_;
    std::optional<QPoint> grip_; ///< Where the window is held, from its corner.
};

} // namespace

void makeTopmost(QWidget& window) {
    setStaysOnTop(window, true);
    // Such a window is mostly used while Office is the active one.
    window.setAttribute(Qt::WA_AlwaysShowToolTips);
    window.show();
    window.raise();
}

void undoTopmost(QWidget& window) {
    setStaysOnTop(window, false);
}

void makeTranslucent(QWidget& window) {
    window.setWindowOpacity(180.0 / 255);
}

void dragWindow(QWidget& surface) {
    // The surface owns the filter as its parent and deletes it.
    new WindowDragger(surface);
}

void paintOutline(QWidget& window) {
    QPainter painter(&window);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colors::blue);
    // Half a pixel inwards, the one-pixel pen covers whole pixels at the edge instead of blurring
    // over two.
    painter.drawRect(QRectF(window.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void popUpAtMouse(QMenu& menu) {
    menu.popup(QCursor::pos());
}

QRect workArea(const QWidget& window) {
    return window.screen()->availableGeometry();
}

} // namespace velquin::widgets

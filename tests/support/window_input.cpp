/*
 * Finds open windows by name and plays a mouse drag on a widget. The press comes with the
 * construction, then moves, then an explicit release; without that call no release is sent. Events
 * go straight to the widget and are handled before each step returns.
 */
#include "support/window_input.h"

#include <QApplication>
#include <QMouseEvent>

namespace velquin::test {

QWidget* shownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

MouseDrag::MouseDrag(QWidget& widget, Qt::MouseButton button)
    : MouseDrag(widget, widget.mapToGlobal(widget.rect().center()), button) {}

MouseDrag::MouseDrag(QWidget& widget, QPoint position, Qt::MouseButton button)
    : widget_(widget), button_(button), position_(position) {
    send(QEvent::MouseButtonPress, button_, button_);
}

MouseDrag& MouseDrag::moveTo(QPoint position) {
    position_ = position;
    send(QEvent::MouseMove, Qt::NoButton, button_);
    return *this;
}

void MouseDrag::release() {
    send(QEvent::MouseButtonRelease, button_, Qt::NoButton);
}

void MouseDrag::send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    // The real cursor moves first, so that code which asks for its position agrees with the event.
    QCursor::setPos(position_);
    QMouseEvent event(type, widget_.mapFromGlobal(position_), position_, button, held, {});
    QApplication::sendEvent(&widget_, &event);
}

} // namespace velquin::test

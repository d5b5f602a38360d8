#pragma once

#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace velquin::test {

/// The control of that object name; there must be one.
template <typename Control = QWidget>
Control& child(const QObject& window, const QString& name) {
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::out_of_range("No such control: " + name.toStdString());
}

/// The open window of that object name, or null.
QWidget* shownWindow(const QString& name);

/// The mouse of a user who presses on a widget and moves on; the cursor goes along. Places are
/// global, in logical pixels.
class MouseDrag {
public:
    /// Presses on the middle of the widget.
    explicit MouseDrag(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
    /// Presses at a place over the widget.
    MouseDrag(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);

    MouseDrag& moveTo(QPoint position);
    MouseDrag& moveBy(QPoint distance) { return moveTo(position_ + distance); }
    void release();

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held);

    QWidget& widget_;
    Qt::MouseButton button_;
    QPoint position_;
};

} // namespace velquin::test

#pragma once

// What the settings pages are put together from.

#include <QString>

class QLayout;
class QWidget;

namespace velquin::inputbar {

/// A new widget with an object name; `arguments` go to its constructor.
template <class Widget, class... Arguments>
Widget* named(const QString& name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// The name of one of a row of like controls.
inline QString indexed(const char* name, std::size_t index) {
    return QString("%1_%2").arg(name).arg(index);
}

/// A frame with a blue caption around the layout.
QWidget* framed(const QString& caption, QLayout* content);

} // namespace velquin::inputbar

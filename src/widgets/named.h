#pragma once

#include <QString>

#include <utility>

namespace velquin::widgets {

/// A new widget with an object name; `arguments` go to its constructor.
template <class Widget, class... Arguments>
Widget* named(const QString& name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

} // namespace velquin::widgets

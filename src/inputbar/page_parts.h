#pragma once

// What the settings pages are put together from.

#include "widgets/named.h"

class QLayout;
class QWidget;

namespace velquin::inputbar {

using widgets::named;

/// The name of one of a row of like controls.
inline QString indexed(const char* name, std::size_t index) {
    return QString("%1_%2").arg(name).arg(index);
}

/// A frame with a blue caption around the layout.
QWidget* framed(const QString& caption, QLayout* content);

} // namespace velquin::inputbar

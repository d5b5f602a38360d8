#pragma once

// What the settings pages are put together from.

#include "widgets/named.h"

class QLayout;
class QWidget;

namespace velquin::inputbar {

using widgets::named;

/// A frame with a blue caption around the layout.
QWidget* framed(const QString& caption, QLayout* content);

} // namespace velquin::inputbar

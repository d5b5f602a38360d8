#pragma once

#include <QSize>

class QLayout;
class QWidget;

namespace velquin::terms {

/// Makes `content` the window's layout, with an invisible strip along the right and the bottom edge
/// by which the user drags the window's size, down to `least` or to what the content needs.
void layOutWithGrips(QWidget& window, QLayout* content, QSize least);

} // namespace velquin::terms

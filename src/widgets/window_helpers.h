#pragma once

#include <QRect>

class QMenu;
class QWidget;

namespace velquin::widgets {

/// Shows the window, and keeps it above all that are not top-most.
void makeTopmost(QWidget& window);
/// Lets other windows cover it again.
void undoTopmost(QWidget& window);

/// Lets what lies under the window shine through, where the desktop can do that.
void makeTranslucent(QWidget& window);

/// From now on a left drag on `surface`, or on a child that ignores the mouse, moves its window.
void dragWindow(QWidget& surface);

/// Draws the edge of a window that has no frame; for its `paintEvent`.
void paintOutline(QWidget& window);

/// Opens the menu at the mouse, and returns at once.
void popUpAtMouse(QMenu& menu);

/// The part of the window's screen that task bars leave free.
QRect workArea(const QWidget& window);

} // namespace velquin::widgets

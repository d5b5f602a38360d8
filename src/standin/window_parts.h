#pragma once

// What the windows of the two applications have in common.

#include "standin/word/display.h"

#include <QColor>

#include <functional>

class QAction;
class QMainWindow;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace velquin::standin {

constexpr QColor deskColor{0xa9, 0xad, 0xb3};
constexpr QColor selectionColor{0x33, 0x77, 0xdd, 0x55};

/// Where a view and its window are.
ScreenPlace screenPlaceOf(const QWidget& view);
/// In physical pixels.
void setScrollBar(QScrollBar& bar, double extent, int view, double scrolled);
QSpinBox* newZoomBox(int least, int most);
/// Puts a row of buttons and the zoom box at the window's top. The actions are the window's own, so
/// their keys work while the row is hidden.
QWidget* addToolRow(QMainWindow& window, const QList<QAction*>& actions, QSpinBox* zoom);
/// Spares Qt the filling of a large view that covers all of itself.
void paintOwnBackground(QWidget& view);

/// `fullName` if it is the path of a file, else the one that the user chooses. Empty on Cancel.
QString pathToSave(QWidget& window, const QString& fullName, const QString& suffix,
                   const QString& filter);
/// These say whether all went well and the user did not cancel.
bool offerToSave(QWidget& window, const QString& title, const QString& name,
                 const std::function<bool()>& save);
bool reportingFailure(QWidget& window, const QString& title, const std::function<void()>& step);

} // namespace velquin::standin

#pragma once

// What the windows of the two applications have in common.

#include "standin/word/display.h"

#include <QColor>
#include <QCoreApplication>
#include <QTimer>

#include <functional>

class QAction;
class QMainWindow;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace velquin::standin {

constexpr QColor deskColor{0xa9, 0xad, 0xb3};
constexpr QColor selectionColor{0x33, 0x77, 0xdd, 0x55};

/// Gives an application's window its name and its size at the start. It is not activated when
/// shown, and has no context menu of its own.
void setUpWindow(QMainWindow& window, const QString& name);
/// Ends the application once the close event of its window is over: the application owns the
/// window, which must outlive its own event.
template <class Application>
void quitAfterClosing(Application& application) {
    QTimer::singleShot(0, QCoreApplication::instance(), [running = application.weak_from_this()] {
        if (const auto alive = running.lock())
            alive->quit();
    });
}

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

#pragma once

// What the toolbox's pages are put together from.

#include <QEvent>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QMouseEvent;

namespace velquin::toolbox {

/// In pixels, around and between the controls of a page.
inline constexpr int gap = 4;

/// Calls `handler` before the widget gets an event of that type.
void onEvent(QWidget& widget, QEvent::Type type, std::function<void()> handler);
/// Gives `handler` the press of any mouse button, in place of the widget.
void onPress(QWidget& widget, std::function<void(const QMouseEvent&)> handler);

/// A label on white that is to be pressed.
QLabel* makeCell(const QString& name, const QString& text = {});

/// Lies around the cell that the mouse was last on.
class CellFrame : public QFrame {
public:
    explicit CellFrame(const QString& name);

    /// The frame starts on the first cell that it is given, and belongs to the one it is on.
    void watch(QWidget& cell);

private:
    void surround(QWidget& cell);
};

/// `txtT(index)`, a box of the page "其它". Entering it selects its text.
QLineEdit* makeInputBox(int index, int digits);
/// `lblt(index)`, a caption of that page.
QLabel* makeCaption(int index, const QString& text = {});
/// `Label7(index)`, which stands over a builder's code.
QLabel* makeCodeCaption(int index);

} // namespace velquin::toolbox

/*
 * Makes the small labels and boxes that the toolbox's pages share, and turns Qt's event filters
 * into plain callbacks. A watcher is a child of the widget it watches, so callers keep no handle
 * and delete nothing. `onEvent` only looks on, while `onPress` takes the press away from the
 * widget. The cell frame uses the former to follow the mouse from cell to cell.
 */
#include "toolbox/controls.h"

#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/named.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace velquin::toolbox {

using namespace widgets;

namespace {

/// Lives as long as the widget that it watches.
class EventWatcher final : public QObject {
public:
    /// Says whether it has used the event up.
    using Filter = std::function<bool(QEvent&)>;

    EventWatcher(QWidget& widget, Filter filter) : QObject(&widget), filter_(std::move(filter)) {
        widget.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return filter_(*event); }

    Filter filter_;
};

} // namespace

void onEvent(QWidget& widget, QEvent::Type type, std::function<void()> handler) {
    new EventWatcher(widget, [type, handler = std::move(handler)](const QEvent& event) {
        if (event.type() == type)
            handler();
        // False passes the event on, so several watchers can sit on one widget, as
        // `CellFrame::watch` needs.
        return false;
    });
}

void onPress(QWidget& widget, std::function<void(const QMouseEvent&)> handler) {
    new EventWatcher(widget, [handler = std::move(handler)](QEvent& event) {
        // Qt sends the second of two quick presses as a double click, which would otherwise be
        // lost here.
        if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
            return false;
        event.accept();
        runGuarded([&] { handler(static_cast<QMouseEvent&>(event)); });
        return true;
    });
}

QLabel* makeCell(const QString& name, const QString& text) {
    auto* cell = named<QLabel>(name, text);
    // Keeps a text that looks like markup from being read as rich text.
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(
        QString("QLabel#%1 { background: %2; color: %3; border: 1px solid %4; }")
            .arg(name, colors::paper.name(), colors::ink.name(), colors::paleBlue.name()));
    return cell;
}

CellFrame::CellFrame(const QString& name) {
    setObjectName(name);
    // The frame covers its cell and would otherwise take the presses meant for it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet("border: 2px solid #ff8080");
}

void CellFrame::watch(QWidget& cell) {
    if (!parentWidget())
        surround(cell);
    onEvent(cell, QEvent::Enter, [this, &cell] { surround(cell); });
    // Whichever watched cell changes, the frame takes the size of the one it is on.
    onEvent(cell, QEvent::Resize, [this] { resize(parentWidget()->size()); });
}

void CellFrame::surround(QWidget& cell) {
    setParent(&cell);
    setGeometry(cell.rect());
    // `setParent` hides a widget, so the frame must be shown again after each move.
    show();
}

QLineEdit* makeInputBox(int index, int digits) {
    auto* box = named<QLineEdit>(indexedName("txtT", index));
    // Six digits give six widths of '0' plus 12 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance('0') * digits + 3 * gap);
    // Queued, as the click that brings the focus goes on to place the caret.
    onEvent(*box, QEvent::FocusIn,
            [box] { QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection); });
    return box;
}

QLabel* makeCaption(int index, const QString& text) {
    auto* caption = named<QLabel>(indexedName("lblt", index), text);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setContentsMargins(gap / 2, 0, 0, 0);
    return caption;
}

QLabel* makeCodeCaption(int index) {
    auto* caption =
        named<QLabel>(indexedName("Label7", index), "在输入窗口中输入以下文字也可以达到相同目的：");
    caption->setWordWrap(true);
    return caption;
}

} // namespace velquin::toolbox

/*
 * Edits the page length as a single digit: a key press replaces the digit, and the release of a
 * keypad digit brings it into range and announces it.
 */
#include "terms/rows_per_page_box.h"

#include "widgets/look.h"

#include <QKeyEvent>

namespace velquin::terms {
namespace {

bool isDigit(const QKeyEvent& event) {
    return event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9;
}

} // namespace

RowsPerPageBox::RowsPerPageBox(int rows) : QLineEdit(QString::number(rows)) {
    setObjectName("txtNumPage");
    setToolTip("调整每页显示词条数目");
    setAlignment(Qt::AlignCenter);
    setMaxLength(1);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    widgets::setColors(*this, widgets::colors::paper, widgets::colors::red);
}

void RowsPerPageBox::keyPressEvent(QKeyEvent* event) {
    if (isDigit(*event))
        setText(QString::number(event->key() - Qt::Key_0));
    else if (!event->text().isEmpty())
        emit keyRefused();
}

void RowsPerPageBox::keyReleaseEvent(QKeyEvent* event) {
    // The top row and the keypad send the same key codes for digits, and the modifier tells them
    // apart.
    if (!isDigit(*event) || !event->modifiers().testFlag(Qt::KeypadModifier))
        return;
    // 0 and 1 become 2 here, and the box shows the corrected number.
    const int rows = std::clamp(text().toInt(), fewestRows, mostRows);
    setText(QString::number(rows));
    emit rowsChosen(rows);
}

} // namespace velquin::terms

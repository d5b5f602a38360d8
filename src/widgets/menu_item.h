#pragma once

#include <QMenu>

namespace velquin::widgets {

/// Appends an item to the menu; `name` becomes its object name.
inline QAction* addItem(QMenu& menu, const char* name, const QString& caption,
                        const QIcon& icon = {}) {
    QAction* item = menu.addAction(icon, caption);
    item->setObjectName(name);
    return item;
}

} // namespace velquin::widgets

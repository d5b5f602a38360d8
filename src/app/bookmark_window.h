#pragma once

#include "store/bookmarks.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QTreeWidget;

namespace velquin::app {

/// The bookmark window.
class frmUrl : public QWidget {
public:
    /// `closeLibraries` is called before an import, which is given up if it returns false.
    /// Throws DatabaseError.
    frmUrl(store::Database& cnDB, std::function<bool()> closeLibraries);

private:
    QLayout* makeButtons();
    void reload(qint64 selectedId = 0);
    void showSelected();
    std::optional<store::Bookmark> selected() const;
    /// What the boxes hold; nothing, after a message, if that is no web address.
    std::optional<store::Bookmark> entered() const;

    void add();
    void change();
    void remove();
    void open();
    void importFile();

    store::Bookmarks bookmarks_;
    std::function<bool()> closeLibraries_;
    QList<store::Bookmark> rows_;
    QTreeWidget* list_;
    QLineEdit* title_;
    QLineEdit* address_;
    QList<QWidget*> needSelection_;
};

} // namespace velquin::app

#pragma once

#include "store/page_query.h"

#include <QWidget>

class QComboBox;

namespace velquin::widgets {

/// The list of a library's pages, between the buttons for the first, previous, next and last one
/// (`cmdPage` 0 to 3).
class PageList : public QWidget {
    Q_OBJECT

public:
    explicit PageList(QWidget* parent = nullptr);

    /// Shows where the library stands, without a signal.
    void setPages(const store::PageQuery& pages);

signals:
    /// By the user; from 1. The list may give the page on show again, a button never does.
    void pageChosen(int page);

private:
    class Entries;

    void turnTo(const store::PageQuery& pages);

    store::PageQuery pages_;
    Entries* entries_;
    QComboBox* cmbNumPage; ///< The list.
};

} // namespace velquin::widgets

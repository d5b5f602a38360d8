#pragma once

#include "store/terms.h"

#include <QWidget>

class QComboBox;

namespace velquin::widgets {
class PageList;
class tcButton;
} // namespace velquin::widgets

namespace velquin::terms {

/// `fraView`, the controls under the term library's rows.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    BottomBar();

    /// Shows where the library stands, without a signal.
    void showPlace(store::TermOrder order, const store::PageQuery& pages);

    widgets::PageList* const pageList;
    widgets::tcButton* const addButton;    ///< `cmdEdit(0)`: down while the add panel is open.
    widgets::tcButton* const cmdSave;      ///< Saves the edited rows.
    widgets::tcButton* const deleteButton; ///< `cmdEdit(1)`.
    widgets::tcButton* const cmdHelp;      ///< Shows the tips while the mouse is on it.

signals:
    /// By the user, who may choose the order on show again.
    void orderChosen(velquin::store::TermOrder order);

private:
    QComboBox* cmbSort; ///< The orders, as TermOrder numbers them.
};

} // namespace velquin::terms

#pragma once

#include "materials/rules.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;

namespace velquin::widgets {
class PageList;
class tcButton;
} // namespace velquin::widgets

namespace velquin::materials {

class ItemEditing;

/// The strip above the grid, and the cells' menu, which offers some of the same commands.
class ItemBar : public QWidget {
    Q_OBJECT

public:
    ItemBar(ItemEditing& editing, QMenu& options);

    widgets::PageList& pageList() const { return *pageList_; }
    widgets::tcButton& helpButton() const { return *cmdHelp; }

    void offer(ItemCommands commands);
    /// `position` counts from 1 within the page; 0 stands for no item.
    void showItem(const QString& name, int position);
    void setNameEnabled(bool enabled);
    void popUpCellMenu(bool inBin);

signals:
    void nameTyped(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCellMenu(ItemEditing& editing);

    widgets::PageList* pageList_;
    QLabel* lblNum;             ///< The current item's place on the page.
    QLineEdit* txtName;         ///< Its name.
    widgets::tcButton* cmdHelp; ///< Shows the tips while the mouse is on it.
    QMenu* m_tk_ole;            ///< The cells' menu.
    QAction* m_reStore;         ///< Its item for the bin.
    QAction* m_delTo;           ///< Its item for all other views.
    QList<std::pair<QWidget*, bool ItemCommands::*>> buttons_;
};

} // namespace velquin::materials

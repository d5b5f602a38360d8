#pragma once

#include <QMenu>

namespace velquin::inputbar {
class InputLine;
}

namespace velquin::app {

/// The bar's two menus. Items that edit the line act here; the others are for others to connect.
class BarMenus {
public:
    /// F1 and F2 work anywhere in `bar`.
    BarMenus(QWidget& bar, inputbar::InputLine& line);

    QMenu main;
    QMenu m_txt; ///< The input line's context menu.

    QAction* m_openByMB;   ///< Opens a document with the templates.
    QAction* m_reloadMB;   ///< Makes a new document with the templates.
    QAction* m_xkIME;      ///< The subject input method; it stands in both menus.
    QAction* m_addIME;     ///< Adds the line to the term library.
    QAction* m_xkIME_view; ///< Shows the term library.
    QAction* m_settings;   ///< Ticked while the settings tabs are in view.
    QAction* m_help;
    QAction* m_about;

private:
    void fillContextMenu(inputbar::InputLine& line);
};

} // namespace velquin::app

#pragma once

#include "terms/library_row.h"

#include <QMenu>

namespace velquin::terms {

/// `m_import`, the menu of the term library's rows.
class TermMenu : public QMenu {
public:
    explicit TermMenu(QWidget& parent);

    /// Opens it with the items that suit the place of the click.
    void popUpFor(const LibraryRow& row, Column column, bool bImportMode);

    QAction* const m_import_all; ///< Enters or leaves a colleague's file.
    QAction* const m_import_one; ///< Copies the term from there.
    QAction* const m_PicPaste;   ///< Replaces the term's picture by the clipboard's.
    QAction* const m_RtfPaste;   ///< Replaces its text and shortcut.
    QAction* const m_delJgs;     ///< Deletes its picture.
};

} // namespace velquin::terms

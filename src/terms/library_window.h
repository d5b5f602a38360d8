#pragma once

#include "terms/term_browser.h"
#include "terms/term_editing.h"
#include "terms/term_import.h"
#include "widgets/term_picture_drag.h"

#include <QWidget>

namespace velquin::terms {

class LibraryRow;
class TermMenu;
class TermTarget;

/// The term library window. It opens on the first page by content.
class frmTh : public QWidget {
    Q_OBJECT

public:
    /// `outputTip` tells what a double click on a term does. `closeOthers` is called before an
    /// import, which is given up if it returns false.
    frmTh(store::Database& cnDB, TermTarget& termTarget, widgets::DropTarget& dropTarget,
          const QString& outputTip, std::function<bool()> closeOthers);

signals:
    /// The keyboard belongs in the input line now.
    void lineWanted();
    /// The terms are those of a colleague's file now, or the own ones again.
    void fileSwitched(bool browsing);

protected:
    /// Is ignored only if the edits were to be saved and could not be.
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutGrid(const QString& outputTip);
    void connectRow(LibraryRow& row, TermTarget& target);
    void connectBar();
    void connectMenu();

    TermGrid* shp;        ///< The rows.
    BottomBar* fraView;   ///< The controls under them.
    AddPanel* picToolBar; ///< For a new term; closed at first.
    TermMenu* m_import;   ///< The rows' menu.
    TermBrowser browser_;
    TermEditing editing_;
    TermImport import_;
    widgets::TermPictureDrag pictureDrag_;
};

} // namespace velquin::terms

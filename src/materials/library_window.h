#pragma once

#include "materials/cell_mouse.h"
#include "materials/item_editing.h"
#include "materials/item_view.h"
#include "materials/pick_up.h"

class QMenu;
class QTabWidget;
class QToolButton;

namespace velquin::materials {

class CategoryPage;
class ItemBar;

/// The material library's window. It starts afresh with every opening, so its owner makes a new one
/// each time, and closes it while Word is still there.
class frmPic : public QWidget {
public:
    /// Its tips name `outputPlace` as where the items go.
    frmPic(store::Database& cnDB, office::WordSession& session, MaterialTarget& target,
           const QString& outputPlace);
    ~frmPic() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* buildOptions();
    void layOut(const QString& outputPlace);
    void connectParts();
    bool onFolderTab() const;
    void switchTab();
    void showItems();
    void showCurrentRecord();
    void showFiles();
    void togglePane();

    store::Materials materials_;
    ItemEntries entries_;
    ItemView view_;
    ItemEditing editing_;
    PickUp pickUp_;

    CategoryPage* categoryPage_;
    FolderPage* folderPage_;
    QTabWidget* sTab;   ///< The left pane, with those two pages.
    QToolButton* imgSP; ///< The arrow that folds it away.
    ItemBar* Frame1;    ///< The strip above the grid.
    ItemGrid* picOle;   ///< The grid.
    CellMouse mouse_;
};

} // namespace velquin::materials

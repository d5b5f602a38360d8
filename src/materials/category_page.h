#pragma once

#include "materials/tree_drag.h"
#include "store/categories.h"

#include <optional>

class QMenu;

namespace velquin::materials {

/// The library's tab: the tree, and the commands that add, rename, move and delete categories.
class CategoryPage : public QWidget {
public:
    explicit CategoryPage(store::Database& cnDB);

    CategoryTree& tree() const { return *TreeView1; }

    /// Reads the tree anew and selects the root. Throws Failure.
    void reloadTree();

private:
    void add();
    void rename();
    void remove();
    void storeLabel(const QString& code, const QString& label);
    void popUpMenu();
    void moveCategory(const QString& code, const QString& newParent);

    store::Categories categories_;
    CategoryTree* TreeView1;      ///< The tree.
    QMenu* m_data;                ///< Its menu.
    QAction* mnuModify = nullptr; ///< The menu's item that renames.
    std::optional<TreeDrag> drag_;
};

} // namespace velquin::materials

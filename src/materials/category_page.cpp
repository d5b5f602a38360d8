/*
 * Builds the tab's buttons, menu and tree, and carries out category commands on both the store and
 * the tree. Each command changes the store first and then the nodes, which are addressed by
 * category code. Typed labels and finished drags come back from the tree as signals and take the
 * same path.
 */
#include "materials/category_page.h"

#include "materials/category_tree.h"
#include "materials/icons.h"
#include "materials/step_aside.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/menu_item.h"
#include "widgets/messages.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>

namespace velquin::materials {
namespace {

namespace category = store::category;
using widgets::CommonIcon;
using widgets::commonIcon;
using widgets::guarded;
using Removal = store::Categories::Removal;

// One entry makes both a button and a menu item, so the two can't drift apart.
struct CategoryCommand {
    const char* menuName;
    const char* caption;
    const char* toolTip;
    QIcon icon;
    void (CategoryPage::*run)();
};

QString refusalText(Removal refusal) {
    switch (refusal) {
    case Removal::IsRoot: return "对不起, 不能删除根节点!";
    case Removal::IsBin: return "对不起, 不能删除回收站!";
    default: return "对不起, 要删除目录必须先删除它当中的图形!";
    }
}

} // namespace

CategoryPage::CategoryPage(store::Database& cnDB)
    : categories_(cnDB), TreeView1(new CategoryTree), m_data(new QMenu("数据", this)) {
    m_data->setObjectName("m_data");
    const CategoryCommand commands[] = {
        {"mnuAdd", "添加目录", "添加目录", commonIcon(CommonIcon::Add), &CategoryPage::add},
        {"mnuModify", "修改目录", "重命名目录", commonIcon(CommonIcon::Edit),
         &CategoryPage::rename},
        {"mnuDelete", "删除目录", "删除目录", icon(Icon::Erase), &CategoryPage::remove},
        {"m_refreshTree", "刷新", "刷新", icon(Icon::Refresh), &CategoryPage::reloadTree},
    };
    auto* picDir = new QHBoxLayout;
    for (const CategoryCommand& command : commands) {
        auto* button = new widgets::tcButton(widgets::indexedName("cmdDir", picDir->count()),
                                             command.icon, command.toolTip);
        picDir->addWidget(button);
        // Refreshing works whatever is selected, so its button is never disabled; the other
        // buttons are switched off while the bin is selected.
        if (command.run == &CategoryPage::reloadTree)
            m_data->addSeparator();
        else
            connect(TreeView1, &CategoryTree::chosen, button,
                    [button](const QString& code) { button->setEnabled(code != category::bin); });
        QAction* item = widgets::addItem(*m_data, command.menuName, command.caption);
        if (command.run == &CategoryPage::rename)
            mnuModify = item;
        // The member pointer is copied into the lambda because `commands` ends with the
        // constructor. Ending the edit first stores the label before the command can remove its
        // node or refill the tree.
        const auto run = [this, run = command.run] {
            // The buttons take no focus, so a label that is being typed is still open.
            TreeView1->endLabelEdit();
            (this->*run)();
        };
        widgets::onClick(button, run);
        widgets::onClick(item, run);
    }
    picDir->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(2);
    column->addLayout(picDir);
    // The tree was made without a parent; the layout gives it to the page, which then owns it.
    column->addWidget(TreeView1);

    connect(TreeView1, &CategoryTree::menuRequested, this, &CategoryPage::popUpMenu);
    connect(
        TreeView1, &CategoryTree::labelTyped, this,
        guarded([this](const QString& code, const QString& label) { storeLabel(code, label); }));
    connect(TreeView1, &CategoryTree::dragMoved, this, [this](QPoint position) {
        // The first move creates the drag, and it lasts until the button is released.
        if (!drag_)
            drag_.emplace(*TreeView1, Dragged::Category);
        drag_->moveTo(position);
    });
    connect(TreeView1, &CategoryTree::dragEnded, this, guarded([this](QPoint position) {
                // The drag must be over before the move, which can open a message and refills the
                // tree.
                drag_.reset();
                moveCategory(TreeView1->selectedCode(), TreeView1->codeAt(position));
            }));
}

void CategoryPage::reloadTree() {
    // The categories are read before the tree is cleared, so a read that throws leaves the old
    // nodes standing.
    TreeView1->fillTree(categories_.tree());
    TreeView1->select(category::root);
}

// The node has to exist before it can be unfolded or selected, and must be selected before
// `rename`, which edits the selected node.
void CategoryPage::add() {
    const store::Category added = categories_.add(TreeView1->selectedCode());
    TreeView1->addNode(added);
    TreeView1->unfold(added.PARENTbh);
    TreeView1->select(added.bh);
    rename();
}

void CategoryPage::rename() {
    // Only opens the editor. The new name reaches the store through `labelTyped` and `storeLabel`.
    TreeView1->editLabel(TreeView1->selectedCode());
}

void CategoryPage::remove() {
    const QString code = TreeView1->selectedCode();
    if (const Removal removal = categories_.remove(code); removal != Removal::Done) {
        // Must stay a named variable, so that it lives until the message is closed.
        const auto aside = stepAside(*window());
        return widgets::showWarning(refusalText(removal));
    }
    const QString parent = category::parentOf(code);
    // Moves the selection off the node before it is deleted. A category with no parent hands it to
    // the root, since `none` is not a node.
    TreeView1->select(parent == category::none ? category::root : parent);
    TreeView1->removeNode(code);
}

void CategoryPage::storeLabel(const QString& code, const QString& label) {
    // The label on screen changes only once the store has accepted the name; otherwise the old one
    // stays.
    if (categories_.rename(code, label))
        TreeView1->setLabel(code, label);
}

void CategoryPage::popUpMenu() {
    const QString code = TreeView1->selectedCode();
    if (!category::takesItems(code))
        return;
    mnuModify->setVisible(category::canRename(code));
    widgets::popUpAtMouse(*m_data);
}

void CategoryPage::moveCategory(const QString& code, const QString& newParent) {
    // An empty code means that the drop was outside the tree or on no node.
    if (newParent.isEmpty() || !category::canMove(code, newParent))
        return;
    if (!attempt([&] { categories_.move(code, newParent); })) {
        const auto aside = stepAside(*window());
        widgets::showMessage("不能移到自己的子结点！", {}, widgets::MessageIcon::Information);
    }
    // Runs after a failed move too, so the tree shows what the store holds. Refilling folds the
    // deeper levels, so the branch moved to and the one left are opened again.
    reloadTree();
    TreeView1->unfold(newParent);
    TreeView1->unfold(category::parentOf(code));
}

} // namespace velquin::materials

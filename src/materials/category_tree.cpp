/*
 * Shows the categories as a tree and reports what the user does with it through signals, leaving
 * changes of the store to the receiver. Each item carries its category's code, and `nodes_` leads
 * from a code back to its item, so the two must change together. A press on the selected node arms
 * a drag, movement starts it and the release ends it. A nested delegate colours the labels and
 * hands over typed text.
 */
#include "materials/category_tree.h"

#include "materials/icons.h"
#include "widgets/common_icons.h"
#include "widgets/icon.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace velquin::materials {
namespace {

namespace category = store::category;
namespace colors = widgets::colors;

constexpr int codeRole = Qt::UserRole;
constexpr QColor currentColor(0xec, 0xe9, 0xd8);

QString codeOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, codeRole).toString() : QString();
}

// The root and the bin are tested first, so the test for a missing parent concerns only the other
// top-level categories.
QIcon iconOf(const store::Category& node) {
    if (node.bh == category::root)
        return icon(Icon::Library);
    if (node.bh == category::bin)
        return icon(Icon::Bin);
    if (node.PARENTbh == category::none)
        return widgets::makeIcon({}); // No picture, but its room, so that the labels line up.
    return widgets::commonIcon(widgets::CommonIcon::Folder);
}

} // namespace

// Nested in the tree so that it can read the private `dropTarget_`.
class CategoryTree::Labels final : public QStyledItemDelegate {
public:
    explicit Labels(CategoryTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // Has to come first, since it fills the option from the item and would undo the settings
        // below.
        QStyledItemDelegate::initStyleOption(option, index);
        const QString code = index.data(codeRole).toString();
        const QColor text = code == category::marked ? QColor(Qt::red) : colors::ink;
        option->font.setBold(code == category::root);
        // Bold text is wider, so the metrics must follow the font or the root's label would be
        // measured too narrow.
        option->fontMetrics = QFontMetrics(option->font);
        option->palette.setColor(QPalette::Text, text);
        // The same colour as unselected text, so a marked category stays red while it is selected.
        option->palette.setColor(QPalette::HighlightedText, text);
        option->palette.setColor(QPalette::Highlight, currentColor);
        if (code == tree_.dropTarget_)
            option->backgroundBrush = colors::paleBlue;
    }

    // Writes nothing into the model. The label changes only if the receiver of the signal calls
    // `setLabel`, so a refused name disappears with the editor. The cast relies on Qt's default
    // editor for strings being a `QLineEdit`.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        emit tree_.labelTyped(index.data(codeRole).toString(),
                              static_cast<QLineEdit*>(editor)->text());
    }

    CategoryTree& tree_;
};

CategoryTree::CategoryTree() {
    setObjectName("TreeView1");
    setHeaderHidden(true);
    // No click or key opens an editor; that is left to `editLabel`.
    setEditTriggers(NoEditTriggers);
    // The view doesn't take ownership of a delegate, so the tree is passed as its parent and
    // deletes it.
    setItemDelegate(new Labels(*this));
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, currentColor);
    colours.setColor(QPalette::HighlightedText, colors::ink);
    setPalette(colours);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* node) {
        // Clearing the tree leaves no current item, which is not reported as a choice.
        if (node)
            emit chosen(codeOf(node));
    });
}

void CategoryTree::fillTree(const QList<store::Category>& categories) {
    clear();
    // `clear` has deleted the items, so the pointers kept here must go before new nodes are looked
    // up.
    nodes_.clear();
    for (const store::Category& node : categories)
        addNode(node);
    expandToDepth(0);
}

void CategoryTree::addNode(const store::Category& category) {
    auto* node = new QTreeWidgetItem({category.CONTEXT});
    node->setData(0, codeRole, category.bh);
    node->setIcon(0, iconOf(category));
    node->setFlags(node->flags().setFlag(Qt::ItemIsEditable, category::canRename(category.bh)));
    // An unknown parent puts the node at the top level. Parents must therefore come before their
    // children in the list given to `fillTree`.
    nodes_.value(category.PARENTbh, invisibleRootItem())->addChild(node);
    nodes_.insert(category.bh, node);
}

void CategoryTree::removeNode(const QString& code) {
    // Deleting an item deletes its children with it, so the codes of the whole subtree have to
    // leave `nodes_` too. An unknown code deletes a null pointer, which does nothing.
    delete nodes_.value(code);
    nodes_.removeIf([&](const auto& node) { return category::isInSubtree(node.key(), code); });
}

void CategoryTree::setLabel(const QString& code, const QString& label) {
    if (QTreeWidgetItem* node = nodes_.value(code))
        node->setText(0, label);
}

void CategoryTree::editLabel(const QString& code) {
    if (nodes_.contains(code) && category::canRename(code))
        editItem(nodes_.value(code));
}

void CategoryTree::endLabelEdit() {
    // Also finds an editor that is open on the item. Its text must be committed, which emits
    // `labelTyped`, before the editor is closed.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QString CategoryTree::selectedCode() const {
    return codeOf(currentItem());
}

// Takes a position on the screen. Outside the visible part of the tree, or where there is no node,
// the code is empty.
QString CategoryTree::codeAt(QPoint position) const {
    const QPoint point = viewport()->mapFromGlobal(position);
    return isVisible() && viewport()->rect().contains(point) ? codeOf(itemAt(point)) : QString();
}

void CategoryTree::select(const QString& code) {
    if (QTreeWidgetItem* node = nodes_.value(code))
        setCurrentItem(node);
}

void CategoryTree::unfold(const QString& code) {
    // Climbs to the top, because an open node stays out of sight while one above it is folded.
    for (QTreeWidgetItem* node = nodes_.value(code); node; node = node->parent())
        node->setExpanded(true);
}

void CategoryTree::markDropTarget(const QString& code) {
    dropTarget_ = code;
    viewport()->update();
}

// The menu is for the selected node, wherever the mouse is, so only the left button selects.
void CategoryTree::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Selects the node first, so one press can both select a node and begin dragging it.
    QTreeWidget::mousePressEvent(event);
    const QPoint position = event->globalPosition().toPoint();
    // Without the test for a current item, a press on blank space with nothing selected would
    // compare two empty codes and arm a drag.
    const bool onSelected = currentItem() && codeAt(position) == selectedCode();
    pressPoint_ = onSelected ? std::optional(position) : std::nullopt;
}

void CategoryTree::mouseMoveEvent(QMouseEvent* event) {
    if (!pressPoint_ || event->buttons() != Qt::LeftButton)
        return;
    const QPoint position = event->globalPosition().toPoint();
    // A drag starts once the mouse has moved both across and down or up. From (100, 50), a move to
    // (108, 50) is not enough, but (108, 51) is. After that it goes on wherever the mouse moves.
    dragging_ |= position.x() != pressPoint_->x() && position.y() != pressPoint_->y();
    if (dragging_)
        emit dragMoved(position);
}

void CategoryTree::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && !dragging_)
        emit menuRequested();
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidget::mouseReleaseEvent(event);
    pressPoint_.reset();
    // The flag is cleared before the signal, so the receiver finds the drag finished even if it
    // opens a message. A plain click emits nothing.
    if (std::exchange(dragging_, false))
        emit dragEnded(event->globalPosition().toPoint());
}

} // namespace velquin::materials

#pragma once

#include "store/categories.h"

#include <QHash>
#include <QTreeWidget>

#include <optional>

namespace velquin::materials {

/// Shows the categories, each known by its code, and tells what the user does to them.
class CategoryTree : public QTreeWidget {
    Q_OBJECT

public:
    CategoryTree();

    /// Parents come before their children. Nothing is selected afterwards.
    void fillTree(const QList<store::Category>& categories);
    /// As the last child of its parent.
    void addNode(const store::Category& category);
    void removeNode(const QString& code);
    void setLabel(const QString& code, const QString& label);
    void editLabel(const QString& code);
    /// As Enter does, if a label is being typed.
    void endLabelEdit();

    /// Empty if there is none.
    QString selectedCode() const;
    /// The node at a global position; empty if there is none.
    QString codeAt(QPoint position) const;
    // A code that has no node is passed over.
    void select(const QString& code);
    void unfold(const QString& code);
    /// Takes the mark from the node that had it.
    void markDropTarget(const QString& code);

signals:
    void chosen(const QString& code);
    /// The node keeps its label until it is given the new one.
    void labelTyped(const QString& code, const QString& label);
    void menuRequested();
    // The selected node is dragged. Positions are global.
    void dragMoved(QPoint position);
    void dragEnded(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Labels;

    QHash<QString, QTreeWidgetItem*> nodes_;
    QString dropTarget_;
    std::optional<QPoint> pressPoint_;
    bool dragging_ = false;
};

} // namespace velquin::materials

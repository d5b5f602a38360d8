#pragma once

#include "materials/rules.h"
#include "store/materials.h"

#include <QObject>

namespace velquin::materials {

/// The page of a category's items that is on show, and the current item on it. Whatever reads a
/// page recounts the view and makes the first item current. Members that change something throw
/// Failure.
class ItemView : public QObject {
    Q_OBJECT

public:
    explicit ItemView(store::Materials& materials) : materials_(materials) {}

    const QString& category() const { return category_; }
    const store::PageQuery& pages() const { return rsItems.query; }
    const QList<store::Material>& items() const { return rsItems.rows; }
    int currentCell() const { return iOleEnabled; }
    /// Nothing on an empty page.
    std::optional<store::Material> current() const;

    /// From its first page.
    void show(const QString& category);
    /// To the nearest page that there is.
    void turnTo(int page);
    void reload() { turnTo(pages().page); }
    void select(int cell);
    /// Reads the current item again, and leaves the page as it is.
    void refreshCurrent();

    /// What the name box says, which counts only once it is stored.
    void setTypedName(const QString& name) { typedName_ = name; }
    /// The item keeps its cell until the page is read again.
    void storeTypedName();

signals:
    void categoryShown();
    void itemsChanged();
    void currentChanged();

private:
    void read(const QString& category, int page);

    store::Materials& materials_;
    QString category_;
    store::Page<store::Material> rsItems{{iPageSize}, {}}; ///< The page on show.
    int iOleEnabled = 0;                                   ///< The current item's cell.
    std::optional<QString> typedName_;
};

} // namespace velquin::materials

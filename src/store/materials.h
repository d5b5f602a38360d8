#pragma once

#include "store/page_query.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace velquin::store {

class Connection;
class Database;

/// What the database knows of an item's content in Word. A blank item has neither.
struct MaterialContent {
    QByteArray preview; ///< `图形`: a whole picture file.
    QSizeF twips;       ///< `宽度` and `高度`; not valid if they are unknown.

    bool operator==(const MaterialContent&) const = default;
};

/// A row of the table `图形`.
struct Material {
    qint64 id = 0; ///< `图形ID`, which is never used again.
    QString bh;    ///< The code of its category, kept while it is in the bin.
    QString name;  ///< `名字`
    MaterialContent content;

    /// The name of the template's AutoText entry that holds the content.
    QString entryName() const { return QString::number(id); }
};

/// The material library's items. They are always those of the own file, to which the template's
/// entries belong. Every member throws DatabaseError: MissingRow for an item or a category that is
/// gone.
class Materials {
public:
    static inline const QString newName = "新名字";

    explicit Materials(Database& cnDB);

    /// The page nearest to the wanted one of a category's view: the live items of its subtree by
    /// name or, for the recycle bin, all items in the bin by category; equals by id.
    Page<Material> page(const QString& category, PageQuery query) const;
    Material item(qint64 id) const;
    /// Whether no item has ever been added, so that the starter items are still to come.
    bool isUnused() const;

    Material add(const QString& category, const MaterialContent& content,
                 const QString& name = newName);
    /// Adds the starter items, all or none, unless the library has been used. They are numbered
    /// from 1 in their order.
    void addFirst(const QList<Material>& items);
    /// All of them or none.
    void addBlanks(const QString& category, int count);
    void rename(qint64 id, const QString& name);
    void setContent(qint64 id, const MaterialContent& content);
    /// Gives it another category; an item in the bin stays there.
    void move(qint64 id, const QString& category);
    void moveToBin(qint64 id);
    void restore(qint64 id);
    /// Deletes it for good.
    void remove(qint64 id);

private:
    Connection& connection_;
};

} // namespace velquin::store

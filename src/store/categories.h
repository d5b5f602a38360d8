#pragma once

#include <QList>
#include <QString>

namespace velquin::store {

class Connection;
class Database;

/// A category's code is its parent's code, "-" and its ordinal, as in "1-4-2". These are the codes
/// of the categories at the top, which a new file has.
namespace category {

inline const QString root = "1";
inline const QString today = "2";
inline const QString bin = "3";
inline const QString marked = "d"; ///< Drawn in red.
/// What those at the top have for a parent.
inline const QString none = "0";

QString parentOf(const QString& code);
/// Whether `code` is `top` or lies below it: "1-2-1" lies below "1-2", "1-20" does not.
bool isInSubtree(const QString& code, const QString& top);
bool canRename(const QString& code);
/// Whether items can be added, imported or moved to it.
bool takesItems(const QString& code);
bool canMove(const QString& code, const QString& newParent);

} // namespace category

/// A live row of the table `Bk_bh`.
struct Category {
    QString bh;       ///< The code.
    QString CONTEXT;  ///< The label.
    QString PARENTbh; ///< The parent's code.

    bool operator==(const Category&) const = default;
};

/// The material library's tree. It is always that of the own file, to which the template's entries
/// belong. Every change is one transaction. Every member throws DatabaseError: MissingRow for a
/// category that is gone.
class Categories {
public:
    enum class Removal { Done, IsRoot, IsBin, HoldsItems };

    explicit Categories(Database& cnDB);

    /// Parents before their children, siblings by label; without those whose parent is missing.
    QList<Category> tree() const;

    /// Adds a child labelled "新节点". A dead child row is taken back into use if there is one.
    Category add(const QString& parent);
    /// Refuses an empty label and a category whose label is fixed.
    bool rename(const QString& code, const QString& label);
    /// Moves a category with all below it and all their items, and returns its new code. A move
    /// that `category::canMove` refuses changes nothing, and returns the old one.
    QString move(const QString& code, const QString& newParent);
    /// Removes a category with all below it, unless an item belongs there, even one in the bin.
    Removal remove(const QString& code);

private:
    Connection& connection_;
};

void insertFixedCategories(Connection& connection);
/// Throws MissingRow unless the category is live.
void requireCategory(Connection& connection, const QString& code);

/// The condition that a row's `bh` lies in the subtree of the code that is bound to it.
inline const QString inSubtree = "instr(bh || '-', ? || '-') = 1";

} // namespace velquin::store

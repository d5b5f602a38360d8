#pragma once

#include <QList>
#include <QString>

namespace velquin::store {

class Database;

/// A row of the table `Url`. The address is any text, also one imported from a stranger's file:
/// whoever opens it checks that it is a web address.
struct Bookmark {
    qint64 id = 0;
    QString title;
    QString address;

    bool operator==(const Bookmark&) const = default;
};

/// The bookmarks of the program's own file. Every member throws DatabaseError.
class Bookmarks {
public:
    explicit Bookmarks(Database& cnDB) : cnDB_(cnDB) {}

    /// In the order in which they were added.
    QList<Bookmark> all() const;
    /// Returns the new id.
    qint64 add(const QString& title, const QString& address);
    void change(const Bookmark& bookmark);
    void remove(qint64 id);
    /// Adds the bookmarks of another database file whose addresses are new, and returns how many.
    /// That file is only read; throws UnusableDatabase if it is not one of ours.
    int importFrom(const QString& path);

private:
    Database& cnDB_;
};

} // namespace velquin::store

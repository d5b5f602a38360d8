#pragma once

#include <QObject>

#include <functional>

namespace velquin::store {
class Database;
}

namespace velquin::terms {

class TermBrowser;

/// `ImportBrowseMode`: the term library shows a colleague's database file, from which the user
/// copies terms one by one.
class TermImport : public QObject {
    Q_OBJECT

public:
    /// `closeOthers` is called before a file is chosen; the import is given up if it returns false.
    TermImport(store::Database& cnDB, TermBrowser& browser, std::function<bool()> closeOthers);

    /// Whether a colleague's file is on show.
    bool bImportMode() const;

    /// Enters or leaves the mode. Throws DatabaseError.
    void toggle();
    /// For a window that closes: back to the own file, which is not read.
    void abandon();
    /// Appends that term of the browsed file to the own one. Throws DatabaseError.
    void copyTerm(qint64 ysID);

signals:
    /// `cnDB` points at the browsed file now, or at the own one again.
    void switched(bool browsing);

private:
    void enter();
    void showOwnFile();

    store::Database& cnDB_;
    TermBrowser& browser_;
    std::function<bool()> closeOthers_;
};

} // namespace velquin::terms

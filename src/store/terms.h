#pragma once

#include "richtext/rich_text.h"
#include "store/page_query.h"

#include <optional>

namespace velquin::store {

class Connection;
class Database;

/// The text without blanks, full-width blanks, tabs and carriage returns. Line feeds stay.
QString withoutBlanks(QString text);
/// A term's search key: the first 199 characters of its plain text without blanks.
QString makeFindKey(const QString& plainText);

/// A row of the table `yuansu`.
struct Term {
    qint64 ysID = 0;               ///< Grows with every new term, and is never used again.
    QString txtFind;               ///< The search key, which the library shows as the shortcut.
    richtext::RichText txtVisible; ///< Empty if none is stored, or it cannot be read.
    QByteArray JGSPic;             ///< A whole picture file; empty without a picture.
};

/// A term to be added; its key is made from its text.
struct NewTerm {
    richtext::RichText txtVisible;
    QByteArray JGSPic;
    QString txt; ///< The quote shortcut; without one the search key serves.
};

struct TermEdit {
    qint64 ysID = 0;
    richtext::RichText txtVisible;
    QString txtFind; ///< Stored as it is, up to the length of a key.
};

enum class TermOrder {
    Content, ///< By `txtFind`, then by `ysID`.
    Time,    ///< By `ysID`.
};

/// The terms of the file that `cnDB` points at when a member is called. Every member throws
/// DatabaseError; a change of a term that is gone throws MissingRow.
class Terms {
public:
    explicit Terms(Database& cnDB) : cnDB_(cnDB) {}

    int count() const;
    /// The page nearest to the wanted one. The first reading after a change sorts the list; from
    /// then on a page costs the same however long the list is.
    Page<Term> page(TermOrder order, PageQuery query) const;
    /// At most `rows` terms, after the first `offset`: for a list that can start anywhere.
    QList<Term> slice(TermOrder order, int offset, int rows) const;
    /// A page of the terms whose key begins with `typed`, in the order of time. Blanks in it are
    /// ignored; "%" stands for any text and "_" for any character.
    Page<Term> search(const QString& typed, PageQuery query) const;
    /// The text that a quote shortcut stands for. Shortcuts are always those of the own file.
    std::optional<richtext::RichText> expandShortcut(const QString& abbreviation) const;

    /// Returns the new `ysID`.
    qint64 add(const NewTerm& term);
    /// All of the edits or none.
    void update(const QList<TermEdit>& edits);
    /// No bytes take the picture away.
    void setPicture(qint64 ysID, const QByteArray& picture);
    void remove(qint64 ysID);
    /// Appends a term of the browsed file, unchanged, to the own file; returns its `ysID` there.
    qint64 copyToOwnFile(qint64 ysID);

private:
    Database& cnDB_;
};

/// Adds a term within the caller's transaction, and returns its `ysID`.
qint64 insertTerm(Connection& connection, const NewTerm& term);

} // namespace velquin::store

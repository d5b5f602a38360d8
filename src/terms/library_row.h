#pragma once

#include "store/terms.h"
#include "terms/term_row.h"

class QLineEdit;

namespace velquin::terms {

enum class Column { Text, Picture, Shortcut };

/// A row of the term library. It keeps the term that it shows, so that an edit can only ever be
/// saved to that term.
class LibraryRow : public TermRow {
    Q_OBJECT

public:
    explicit LibraryRow(int index);

    /// Drops any edit. Without a term the row is blank and cannot be typed into.
    void setTerm(std::optional<store::Term> term);
    /// As it is stored.
    const std::optional<store::Term>& term() const { return term_; }
    /// Shows a picture that has been stored, or nothing; an edit of the texts stays.
    void setPicture(const QByteArray& picture);

    /// What the user has made of the term, if anything.
    std::optional<store::TermEdit> edit() const;
    /// That edit has been stored.
    void acceptEdit();

    void setSelected(bool selected);

    QLineEdit* const txtQk; ///< The term's shortcut.

signals:
    /// By the mouse or the Tab key.
    void entered();
    void edited();
    void doubleClicked(velquin::terms::Column column);
    void menuWanted(velquin::terms::Column column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<store::Term> term_;
    bool iRowDirty = false; ///< The user has changed the text or the shortcut since it was stored.
};

} // namespace velquin::terms

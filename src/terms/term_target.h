#pragma once

#include "richtext/rich_text.h"

namespace velquin::office {
class WordSession;
}

namespace velquin::terms {

/// Where a double click in the term library sends a row, as it stands, saved or not. Both members
/// throw Failure, which the library passes over.
class TermTarget {
public:
    virtual ~TermTarget() = default;

    /// The double click was on the term's text.
    virtual void putTerm(const richtext::RichText& term) = 0;
    /// It was on the term's shortcut.
    virtual void putShortcut(const QString& shortcut, const richtext::RichText& term) = 0;
};

/// Writes the term at Word's selection, whichever box was clicked.
class DocumentTermTarget final : public TermTarget {
public:
    explicit DocumentTermTarget(office::WordSession& session) : session_(session) {}

    void putTerm(const richtext::RichText& term) override;
    void putShortcut(const QString&, const richtext::RichText& term) override { putTerm(term); }

private:
    office::WordSession& session_;
};

} // namespace velquin::terms

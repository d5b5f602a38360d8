#pragma once

#include "office/word_session.h"

namespace velquin::office {

/// A document of our own that is never shown, in the Word that holds the session's target. It is
/// made at its first use, and again if it has gone with that Word.
class HiddenDocument {
public:
    using Work = std::function<void(const word::Document&)>;

    /// `furnish` gives a new document its content.
    explicit HiddenDocument(WordSession& session, Work furnish = {});
    HiddenDocument(const HiddenDocument&) = delete;
    HiddenDocument& operator=(const HiddenDocument&) = delete;
    ~HiddenDocument() { close(); }

    /// Runs `work` while this is the active document, and then activates the target again, whatever
    /// has happened. Throws Error.
    void use(const Work& work);
    /// To be called before the session ends, which would take it for the user's. Does not throw.
    void close();

private:
    void make(const word::Application& application);

    WordSession& session_;
    Work furnish_;
    std::optional<word::Document> document_;
};

} // namespace velquin::office

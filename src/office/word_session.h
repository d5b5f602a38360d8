#pragma once

#include "office/word.h"
#include "store/program_folder.h"

#include <functional>
#include <optional>

namespace velquin::office {

/// An AutoText entry that "user.dot" must have, and how to make it.
struct TemplateEntry {
    QString name;
    /// Builds the content in an empty document and returns the range that holds it.
    std::function<word::Range(const word::Document&)> build;
};

/// The program's hold on Word and on its templates. What the user has closed in the meantime is
/// found or made again at its next use. Everything here throws Error unless it says otherwise.
class WordSession {
public:
    /// The document in which builders, presets and figures work.
    enum class Target {
        ActiveDocument, ///< The user's.
        DrawingSurface, ///< One of our own, never shown.
    };

    WordSession(Backend& backend, store::ProgramFolder folder,
                Target target = Target::ActiveDocument);

    const store::ProgramFolder& folder() const { return folder_; }

    /// Finds the target document or makes one, makes the template files that are missing, and
    /// attaches "user.dot".
    void start();
    /// Adds to "user.dot" those of the entries that it lacks, and saves it if there were any.
    void completeUserTemplate(const std::vector<TemplateEntry>& entries);
    /// Closes the drawing surface and the Word behind it. A Word that holds documents of the user's
    /// is shown instead. Does not throw.
    void end();

    /// The document that the user is working in.
    word::Document activeDocument();
    word::Document targetDocument();
    /// The Word that the program has started itself, started now if there is none.
    word::Application objWordApp();
    /// Shows that Word, to open a document of the user's in it. The drawing surface is closed
    /// first.
    word::Application showOwnWord();
    /// The template "user.dot".
    word::Template objTemplate();
    /// The entry of "user.dot" with this name, if it has one.
    std::optional<word::AutoTextEntry> findAutoTextEntry(const QString& name);

    /// Attaches "user.dot" to the document and takes `objTemplate` from there. After a failure the
    /// template held so far stays.
    void attachUserTemplate(const word::Document& document);
    /// Shows the document's Word under our caption, with both templates loaded. Its active document
    /// is the user's from now on.
    void loadSubjectTemplates(const word::Document& document);
    /// Lets go of our own Word, without closing it, so that `objWordApp()` starts another.
    void releaseOwnWord();
    /// Ends every Word on the machine. Nothing is saved.
    void closeAllWord();

private:
    word::Document drawingSurface();
    word::Document showNewDocument();
    void makeMissingTemplates(const word::Document& current);

    Backend& backend_;
    store::ProgramFolder folder_;
    Target target_;
    std::optional<word::Application> usersWord_;
    std::optional<word::Application> ownWord_;
    std::optional<word::Document> objWordDoc; ///< The drawing surface.
    std::optional<word::Template> userTemplate_;
};

} // namespace velquin::office

#pragma once

#include "standin/leeway.h"
#include "standin/word/display.h"
#include "standin/word/document.h"
#include "standin/word/template.h"

namespace velquin::standin {

class OutputMirror;

/// One running Word.
class WordApplication : public std::enable_shared_from_this<WordApplication> {
public:
    struct Appearance {
        bool visible = false;
        bool screenUpdating = true;
        QString caption = "文档";
    };

    /// `end` makes the owner let go of the application.
    WordApplication(OutputMirror& mirror, const Leeway& leeway,
                    std::function<void(WordApplication&)> end);
    ~WordApplication();

    /// The active one first, then the others as they were last active.
    const std::vector<std::shared_ptr<Document>>& documents() const { return documents_; }
    /// Throws office::Error if there is none.
    Document& activeDocument() const;
    /// The document in the window: the last active one that is not hidden. Null if there is none.
    Document* shownDocument() const;

    /// A hidden document does not take the place of the active one.
    Document& addDocument(bool visible = true);
    /// A file that is open already is only activated, unless `revert`. Throws a Failure.
    Document& openDocument(const QString& path, bool revert = false);
    void activate(const Document& document);
    /// Without saving.
    void close(const Document& document);
    /// Without saving. The application is destroyed.
    void quit();

    /// The loaded template of this file, loaded now if need be; without a path, the default one.
    /// Throws a Failure.
    std::shared_ptr<Template> loadTemplate(const QString& path);
    void installAddIn(const QString& path, bool install);
    const std::vector<std::shared_ptr<Template>>& addIns() const { return addIns_; }

    const Leeway& leeway() const { return leeway_; }

    /// Remembered only: cutting and pasting never touch the blanks around.
    bool smartCutPaste() const { return smartCutPaste_; }
    void setSmartCutPaste(bool on) { smartCutPaste_ = on; }

    const Appearance& appearance() const { return appearance_; }
    void setAppearance(const Appearance& appearance);
    Display& display() const { return *display_; }
    void setDisplay(std::unique_ptr<Display> display) { display_ = std::move(display); }
    /// The documents' content has changed, or which of them is shown.
    void contentChanged();

private:
    Document& adopt(const QString& fullName, DocumentContent content, bool visible);

    OutputMirror& mirror_;
    const Leeway& leeway_;
    std::function<void(WordApplication&)> end_;
    Appearance appearance_;
    bool smartCutPaste_ = true;
    int documentsMade_ = 0;
    std::shared_ptr<Template> normalTemplate_ = std::make_shared<Template>();
    std::map<QString, std::weak_ptr<Template>> templates_;
    std::vector<std::shared_ptr<Template>> addIns_;
    std::vector<std::shared_ptr<Document>> documents_;
    std::unique_ptr<Display> display_ = std::make_unique<Display>();
};

} // namespace velquin::standin

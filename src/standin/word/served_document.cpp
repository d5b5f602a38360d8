/*
 * Serves a Document through members that are registered by name when the object is built. Each
 * lambda asks owner() for the document at the time of the call, so a call after closing throws
 * instead of reaching a dead document. Text, shapes, styles and page setup are passed on to other
 * served objects, while saving, closing and templates go to the document or its application once
 * the arguments are checked.
 */
#include "standin/word/served_document.h"

#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/served_application.h"
#include "standin/word/served_drawing.h"
#include "standin/word/served_page.h"
#include "standin/word/served_range.h"
#include "standin/word/served_template.h"
#include "standin/word/served_text.h"
#include "standin/word/served_window.h"

namespace velquin::standin {
namespace {

class ServedDocument : public ServedPart<Document> {
public:
    explicit ServedDocument(Document& document) : ServedPart(document) {
        property("Application", [this] { return serveApplication(application()); });
        property("ActiveWindow", [this] { return serveWindow(owner()); });
        procedure("Activate", [this] { application().activate(owner()); });
        serveContent();
        serveFiles();
    }

private:
    WordApplication& application() const { return owner().application(); }

    void serveContent() {
        property("Content",
                 [this] { return serveRange(owner(), owner().body(), owner().body()->whole()); });
        // End is bounded below by the checked start, so the span can't run backwards. In a body of
        // size 10, a Start of 4 alone gives {4, 10}, and a Start of 4 with an End of 2 throws.
        function("Range", {"Start", "End"}, [this](const Arguments& arguments) {
            const int size = owner().body()->size();
            const int start = within(arguments.value("Start", 0).toInt(), 0, size);
            const int end = within(arguments.value("End", size).toInt(), start, size);
            return serveRange(owner(), owner().body(), {start, end});
        });
        property("Shapes", [this] { return serveShapes(owner()); });
        property("SnapToGrid", {},
                 [this](const Value& on) { owner().drawing().snapsToGrid = on.toBool(); });
        property("PageSetup", [this] { return servePageSetup(owner()); });
        property("Styles", [this] { return serveStyles(owner()); });
        property("Paragraphs", [this] {
            return std::make_shared<ServedParagraphs>(
                std::make_shared<TextRange>(owner(), owner().body(), owner().body()->whole()));
        });
    }

    void serveFiles() {
        property("FullName", [this] { return owner().fullName(); });
        property("Saved", {}, [this](const Value& saved) { owner().setSaved(saved.toBool()); });
        // Reading gives a template object, but writing takes a path, which the application must
        // load before the document can attach it.
        property(
            "AttachedTemplate", [this] { return serveTemplate(*owner().attachedTemplate()); },
            [this](const Value& path) {
                owner().attachTemplate(application().loadTemplate(path.toString()));
            });
        procedure("SaveAs",
                  {"FileName", "FileFormat", "LockComments", "Password", "AddToRecentFiles"},
                  [this](const Arguments& arguments) {
                      // The result is dropped: the call is there to throw on other formats before
                      // anything is saved.
                      oneOf(arguments["FileFormat"],
                            {word::SaveFormat::Template, word::SaveFormat::RichText});
                      owner().saveAs(arguments["FileName"].toString());
                  });
        procedure("Close", {"SaveChanges"}, [this](const Arguments& arguments) {
            // Choices other than No are refused here, before the document is closed.
            oneOf(arguments["SaveChanges"], {word::SaveChanges::No});
            application().close(owner());
        });
    }
};

} // namespace

Value serveDocument(Document& document) {
    return std::make_shared<ServedDocument>(document);
}

} // namespace velquin::standin

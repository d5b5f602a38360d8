/*
 * Offers a WordApplication to automation clients as objects with named properties and methods.
 * Each class registers its members in its constructor as lambdas that ask owner() when they are
 * called, so clients see the current state and not that of the time of creation. ServedApplication
 * is the entry point: it makes the collections and options on request, and documents and
 * selections come from serveDocument() and serveSelection(). Failures are reported by throwing
 * office::Error.
 */
#include "standin/word/served_application.h"

#include "standin/word/application.h"
#include "standin/word/served_document.h"
#include "standin/word/served_range.h"

namespace velquin::standin {
namespace {

class ServedDocuments : public ServedPart<WordApplication> {
public:
    explicit ServedDocuments(WordApplication& application) : ServedPart(application) {
        property("Count", [this] { return static_cast<int>(owner().documents().size()); });
        function("Item", {"Index"}, [this](const Arguments& arguments) {
            return serveDocument(item(arguments["Index"]));
        });
        function("Add", {"Template", "NewTemplate", "DocumentType", "Visible"},
                 [this](const Arguments& arguments) {
                     // A client that leaves out Visible gets a visible document.
                     const bool visible = arguments.value("Visible", true).toBool();
                     return serveDocument(owner().addDocument(visible));
                 });
        function("Open",
                 {"FileName", "ConfirmConversions", "ReadOnly", "AddToRecentFiles",
                  "PasswordDocument", "PasswordTemplate", "Revert"},
                 [this](const Arguments& arguments) {
                     // Checked before anything is opened, so a refused call leaves the documents
                     // as they were.
                     requireNoConversionPrompt(arguments);
                     // Revert counts as false if left out.
                     const bool revert = arguments.value("Revert", false).toBool();
                     return serveDocument(
                         owner().openDocument(arguments["FileName"].toString(), revert));
                 });
    }

private:
    // A string is compared with both the short and the full name, and the first document that
    // matches wins. Any other value is handed to itemAt() as an index. A name that matches nothing
    // ends in the error below, so the returned reference is always to an existing document.
    Document& item(const Value& index) const {
        const auto* name = index.getIf<QString>();
        if (!name)
            return *itemAt(owner().documents(), index);
        for (const auto& document : owner().documents()) {
            if (document->name() == *name || document->fullName() == *name)
                return *document;
        }
        throw office::Error("文件名无效");
    }
};

class ServedAddIns : public ServedPart<WordApplication> {
public:
    explicit ServedAddIns(WordApplication& application) : ServedPart(application) {
        procedure("Add", {"FileName", "Install"}, [this](const Arguments& arguments) {
            owner().installAddIn(arguments["FileName"].toString(),
                                 arguments.value("Install", true).toBool());
        });
    }
};

class ServedOptions : public ServedPart<WordApplication> {
public:
    explicit ServedOptions(WordApplication& application) : ServedPart(application) {
        property(
            "SmartCutPaste", [this] { return owner().smartCutPaste(); },
            [this](const Value& on) { owner().setSmartCutPaste(on.toBool()); });
    }
};

class ServedApplication : public ServedPart<WordApplication> {
public:
    explicit ServedApplication(WordApplication& application) : ServedPart(application) {
        // Each read makes a new object. That costs nothing but the allocation, because the served
        // classes here declare no fields of their own and work on the application itself.
        property("Documents", [this] { return std::make_shared<ServedDocuments>(owner()); });
        property("ActiveDocument", [this] { return serveDocument(owner().activeDocument()); });
        // Both this and ActiveDocument look up the active document at each read, so a client that
        // switches documents gets the new one by asking again.
        property("Selection", [this] { return serveSelection(owner().activeDocument()); });
        property("AddIns", [this] { return std::make_shared<ServedAddIns>(owner()); });
        property("Options", [this] { return std::make_shared<ServedOptions>(owner()); });
        procedure("Run", {"MacroName"}, [this](const Arguments& arguments) {
            // Word's own commands are not macros, which are all that Run is documented for.
            if (arguments["MacroName"].toString() != "InsertFieldChars" ||
                owner().leeway().runRefusesCommands)
                throw office::Error("无法运行指定的宏");
            owner().activeDocument().selection().insertFieldChars();
        });
        // The getter is left empty, and the setter stores nothing: it just passes the level to
        // oneOf() with None as the sole choice.
        property("DisplayAlerts", {},
                 [](const Value& level) { oneOf(level, {word::AlertLevel::None}); });
        procedure("Quit", {"SaveChanges"}, [this](const Arguments& arguments) {
            // Comes before quit(), so that an exception over the argument keeps the application
            // running.
            oneOf(arguments["SaveChanges"], {word::SaveChanges::No});
            owner().quit();
        });
        serveWindow();
    }

private:
    using Appearance = WordApplication::Appearance;

    void serveWindow() {
        appearanceProperty("Visible", &Appearance::visible, &Value::toBool);
        appearanceProperty("ScreenUpdating", &Appearance::screenUpdating, &Value::toBool);
        appearanceProperty("Caption", &Appearance::caption, &Value::toString);
        procedure("Activate", [this] {
            // A hidden application has no window to bring forward, so the client gets an error
            // instead of silence.
            if (!owner().appearance().visible)
                throw office::Error("无法激活应用程序");
            owner().display().bringToFront();
        });
        property(
            "WindowState", [this] { return owner().display().place().state; },
            [this](const Value& state) {
                using enum word::WindowState;
                // Setting offers just two states, which fit setMaximized(): Maximized gives true
                // and Normal gives false. Reading returns whatever state the display reports.
                owner().display().setMaximized(oneOf(state, {Normal, Maximized}) == Maximized);
            });
        // These four have no setter, so clients can read the window's frame but not move or resize
        // it through them.
        frameProperty("Left", &QRect::x);
        frameProperty("Top", &QRect::y);
        frameProperty("Width", &QRect::width);
        frameProperty("Height", &QRect::height);
    }

    template <class T>
    void appearanceProperty(std::string_view name, T Appearance::*member,
                            T (Value::*convert)() const) {
        // The member pointer and the conversion share T, so a property cannot be paired with a
        // conversion to another type. The lambdas capture both by value because they outlive this
        // call.
        property(
            name, [this, member] { return owner().appearance().*member; },
            [this, member, convert](const Value& value) {
                // Changes one member in a copy and hands back the whole, so the other members keep
                // their values and setAppearance() receives a complete state.
                Appearance appearance = owner().appearance();
                appearance.*member = (value.*convert)();
                owner().setAppearance(appearance);
            });
    }

    void frameProperty(std::string_view name, int (QRect::*measure)() const) {
        property(name, [this, measure] {
            // Frame and scale are taken from the same ScreenPlace, so they belong together even if
            // the window changes between reads. At 1.5 pixels per point, a width of 300 pixels is
            // reported as 200.
            const ScreenPlace place = owner().display().place();
            return qRound((place.frame.*measure)() / place.pixelsPerPoint);
        });
    }
};

} // namespace

office::ObjectPtr serveApplication(WordApplication& application) {
    // Each call makes a new object for the same application.
    return std::make_shared<ServedApplication>(application);
}

} // namespace velquin::standin

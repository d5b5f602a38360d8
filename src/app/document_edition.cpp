/*
 * Describes the edition that writes into Word. documentEdition() returns its texts and options
 * together with a factory, and the factory makes a WordLink, which owns one target per feature,
 * all working through the session's single WordSession.
 */
#include "app/edition.h"
#include "app/session.h"
#include "app/tool_strip.h"
#include "graphs/graph_target.h"
#include "inputbar/document_target.h"
#include "materials/document_material_target.h"
#include "terms/term_target.h"
#include "toolbox/builder_target.h"
#include "toolbox/strip/document_strip_target.h"
#include "widgets/document_drop_target.h"
#include "widgets/guarded.h"

namespace velquin::app {
namespace {

class WordLink final : public OfficeLink {
public:
    explicit WordLink(Session& session)
        : word_(session.word), line_(word_, session.connectors), drop_(word_) {}

    void start() override { word_.start(); }

    // The add-in is switched before the buttons are swapped, so if Word fails with an exception,
    // the strip still shows the button that was pressed. `tools` is kept by reference and must
    // outlive these connections.
    void connectTools(ToolStrip& tools) override {
        widgets::onClick(tools.cmdTool(Tool::LoadTemplate), [this, &tools] {
            installAddIn(true);
            tools.replace(Tool::LoadTemplate, Tool::UnloadTemplate);
        });
        widgets::onClick(tools.cmdTool(Tool::UnloadTemplate), [this, &tools] {
            installAddIn(false);
            tools.replace(Tool::UnloadTemplate, Tool::LoadTemplate);
        });
    }

    // Hands out references to members, so they are valid only while this link lives.
    Targets targets() override { return {line_, drop_, builder_, strip_, graph_, material_}; }
    std::unique_ptr<terms::TermTarget> makeTermTarget(widgets::RichBox&) override {
        return std::make_unique<terms::DocumentTermTarget>(word_);
    }

private:
    // Looks up the active document at each click. Loading and unloading differ only in the flag.
    void installAddIn(bool install) {
        word_.activeDocument().application().addIns().add(word_.folder().addInTemplate(), install);
    }

    // Must stay the first member: the targets below are built from it, and members are initialised
    // in the order of declaration.
    office::WordSession& word_;
    inputbar::DocumentTarget line_;
    widgets::DocumentDropTarget drop_;
    toolbox::DocumentBuilderTarget builder_{word_};
    toolbox::DocumentStripTarget strip_{word_};
    graphs::DocumentGraphTarget graph_{word_};
    materials::DocumentMaterialTarget material_{word_};
};

} // namespace

// `palette` is left out and so keeps its default, the document variant. The link is not made here
// but when makeLink is called with a session.
Edition documentEdition() {
    const QString hint = "按回车键自动输出到Word文档";
    return {
        .name = "Velquin",
        .caption = "Velquin 理化输入助手",
        .code = "1",
        .showsSplash = true,
        .showsMode = true,
        .dialect = inputbar::documentDialect,
        .firstHint = hint,
        .idleHint = hint,
        .outputPlace = "word",
        .labelPlace = "文档",
        .termLibraryTip = "要把当前内容输入到Word中，请在相应词条中用鼠标双击",
        .tools = standardTools(),
        .wordTarget = office::WordSession::Target::ActiveDocument,
        .makeLink = [](Session& session) { return std::make_unique<WordLink>(session); },
    };
}

} // namespace velquin::app

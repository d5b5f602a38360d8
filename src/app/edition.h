#pragma once

// All that differs between the two programs. A main picks one `Edition`; nothing else asks which.

#include "app/tools.h"
#include "inputbar/typing_rules.h"
#include "office/word_session.h"
#include "toolbox/character_sets.h"

#include <memory>

namespace velquin::graphs {
class GraphTarget;
}
namespace velquin::inputbar {
class LineTarget;
}
namespace velquin::materials {
class MaterialTarget;
}
namespace velquin::terms {
class TermTarget;
}
namespace velquin::toolbox {
class BuilderTarget;
class StripTarget;
} // namespace velquin::toolbox
namespace velquin::widgets {
class DropTarget;
class RichBox;
} // namespace velquin::widgets

namespace velquin::app {

struct Session;
class ToolStrip;

/// An edition's dealings with Office, and the targets that the features write to.
class OfficeLink {
public:
    virtual ~OfficeLink() = default;

    /// Finds or starts the applications, with the Word session. Throws Failure, after which the
    /// program still runs: the targets look for their document at every use.
    virtual void start() = 0;
    /// Gives the edition's own buttons (0 and 10) their actions.
    virtual void connectTools(ToolStrip& tools) = 0;

    /// What the features write to, each as long-lived as the link.
    struct Targets {
        inputbar::LineTarget& line;
        widgets::DropTarget& drop;
        toolbox::BuilderTarget& builder;
        toolbox::StripTarget& strip;
        graphs::GraphTarget& graph;
        materials::MaterialTarget& material;
    };
    virtual Targets targets() = 0;
    /// `txtInput` is the bar's line, which outlives the result.
    virtual std::unique_ptr<terms::TermTarget> makeTermTarget(widgets::RichBox& txtInput) = 0;
};

struct Edition {
    QString name;    ///< The program's.
    QString caption; ///< What the task bar and the about window call it.
    QString code;    ///< Noted in the per-user settings.
    bool showsSplash = false;
    bool showsMode = false; ///< Whether the bar has the label that names the typing mode.
    inputbar::Dialect dialect;
    QString firstHint;
    QString idleHint; ///< Shown when the mouse leaves a tool button.
    /// Where the tips of the term page and the material library say that their items go.
    QString outputPlace;
    /// Where the tips of the toolbox's label page say that labels are placed.
    QString labelPlace;
    /// The term library's tip on what a double click on a term does.
    QString termLibraryTip;
    ToolTable tools;
    toolbox::PaletteVariant palette = toolbox::PaletteVariant::Document;
    office::WordSession::Target wordTarget{};
    std::function<std::unique_ptr<OfficeLink>(Session&)> makeLink;
};

/// Velquin, which writes into the active Word document.
Edition documentEdition();
/// Velquinshow, which writes onto the current PowerPoint slide.
Edition slideEdition();

} // namespace velquin::app

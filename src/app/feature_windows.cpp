/*
 * Gives each feature window a function that creates it, connects the bar's buttons and menu items
 * that show them, and closes them in groups. Features reach each other through here: the toolbox
 * can open the graphs, and a switch of the term file makes the toolbox search again.
 */
#include "app/feature_windows.h"

#include "app/about_window.h"
#include "app/bookmark_window.h"
#include "app/edition.h"
#include "app/input_bar_window.h"
#include "app/session.h"
#include "app/tool_strip.h"
#include "graphs/graph_window.h"
#include "materials/library_window.h"
#include "toolbox/toolbox_window.h"
#include "widgets/guarded.h"

namespace velquin::app {

using widgets::onClick;

// The factories keep a reference to `edition`, so it must outlive this object. The function given
// to terms_ closes materials and bookmarks, while bookmarks_ gets closeLibraries(), which leaves
// the bookmark window itself open.
FeatureWindows::FeatureWindows(const Edition& edition, Session& session, OfficeLink& link,
                               frmGSh& bar)
    : session_(session), link_(link), bar_(bar),
      toolbox_(bar, [this, &edition] { return makeToolbox(edition); }),
      graphs_([this] { return new graphs::frmDrawSin(link_.targets().graph); }),
      materials_([this, &edition] {
          return new materials::frmPic(session_.cnDB, session_.word, link_.targets().material,
                                       edition.outputPlace);
      }),
      terms_(session, link, bar, edition.termLibraryTip,
             [this] { return materials_.close() && bookmarks_.close(); }),
      bookmarks_([this] { return new frmUrl(session_.cnDB, [this] { return closeLibraries(); }); }),
      about_([&edition] { return new frmAbout(edition.caption); }) {
    const ToolStrip& tools = bar_.tools();
    const BarMenus& menus = bar_.menus();

    QObject::connect(&terms_, &TermWindows::fileSwitched, [this] { toolbox_.searchAgain(); });

    onClick(tools.cmdTool(Tool::Materials), [this] { materials_.show(); });

    onClick(tools.cmdTool(Tool::Bookmarks), [this] { bookmarks_.show(); });

    onClick(tools.cmdTool(Tool::About), [this] { about_.show(); });
    onClick(menus.m_about, [this] { about_.show(); });
}

FeatureWindows::~FeatureWindows() = default;

toolbox::frmTools* FeatureWindows::makeToolbox(const Edition& edition) {
    // The struct is a local, but its references point to targets that live as long as the link.
    const OfficeLink::Targets targets = link_.targets();
    auto* window = new toolbox::frmTools(session_.cnDB, session_.word, targets.drop,
                                         targets.builder, targets.strip, edition.palette,
                                         edition.outputPlace, edition.labelPlace);
    // With the window as context, the connection goes when the window does.
    QObject::connect(window, &toolbox::frmTools::graphsWanted, window,
                     widgets::guarded([this] { graphs_.show(); }));
    return window;
}

// Stops at the first refusal, and windows closed before it stay closed: if the toolbox refuses,
// terms and materials are already shut, while graphs, bookmarks and about are not asked.
bool FeatureWindows::closeAll() {
    return closeLibraries() && toolbox_.close() && graphs_.close() && bookmarks_.close() &&
           about_.close();
}

bool FeatureWindows::closeLibraries() {
    return terms_.close() && materials_.close();
}

} // namespace velquin::app

#include "app/term_windows.h"

#include "app/edition.h"
#include "app/input_bar_window.h"
#include "app/session.h"
#include "app/tool_strip.h"
#include "inputbar/input_line.h"
#include "terms/library_window.h"
#include "terms/list_window.h"
#include "terms/term_target.h"
#include "widgets/guarded.h"

namespace velquin::app {

using terms::frmIME;
using terms::frmTh;
using widgets::guarded;

TermWindows::TermWindows(Session& session, OfficeLink& link, frmGSh& bar, QString libraryTip,
                         std::function<bool()> closeOthers)
    : session_(session), link_(link), bar_(bar), libraryTip_(std::move(libraryTip)),
      closeOthers_(std::move(closeOthers)), target_(link.makeTermTarget(bar.line())),
      list_([this] { return makeList(); }), library_([this] { return makeLibrary(); }) {
    widgets::onClick(bar.tools().cmdTool(Tool::Terms), [this] { library_.show(); });
    widgets::onClick(bar.menus().m_xkIME_view, [this] { library_.show(); });
    connect(&bar, &frmGSh::minimizedChanged, this, guarded([this] { followBar(); }));
}

TermWindows::~TermWindows() = default;

bool TermWindows::close() {
    return list_.close() && library_.close();
}

frmTh* TermWindows::makeLibrary() {
    auto* library = new frmTh(session_.cnDB, *target_, link_.targets().drop, libraryTip_,
                              [this] { return list_.close() && closeOthers_(); });
    connect(library, &frmTh::lineWanted, &bar_, &frmGSh::focusLine);
    connect(library, &frmTh::fileSwitched, this,
            guarded([this](bool browsing) { followFile(browsing); }));
    return library;
}

frmIME* TermWindows::makeList() {
    auto* list = new frmIME(session_.cnDB, session_.word, bar_.height());
    connect(list, &frmIME::lineWanted, &bar_, &frmGSh::focusLine);
    connect(list, &frmIME::termPicked, this,
            guarded([this](const richtext::RichText& term) { bar_.line().replaceContent(term); }));
    return list;
}

void TermWindows::followBar() {
    if (!bar_.line().wasImeOn())
        return;
    list_.load().followBar(bar_.isMinimized());
    // With its settings unfolded, the bar must not end up under the list.
    if (!bar_.isMinimized())
        bar_.raise();
}

void TermWindows::followFile(bool browsing) {
    if (!browsing)
        bar_.menus().m_xkIME->setChecked(false);
    emit fileSwitched();
    if (frmIME* list = list_.loaded())
        list->showFirstPage();
}

} // namespace velquin::app

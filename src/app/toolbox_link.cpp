/*
 * Ties the toolbox window to the bar's input line. `join` prepares a new window: it registers this
 * object as the line's candidate list, sends the line's text to the window, and brings picked
 * terms and codes back to the line. When the window reports that it has closed, the registration
 * ends and the menu entry is unchecked.
 */
#include "app/toolbox_link.h"

#include "app/input_bar_window.h"
#include "app/tool_strip.h"
#include "inputbar/input_line.h"
#include "toolbox/term_page.h"
#include "toolbox/toolbox_window.h"
#include "widgets/guarded.h"

namespace velquin::app {

using richtext::RichText;
using toolbox::frmTools;

ToolboxLink::ToolboxLink(frmGSh& bar, std::function<frmTools*()> make)
    : bar_(bar), window_([this, make = std::move(make)] { return join(make()); }) {
    widgets::onClick(bar.tools().cmdTool(Tool::Toolbox), [this] { window_.show(); });
    widgets::onClick(bar.menus().m_xkIME, [this] {
        if (bar_.menus().m_xkIME->isChecked())
            window_.show();
        else
            close();
    });
}

// Closing happens in the body, while the members are still alive, because the handler of `closed`
// reaches the bar through this object.
ToolboxLink::~ToolboxLink() {
    close();
}

bool ToolboxLink::close() {
    return window_.close();
}

void ToolboxLink::searchAgain() {
    // Without a loaded toolbox there is nothing to refresh, and the search does not create one.
    if (frmTools* window = window_.loaded())
        window->followLine(bar_.line().content().plainText());
}

frmTools* ToolboxLink::join(frmTools* window) {
    inputbar::InputLine* line = &bar_.line();
    line->setCandidateList(this);
    QObject::connect(window, &frmTools::closed, line, [this, line] {
        line->setCandidateList(nullptr);
        bar_.menus().m_xkIME->setChecked(false);
    });
    QObject::connect(line, &QTextEdit::textChanged, window,
                     [line, window] { window->followLine(line->content().plainText()); });
    QObject::connect(&window->termPage(), &toolbox::TermPage::found, line, [this, line] {
        if (!line->hasFocus())
            bar_.focusLine();
    });
    QObject::connect(window, &frmTools::termPicked, line, [this, line](const RichText& term) {
        line->replaceContent(term);
        bar_.focusLine();
    });
    // A code replaces just the selection, whereas a picked term replaces the whole content of the
    // line.
    QObject::connect(window, &frmTools::codeOffered, line,
                     [line](const QString& code) { line->replaceSelection(RichText(code)); });
    QObject::connect(window, &frmTools::outputWanted, line, widgets::guarded([this, line] {
                         bar_.focusLine();
                         line->writeOut();
                     }));
    QObject::connect(window, &frmTools::failed, &bar_, &frmGSh::focusLine);
    return window;
}

// This and the two overrides below need a loaded toolbox. They are reached through the candidate
// list, which is registered in `join` and withdrawn on `closed`.
void ToolboxLink::turnPage(Direction direction) {
    toolbox::TermPage& page = window_.loaded()->termPage();
    if (direction == Direction::Back)
        page.showPreviousPage();
    else
        page.showNextPage();
}

void ToolboxLink::moveHighlight(Direction direction) {
    window_.loaded()->termPage().moveHighlight(direction == Direction::Back ? -1 : 1);
}

RichText ToolboxLink::highlightedTerm() const {
    return window_.loaded()->highlightedTerm();
}

} // namespace velquin::app

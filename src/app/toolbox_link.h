#pragma once

#include "app/lazy_window.h"
#include "inputbar/candidate_list.h"

namespace velquin::toolbox {
class frmTools;
}

namespace velquin::app {

class frmGSh;

/// Opens and closes the toolbox from the bar, and joins it to the input line while it is open.
class ToolboxLink final : private inputbar::CandidateList {
public:
    /// `make` returns a new toolbox.
    ToolboxLink(frmGSh& bar, std::function<toolbox::frmTools*()> make);
    ~ToolboxLink() override;

    bool close();
    /// For when the candidates on show are no longer those of the file in use.
    void searchAgain();

private:
    toolbox::frmTools* join(toolbox::frmTools* window);

    void turnPage(Direction direction) override;
    void moveHighlight(Direction direction) override;
    richtext::RichText highlightedTerm() const override;

    frmGSh& bar_;
    LazyWindow<toolbox::frmTools> window_;
};

} // namespace velquin::app

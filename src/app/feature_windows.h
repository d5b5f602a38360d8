#pragma once

#include "app/lazy_window.h"
#include "app/term_windows.h"
#include "app/toolbox_link.h"

namespace velquin::graphs {
class frmDrawSin;
}
namespace velquin::materials {
class frmPic;
}

namespace velquin::app {

class frmAbout;
class frmGSh;
class frmUrl;
struct Edition;
class OfficeLink;
struct Session;

/// The windows around the bar: how each is made, what opens it, and what it means to the others.
/// A new one gets a member here, its wiring in the constructor, and a place in `closeAll`.
class FeatureWindows {
public:
    FeatureWindows(const Edition& edition, Session& session, OfficeLink& link, frmGSh& bar);
    ~FeatureWindows();

    /// Closes one after the other; false as soon as one stays open for the sake of unsaved edits.
    [[nodiscard]] bool closeAll();

private:
    toolbox::frmTools* makeToolbox(const Edition& edition);
    /// Closes the term list, the term library and the material library, in this order.
    bool closeLibraries();

    Session& session_;
    OfficeLink& link_;
    frmGSh& bar_;
    ToolboxLink toolbox_;
    LazyWindow<graphs::frmDrawSin> graphs_;
    LazyWindow<materials::frmPic> materials_;
    TermWindows terms_;
    LazyWindow<frmUrl> bookmarks_;
    LazyWindow<frmAbout> about_;
};

} // namespace velquin::app

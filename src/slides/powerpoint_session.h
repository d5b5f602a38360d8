#pragma once

#include "office/powerpoint.h"

#include <optional>

namespace velquin::slides {

/// What the user is told when PowerPoint does not take what was to be written.
inline constexpr char noSlideText[] = "无法输入，请打开要编辑的幻灯片！";

/// The program's hold on PowerPoint, which it never closes. Everything here throws office::Error.
class PowerPointSession {
public:
    explicit PowerPointSession(office::Backend& backend) : backend_(backend) {}

    /// Starts PowerPoint if need be, and brings it to the front. If it has no presentation, it gets
    /// one with a blank slide.
    void start();

    /// The running PowerPoint, also one that the user has closed and started again.
    ppt::Application objPptApp();
    /// The presentation that is active now.
    ppt::Presentation objPresentation() { return objPptApp().activePresentation(); }
    ppt::DocumentWindow activeWindow() { return objPptApp().activeWindow(); }
    /// The shapes of the slide that the active window shows.
    ppt::Shapes currentSlide();
    /// That window's, in percent.
    int zoom() { return activeWindow().view().zoom(); }

    /// Makes the slide the active pane, so that what is added to it can be selected. Any other view
    /// gives way to the normal one. Returns the active window.
    ppt::DocumentWindow activateSlidePane();

private:
    office::Backend& backend_;
    std::optional<ppt::Application> application_;
};

} // namespace velquin::slides

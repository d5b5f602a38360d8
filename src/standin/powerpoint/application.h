#pragma once

#include "standin/leeway.h"
#include "standin/powerpoint/presentation.h"
#include "standin/word/display.h"

namespace velquin::standin {

class OutputMirror;

/// The one running PowerPoint.
class PowerPointApplication : public std::enable_shared_from_this<PowerPointApplication> {
public:
    /// `end` makes the owner let go of the application.
    PowerPointApplication(OutputMirror& mirror, const Leeway& leeway, std::function<void()> end)
        : mirror_(mirror), leeway_(leeway), end_(std::move(end)) {}

    /// The active one first, then the others as they were last active.
    const std::vector<std::shared_ptr<Presentation>>& presentations() const {
        return presentations_;
    }
    /// Throws office::Error if there is none.
    Presentation& activePresentation() const;
    /// It has no slides, and becomes the active one.
    Presentation& addPresentation();
    void activate(const Presentation& presentation);
    /// Without saving.
    void close(const Presentation& presentation);
    /// Without saving. The application is destroyed.
    void quit();

    const Leeway& leeway() const { return leeway_; }

    bool isVisible() const { return visible_; }
    void show();
    ppt::WindowState windowState() const { return windowState_; }
    void setWindowState(ppt::WindowState state);
    Display& display() const { return *display_; }
    void setDisplay(std::unique_ptr<Display> display) { display_ = std::move(display); }
    /// The presentations' content has changed, or which of them is active.
    void contentChanged();

private:
    OutputMirror& mirror_;
    const Leeway& leeway_;
    std::function<void()> end_;
    bool visible_ = false;
    ppt::WindowState windowState_ = ppt::WindowState::Normal;
    int presentationsMade_ = 0;
    std::vector<std::shared_ptr<Presentation>> presentations_;
    std::unique_ptr<Display> display_ = std::make_unique<Display>();
};

} // namespace velquin::standin

/*
 * Keeps the open presentations in a list whose front is the active one, so that adding, activating
 * and closing only change its order or its members. Those three end in contentChanged, which
 * refreshes the display and hands the active presentation's content to the output mirror.
 */
#include "standin/powerpoint/application.h"

#include "standin/output_mirror.h"

namespace velquin::standin {

Presentation& PowerPointApplication::activePresentation() const {
    if (presentations_.empty())
        throw office::Error("无效的请求。没有活动的演示文稿");
    return *presentations_.front();
}

Presentation& PowerPointApplication::addPresentation() {
    const QString name = QString("演示文稿%1").arg(++presentationsMade_);
    presentations_.insert(presentations_.begin(), std::make_shared<Presentation>(*this, name));
    contentChanged();
    return activePresentation();
}

void PowerPointApplication::activate(const Presentation& presentation) {
    // The chosen one moves to the front and the rest keep their order: activating C in A, B, C
    // gives C, A, B.
    std::ranges::stable_partition(presentations_,
                                  [&](const auto& open) { return open.get() == &presentation; });
    contentChanged();
}

void PowerPointApplication::close(const Presentation& presentation) {
    std::erase_if(presentations_, [&](const auto& open) { return open.get() == &presentation; });
    contentChanged();
}

void PowerPointApplication::quit() {
    // The owner lets go of its pointer inside end_. Without this second one the application, and
    // end_ with it, could be destroyed while the call still runs.
    const auto self = shared_from_this();
    end_();
}

void PowerPointApplication::show() {
    visible_ = true;
    display_->refresh();
}

void PowerPointApplication::setWindowState(ppt::WindowState state) {
    windowState_ = state;
    display_->refresh();
}

void PowerPointApplication::contentChanged() {
    display_->refresh();
    // The content is fetched now, but turned into a file only when the mirror writes. With no
    // presentation open nothing is scheduled, so a request that is still pending stays.
    if (!presentations_.empty() && mirror_.isOn())
        mirror_.schedule(office::Program::PowerPoint,
                         [content = activePresentation().content()] { return writePptx(content); });
}

} // namespace velquin::standin

/*
 * Finds or starts PowerPoint and hands out its live objects. Only the application object is kept
 * between calls; window, presentation and slide are looked up anew on each request through
 * objPptApp(), so a PowerPoint that was closed and started again is picked up by the next call.
 */
#include "slides/powerpoint_session.h"

#include "slides/placement.h"

namespace velquin::slides {

using office::ifThere;

void PowerPointSession::start() {
    const ppt::Application application(backend_.create(office::Program::PowerPoint));
    application_ = application;
    if (ifThere([&] { return application.activePresentation(); })) {
        attempt([&] { application.activate(); });
        return;
    }

    // Shown first, so that no later failure leaves a PowerPoint that nobody sees.
    application.show();
    application.presentations().add().slides().add(1, ppt::SlideLayout::Blank);
    attempt([&] { application.setWindowState(ppt::WindowState::Maximized); });
    attempt([&] {
        const ppt::DocumentWindow window = application.activeWindow();
        window.selection().unselect();
        window.activate();
    });
}

ppt::Application PowerPointSession::objPptApp() {
    // The name is not used. Reading it tests whether the kept object still answers; if not, it is
    // dropped and the running PowerPoint is attached instead.
    if (application_ && ifThere([this] { return application_->name(); }))
        return *application_;
    application_.reset();
    const office::ObjectPtr running = backend_.attach(office::Program::PowerPoint);
    if (!running)
        throw office::Error("PowerPoint 没有运行", office::Error::Reason::Gone);
    return application_.emplace(running);
}

ppt::Shapes PowerPointSession::currentSlide() {
    return currentSlideShapes(activeWindow());
}

ppt::DocumentWindow PowerPointSession::activateSlidePane() {
    ppt::DocumentWindow window = activeWindow();
    if (!showsSlidePane(window)) {
        // The pane is looked up by its place in the normal view, so the view has to change first.
        window.setViewType(ppt::ViewType::Normal);
        window.panes().item(ppt::NormalPane::Slide).activate();
    }
    return window;
}

} // namespace velquin::slides

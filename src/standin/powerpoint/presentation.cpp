/*
 * Keeps the slides, the slide in view and the saved state in step: addSlide() ends in
 * markChanged(), and saveAs() resets the state once the file is written.
 */
#include "standin/powerpoint/presentation.h"

#include "standin/powerpoint/application.h"
#include "store/program_folder.h"

namespace velquin::standin {

void Presentation::addSlide(int index) {
    // Must be asked before the insertion. If index 1 is shown and a slide is inserted there, the
    // shown one moves to 2.
    const bool pushesCurrent = !slides_.empty() && index <= editor_.slideIndex();
    slides_.insert(slides_.begin() + index, Slide::withNotes(*this));
    if (pushesCurrent)
        editor_.goTo(editor_.slideIndex() + 1);
    markChanged();
}

PresentationContent Presentation::content() const {
    PresentationContent content{slideSize};
    for (const auto& slide : slides_)
        content.slides.push_back(
            {slide->shapes(), slide->notes()->shapes().front()->text.story->text()});
    return content;
}

void Presentation::markChanged() {
    saved_ = false;
    application_.contentChanged();
}

void Presentation::saveAs(const QString& path) {
    store::writeFile(path, writePptx(content()));
    // Set only after writing, so a failure leaves the old name and state.
    fullName_ = path;
    saved_ = true;
    application_.display().refresh();
}

} // namespace velquin::standin

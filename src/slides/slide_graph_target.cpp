#include "slides/slide_graph_target.h"

#include "graphs/figure_writer.h"
#include "slides/drawing_surface.h"
#include "slides/placement.h"
#include "slides/powerpoint_session.h"

namespace velquin::slides {

void SlideGraphTarget::draw(const graphs::Figure& figure) {
    const std::optional<ppt::Shapes> slide =
        office::ifThere([this] { return currentSlideShapes(powerPoint_.activeWindow()); });
    if (!slide)
        throw Failure(noSlideText);
    const DrawingSurface surface(word_);
    graphs::writeFigure(surface.document(), figure);
    surface.pasteWordSelectionIntoSlide(*slide, surface.drawnCorner());
}

} // namespace velquin::slides

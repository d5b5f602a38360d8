/*
 * Draws a figure on a Word surface and pastes it at the corner that the surface reports. The slide
 * is looked up first, so that its absence is reported before Word draws.
 */
#include "slides/slide_graph_target.h"

#include "graphs/figure_writer.h"
#include "slides/drawing_surface.h"
#include "slides/powerpoint_session.h"

namespace velquin::slides {

void SlideGraphTarget::draw(const graphs::Figure& figure) {
    const std::optional<ppt::Shapes> slide =
        office::ifThere([this] { return powerPoint_.currentSlide(); });
    if (!slide)
        throw Failure(noSlideText);
    const DrawingSurface surface(word_);
    graphs::writeFigure(surface.document(), figure);
    surface.pasteWordSelectionIntoSlide(*slide, surface.drawnCorner());
}

} // namespace velquin::slides

/*
 * Has Word produce a formula or an atom diagram and pastes it onto the current slide without
 * naming a corner. Both methods fetch the slide first, so that a missing slide throws before Word
 * does any work or the clipboard is overwritten.
 */
#include "slides/slide_builder_target.h"

#include "richtext/clipboard.h"
#include "slides/drawing_surface.h"
#include "slides/formula_renderer.h"
#include "slides/placement.h"
#include "slides/powerpoint_session.h"
#include "toolbox/atom_diagram.h"

namespace velquin::slides {

void SlideBuilderTarget::write(const toolbox::Formula& formula) {
    const ppt::Shapes slide = powerPoint_.currentSlide();
    richtext::clipboard::putPicture(renderFormulaToWmf(word_, formula));
    pasteOntoSlide(slide);
}

void SlideBuilderTarget::draw(const toolbox::Atom& atom) {
    const ppt::Shapes slide = powerPoint_.currentSlide();
    const DrawingSurface surface(word_);
    toolbox::drawAtomStructure(surface.document(), atom);
    surface.pasteWordSelectionIntoSlide(slide);
}

} // namespace velquin::slides

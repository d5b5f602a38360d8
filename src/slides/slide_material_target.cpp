/*
 * Puts library entries, previews and picture files onto the slide where they were dropped. Each
 * goes through atDropPoint, which checks the window, activates the slide pane and works out the
 * corner before it calls back, so a drop that misses makes neither a drawing surface nor a scratch
 * file.
 */
#include "slides/slide_material_target.h"

#include "materials/document_material_target.h"
#include "slides/drawing_surface.h"
#include "slides/placement.h"
#include "slides/powerpoint_session.h"

namespace velquin::slides {

using widgets::Drop;

void SlideMaterialTarget::prepare() {
    // The result is not needed: the call is made so that a missing presentation throws here.
    powerPoint_.objPresentation();
}

int SlideMaterialTarget::zoom() {
    return powerPoint_.zoom();
}

QSizeF SlideMaterialTarget::shownSize(const materials::PictureFile& file) {
    // A PNG brings its size along; other files are measured in Word's document. At 150 percent,
    // 2000 twips are shown as 3000.
    const QSizeF twips =
        file.isPng ? file.twips : materials::measurePicture(word_.targetDocument(), file.path);
    return twips * zoom() / 100;
}

QString SlideMaterialTarget::pickUpFailureText() const {
    return noSlideText;
}

bool SlideMaterialTarget::isMinimized() {
    return powerPoint_.objPptApp().windowState() == ppt::WindowState::Minimized;
}

void SlideMaterialTarget::placeEntry(const QString& name, const Drop& drop) {
    atDropPoint(drop, [&](const ppt::Shapes& slide, QPointF corner) {
        const DrawingSurface surface(word_);
        word_.objTemplate().autoTextEntries().item(name).insert(surface.document().range(0, 0));
        surface.pasteWordSelectionIntoSlide(slide, corner);
    });
}

materials::AfterDrop SlideMaterialTarget::placePreview(const QByteArray& preview,
                                                       const Drop& drop) {
    atDropPoint(drop, [&](const ppt::Shapes& slide, QPointF corner) {
        const QString path = word_.folder().writeScratch(store::Scratch::Picture, preview);
        // Not linked, because the scratch file is only a means of handing the picture over.
        placePictureOnSlide(slide, path, corner, ppt::Link::No);
    });
    return materials::AfterDrop::GhostGoes;
}

void SlideMaterialTarget::placeFile(const QString& path, const Drop& drop) {
    atDropPoint(drop, [&](const ppt::Shapes& slide, QPointF corner) {
        placePictureOnSlide(slide, path, corner, ppt::Link::ToFile);
    });
}

void SlideMaterialTarget::atDropPoint(const Drop& drop, const Place& place) {
    // Checked before the pane is activated, so that a drop beside the window leaves PowerPoint's
    // view unchanged.
    if (!office::isOverWindowOf(powerPoint_.objPptApp(), drop.point()))
        return;
    const ppt::DocumentWindow window = powerPoint_.activateSlidePane();
    if (const std::optional<QPointF> corner = dropPointToSlide(window, drop.point()))
        place(currentSlideShapes(window), *corner);
}

} // namespace velquin::slides

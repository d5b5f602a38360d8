/*
 * Carries a picture from a watched cell to the drop target. A left press decodes it, asks the
 * target for its zoom and sizes the ghost; moves pass to the drag, and a release that yields a
 * drop places the picture. The bytes stay in picture_ after that, so a click on a ghost left
 * standing can repeat the placing.
 */
#include "widgets/term_picture_drag.h"

#include "richtext/picture.h"
#include "widgets/guarded.h"
#include "widgets/outcome.h"
#include "widgets/picture_cell.h"
#include "widgets/window_helpers.h"

namespace velquin::widgets {

TermPictureDrag::TermPictureDrag(QWidget& owner, DropTarget& target, PictureSource source)
    : owner_(owner), target_(target), source_(source),
      ghost_(source == PictureSource::Toolbox ? "frmInPicTools" : "frmInPic",
             source == PictureSource::Toolbox ? Anchor::BottomRight : Anchor::TopLeft) {
    connect(&ghost_, &DragGhost::clicked, this,
            guarded([this](const Drop& drop) { insertPicTools(drop); }));
}

void TermPictureDrag::watch(PictureCell& cell) {
    connect(&cell, &PictureCell::pressed, this,
            guarded([this, &cell](Qt::MouseButton button, QPoint position) {
                if (button == Qt::LeftButton)
                    pickUp(cell.bytes(), position);
            }));
    connect(&cell, &PictureCell::moved, this, [this](Qt::MouseButtons held, QPoint position) {
        // Exactly the left button: with another one held as well, the ghost stays put.
        if (held == Qt::LeftButton)
            drag_.move(position);
    });
    connect(&cell, &PictureCell::released, this,
            guarded([this](Qt::MouseButton button, QPoint position) {
                // A press that picked nothing up has started no drag, so its release is passed
                // over.
                if (button == Qt::LeftButton && drag_.isUnderWay())
                    release(position);
            }));
}

void TermPictureDrag::pickUp(const QByteArray& picture, QPoint position) {
    const QImage image = richtext::decodePicture(picture);
    if (image.isNull())
        return;
    int zoom = 100;
    if (explain(outcomeOf([&] { zoom = target_.zoom(); }), target_.failureTexts(source_).atPress))
        return emit failed();
    // Set only once the zoom is known, so a failed press leaves the earlier picture and its ghost
    // as they were.
    picture_ = picture;
    // The size is in twips, twentieths of a point: 72 points at a zoom of 150 give 2160.
    ghost_.prepare(image, (richtext::naturalSize(picture) * twipsPerPoint * zoom / 100).toSize());
    drag_.start(position);
}

void TermPictureDrag::release(QPoint position) {
    if (const std::optional<Drop> drop = drag_.release(position))
        insertPicTools(*drop);
    else
        makeTopmost(*owner_.window());
}

void TermPictureDrag::insertPicTools(const Drop& drop) {
    // The failure is caught as a value, so the ghost can be hidden before the user is told.
    const Outcome outcome = outcomeOf([&] { target_.placeTermPicture(picture_, drop); });
    // Hidden in any case, as it could cover the message.
    ghost_.hide();
    if (!explain(outcome, target_.failureTexts(source_).atDrop))
        return makeTopmost(*owner_.window());
    emit failed();
    // The toolbox's picture waits where it was dropped, for a click that tries again.
    if (source_ == PictureSource::Toolbox)
        makeTopmost(ghost_);
}

} // namespace velquin::widgets

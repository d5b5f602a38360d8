/*
 * Carries an item or a file as a ghost picture, either by a drag or from click to click. takeItem
 * and takeFile note it in carried_ and call `carry`, which starts the way that options.dragMode
 * selects. A drag then runs through moveTo and `release`, while a click arrives as the ghost's
 * signal; both end in insertPic. drag_ has a value only during a drag, and without one moveTo and
 * `release` do nothing.
 */
#include "materials/pick_up.h"

#include "materials/item_entries.h"
#include "materials/rules.h"
#include "materials/step_aside.h"
#include "richtext/picture.h"
#include "widgets/guarded.h"
#include "widgets/outcome.h"
#include "widgets/picture_cell.h"
#include "widgets/window_helpers.h"

#include <QMouseEvent>
#include <QScreen>

namespace velquin::materials {
namespace {

using widgets::Drop;

void requireReadable(const QImage& picture) {
    if (picture.isNull())
        throw Failure("无法读取图片。");
}

} // namespace

PickUp::PickUp(QWidget& library, MaterialTarget& target, const ItemEntries& entries)
    : library_(library), target_(target), entries_(entries),
      frmInPic("frmInPic", widgets::Anchor::BottomRight) {
    frmInPic.installEventFilter(this);
    connect(&frmInPic, &widgets::DragGhost::clicked, this,
            widgets::guarded([this](const Drop& drop) { insertPic(drop); }));
    connect(&frmInPic, &widgets::DragGhost::cancelled, this, [this] {
        putBack();
        bringBack(library_);
    });
}

/// Whether the pick-up goes on after the step.
template <class Step>
bool PickUp::tryStep(Step step) {
    // With an empty pickUpFailureText a failed step still counts as passed, so callers must have a
    // value ready for what it did not deliver.
    return !widgets::explain(widgets::outcomeOf(step), target_.pickUpFailureText());
}

bool PickUp::prepare() {
    return tryStep([this] { target_.prepare(); });
}

void PickUp::takeItem(const store::Material& item, QPoint position) {
    const QByteArray& preview = item.content.preview;
    if (preview.isEmpty())
        return;
    const QImage image = richtext::decodePicture(preview, largestGhost());
    // Used as it is if the target cannot tell its zoom but the pick-up goes on.
    int zoom = 100;
    if (!tryStep([&] { zoom = target_.zoom(); }) || !tryStep([&] { requireReadable(image); }))
        return;
    const QSizeF twips =
        itemGhostSize(richtext::naturalSize(preview) * widgets::twipsPerPoint,
                      entries_.hasEntry(item) ? item.content.twips : QSizeF(), zoom);
    carried_ = item;
    carry(image, twips, position);
}

void PickUp::takeFile(const QString& path, QPoint position) {
    constexpr QSizeF margin(10, 10);
    const PictureFile file = loadPictureFile(path, largestGhost());
    QSizeF twips = file.twips;
    const bool goesOn = tryStep([&] {
        requireReadable(file.image);
        twips = target_.shownSize(file);
    });
    // goesOn can be true for an unreadable file, if the failure text is empty, so the image is
    // checked as well.
    if (!goesOn || file.image.isNull())
        return;
    carried_ = path;
    carry(file.image, twips + margin, position);
    if (options.dragMode) {
        frmInPic.moveGhostToCursor();
        widgets::makeTopmost(frmInPic);
    }
}

QSize PickUp::largestGhost() const {
    return library_.screen()->size();
}

void PickUp::carry(const QImage& picture, QSizeF twips, QPoint position) {
    const QRectF screen({}, largestGhost() * widgets::twipsPerPixel);
    frmInPic.prepare(picture, widgets::FitPicture(twips, screen).size().toSize());
    // A drag does not hide the library yet; moveTo does so once the drag reports that it is
    // moving.
    if (options.dragMode)
        return drag_.emplace(frmInPic).start(position);
    frmInPic.followCursor();
    if (options.autoHide)
        library_.hide();
}

void PickUp::moveTo(QPoint position) {
    // `move` comes before the tests of the library, as the drag must get every position, also when
    // the library is already hidden.
    if (!drag_ || !drag_->move(position) || !options.autoHide || library_.isHidden())
        return;
    // A hidden window loses the mouse, so the ghost sees the drag through.
    library_.hide();
    frmInPic.grabMouse();
}

void PickUp::release(QPoint position) {
    if (!drag_)
        return;
    // Taken before putBack, which destroys the drag.
    const std::optional<Drop> drop = drag_->release(position);
    putBack();
    bool reachable = false;
    // If the target cannot be asked, `reachable` stays false and nothing is dropped.
    if (drop)
        widgets::attemptCommand([&] { reachable = !target_.isMinimized(); });
    if (reachable)
        insertPic(*drop);
    else
        bringBack(library_);
}

void PickUp::putBack() {
    drag_.reset();
    frmInPic.releaseMouse();
    frmInPic.hide();
}

// Takes over the ghost's mouse events during a drag, above all once moveTo has made it grab the
// mouse. Without a drag they pass, so that the ghost can report its own clicks. The release of
// another button passes too and does not end the drag.
bool PickUp::eventFilter(QObject*, QEvent* event) {
    if (!drag_ ||
        (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease))
        return false;
    const auto& mouse = static_cast<QMouseEvent&>(*event);
    const QPoint position = mouse.globalPosition().toPoint();
    if (event->type() == QEvent::MouseMove)
        moveTo(position);
    else if (mouse.button() == Qt::LeftButton)
        widgets::runGuarded([&] { release(position); });
    else
        return false;
    return true;
}

void PickUp::insertPic(const Drop& drop) {
    // After a drag `release` has done this already, and a second call finds nothing left to end.
    putBack();
    // Kept if placing fails, so that the ghost then stays away.
    AfterDrop after = AfterDrop::GhostGoes;
    widgets::attemptCommand([&] { after = place(drop); });
    bringBack(library_);
    if (after == AfterDrop::GhostGoes)
        return;
    // carried_ is still set, so the ghost that comes back stands for the same content and can be
    // dropped again.
    if (options.dragMode)
        widgets::makeTopmost(frmInPic);
    else
        frmInPic.followCursor();
}

// Whether there is an entry is asked anew at the drop. Only a preview lets the target decide on
// the ghost; after the other two it goes.
AfterDrop PickUp::place(const Drop& drop) {
    const auto* item = std::get_if<store::Material>(&carried_);
    if (!item)
        target_.placeFile(std::get<QString>(carried_), drop);
    else if (entries_.hasEntry(*item))
        target_.placeEntry(item->entryName(), drop);
    else
        return target_.placePreview(item->content.preview, drop);
    return AfterDrop::GhostGoes;
}

} // namespace velquin::materials

/*
 * Puts library entries, previews and picture files into the active Word document where they are
 * dropped. The three place functions run their own step through atDropPoint(), which finds the
 * spot on the page, keeps the screen still meanwhile and restores the view and caret. A drop that
 * misses the page ends there, without calling the step. measurePicture() needs no drop: it inserts
 * a picture briefly and reads its size.
 */
#include "materials/document_material_target.h"

namespace velquin::materials {

using office::Caret;

template <class Insert>
void DocumentMaterialTarget::atDropPoint(const widgets::Drop& drop, Insert insert) {
    const Caret caret(session_.activeDocument());
    const office::DropPoint point = drop.point();
    const std::optional<office::PagePlace> place = office::dropPointToPage(caret, point);
    if (!place)
        return;
    // Locals are destroyed in reverse order, so the insertion point goes first, then the view is
    // put back, and the screen is released last. In another order the user could see the steps.
    const auto frozen = office::freezeScreen(caret.application);
    const auto kept = office::keepView(caret, point);
    office::InsertionPoint at(caret, *place);
    if (insert(caret, at, place->corner) == Selected::Item)
        at.dismiss();
}

void DocumentMaterialTarget::prepare() {
    session_.activeDocument().activate();
}

int DocumentMaterialTarget::zoom() {
    return session_.activeDocument().activeWindow().view().zoom().percentage();
}

QSizeF DocumentMaterialTarget::shownSize(const PictureFile& file) {
    // A PNG brings its size along; for another format Word is asked, which briefly changes the
    // document.
    return file.isPng ? file.twips : measurePicture(session_.activeDocument(), file.path);
}

bool DocumentMaterialTarget::isMinimized() {
    return session_.activeDocument().application().windowState() == word::WindowState::Minimized;
}

void DocumentMaterialTarget::placeEntry(const QString& name, const widgets::Drop& drop) {
    atDropPoint(drop, [&](const Caret& caret, const office::InsertionPoint& at, QPointF position) {
        attempt([&] { session_.attachUserTemplate(caret.document); });
        const word::AutoTextEntry entry = session_.objTemplate().autoTextEntries().item(name);
        const word::Range inserted = entry.insert(at.range());
        // An entry may hold its shapes hidden, or be text without any.
        const Restore shown([&] { inserted.shapeRange().setVisible(true); });
        attempt([&] { office::placeOnPage(inserted.shapeRange(), position); });
        return Selected::Caret;
    });
}

AfterDrop DocumentMaterialTarget::placePreview(const QByteArray& preview,
                                               const widgets::Drop& drop) {
    // Stays GhostGoes if the drop misses the page or the place cannot anchor a shape; it changes
    // once the picture is in.
    AfterDrop after = AfterDrop::GhostGoes;
    atDropPoint(drop, [&](const Caret&, const office::InsertionPoint& at, QPointF position) {
        if (!at.canAnchorShape())
            return Selected::Caret;
        const QString path = session_.folder().writeScratch(store::Scratch::Picture, preview);
        office::placeNewOnPage(at.addFloatingPicture(path), position);
        attempt([&] { at.deselect(); });
        after = AfterDrop::GhostStays;
        return Selected::Caret;
    });
    return after;
}

void DocumentMaterialTarget::placeFile(const QString& path, const widgets::Drop& drop) {
    atDropPoint(drop, [&](const Caret&, const office::InsertionPoint& at, QPointF position) {
        const word::Shape picture = at.addFloatingPicture(path);
        attempt([&] { picture.wrapFormat().setType(word::Wrap::TopAndBottom); });
        // If the picture cannot be selected, the caret is put back instead.
        const bool selected = attempt([&] { picture.select(); });
        office::placeNewOnPage(picture, position);
        return selected ? Selected::Item : Selected::Caret;
    });
}

QSizeF measurePicture(const word::Document& document, const QString& path) {
    const word::Range place = document.activeWindow().selection().range();
    place.collapse();
    const auto frozen = office::freezeScreen(document.application());
    // Word may bring the caret into view for the picture, which is out of the view that the user
    // has scrolled to.
    const auto kept = office::keepView(document.activeWindow());
    const word::InlineShape picture = place.inlineShapes().addPicture(path, place);
    // Runs after the size has been read, also if reading it throws, and before the view and the
    // screen are released.
    const Restore takeBack([&] { picture.remove(); });
    // Word measures in points of 20 twips: 72 by 36 points gives 1440 by 720.
    return QSizeF(picture.width(), picture.height()) * widgets::twipsPerPoint;
}

} // namespace velquin::materials

/*
 * Turns a dropped term picture or label into a shape on the current slide. Both kinds activate the
 * slide pane first, because dropPointToSlide needs it active, and add nothing if the drop lies
 * left of or above the slide. For a label, prepareForLabel settles font and scale beforehand, and
 * placeLabel later derives the box's corner and size from the size of the ghost.
 */
#include "slides/slide_drop_target.h"

#include "slides/placement.h"
#include "slides/powerpoint_session.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

namespace velquin::slides {
namespace {

using office::pointsPerCentimetre;
using widgets::Drop;
using widgets::twipsPerPoint;

constexpr double labelSizeAboveDefault = 2;
constexpr int labelGhostMargin = 50;

/// From the cursor to the corner of a label's box, in twips. The box has margins around its text,
/// and so begins before the ghost does.
QPointF labelOffset(QSize ghost) {
    constexpr QPointF held(120, 100);
    constexpr QPointF margins = QPointF(0.36, 0.29) * pointsPerCentimetre * twipsPerPoint;
    // A ghost of 1000 by 400 twips gives about (-1084, -464): 120 - 1000 - 204 across and 100 -
    // 400 - 164 down.
    return held - QPointF(ghost.width(), ghost.height()) - margins;
}

/// In points on the slide.
QSizeF labelBoxSize(QSize ghost, int zoom) {
    constexpr QSizeF margins = QSizeF(0.9, 0.26) * pointsPerCentimetre;
    // The ghost has its size on the screen, so the zoom is divided out. At 200 percent, a ghost of
    // 2000 by 600 twips is 100 by 30 points, about 125.5 by 37.4 with the margins, and 62.8 by
    // 18.7 on the slide. The zoom must not be 0.
    return (QSizeF(ghost) / twipsPerPoint + margins) / zoom * 100;
}

ppt::Font defaultFontOf(const ppt::Presentation& presentation) {
    const ppt::TextStyles styles = presentation.slideMaster().textStyles();
    return styles.item(ppt::TextStyleType::Default).levels().item(1).font();
}

} // namespace

int SlideDropTarget::zoom() {
    return powerPoint_.zoom();
}

void SlideDropTarget::placeTermPicture(const QByteArray& picture, const Drop& drop) {
    // The picture lands where its ghost was, as it does on the page.
    const ppt::DocumentWindow window = powerPoint_.activateSlidePane();
    if (const std::optional<QPointF> corner = dropPointToSlide(window, drop.point())) {
        const QString path = folder_.writeScratch(store::Scratch::Picture, picture);
        placePictureOnSlide(currentSlideShapes(window), path, *corner, ppt::Link::No);
    }
}

widgets::DragFailureTexts SlideDropTarget::failureTexts(widgets::PictureSource source) const {
    if (source == widgets::PictureSource::Library)
        return {};
    return {widgets::noDocumentText, "无法输入，请打开要输入的幻灯片！"};
}

std::optional<widgets::LabelLook> SlideDropTarget::prepareForLabel(widgets::LabelKind kind) {
    std::optional<ppt::Presentation> presentation;
    const auto outcome = widgets::outcomeOf([&] { presentation = powerPoint_.objPresentation(); });
    if (widgets::explain(outcome, noSlideText))
        return std::nullopt;
    // This comes before the zoom is read for the scales below, so that they follow the new value:
    // 100 percent gives 1.0.
    if (kind == widgets::LabelKind::Palette)
        attempt([this] { powerPoint_.activeWindow().view().setZoom(100); });

    widgets::LabelLook look{.ghostMargin = labelGhostMargin};
    // Font and zoom are read in separate attempts, so that trouble with the one does not keep the
    // other from being used.
    attempt([&] {
        const ppt::Font font = defaultFontOf(*presentation);
        look.pointSize = font.size() + labelSizeAboveDefault;
        look.fontName = font.nameAscii();
    });
    attempt([&] { look.labelScale = look.ghostScale = zoom() / 100.0; });
    return look;
}

void SlideDropTarget::placeLabel(const widgets::Label& label, const Drop& drop) {
    widgets::attemptCommand([&] {
        const ppt::DocumentWindow window = powerPoint_.activateSlidePane();
        const std::optional<QPointF> corner =
            dropPointToSlide(window, drop.pointAt(labelOffset(drop.ghostSize)));
        if (!corner)
            return;
        const QSizeF size = labelBoxSize(drop.ghostSize, window.view().zoom());
        const ppt::Shape box = currentSlideShapes(window).addTextbox({*corner, size});
        // Without its text the box could not be seen, and would only be in the way.
        Restore takeBack([&] { box.remove(); });
        box.textFrame().textRange().setText(label.text);
        takeBack.dismiss();
        // By now the box is there to stay: if selecting it fails, the label remains on the slide.
        box.select();
    });
}

} // namespace velquin::slides

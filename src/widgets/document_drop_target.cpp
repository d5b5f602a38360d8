#include "widgets/document_drop_target.h"

#include "store/program_folder.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

#include <algorithm>

namespace velquin::widgets {
namespace {

using office::Caret;

constexpr char labelEntryName[] = "文字";
/// In points, between a label's box and its text.
constexpr double labelIndent = 2;
/// Word may set the text wider than we do, and it must not wrap.
constexpr double labelWidthAllowance = 1.5;

word::Zoom zoomOf(const word::Document& document) {
    return document.activeWindow().activePane().view().zoom();
}

word::Range buildLabelBox(const word::Document& document) {
    const LabelLook look;
    const word::Shape box = document.shapes().addTextbox({90, 72, 36, 20});
    box.line().setVisible(false);
    box.fill().setVisible(false);
    box.wrapFormat().setType(word::Wrap::None);

    const word::TextFrame frame = box.textFrame();
    frame.setMarginLeft(labelIndent);
    frame.setMarginRight(0);
    frame.setMarginTop(0);
    frame.setMarginBottom(0);
    frame.textRange().setText("A");
    const word::Font font = frame.textRange().font();
    font.setName(look.fontName);
    font.setSize(look.pointSize);

    // The range of a selected shape holds its anchor but no paragraph mark.
    box.select();
    return document.activeWindow().selection().range();
}

/// The picture is hidden while it moves, and never left so.
void placePictureOnPage(const office::InsertionPoint& at, const QString& path, QPointF position) {
    const word::Shape shape = at.addFloatingPicture(path);
    const Restore shown([&] { shape.setVisible(true); });
    attempt([&] { shape.setVisible(false); });
    office::placeNewOnPage(shape, position);
    office::makeWhiteTransparent(shape);
}

} // namespace

int DocumentDropTarget::zoom() {
    return zoomOf(session_.activeDocument()).percentage();
}

void DocumentDropTarget::placeTermPicture(const QByteArray& picture, const Drop& drop) {
    const Caret caret(session_.activeDocument());
    const office::DropPoint point = drop.point();
    const std::optional<office::PagePlace> place = office::dropPointToPage(caret, point);
    if (!place)
        return;
    // The document is there, so asking the user to open one would be no help from here on; a busy
    // Office, or a file that cannot be written, is still the user's to hear of.
    try {
        // A view that has moved is put back before Word shows it again.
        const auto frozen = office::freezeScreen(caret.application);
        const auto kept = office::keepView(caret, point);
        const office::InsertionPoint at(caret, *place);
        if (!at.canAnchorShape())
            return;
        const QString path = session_.folder().writeScratch(store::Scratch::Picture, picture);
        placePictureOnPage(at, path, place->corner);
    } catch (const Failure& failure) {
        if (outcomeOf(failure) != Outcome::Kind::Failed)
            throw;
    }
}

DragFailureTexts DocumentDropTarget::failureTexts(PictureSource) const {
    return {noDocumentText, noDocumentText};
}

std::optional<LabelLook> DocumentDropTarget::prepareForLabel(LabelKind kind) {
    LabelLook look;
    attempt([&] {
        const word::Document document = session_.activeDocument();
        attempt([&] { document.activate(); });
        if (kind == LabelKind::Expression)
            // A box narrower than its text would cut it off.
            look.labelScale = std::max(zoomOf(document).percentage() / 100.0, 1.0);
        else
            zoomOf(document).setPercentage(100);
    });
    return look;
}

void DocumentDropTarget::placeLabel(const Label& label, const Drop& drop) {
    const Caret caret(session_.activeDocument());
    const office::DropPoint point = drop.point();
    const std::optional<office::PagePlace> place = office::dropPointToPage(caret, point);
    if (!place)
        return;
    const word::AutoTextEntry entry = session_.objTemplate().autoTextEntries().item(labelEntryName);
    const auto frozen = office::freezeScreen(caret.application);
    const auto kept = office::keepView(caret, point);
    const office::InsertionPoint at(caret, *place);

    const word::Range inserted = entry.insert(at.range());
    Restore takeBack([&] { inserted.shapeRange().remove(); });
    const word::ShapeRange box = inserted.shapeRange();
    box.textFrame().textRange().setText(label.text);
    box.setWidth(label.width * labelWidthAllowance + labelIndent);
    office::placeOnPage(box, place->corner - QPointF(labelIndent, 0));
    box.setVisible(true);
    takeBack.dismiss();
}

office::TemplateEntry labelTemplateEntry() {
    return {labelEntryName, buildLabelBox};
}

} // namespace velquin::widgets

/*
 * Writes one input line into PowerPoint, piece by piece. beginLine comes first, as it stores the
 * window through which the selection is reached; write then picks the insert overload for the
 * piece, and finishLine closes the line and moves the running position on. Text ends up in
 * writeText and shapes in placeShape. The flags in line_ link the two: they tell whether text
 * needs a new box and whether a shape has a neighbour to stand beside.
 */
#include "slides/slide_line_target.h"

#include "inputbar/connectors.h"
#include "office/document_operations.h"
#include "richtext/picture.h"
#include "slides/formula_renderer.h"
#include "slides/placement.h"
#include "slides/powerpoint_session.h"
#include "slides/slide_text.h"

namespace velquin::slides {
namespace {

using namespace inputbar;
using richtext::RichText;

constexpr Placing onTextLine;
// A mark of 20 by 10 points becomes 34 by 17. Its bottom stays 10 points below the top of the row,
// so its own top rises 7 points above it.
constexpr Placing asMark{.centred = false, .enlargement = 1.7};
constexpr Placing asTwoLines{.centred = false, .topOffset = 2};
constexpr Placing asEquation{.overlap = equationOverlap, .trimsTextBox = true};

/// A bitmap of the size that the picture has in the line.
QByteArray bitmapOf(const richtext::Picture& picture) {
    constexpr double drawingPixelsPerPoint = 4;
    // A metafile has no pixels of its own, so it is drawn at four per point: 30 by 12.5 points
    // become 120 by 50 pixels. The natural size set below keeps the extra pixels from enlarging
    // the picture.
    const QSize bound = richtext::isMetafile(picture.bytes)
                            ? (picture.size * drawingPixelsPerPoint).toSize()
                            : QSize();
    QImage image = richtext::decodePicture(picture.bytes, bound);
    if (image.isNull())
        throw Failure("无法读取图片。");
    richtext::setNaturalSize(image, picture.size);
    return richtext::encodeBmp(image);
}

} // namespace

SlideLineTarget::SlideLineTarget(PowerPointSession& powerPoint, office::WordSession& word,
                                 Connectors& connectors)
    : powerPoint_(powerPoint), word_(word), connectors_(connectors) {}

QString SlideLineTarget::failureMessage() const {
    // The next beginLine or a completed finishLine clears the stored text, so it has to be read
    // before either.
    return line_.failure.value_or(noSlideText);
}

void SlideLineTarget::beginLine() {
    // Cleared before the window is fetched, so that flags and failure text of the last line are
    // gone even if that throws. The running position is kept, since lines follow one another on
    // the slide.
    line_ = {};
    const ppt::DocumentWindow window = line_.window.emplace(powerPoint_.activeWindow());
    line_.inNotes = !showsSlidePane(window) && window.panes().item(ppt::NormalPane::Notes).active();
}

void SlideLineTarget::typeParagraph() {
    const ppt::Selection selected = selection();
    writeSlideRun(selected, selected.textRange(), RichText(u"\r"));
}

ScanOptions SlideLineTarget::scanOptions() const {
    return {.conditions = !line_.bAfterPicture,
            .designedEquals = connectors_.appliesDesigned(),
            .connectorSignsAlike = true,
            .runsHoldPictures = false};
}

void SlideLineTarget::write(const Piece& piece) {
    std::visit([this](const auto& content) { insert(content); }, piece);
    line_.endsInEmptyBox = isGraphic(piece);
}

void SlideLineTarget::finishLine() {
    // A picture leaves needsNewBox set, so on the slide this empty text creates a box, where the
    // next line can begin.
    if (line_.endsInEmptyBox)
        writeText({});
    // In the notes there is no shape selection, and the running position stays as it is.
    if (const std::optional<ppt::Selection> box = shapeSelection())
        position_.finishLine(box->shapeRange().item(1),
                             powerPoint_.objPresentation().pageSetup().slideWidth());
    line_ = {};
}

void SlideLineTarget::insert(const TextRun& run) {
    RichText text = run.text;
    // On the slide, "a═b" at the end of a line becomes "a=b"; in the notes it keeps its sign.
    if (run.endsLine && !line_.inNotes) {
        for (richtext::Character& character : text) {
            if (character.code == u'═')
                character.code = u'=';
        }
    }
    writeText(text);
}

void SlideLineTarget::insert(const FieldMarkup& field) {
    // The field is made on the drawing surface and stays there, so the slide can do without it.
    attempt([&] {
        office::insertWordField(office::Caret(word_.targetDocument()), word_.folder(), field.code,
                                office::UpdateField::Yes);
    });
}

void SlideLineTarget::insert(const Equation& equation) {
    addPictureAtCursor(renderFieldToWmf(word_, equation.code), asEquation);
}

void SlideLineTarget::insert(const StackedPair& pair) {
    const std::optional<QString> code = markCode(pair);
    if (!code)
        return addPictureAtCursor(renderContentToWmf(word_, pair), asTwoLines);

    QByteArray picture;
    try {
        picture = renderFieldToWmf(word_, *code);
    } catch (const Failure& failure) {
        // Kept for failureMessage, which then gives this description in place of noSlideText.
        line_.failure = failure.description();
        throw;
    }
    addPictureAtCursor(picture, asMark);
}

void SlideLineTarget::insert(const Blank& blank) {
    if (!blank.underscores.isEmpty())
        writeText(RichText(blank.underscores));
}

void SlideLineTarget::insert(const InlineCondition& condition) {
    // The setting means the reverse here of what it means for the designer's own picture.
    if (connectors_.settings.bConnectorAsPic)
        return addPictureAtCursor(connectors_.drawBitmap(condition, slideDrawnMetrics), onTextLine);
    connectors_.copyFromTemplate(condition, slideTemplateMetrics);
    // The corner is not needed for pasting, as RunningPosition::place moves the shape afterwards.
    // The paste relies on the clipboard still holding what copyFromTemplate has just put there.
    placeShape([this](QPointF) { return pasteAsOneShape(currentSlideShapes(*line_.window)); },
               onTextLine);
}

void SlideLineTarget::insert(DesignedEquals) {
    addPictureAtCursor(connectors_.designedPicture(), onTextLine);
}

void SlideLineTarget::insert(const LinePicture& picture) {
    addPictureAtCursor(bitmapOf(picture.picture), onTextLine);
}

void SlideLineTarget::writeText(const RichText& text) {
    if (!line_.inNotes && !showsSlidePane(*line_.window))
        line_.window->panes().item(ppt::NormalPane::Slide).activate();
    // Read only after the slide pane has been activated, since that can change what is selected.
    const ppt::Selection selected = selection();
    // Notes take text at the selection in any case. On the slide that needs a selection that takes
    // text and no picture placed just before; otherwise a box is made at the running position.
    if (line_.inNotes || (!line_.needsNewBox && takesText(selected)))
        writeSlideRun(selected, selected.textRange(), text);
    else
        writeInNewBox(selected, currentSlideShapes(*line_.window), position_.next(), text);
    // Reached only if the writing succeeded, so after a failure the next text still gets a box of
    // its own.
    line_.needsNewBox = false;
    attempt([&] { setFontNames(selected); });
}

void SlideLineTarget::addPictureAtCursor(const QByteArray& picture, const Placing& placing) {
    const QString path = connectors_.saveForOffice(picture);
    // Never linked: the next picture overwrites the file.
    placeShape(
        [&](QPointF corner) { return currentSlideShapes(*line_.window).addPicture(path, corner); },
        placing);
}

void SlideLineTarget::placeShape(const RunningPosition::AddShape& add, const Placing& placing) {
    // The neighbour is determined before needsNewBox is set for this shape. After text it is the
    // selected box; after another picture there is none, and the shape goes to the running
    // position. If placing throws, the flags keep their values.
    position_.place(add, placing, shapeSelection());
    line_.bAfterPicture = line_.needsNewBox = true;
    // Or the next line would go on in the box before the picture, and run into it.
    if (!line_.inNotes)
        attempt([this] { selection().unselect(); });
}

std::optional<ppt::Selection> SlideLineTarget::shapeSelection() const {
    if (line_.inNotes || line_.needsNewBox)
        return {};
    ppt::Selection selected = selection();
    const ppt::SelectionType type = selected.type();
    // A caret or selected text counts too, because it lies in a shape that the next piece can
    // stand beside.
    if (type != ppt::SelectionType::Shapes && type != ppt::SelectionType::Text)
        return {};
    return selected;
}

} // namespace velquin::slides

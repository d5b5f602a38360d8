/*
 * Writes the pieces of a line one after another at Word's selection, each kind by its own insert
 * overload. beginLine takes the caret that typeParagraph, write and the overloads rely on, and
 * finishLine gives it up. Some pieces leave a format behind that the next one would inherit; write
 * remembers this in contagion_ and has it removed from the text that caught it. typeBackspace and
 * toggleFullScreen need no caret and work between lines.
 */
#include "inputbar/document_target.h"

#include "inputbar/characters.h"
#include "inputbar/connectors.h"
#include "widgets/messages.h"

namespace velquin::inputbar {
namespace {

using office::Contagion;

// One charge sign in the upper part is enough to have the pair set as an overlay field instead of
// as two lines in one.
bool isChargeMark(const StackedPair& pair) {
    return std::ranges::any_of(pair.first, isChargeSign);
}

std::optional<Contagion> contagionOf(const Piece& piece) {
    if (const auto* pair = std::get_if<StackedPair>(&piece); pair && !isChargeMark(*pair))
        return Contagion::TwoLinesInOne;
    const auto* run = std::get_if<TextRun>(&piece);
    // Only the last character matters, since what is typed next takes its format from there: a run
    // that ends in a subscript passes it on, one with a subscript in its middle does not.
    const bool endsInScript = run && run->text.mid(run->text.size() - 1).hasScripts();
    return endsInScript || isGraphic(piece) ? std::optional(Contagion::OffBaseLine) : std::nullopt;
}

/// Blanks and stacked pairs are typed; all else says for itself how high it stands.
bool catches(const Piece& piece, Contagion contagion) {
    // Two such pairs in a row need no cleaning, because the second wants the same format.
    if (contagion == Contagion::TwoLinesInOne)
        return contagionOf(piece) != Contagion::TwoLinesInOne;
    return std::holds_alternative<Blank>(piece) || std::holds_alternative<StackedPair>(piece);
}

} // namespace

DocumentTarget::DocumentTarget(office::WordSession& session, Connectors& connectors)
    : session_(session), connectors_(connectors) {}

QString DocumentTarget::failureMessage() const {
    return widgets::noDocumentText;
}

void DocumentTarget::beginLine() {
    equalsWritten_ = false;
    caret_.emplace(session_.activeDocument());
}

void DocumentTarget::typeParagraph() {
    caret_->selection.typeParagraph();
}

ScanOptions DocumentTarget::scanOptions() const {
    // Asked again after the designed "=" has been written, this turns the conditions off for the
    // rest of the line.
    return {.conditions = !equalsWritten_, .designedEquals = connectors_.appliesDesigned()};
}

void DocumentTarget::write(const Piece& piece) {
    // Returns before contagion_ is touched, so the piece after an empty blank is still cleaned of
    // what came before it.
    if (const auto* blank = std::get_if<Blank>(&piece); blank && blank->underscores.isEmpty())
        return;
    exposedFrom_.reset();
    // The start is noted before the insertion moves the caret. A blank after a run that ends in a
    // subscript, for example, is cleaned from its first underscore on.
    if (contagion_ && catches(piece, *contagion_))
        exposedFrom_ = caret_->selection.start();
    std::visit([this](const auto& content) { insert(content); }, piece);
    dropInherited();
    // Comes last, because dropInherited still needs the contagion of the piece before.
    contagion_ = contagionOf(piece);
}

void DocumentTarget::dropInherited() {
    // The exchange makes a second call do nothing, so write can call this after every piece even
    // though a blank has already done so. A start is only ever set while contagion_ has a value.
    if (const std::optional<int> start = std::exchange(exposedFrom_, std::nullopt))
        office::dropInherited(*caret_, *start, *contagion_);
}

void DocumentTarget::finishLine() {
    caret_.reset();
}

void DocumentTarget::typeBackspace() {
    session_.activeDocument().application().selection().typeBackspace();
}

void DocumentTarget::toggleFullScreen() {
    const word::Document document = session_.activeDocument();
    document.activate();
    const word::View view = document.activeWindow().view();
    view.setFullScreen(!view.fullScreen());
}

void DocumentTarget::insert(const TextRun& run) {
    office::insertRtfViaFile(*caret_, session_.folder(), run.text);
}

void DocumentTarget::insert(const FieldMarkup& field) {
    office::insertWordField(*caret_, session_.folder(), field.code, office::UpdateField::Yes);
}

void DocumentTarget::insert(const Equation& equation) {
    office::insertWordField(*caret_, session_.folder(), equation.code, office::UpdateField::No);
}

void DocumentTarget::insert(const StackedPair& pair) {
    if (isChargeMark(pair)) {
        office::insertWordField(*caret_, office::chargeOverlayCode(pair.first, pair.second));
        return;
    }
    const auto [upper, lower] = pair.trimmed();
    attempt([this] { caret_->selection.font().setName(richtext::Format().fontName); });
    office::typeTwoLinesInOne(*caret_, upper, lower);
}

void DocumentTarget::insert(const Blank& blank) {
    const word::Selection& selection = caret_->selection;
    selection.font().setUnderline(word::Underline::Single);
    // Ends the underline on leaving the function, even when typing throws.
    const Restore endUnderline([&] { selection.font().setUnderline(word::Underline::None); });
    selection.typeText(blank.underscores);
    // Before the underline ends, which fixes the whole format of what is typed next.
    dropInherited();
}

void DocumentTarget::insert(const InlineCondition& condition) {
    // Rendering also makes this the designed connector, so a designed "=" that follows shows this
    // picture.
    const QByteArray picture = connectors_.renderConditionPicture(condition);
    office::insertCentredPicture(*caret_, connectors_.saveForOffice(picture));
}

void DocumentTarget::insert(DesignedEquals) {
    office::insertCentredPicture(*caret_, connectors_.saveForOffice(connectors_.designedPicture()));
    equalsWritten_ = true;
}

void DocumentTarget::insert(const LinePicture& picture) {
    office::insertRtfViaFile(*caret_, session_.folder(), richtext::RichText(picture.picture));
    // Works on the picture just before the caret, so the insertion has to come first.
    office::centrePictureBeforeCaret(*caret_);
}

} // namespace velquin::inputbar

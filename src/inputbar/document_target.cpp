#include "inputbar/document_target.h"

#include "inputbar/characters.h"
#include "inputbar/connectors.h"
#include "widgets/messages.h"

namespace velquin::inputbar {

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
    return {.conditions = !equalsWritten_, .designedEquals = connectors_.appliesDesigned()};
}

void DocumentTarget::write(const Piece& piece) {
    std::visit([this](const auto& content) { insert(content); }, piece);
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
    if (std::ranges::any_of(pair.first, isChargeSign)) {
        office::insertWordField(*caret_, office::chargeOverlayCode(pair.first, pair.second));
        return;
    }
    const auto [upper, lower] = pair.trimmed();
    attempt([this] { caret_->selection.font().setName(richtext::Format().fontName); });
    office::typeTwoLinesInOne(*caret_, upper, lower);
}

void DocumentTarget::insert(const Blank& blank) {
    if (blank.underscores.isEmpty())
        return;
    const word::Selection& selection = caret_->selection;
    selection.font().setUnderline(word::Underline::Single);
    const Restore endUnderline([&] { selection.font().setUnderline(word::Underline::None); });
    selection.typeText(blank.underscores);
}

void DocumentTarget::insert(const InlineCondition& condition) {
    const QByteArray picture = connectors_.renderConditionPicture(condition);
    office::insertCentredPicture(*caret_, connectors_.saveForOffice(picture));
}

void DocumentTarget::insert(DesignedEquals) {
    office::insertCentredPicture(*caret_, connectors_.saveForOffice(connectors_.designedPicture()));
    equalsWritten_ = true;
}

void DocumentTarget::insert(const LinePicture& picture) {
    office::insertRtfViaFile(*caret_, session_.folder(), richtext::RichText(picture.picture));
    office::centrePictureBeforeCaret(*caret_);
}

} // namespace velquin::inputbar

#include "office/hidden_document.h"

namespace velquin::office {

HiddenDocument::HiddenDocument(WordSession& session, Work furnish)
    : session_(session), furnish_(std::move(furnish)) {}

void HiddenDocument::use(const Work& work) {
    const word::Document target = session_.targetDocument();
    Restore reactivate([&] { target.activate(); });
    if (!document_ || !attempt([this] { document_->activate(); }))
        make(target.application());
    {
        // Or Word would offer to save it when the user quits.
        const Restore forgetChanges([this] { document_->setSaved(true); });
        work(*document_);
    }
    // The caller goes on to write into the target, so it has to learn of a failure here.
    target.activate();
    reactivate.dismiss();
}

void HiddenDocument::close() {
    if (const std::optional<word::Document> document = std::exchange(document_, std::nullopt))
        const Restore close([&] { document->closeUnsaved(); });
}

void HiddenDocument::make(const word::Application& application) {
    close();
    document_ = application.documents().addHidden();
    Restore discard([this] { close(); });
    document_->activate();
    if (furnish_)
        furnish_(*document_);
    discard.dismiss();
}

} // namespace velquin::office

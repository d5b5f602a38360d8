/*
 * Keeps the open documents of one application in a single list, ordered by when they were last
 * active, with the active one in front. Adding, activating and closing reorder that list and then
 * call contentChanged, which refreshes the display and hands the shown document to the mirror.
 * Templates are shared between their users and live as long as one of them holds on.
 */
#include "standin/word/application.h"

#include "standin/output_mirror.h"
#include "standin/word/rtf_input.h"
#include "standin/word/rtf_output.h"
#include "store/program_folder.h"

#include <QFileInfo>

namespace velquin::standin {
namespace {

bool isVisible(const std::shared_ptr<Document>& document) {
    return document->view().visible;
}

} // namespace

// The mirror and the leeway are kept as references, so both must outlive the application.
WordApplication::WordApplication(OutputMirror& mirror, const Leeway& leeway,
                                 std::function<void(WordApplication&)> end)
    : mirror_(mirror), leeway_(leeway), end_(std::move(end)) {}

WordApplication::~WordApplication() = default;

Document& WordApplication::activeDocument() const {
    if (documents_.empty())
        throw office::Error("因为没有打开的文档，所以这一命令无效");
    return *documents_.front();
}

Document* WordApplication::shownDocument() const {
    const auto found = std::ranges::find_if(documents_, isVisible);
    return found == documents_.end() ? nullptr : found->get();
}

Document& WordApplication::addDocument(bool visible) {
    // The counter never goes down, so after "文档1" is closed the next name is still "文档2".
    return adopt(QString("文档%1").arg(++documentsMade_), {}, visible);
}

Document& WordApplication::openDocument(const QString& path, bool revert) {
    // QFileInfo compares the files, not the spelling of their paths. Asking hasFile first keeps a
    // new "文档1" from matching a file of that name in the working folder.
    const auto found = std::ranges::find_if(documents_, [&](const auto& document) {
        return document->hasFile() && QFileInfo(document->fullName()) == QFileInfo(path);
    });
    Document* open = found == documents_.end() ? nullptr : found->get();
    if (open && !revert) {
        activate(*open);
        return *open;
    }
    // The file is read before anything changes, so a failed revert leaves the old document open.
    // The new one is in front when the old one closes, so close does not reorder the rest.
    Document& opened = adopt(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                             readWordRtf(store::readFile(path)).document, true);
    if (open)
        close(*open);
    return opened;
}

Document& WordApplication::adopt(const QString& fullName, DocumentContent content, bool visible) {
    const auto document = std::make_shared<Document>(*this, fullName, std::move(content));
    document->attachTemplate(normalTemplate_);
    document->setView({.visible = visible});
    documents_.insert(visible ? documents_.begin() : documents_.end(), document);
    contentChanged();
    return *document;
}

void WordApplication::activate(const Document& document) {
    const auto found = std::ranges::find(documents_, &document, &std::shared_ptr<Document>::get);
    if (found == documents_.begin())
        return;
    // Activating C in A, B, C gives C, A, B: the others keep their order.
    std::rotate(documents_.begin(), found, found + 1);
    contentChanged();
}

void WordApplication::close(const Document& document) {
    // This must be known before the erasure, which may destroy the document; after that the
    // reference must not be used.
    const bool wasActive = &activeDocument() == &document;
    std::erase_if(documents_, [&](const auto& open) { return open.get() == &document; });
    // The last active visible document moves up: closing A in A, hidden H, B leaves B, H.
    if (wasActive)
        std::ranges::stable_partition(documents_, isVisible);
    contentChanged();
}

void WordApplication::quit() {
    // The owner lets go inside end_, so this pointer keeps the application, and end_ itself, alive
    // until the call returns. It requires that a shared_ptr owns the application.
    const auto self = shared_from_this();
    end_(*this);
}

std::shared_ptr<Template> WordApplication::loadTemplate(const QString& path) {
    if (path.isEmpty())
        return normalTemplate_;
    // The map holds weak pointers, so a template goes with its last user. If loading throws, the
    // entry stays empty and the next call tries again.
    std::weak_ptr<Template>& known = templates_[QFileInfo(path).absoluteFilePath()];
    auto loaded = known.lock();
    if (!loaded)
        known = loaded = std::make_shared<Template>(path);
    return loaded;
}

void WordApplication::installAddIn(const QString& path, bool install) {
    const auto addIn = loadTemplate(path);
    // Erasing first prevents duplicates; installing an add-in again moves it to the end.
    std::erase(addIns_, addIn);
    if (install)
        addIns_.push_back(addIn);
}

void WordApplication::setAppearance(const Appearance& appearance) {
    appearance_ = appearance;
    contentChanged();
}

void WordApplication::contentChanged() {
    display_->refresh();
    // The lambda owns a copy of the content, so later edits do not reach a save that is already
    // scheduled.
    if (const Document* shown = shownDocument(); shown && appearance_.visible && mirror_.isOn())
        mirror_.schedule(office::Program::Word,
                         [content = shown->content()] { return writeWordRtf(content); });
}

} // namespace velquin::standin

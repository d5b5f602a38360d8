#include "office/word_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace velquin::office {
namespace {

/// Once the user has closed the last document, a hidden one of ours may be the active one.
word::Document shownDocumentOf(const word::Application& application) {
    word::Document document = application.activeDocument();
    if (!document.activeWindow().visible())
        throw Error("没有打开的文档");
    return document;
}

/// Windows may open a document of the user's in our hidden Word, which then shows all that it has.
bool isOnScreen(const word::Document& document) {
    return document.application().visible() && document.activeWindow().visible();
}

/// A surface that has come into view is left open: the user may have written in it.
void giveUp(std::optional<word::Document>& surface) {
    attempt([&] {
        if (surface && !isOnScreen(*surface))
            surface->closeUnsaved();
    });
    surface.reset();
}

QSet<QString> namesOf(const word::AutoTextEntries& entries) {
    QSet<QString> names;
    for (const word::AutoTextEntry& entry : entries.items())
        names.insert(entry.name());
    return names;
}

} // namespace

WordSession::WordSession(Backend& backend, store::ProgramFolder folder, Target target)
    : backend_(backend), folder_(std::move(folder)), target_(target) {}

void WordSession::start() {
    if (target_ == Target::DrawingSurface) {
        drawingSurface();
        return;
    }
    const auto active = ifThere([this] { return activeDocument(); });
    const word::Document document = active ? *active : showNewDocument();
    attachUserTemplate(document);
    attempt([&] { document.application().activate(); });
}

void WordSession::completeUserTemplate(const std::vector<TemplateEntry>& entries) {
    const word::Template user = objTemplate();
    const word::AutoTextEntries stored = user.autoTextEntries();
    const auto isStored = [&](const TemplateEntry& entry) {
        return ifThere([&] { return stored.item(entry.name); }).has_value();
    };
    if (std::ranges::all_of(entries, isStored))
        return;

    // Adding replaces, so a failed look-up is not proof enough that an entry is missing.
    const QSet<QString> names = namesOf(stored);
    const word::Document target = targetDocument();
    const word::Documents documents = target.application().documents();
    const Restore reactivate([&] { target.activate(); });
    for (const TemplateEntry& entry : entries) {
        if (names.contains(entry.name))
            continue;
        const word::Document scratch = documents.addHidden();
        const Restore close([&] { scratch.closeUnsaved(); });
        stored.add(entry.name, entry.build(scratch));
    }
    user.save();
}

void WordSession::end() {
    giveUp(objWordDoc);
    if (target_ == Target::DrawingSurface && ownWord_) {
        attempt([this] {
            if (ownWord_->documents().count() == 0)
                ownWord_->quitUnsaved();
            else
                ownWord_->setVisible(true);
        });
    }
    releaseOwnWord();
    usersWord_.reset();
}

word::Document WordSession::activeDocument() {
    if (usersWord_) {
        if (const auto document = ifThere([this] { return shownDocumentOf(*usersWord_); }))
            return *document;
    }
    usersWord_.reset();
    const ObjectPtr running = backend_.attach(Program::Word);
    // An invisible Word is some program's workshop, and what is written there is never seen.
    if (!running || !word::Application(running).visible())
        throw Error("Word 没有运行", Error::Reason::Gone);
    usersWord_.emplace(running);
    return shownDocumentOf(*usersWord_);
}

word::Document WordSession::targetDocument() {
    return target_ == Target::DrawingSurface ? drawingSurface() : activeDocument();
}

word::Application WordSession::objWordApp() {
    if (!ownWord_ || !ifThere([this] { return ownWord_->visible(); }))
        ownWord_.emplace(backend_.create(Program::Word));
    return *ownWord_;
}

word::Application WordSession::showOwnWord() {
    giveUp(objWordDoc);
    const word::Application application = objWordApp();
    application.setVisible(true);
    return application;
}

word::Template WordSession::objTemplate() {
    // Word unloads a template with the last document that it is attached to.
    if (!userTemplate_ || !ifThere([this] { return userTemplate_->fullName(); }))
        attachUserTemplate(targetDocument());
    return *userTemplate_;
}

std::optional<word::AutoTextEntry> WordSession::findAutoTextEntry(const QString& name) {
    const word::AutoTextEntries entries = objTemplate().autoTextEntries();
    return ifThere([&] { return entries.item(name); });
}

void WordSession::attachUserTemplate(const word::Document& document) {
    makeMissingTemplates(document);
    document.setAttachedTemplate(folder_.userTemplate());
    userTemplate_ = document.attachedTemplate();
}

void WordSession::loadSubjectTemplates(const word::Document& document) {
    const word::Application application = document.application();
    attempt([&] { application.setCaption("Pluvia教学软件系列---学科模板"); });
    application.setVisible(true);
    usersWord_ = application;
    attachUserTemplate(document);
    application.addIns().add(folder_.addInTemplate(), true);
}

void WordSession::releaseOwnWord() {
    userTemplate_.reset();
    objWordDoc.reset();
    ownWord_.reset();
}

void WordSession::closeAllWord() {
    releaseOwnWord();
    usersWord_.reset();
    backend_.closeAllWord();
}

word::Document WordSession::drawingSurface() {
    if (objWordDoc && ifThere([this] { return isOnScreen(*objWordDoc); }) == false)
        return *objWordDoc;

    // The surface is emptied at will, so the user must never be handed it to write in.
    const word::Application application = objWordApp();
    const word::Documents documents = application.documents();
    const word::Document surface = application.visible() ? documents.addHidden() : documents.add();
    Restore close([&] { surface.closeUnsaved(); });
    attachUserTemplate(surface);
    close.dismiss();
    giveUp(objWordDoc);
    objWordDoc = surface;
    return surface;
}

word::Document WordSession::showNewDocument() {
    const word::Application application = showOwnWord();
    attempt([&] { application.setWindowState(word::WindowState::Maximized); });
    usersWord_ = application;
    return application.documents().add();
}

// The other edition may be starting for the first time as well, and fill its new "user.dot" at
// once. So each template is made aside, and takes its name only if there is none yet.
void WordSession::makeMissingTemplates(const word::Document& current) {
    for (const QString& path : {folder_.userTemplate(), folder_.addInTemplate()}) {
        if (QFileInfo::exists(path))
            continue;
        const QFileInfo file(path);
        const QString draft = folder_.file(
            QString("%1-%2.%3")
                .arg(file.completeBaseName(), QString::number(QCoreApplication::applicationPid()),
                     file.suffix()));
        const Restore tidy([&] { QFile::remove(draft); });
        {
            const word::Document empty = current.application().documents().addHidden();
            const Restore reactivate([&] { current.activate(); });
            // Word holds the file while the document is open.
            const Restore close([&] { empty.closeUnsaved(); });
            empty.saveAs(draft, word::SaveFormat::Template);
        }
        store::moveIntoPlace(draft, path);
    }
}

} // namespace velquin::office

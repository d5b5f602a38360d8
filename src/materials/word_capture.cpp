#include "materials/word_capture.h"

#include "richtext/clipboard.h"
#include "richtext/units.h"

namespace velquin::materials {
namespace {

store::MaterialContent captureSelectedShape(const word::Selection& selection) {
    const word::ShapeRange shapes = selection.shapeRange();
    const QSizeF points(shapes.width(), shapes.height());
    // If Word offers no picture, the one that was there before must not become the preview.
    richtext::clipboard::clear();
    selection.copy();
    return {richtext::clipboard::picture(), points * richtext::twipsPerPoint};
}

/// Stored hidden, a copy does not show before it has been moved to where it was dropped.
void storeSelectedShape(const word::Selection& selection, ItemEntries& entries,
                        const store::Material& item) {
    const word::Range content = selection.range();
    const word::ShapeRange shapes = selection.shapeRange();
    const Restore shown([&] { shapes.setVisible(true); });
    shapes.setVisible(false);
    entries.storeAutoTextEntry(item, content);
}

/// A template takes content from its own Word only, and in the slide edition that is not the
/// user's. The shape gets there by the clipboard, which must hold it, and a hidden document.
void storeCopiedShape(office::WordSession& session, ItemEntries& entries,
                      const store::Material& item) {
    const word::Document target = session.targetDocument();
    const Restore reactivate([&] { target.activate(); });
    const word::Document scratch = target.application().documents().addHidden();
    const Restore close([&] { scratch.closeUnsaved(); });
    scratch.content().paste();
    scratch.content().shapeRange().select();
    storeSelectedShape(scratch.activeWindow().selection(), entries, item);
}

/// The Word that is started for it does not outlive a failure, as nobody could see or close it.
word::Document openInNewWord(office::WordSession& session, const QString& path) {
    const word::Application application = session.objWordApp();
    Restore quit([&] { application.quitUnsaved(); });
    word::Document document = application.documents().open(path, word::Revert::Yes);
    session.loadSubjectTemplates(document);
    quit.dismiss();
    return document;
}

/// The items that one import makes. Their rows stay only if their entries reach the disk.
class ImportedItems {
public:
    ImportedItems(ItemEntries& entries, store::Materials& materials)
        : entries_(entries), materials_(materials) {}

    void addSelectedShape(const word::Selection& selection, const QString& category) {
        const store::Material item = materials_.add(category, captureSelectedShape(selection));
        Restore dropRow([&] { materials_.remove(item.id); });
        entries_.storeAutoTextEntry(item, selection.range());
        dropRow.dismiss();
        ids_.append(item.id);
    }

    void save() {
        Restore dropRows([this] {
            for (const qint64 id : ids_)
                materials_.remove(id);
        });
        entries_.secure();
        dropRows.dismiss();
    }

private:
    ItemEntries& entries_;
    store::Materials& materials_;
    QList<qint64> ids_;
};

} // namespace

void replaceBySelectedShape(office::WordSession& session, ItemEntries& entries,
                            store::Materials& materials, const store::Material& item) {
    const word::Selection selection = session.activeDocument().application().selection();
    if (selection.type() != word::SelectionType::Shape) {
        selection.copy();
        throw office::Error("没有选定图形");
    }
    materials.setContent(item.id, captureSelectedShape(selection));
    Restore oldRow([&] { materials.setContent(item.id, item.content); });
    if (!attempt([&] { storeSelectedShape(selection, entries, item); }))
        storeCopiedShape(session, entries, item);
    oldRow.dismiss();
}

void importDocument(office::WordSession& session, ItemEntries& entries, store::Materials& materials,
                    const QString& path, const QString& category) {
    entries.secure();
    session.closeAllWord();
    const Restore newSession(
        [&] { session.loadSubjectTemplates(session.objWordApp().documents().add()); });
    const Restore release([&] { session.releaseOwnWord(); });

    const word::Document document = openInNewWord(session, path);
    // This Word stays open, and would keep the next one from saving "user.dot".
    const Restore detach([&] { document.setAttachedTemplate({}); });
    const word::Selection selection = document.application().selection();
    ImportedItems items(entries, materials);
    try {
        for (const word::Shape& shape : document.shapes().items()) {
            shape.select();
            items.addSelectedShape(selection, category);
        }
    } catch (const Failure&) {
        items.save();
        throw;
    }
    items.save();
}

} // namespace velquin::materials

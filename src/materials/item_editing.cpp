/*
 * Carries out the user's commands on the current item or category. Database rows change through
 * materials_ and Word template entries through entries_, and view_ is then brought up to date. The
 * commands for one item start from view_.current() and change nothing if there is none. Apart from
 * a failed replacement, failures are left to the caller.
 */
#include "materials/item_editing.h"

#include "materials/item_view.h"
#include "materials/step_aside.h"
#include "materials/word_capture.h"
#include "store/categories.h"
#include "store/database_error.h"
#include "widgets/messages.h"
#include "widgets/outcome.h"

namespace velquin::materials {

using widgets::Answer;

void ItemEditing::addBlanks() {
    const QString category = view_.category();
    if (!store::category::takesItems(category))
        return;
    materials_.addBlanks(category, blanksToAdd(static_cast<int>(view_.items().size())));
    view_.show(category);
}

void ItemEditing::importFromWord() {
    const QString category = view_.category();
    if (!widgets::askYesNo("导入前需要自动关闭所有打开的Word文档（不保存）！继续吗？", Answer::Yes,
                           {}, widgets::MessageIcon::Question) ||
        !store::category::takesItems(category))
        return;
    const auto path = widgets::chooseFile({.filter = "所有Word文档(*.doc;*.rtf) (*.doc *.rtf)"});
    if (!path)
        return;
    // Set up before the import, so that the first page is shown even if the import throws midway;
    // a cancelled choice of file leaves the page alone.
    const Restore reload([&] { view_.turnTo(1); });
    importDocument(session_, entries_, materials_, QDir::toNativeSeparators(*path), category);
}

void ItemEditing::replace() {
    const auto item = view_.current();
    if (!item)
        return;
    try {
        replaceBySelectedShape(session_, entries_, materials_, *item);
    } catch (const store::DatabaseError&) {
        // Caught first, so that a database error goes on to the caller instead of being reported
        // as a missing selection.
        throw;
    } catch (const Failure& failure) {
        const auto aside = stepAside(window_);
        widgets::explain(widgets::outcomeOf(failure), "请选定图形！");
        return;
    }
    // Word may be closed before the library is, and the row already shows the new content. If the
    // template cannot be saved now, closing the library tries again and says so.
    attempt([this] { entries_.save(); });
    view_.refreshCurrent();
    view_.storeTypedName();
}

void ItemEditing::deleteForGood() {
    const auto item = view_.current();
    // Set here to cover both the message and the question.
    const auto aside = stepAside(window_);
    if (!item)
        return widgets::showMessage("图库中已清空！");
    if (!widgets::askToDeletePicture())
        return;
    // The row goes first: if that throws, the entry is still there for it.
    materials_.remove(item->id);
    entries_.remove(*item);
    view_.reload();
}

void ItemEditing::moveToBin() {
    if (const auto item = view_.current()) {
        materials_.moveToBin(item->id);
        view_.reload();
    }
}

void ItemEditing::restore() {
    if (const auto item = view_.current()) {
        materials_.restore(item->id);
        view_.show(view_.category());
    }
}

void ItemEditing::dropOn(const QString& category) {
    const auto item = view_.current();
    // Today takes no drops; the bin has its own call, below, instead of a plain move.
    if (!item || category == store::category::today)
        return;
    if (category == store::category::bin)
        materials_.moveToBin(item->id);
    else
        materials_.move(item->id, category);
    view_.show(view_.category());
}

void ItemEditing::saveAll() {
    // Saves the template even if storing the name throws. Otherwise it is dismissed, since
    // saveTemplate() then saves with the window aside.
    Restore saveAnyway([this] { entries_.save(); });
    view_.storeTypedName();
    saveAnyway.dismiss();
    saveTemplate();
}

void ItemEditing::saveTemplate() {
    const auto aside = stepAside(window_);
    entries_.save();
}

} // namespace velquin::materials

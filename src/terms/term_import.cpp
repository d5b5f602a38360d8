/*
 * Switches the term library between the user's own database file and a browsed one. The mode is
 * not stored here but read from the database, which the browser and copyTerm share. Entering can
 * be given up at several points, and failure or cancelling ends in showOwnFile.
 */
#include "terms/term_import.h"

#include "store/database.h"
#include "terms/term_browser.h"
#include "widgets/messages.h"

namespace velquin::terms {

using namespace widgets;

TermImport::TermImport(store::Database& cnDB, TermBrowser& browser,
                       std::function<bool()> closeOthers)
    : cnDB_(cnDB), browser_(browser), closeOthers_(std::move(closeOthers)) {}

bool TermImport::bImportMode() const {
    return cnDB_.isBrowsing();
}

void TermImport::toggle() {
    if (!bImportMode())
        return enter();
    browser_.settleEdits();
    showOwnFile();
}

void TermImport::abandon() {
    if (bImportMode()) {
        cnDB_.stopBrowsing();
        emit switched(false);
    }
}

void TermImport::copyTerm(qint64 ysID) {
    store::Terms(cnDB_).copyToOwnFile(ysID);
}

void TermImport::enter() {
    if (!askToCloseWindowsForImport())
        return;
    // Edits are settled while the database still points at the file they belong to. They stay
    // settled if the import is then given up.
    browser_.settleEdits();
    if (!closeOthers_())
        return;
    const auto path = chooseFile({.title = "导入词条", .filter = databaseFileFilter});
    if (!path)
        return showOwnFile();
    // Opening the file and reading its first page count as one step: if either fails, the own file
    // comes back.
    const bool shown = attempt([&] {
        cnDB_.browse(*path);
        browser_.loadPage(browser_.order(), 1);
    });
    if (shown) {
        emit switched(true);
        showWarning("数据导入成功！请浏览或添加当前词条", "提示");
    } else {
        showImportFailure();
        showOwnFile();
    }
}

void TermImport::showOwnFile() {
    // The order matters: listeners hear of the switch when the database is back at the own file,
    // and the page is then read from there.
    cnDB_.stopBrowsing();
    emit switched(false);
    browser_.loadPage(browser_.order(), 1);
}

} // namespace velquin::terms

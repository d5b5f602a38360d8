/*
 * Connects the bar's buttons and menu items to short commands: opening or making a Word document
 * with the subject templates, showing the help, saving the input line as a term and looking up the
 * latest version. Where a command has both a button and a menu item, the two share one lambda. The
 * commands keep no state of their own and work on the bar and the session.
 */
#include "app/bar_commands.h"

#include "app/help_guide.h"
#include "app/input_bar_window.h"
#include "app/session.h"
#include "app/template_entries.h"
#include "app/tool_strip.h"
#include "app/web_address.h"
#include "inputbar/input_line.h"
#include "store/terms.h"
#include "widgets/guarded.h"
#include "widgets/messages.h"

namespace velquin::app {
namespace {

/// The entries are missing if there was no Word to make them at the first start.
void loadTemplates(office::WordSession& word, const word::Document& document) {
    word.loadSubjectTemplates(document);
    word.completeUserTemplate(templateEntries(word.folder()));
}

// The file is chosen before Word is shown, so cancelling leaves Word untouched.
void openWithTemplates(office::WordSession& word) {
    if (const auto path = widgets::chooseFile(
            {.title = "用学科模板打开文档", .filter = "Word 文档 (*.doc *.docx *.rtf)"}))
        loadTemplates(word, word.showOwnWord().documents().open(QDir::toNativeSeparators(*path)));
}

void reloadTemplates(office::WordSession& word) {
    loadTemplates(word, word.showOwnWord().documents().add());
}

// The key made from the plain text decides whether there is anything to save: if it comes out
// empty, the user is warned and the database stays as it was. The term itself keeps its formatting
// in txtVisible.
void addLineToTerms(inputbar::InputLine& line, store::Database& cnDB) {
    const richtext::RichText text = line.content();
    const QString key = store::makeFindKey(text.plainText());
    if (key.isEmpty()) {
        widgets::showWarning("请先在输入行中输入要保存的词条。", "提示");
        return;
    }
    store::Terms(cnDB).add({.txtVisible = text, .txt = key});
    line.showHint("已添加到学科词条库：" + key);
}

/// Without a page of the maker's, the about window gives the version. A failure says nothing.
void showLatestVersion(const ToolStrip& tools) {
    if (const std::optional<QUrl> page = webAddress(VELQUIN_HOME_PAGE))
        std::ignore = widgets::openWithShell(*page);
    else
        tools.cmdTool(Tool::About)->click();
}

} // namespace

// The lambdas hold references to the bar and the session, so both must outlive the connections
// made here.
void connectBarCommands(frmGSh& bar, Session& session) {
    using widgets::onClick;
    const BarMenus& menus = bar.menus();
    onClick(menus.m_openByMB, [&] { openWithTemplates(session.word); });
    onClick(menus.m_reloadMB, [&] { reloadTemplates(session.word); });
    const auto help = [&] { showHelp(session.folder); };
    onClick(menus.m_help, help);
    onClick(bar.tools().cmdTool(Tool::Help), help);

    const auto addTerm = [&] { addLineToTerms(bar.line(), session.cnDB); };
    onClick(menus.m_addIME, addTerm);
    onClick(bar.tools().cmdTool(Tool::AddTerm), addTerm);
    onClick(bar.tools().cmdTool(Tool::LatestVersion), [&bar] { showLatestVersion(bar.tools()); });
}

} // namespace velquin::app

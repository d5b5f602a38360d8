/*
 * Puts the settings tabs together and holds the table behind the usage hints. `usageHints` picks
 * the rows for the dialect's edition, and `makeHintsPage` turns them into an HTML table. Changes
 * on the options page are passed on through the tabs' own signal.
 */
#include "inputbar/settings_tabs.h"

#include "inputbar/connector_designer.h"
#include "inputbar/options_page.h"
#include "richtext/notation.h"

#include <QTextBrowser>

#include <algorithm>
#include <iterator>

namespace velquin::inputbar {
namespace {

using Keys = UsageHint::Keys;
using enum UsageHint::Shown;

// Rows appear in this order. Where the editions need different keys, a row stands here twice: on
// slides the closing "]" is supplied, so the keys leave it out and `gives` shows the full text.
// `gives` is read by `fromNotation`, so scripts are written as "^{…}" and "_{…}".
constexpr UsageHint hints[]{
    {Always, Keys::Named, "Enter", "输出整行；空行时另起一段"},
    {Always, Keys::Named, "↑ ↓", "进入或退出上标、下标状态；← → 沿用光标前一个字的状态"},
    {InDocuments, Keys::Named, "F3", "切换化学方程式模式和公式模式"},
    {OnSlides, Keys::Named, "F3", "切换公式模式和化学方程式模式；启动时是公式模式"},
    {Always, Keys::TypedInChemMode, "Fe3+l", "离子：电荷后按 L 键或空格", "Fe^{3+}"},
    {Always, Keys::TypedInChemMode, "H2,  AgCl.", "化学式后的逗号是 ↑，句点是 ↓", "H_{2}↑  AgCl↓"},
    {Always, Keys::TypedInChemMode, "CuSO4.5H2O", "结晶水", "CuSO_{4}·5H_{2}O"},
    {Always, Keys::TypedInChemMode, "<MnO2 1△>",
     "反应条件：上方文字、空格、线形、下方文字（1 单线 2 双线 3 箭头 4 可逆）"},
    {InDocuments, Keys::Typed, "[1/2]  [3\\x]", "分数（Ctrl+F）和根式（Ctrl+G），可以嵌套"},
    {OnSlides, Keys::Named, "→", "越过自动补上的 ]，回到键入 [ 之前的模式；按过 F2 后要自己键入 ]"},
    {OnSlides, Keys::Typed, "[1/2", "分数（Ctrl+F），可以嵌套", "[1/2]"},
    {OnSlides, Keys::Typed, "[3\\x", "根式（Ctrl+G）", "[3\\x]"},
    {InDocuments, Keys::Typed, "[+3:Fe]", "化合价，请单独回车"},
    {OnSlides, Keys::Typed, "[+3:Fe", "化合价，请单独回车", "[+3:Fe]"},
    {InDocuments, Keys::Typed, "[235:92]", "双行合一，请单独回车"},
    {OnSlides, Keys::Typed, "[235:92", "双行合一，请单独回车", "[235:92]"},
    {InDocuments, Keys::Typed, "[5_]", "五格长的填空线"},
    {OnSlides, Keys::Typed, "[5_", "五格长的填空线", "[5_]"},
    {InDocuments, Keys::Typed, "@PAGE",
     "Word 域：键入 @ 就有 @{}（按过 F2 后只有 @），接着键入域代码", "@{PAGE}"},
    {Always, Keys::Pattern, "'词条'", "两个单引号之间的缩写换成词条"},
    {Always, Keys::Named, "Ctrl+0 … 9", "快捷文本，按住 Ctrl 可以查看"},
    {Always, Keys::Named, "PageUp  PageDown",
     "候选词条翻页；Ctrl+Enter、Alt+Enter 选择下一个、上一个"},
};

/// The text with its scripts raised and lowered.
QString html(const richtext::RichText& text) {
    QString html;
    for (const richtext::Run& run : text.runs()) {
        // Escaped before the tags are added, so a "<" in the text shows as a sign and the script
        // tags still work.
        const QString escaped = run.text.toHtmlEscaped();
        switch (run.format.script) {
        case richtext::Script::Superscript: html += "<sup>" + escaped + "</sup>"; break;
        case richtext::Script::Subscript: html += "<sub>" + escaped + "</sub>"; break;
        case richtext::Script::Normal: html += escaped; break;
        }
    }
    return html;
}

QWidget* makeHintsPage(const Dialect& dialect) {
    QString rows;
    bool followsChemRow = false;
    for (const UsageHint& hint : usageHints(dialect)) {
        // Where the line starts in formula mode, each run of rows for the other mode says so.
        const bool isChemRow = hint.kind == Keys::TypedInChemMode;
        // The heading appears only where a run of such rows begins. The four in the table are
        // adjacent and share one; a row of another kind between them would bring it up again.
        if (isChemRow && !followsChemRow && !dialect.startsInChemMode)
            rows += "<tr><td colspan='2'>按 F3 进入化学方程式模式以后：</td></tr>";
        followsChemRow = isChemRow;
        // The table's texts are plain, so they are escaped here, while the result added below is
        // already HTML.
        QString meaning = QString(hint.meaning).toHtmlEscaped();
        if (hint.gives)
            meaning += "，得到 " + html(richtext::fromNotation(QString(hint.gives)));
        // "pre" keeps the double blanks within the keys. Passing both texts to one `arg` call
        // fills the places in a single pass, so a "%2" inside the keys would not be replaced.
        rows += QString("<tr><td style='white-space: pre'><b>%1</b>  </td><td>%2</td></tr>")
                    .arg(QString(hint.keys).toHtmlEscaped(), meaning);
    }
    auto* page = new QTextBrowser;
    page->setFrameShape(QFrame::NoFrame);
    // The size hints are ignored, so the table does not decide how large the tabs become; the
    // browser scrolls instead.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page->setHtml("<table cellpadding='1'>" + rows + "</table>");
    return page;
}

} // namespace

std::vector<UsageHint> usageHints(const Dialect& dialect) {
    // Every dialect other than `slideDialect` gets the rows for documents.
    const UsageHint::Shown edition = dialect == slideDialect ? OnSlides : InDocuments;
    std::vector<UsageHint> shown;
    // The copies keep the table's order, and their pointers stay valid because they point to
    // string literals.
    std::ranges::copy_if(hints, std::back_inserter(shown), [edition](const UsageHint& hint) {
        return hint.shown == Always || hint.shown == edition;
    });
    return shown;
}

SettingsTabs::SettingsTabs(Connectors& connectors, const store::Settings& options,
                           QWidget* termsPage, const Dialect& dialect, QWidget* parent)
    : QTabWidget(parent) {
    setObjectName("sTab");
    auto* optionsPage = new OptionsPage(options);
    // One signal feeds the other, so a listener needs to know only the tabs and not the page.
    connect(optionsPage, &OptionsPage::changed, this, &SettingsTabs::optionsChanged);
    // The pages are made without a parent; `addTab` gives them one, and the tabs appear in the
    // order of these calls.
    addTab(new ConnectorDesigner(connectors), "设置反应条件");
    addTab(termsPage, "学科词条管理");
    addTab(optionsPage, "公式选项");
    addTab(makeHintsPage(dialect), "使用提示");
}

} // namespace velquin::inputbar

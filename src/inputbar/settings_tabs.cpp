#include "inputbar/settings_tabs.h"

#include "inputbar/connector_designer.h"
#include "inputbar/options_page.h"
#include "richtext/notation.h"

#include <QTextBrowser>

namespace velquin::inputbar {
namespace {

using Keys = UsageHint::Keys;

constexpr UsageHint hints[]{
    {Keys::Named, "Enter", "输出整行；空行时另起一段"},
    {Keys::Named, "↑ ↓", "进入或退出上标、下标状态；← → 沿用光标前一个字的状态"},
    {Keys::Named, "F3", "切换化学方程式模式和公式模式"},
    {Keys::Typed, "Fe3+l", "离子：电荷后按 L 键或空格", "Fe^{3+}"},
    {Keys::Typed, "H2,  AgCl.", "化学式后的逗号是 ↑，句点是 ↓", "H_{2}↑  AgCl↓"},
    {Keys::Typed, "CuSO4.5H2O", "结晶水", "CuSO_{4}·5H_{2}O"},
    {Keys::Typed, "<MnO2 1△>",
     "反应条件：上方文字、空格、线形、下方文字（1 单线 2 双线 3 箭头 4 可逆）"},
    {Keys::Typed, "[1/2]  [3\\x]", "分数（Ctrl+F）和根式（Ctrl+G），可以嵌套"},
    {Keys::Typed, "[+3:Fe]", "化合价，请单独回车"},
    {Keys::Typed, "[235:92]", "双行合一，请单独回车"},
    {Keys::Typed, "[5_]", "五格长的填空线"},
    {Keys::Typed, "@PAGE", "Word 域：键入 @ 就有 @{}，接着键入域代码", "@{PAGE}"},
    {Keys::Pattern, "'词条'", "两个单引号之间的缩写换成词条"},
    {Keys::Named, "Ctrl+0 … 9", "快捷文本，按住 Ctrl 可以查看"},
    {Keys::Named, "PageUp  PageDown", "候选词条翻页；Ctrl+Enter、Alt+Enter 选择下一个、上一个"},
};

/// The text with its scripts raised and lowered.
QString html(const richtext::RichText& text) {
    QString html;
    for (const richtext::Run& run : text.runs()) {
        const QString escaped = run.text.toHtmlEscaped();
        switch (run.format.script) {
        case richtext::Script::Superscript: html += "<sup>" + escaped + "</sup>"; break;
        case richtext::Script::Subscript: html += "<sub>" + escaped + "</sub>"; break;
        case richtext::Script::Normal: html += escaped; break;
        }
    }
    return html;
}

QWidget* makeHintsPage() {
    QString rows;
    for (const UsageHint& hint : hints) {
        QString meaning = QString(hint.meaning).toHtmlEscaped();
        if (hint.gives)
            meaning += "，得到 " + html(richtext::fromNotation(QString(hint.gives)));
        rows += QString("<tr><td style='white-space: pre'><b>%1</b>  </td><td>%2</td></tr>")
                    .arg(QString(hint.keys).toHtmlEscaped(), meaning);
    }
    auto* page = new QTextBrowser;
    page->setFrameShape(QFrame::NoFrame);
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page->setHtml("<table cellpadding='1'>" + rows + "</table>");
    return page;
}

} // namespace

std::span<const UsageHint> usageHints() {
    return hints;
}

SettingsTabs::SettingsTabs(Connectors& connectors, const store::Settings& options,
                           QWidget* termsPage, QWidget* parent)
    : QTabWidget(parent) {
    setObjectName("sTab");
    auto* optionsPage = new OptionsPage(options);
    connect(optionsPage, &OptionsPage::changed, this, &SettingsTabs::optionsChanged);
    addTab(new ConnectorDesigner(connectors), "设置反应条件");
    addTab(termsPage, "学科词条管理");
    addTab(optionsPage, "公式选项");
    addTab(makeHintsPage(), "使用提示");
}

} // namespace velquin::inputbar

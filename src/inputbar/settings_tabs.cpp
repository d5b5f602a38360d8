#include "inputbar/settings_tabs.h"

#include "inputbar/connector_designer.h"
#include "inputbar/options_page.h"

#include <QTextBrowser>

namespace velquin::inputbar {
namespace {

constexpr std::pair<const char*, const char*> usageHints[]{
    {"Enter", "输出整行；空行时另起一段"},
    {"↑ ↓", "进入或退出上标、下标状态；← → 沿用光标前一个字的状态"},
    {"F3", "切换化学方程式模式和公式模式"},
    {"Fe3+l", "离子：电荷后按 L 键或空格，得到 Fe³⁺"},
    {"H2,  AgCl.", "化学式后的逗号是 ↑，句点是 ↓；CuSO4.5H2O 得到 CuSO₄·5H₂O"},
    {"<MnO2 1△>", "反应条件：上方文字、空格、线形、下方文字（1 单线 2 双线 3 箭头 4 可逆）"},
    {"[1/2]  [3\\x]", "分数（Ctrl+F）和根式（Ctrl+G），可以嵌套"},
    {"[+3:Fe]  [235:92]", "化合价；双行合一"},
    {"[5_]", "五格长的填空线"},
    {"@{PAGE}", "Word 域"},
    {"'词条'", "两个单引号之间的缩写换成词条"},
    {"Ctrl+0 … 9", "快捷文本，按住 Ctrl 可以查看"},
    {"PageUp  PageDown", "候选词条翻页；Ctrl+Enter、Alt+Enter 选择下一个、上一个"},
};

QWidget* makeHintsPage() {
    QString rows;
    for (const auto& [keys, meaning] : usageHints) {
        rows += QString("<tr><td style='white-space: pre'><b>%1</b>  </td><td>%2</td></tr>")
                    .arg(QString(keys).toHtmlEscaped(), meaning);
    }
    auto* page = new QTextBrowser;
    page->setFrameShape(QFrame::NoFrame);
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page->setHtml("<table cellpadding='1'>" + rows + "</table>");
    return page;
}

} // namespace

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

#include "toolbox/toolbox_window.h"

#include "toolbox/atom_builder.h"
#include "toolbox/condition_page.h"
#include "toolbox/controls.h"
#include "toolbox/formula_builder.h"
#include "toolbox/label_page.h"
#include "toolbox/strip/strip_band.h"
#include "toolbox/term_page.h"
#include "widgets/common_icons.h"
#include "widgets/help_panel.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/named.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace velquin::toolbox {

using namespace widgets;

namespace {

constexpr int pagesWidth = 789;
constexpr int conditionTab = 1;
constexpr int builderTab = 3;

QList<Tip> termTips(const QString& place) {
    return {
        {"功能：",
         "  在输入窗口中学科词条，本栏目会自动搜索学科词条库中的相关词条并予以显示，象输入法一样"},
        {"输出：",
         QString("  在输入窗口中按回车键（Enter），把本栏目中选中的词条调整格式后输入到%1中")
             .arg(place)},
        {"选择：",
         "  在输入窗口中按Ctrl+Enter，向下选择；按Alt+Enter向上选择。当然，你也可以使用鼠标选择"},
        {"翻页：", "  在输入窗口中按PageUp键向上翻页，按PageDown向下翻页"},
        {"图片：",
         QString("  选择本栏目中的多选按钮，可显示图片词条，使用鼠标拖动可插入%1中，并精确定位")
             .arg(place)},
    };
}

QList<Tip> labelTips(const QString& place) {
    return {
        {"字符：", QString("单击一个字符，把它移到%1中的位置再单击；单击右键则取消").arg(place)},
        {"动态标注：", "单击 A、A'、A1、0 或 a，此后每单击一次就放置下一个；单击右键结束"},
        {"解析式、坐标：", QString("在框中写好内容，单击它左边的文字，再到%1中单击").arg(place)},
    };
}

QList<Tip> builderTips() {
    return {
        {"原子结构：", "填写质子数和各层的电子数，单击左边的“绘制”；包角是每层弧线的角度"},
        {"公式：", "选择种类并填写两项内容，单击右边的“绘制”"},
        {"代码：", "“添加到输入窗”把代码放到输入窗口的光标处，按回车键时随整行一起输出"},
    };
}

/// The page that `make` builds around `cmdhelp(index)`, with that button's panel `fraHelp(index)`.
auto* withHelp(int index, const QList<Tip>& tips, auto make) {
    auto* button =
        new tcButton(indexedName("cmdhelp", index), commonIcon(CommonIcon::Help), "操作提示");
    auto* page = make(button);
    (new HelpPanel(indexedName("fraHelp", index), "小技巧", tips, *button, *page))->fillParent();
    return page;
}

} // namespace

frmTools::frmTools(store::Database& cnDB, office::WordSession& word, DropTarget& drops,
                   BuilderTarget& builders, StripTarget& tools, PaletteVariant palette,
                   const QString& outputPlace, const QString& labelPlace)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      rows_(new QVBoxLayout(this)), sTab(named<QTabWidget>("sTab")) {
    setObjectName("frmTools");
    setWindowTitle("工具箱");
    // The user goes on typing in the input line.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    dragWindow(*this);

    auto* labelPage = withHelp(1, labelTips(labelPlace), [&](QWidget* cmdhelp) {
        return new LabelPage(drops, palette, labelPlace, cmdhelp, *this);
    });
    auto* conditionPage = new ConditionPage;
    termPage_ = withHelp(0, termTips(outputPlace),
                         [&](QWidget* cmdhelp) { return new TermPage(cnDB, drops, cmdhelp); });
    QWidget* builderPage = withHelp(
        2, builderTips(), [&](QWidget* cmdhelp) { return makeBuilderPage(builders, cmdhelp); });
    sTab->addTab(labelPage, "极速标注");
    sTab->addTab(conditionPage, "反应条件");
    sTab->addTab(termPage_, "极速词条");
    sTab->addTab(builderPage, "其它");
    sTab->setTabVisible(conditionTab, false);
    // The mouse wheel and Ctrl+Tab would still stop at a tab that is only hidden.
    sTab->tabBar()->setTabEnabled(conditionTab, false);
    sTab->setFocusPolicy(Qt::NoFocus);
    sTab->setMinimumWidth(pagesWidth);
    for (int tab = 0; tab < sTab->count(); ++tab)
        sTab->widget(tab)->layout()->setContentsMargins(gap, gap, gap, gap);

    connect(labelPage, &LabelPage::failed, this, &frmTools::failed);
    connect(conditionPage, &ConditionPage::codeOffered, this, &frmTools::codeOffered);
    connect(conditionPage, &ConditionPage::outputWanted, this, &frmTools::outputWanted);
    connect(termPage_, &TermPage::picked, this, &frmTools::termPicked);
    connect(termPage_, &TermPage::failed, this, &frmTools::failed);
    connect(formulaBuilder_, &FormulaBuilder::codeOffered, this, &frmTools::codeOffered);

    rows_->setContentsMargins(gap, gap, gap, gap);
    rows_->setSpacing(gap);
    rows_->setSizeConstraint(QLayout::SetFixedSize);
    rows_->addWidget(makeStrip(word, tools));
    rows_->addWidget(sTab);
    rows_->activate();
    const QRect screen = workArea(*this);
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + 1);
}

QWidget* frmTools::makeStrip(office::WordSession& word, StripTarget& target) {
    auto* strip = new StripBand(word, target);
    strip->setMinimumWidth(sTab->sizeHint().expandedTo(sTab->minimumSize()).width());
    connect(strip, &StripBand::graphsWanted, this, &frmTools::graphsWanted);
    connect(strip, &StripBand::pagesWanted, this, &frmTools::showPages);
    connect(strip, &StripBand::buildersWanted, this, &frmTools::showBuilders);
    connect(strip, &StripBand::formulaWanted, this, &frmTools::startFormula);
    connect(strip, &StripBand::closeWanted, this, &frmTools::close);
    return strip;
}

QWidget* frmTools::makeBuilderPage(BuilderTarget& target, QWidget* cmdhelp) {
    auto* divider = new QFrame;
    divider->setFrameStyle(QFrame::VLine | int(QFrame::Sunken));
    formulaBuilder_ = new FormulaBuilder(target);

    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setSpacing(gap);
    row->addWidget(new AtomBuilder(target));
    row->addWidget(divider);
    row->addWidget(formulaBuilder_, 1);
    row->addWidget(cmdhelp, 0, Qt::AlignTop);
    return page;
}

void frmTools::followLine(const QString& text) {
    if (sTab->currentWidget() != termPage_)
        return;
    if (text.isEmpty())
        termPage_->NoFnd();
    else
        termPage_->reFind(text);
}

richtext::RichText frmTools::highlightedTerm() const {
    return sTab->currentWidget() == termPage_ ? termPage_->highlightedTerm() : richtext::RichText();
}

void frmTools::showPages(bool shown) {
    sTab->setVisible(shown);
}

void frmTools::showBuilders(std::optional<FormulaKind> kind) {
    sTab->setCurrentIndex(builderTab);
    if (kind)
        formulaBuilder_->choose(*kind);
}

void frmTools::startFormula(FormulaKind kind) {
    showBuilders();
    formulaBuilder_->start(kind);
}

void frmTools::closeEvent(QCloseEvent*) {
    emit closed();
}

void frmTools::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colors::border);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace velquin::toolbox

#include "app/input_bar_window.h"

#include "app/edition.h"
#include "app/tool_strip.h"
#include "inputbar/input_line.h"
#include "inputbar/settings_tabs.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>

namespace velquin::app {

using namespace widgets;
using inputbar::InputLine;

namespace {

constexpr int barWidth = 820;
constexpr int gapBelowBar = 8;
constexpr int groupGap = 6;

/// The page "学科词条管理", with a button for each of the menu items.
QWidget* makeTermsPage(std::initializer_list<QAction*> items) {
    auto* buttons = new QHBoxLayout;
    for (QAction* item : items) {
        auto* button = new tcButton(item->objectName() + "_button", item->text());
        onClick(button, [item] { item->trigger(); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(
        new QLabel("把常用的化学式、方程式和公式存为词条，以后只需键入开头几个字符。"));
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

} // namespace

frmGSh::frmGSh(const Edition& edition, InputLine* line, inputbar::Connectors& connectors,
               store::Settings settings)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint),
      txtInput(line), tools_(new ToolStrip(edition.tools)), menus_(*this, *line),
      connectors_(connectors), settings_(std::move(settings)), rows_(new QVBoxLayout(this)) {
    setObjectName("frmGSh");
    setWindowTitle(edition.caption);
    dragWindow(*this);
    rows_->setContentsMargins(8, 7, 6, 3);
    rows_->setSpacing(4);
    rows_->addLayout(makeLineRow());
    rows_->addLayout(makeHintRow(edition));

    txtInput->setOptions(settings_);
    txtInput->showHint(edition.firstHint);
    txtInput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtInput, &QWidget::customContextMenuRequested, this,
            [this] { popUpAtMouse(menus_.m_txt); });
    connect(tools_, &ToolStrip::hoverIn, txtInput, &InputLine::showHint);
    connect(tools_, &ToolStrip::hoverOut, line,
            [line, hint = edition.idleHint] { line->showHint(hint); });
    connect(menus_.m_xkIME, &QAction::triggered, txtInput, &InputLine::setImeOn);
    connect(menus_.m_settings, &QAction::toggled, this,
            guarded([this](bool shown) { showSettings(shown); }));
}

QLayout* frmGSh::makeLineRow() {
    auto* menu = new tcButton("cmdMenu", commonIcon(CommonIcon::Program), "菜单");
    menu->setIconSize({26, 26});
    menu->setMenu(&menus_.main);
    menu->setPopupMode(QToolButton::InstantPopup);
    auto* minimize = new tcButton("Immin", commonIcon(CommonIcon::Minimize), "最小化");
    onClick(minimize, [this] { showMinimized(); });
    auto* quit = new tcButton("Imclose", commonIcon(CommonIcon::Close), "关闭");
    onClick(quit, [this] { close(); });

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(menu);
    row->addSpacing(groupGap);
    // The style's own hairline frame loses sides at 150 % scaling.
    txtInput->setFrameStyle(QFrame::Box | QFrame::Plain);
    txtInput->setForegroundRole(QPalette::Mid);
    row->addWidget(txtInput, 1);
    row->addSpacing(groupGap);
    row->addWidget(tools_);
    row->addSpacing(2 * groupGap);
    row->addWidget(minimize);
    row->addWidget(quit);
    return row;
}

QLayout* frmGSh::makeHintRow(const Edition& edition) {
    auto* lblTSh = new QLabel;
    lblTSh->setObjectName("lblTSh");
    lblTSh->setTextFormat(Qt::PlainText);
    lblTSh->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblTSh->setIndent(36); // Under the line's first character.
    lblTSh->setForegroundRole(QPalette::PlaceholderText);
    connect(txtInput, &InputLine::hintChanged, lblTSh, &QLabel::setText);

    auto* lblMode = new tcButton("lblMode", QIcon(), "单击或按 F3 切换输入模式", this);
    lblMode->setText(txtInput->modeCaption());
    lblMode->setFixedHeight(fontMetrics().height() + 2);
    lblMode->setVisible(edition.showsMode);
    connect(txtInput, &InputLine::modeChanged, lblMode, &tcButton::setText);
    onClick(lblMode, [this] { txtInput->toggleMode(); });

    auto* row = new QHBoxLayout;
    row->addWidget(lblTSh, 1);
    row->addWidget(lblMode);
    return row;
}

QWidget* frmGSh::makeSettingsTabs() {
    auto* tabs = new inputbar::SettingsTabs(connectors_, settings_,
                                            makeTermsPage({menus_.m_addIME, menus_.m_xkIME_view}),
                                            txtInput->dialect());
    connect(tabs, &inputbar::SettingsTabs::optionsChanged, this,
            [this](const store::Settings& options) {
                settings_ = options;
                txtInput->setOptions(options);
            });
    return tabs;
}

void frmGSh::showSettings(bool shown) {
    if (!sTab) {
        sTab = makeSettingsTabs();
        rows_->insertWidget(0, sTab);
    }
    // The tabs unfold upwards, so that the line stays where it is as long as there is room.
    QRect place = geometry();
    sTab->setVisible(shown);
    rows_->activate();
    place.setTop(place.bottom() + 1 - sizeHint().height());
    place.moveTop(std::max(place.top(), workArea(*this).top()));
    setGeometry(place);
    txtInput->setFocus();
}

void frmGSh::present() {
    const QRect area = workArea(*this);
    QRect place(0, 0, std::min(barWidth, area.width()), sizeHint().height());
    place.moveCenter(area.center());
    place.moveBottom(area.bottom() - gapBelowBar);
    setGeometry(place);
    makeTopmost(*this);
    focusLine();
}

void frmGSh::focusLine() {
    activateWindow();
    txtInput->setFocus();
}

void frmGSh::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (before.testFlag(Qt::WindowMinimized) != isMinimized())
            emit minimizedChanged(isMinimized());
    }
    QWidget::changeEvent(event);
}

void frmGSh::closeEvent(QCloseEvent* event) {
    emit closing(event);
}

void frmGSh::paintEvent(QPaintEvent*) {
    paintOutline(*this);
}

} // namespace velquin::app

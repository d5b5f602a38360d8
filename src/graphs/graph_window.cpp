/*
 * Builds the window in which a kind of figure is chosen, and turns the choice into a drawing.
 * Checking a kind's button makes the panel show that kind's inputs. The draw command gathers the
 * panel's texts and option and the origin read at construction, has the kind make a figure of them
 * and hands it to the target. A button's id is the kind's position in figureKinds(), which ties
 * the two together.
 */
#include "graphs/graph_window.h"

#include "graphs/figure_kinds.h"
#include "graphs/graph_target.h"
#include "graphs/parameter_panel.h"
#include "richtext/fonts.h"
#include "richtext/numbers.h"
#include "store/user_settings.h"
#include "widgets/guarded.h"
#include "widgets/icon.h"
#include "widgets/icon_button.h"
#include "widgets/messages.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QRadioButton>

#include <cmath>

namespace velquin::graphs {
namespace {

constexpr int kindsPerColumn = 5;
constexpr QSize iconSize(24, 24);
constexpr QSize commandSize(72, 30);

/// In points; the setting is in centimetres.
float originOffset(const QString& key) {
    const QString text = store::UserSetting{"Vared", "DrawSet", key}.read("0");
    const float offset = pt(richtext::leadingNumber(text));
    // Tested after the conversion, because a number that fits a double can still overflow single
    // precision.
    return std::isfinite(offset) ? offset : 0;
}

Origin readOrigin() {
    Origin origin;
    origin.sngOriginX += originOffset("YDx");
    // Page coordinates grow downward, so a positive setting moves the origin up.
    origin.sngOriginY -= originOffset("YDy");
    return origin;
}

QIcon iconOf(const FigureKind& kind) {
    return widgets::makeIcon({widgets::line(kind.iconGuides, widgets::colors::muted, 0.75),
                              widgets::line(kind.iconFigure, widgets::colors::blue)});
}

widgets::tcButton* makeCommand(int index, const QString& caption) {
    auto* button = new widgets::tcButton(widgets::indexedName("cmdDraw", index), caption);
    button->setFont(richtext::fontOf({.pointSize = 9}));
    // The size hint depends on the font, which is therefore set first. A caption that needs more
    // than 72 x 30 gets a larger button.
    button->setFixedSize(button->sizeHint().expandedTo(commandSize));
    return button;
}

} // namespace

// The target is kept by reference and must outlive the window.
frmDrawSin::frmDrawSin(GraphTarget& target)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      target_(target), origin_(readOrigin()), optDraw(new QButtonGroup(this)),
      panel_(new ParameterPanel) {
    setObjectName("frmDrawSin");
    setWindowTitle("函数图像");

    auto* drawButton = makeCommand(0, "开始绘制");
    auto* closeButton = makeCommand(1, "关闭");
    widgets::onClick(drawButton, [this] { draw(); });
    widgets::onClick(closeButton, [this] { close(); });
    auto* commands = new QVBoxLayout;
    commands->addStretch();
    commands->addWidget(drawButton);
    commands->addWidget(closeButton);
    commands->addStretch();

    auto* row = new QHBoxLayout(this);
    row->addWidget(makeKindButtons());
    row->addWidget(panel_);
    row->addLayout(commands);

    // A new choice toggles two buttons, and only the one now checked counts. Connecting before the
    // first setChecked() lets that call fill the panel.
    connect(optDraw, &QButtonGroup::idToggled, this, [this](int index, bool isChosen) {
        if (isChosen)
            panel_->showKind(figureKinds().at(index));
    });
    optDraw->button(0)->setChecked(true);

    setFixedSize(sizeHint());
    // rect() has its final size only after setFixedSize().
    move(widgets::workArea(*this).center() - rect().center());
}

QWidget* frmDrawSin::makeKindButtons() {
    auto* frame = new QGroupBox("函数名称：");
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    int index = 0;
    for (const FigureKind& kind : figureKinds()) {
        auto* button = new QRadioButton(kind.caption);
        button->setObjectName(widgets::indexedName("optDraw", index));
        button->setIcon(iconOf(kind));
        button->setIconSize(iconSize);
        optDraw->addButton(button, index);
        // Fills column by column: index 7 goes to row 2, column 1.
        grid->addWidget(button, index % kindsPerColumn, index / kindsPerColumn);
        ++index;
    }
    return frame;
}

void frmDrawSin::draw() {
    // The constructor checks a button and the group is exclusive, so there is always a valid id
    // here.
    const FigureKind& kind = figureKinds().at(optDraw->checkedId());
    const Parameters parameters{panel_->texts(), panel_->option(), origin_};
    try {
        if (kind.correct)
            panel_->setTexts(kind.correct(parameters));
        const Figure figure = kind.draw(parameters);
        // The target accepts only figures with at least one element.
        if (figure.elements().empty())
            return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Also runs when drawing throws, and before the handler below shows its message.
        const Restore cursor([] { QGuiApplication::restoreOverrideCursor(); });
        target_.draw(figure);
    } catch (const InvalidData& refusal) {
        widgets::showMessage(refusal.description());
    }
}

} // namespace velquin::graphs

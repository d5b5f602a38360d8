/*
 * Lets the user pick a kind of formula and fill in two operands, then offers the bracket code or
 * writes the formula to the target. The button group holds the kind and the boxes hold the
 * operands; `formula()` reads them afresh at each use. A change of kind brings samples, and a
 * change of an operand rebuilds the code. Adding sends what the code box holds, while drawing goes
 * by the operands.
 */
#include "toolbox/formula_builder.h"

#include "richtext/fonts.h"
#include "toolbox/builder_target.h"
#include "toolbox/controls.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/named.h"
#include "widgets/outcome.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velquin::toolbox {

using namespace widgets;

namespace {

// A row's number serves as button id and as `FormulaKind`, so a new kind needs its row in the same
// place.
struct Option {
    const char* caption;
    const char* firstCaption;
    const char* secondCaption;
    const char* firstSample;
    const char* secondSample;
};

/// In the order of `FormulaKind`.
constexpr Option options[]{{"分式", "分子：", "分母：", "1", "2"},
                           {"根式", "根指数：", "被开方数：", "3", "2"},
                           {"化合价", "化合价：", "元素符号：", "+1", "Na"},
                           {"同位素", "", "", "12", "6"}};

constexpr int operandDigits = 6;

} // namespace

FormulaBuilder::FormulaBuilder(BuilderTarget& target)
    : target_(target),
      optGH(new QButtonGroup(this)), first_{makeCaption(10), makeInputBox(9, operandDigits)},
      second_{makeCaption(11), makeInputBox(10, operandDigits)},
      sampleElement_(makeCaption(9, "C")), txtResalt(named<QLineEdit>("txtResalt_1")) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(gap);
    row->addLayout(makeOptions());
    row->addLayout(makeOperands());
    row->addLayout(makeCodeColumn(), 1);
    // Must come last: the toggle fills widgets through connections made above. Until then no
    // button is on, and `checkedId()` is -1, which is no kind.
    choose(FormulaKind::Radical);
}

void FormulaBuilder::choose(FormulaKind kind) {
    // A button that is on already does not toggle, so the user's operands stay.
    optGH->button(int(kind))->setChecked(true);
}

void FormulaBuilder::start(FormulaKind kind) {
    choose(kind);
    // For a new kind the toggle has done this already; the call counts when the kind stays the
    // same.
    showSample(kind);
}

QLayout* FormulaBuilder::makeOptions() {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (const Option& option : options) {
        // The count before the button is added, so the ids run from 0.
        const int index = column->count();
        auto* button = named<QRadioButton>(indexedName("optGH", index), option.caption);
        optGH->addButton(button, index);
        column->addWidget(button);
    }
    connect(optGH, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        // A change of kind toggles two buttons, and only the one going on matters.
        if (on)
            showSample(FormulaKind(index));
    });
    return column;
}

QLayout* FormulaBuilder::makeOperands() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(1);
    for (int row = 0; const Operand& operand : {first_, second_}) {
        grid->addWidget(operand.lblt, row, 0);
        grid->addWidget(operand.txtT, row++, 1);
        connect(operand.txtT, &QLineEdit::textChanged, this, &FormulaBuilder::showCode);
    }
    sampleElement_->setFont(richtext::fontOf({.fontName = "Times New Roman", .pointSize = 20}));
    grid->addWidget(sampleElement_, 0, 2, 2, 1);
    // The boxes stay where they are when the kind changes.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("被开方数：") + gap);
    // Measured after the font is set, as the hint depends on it.
    grid->setColumnMinimumWidth(2, sampleElement_->sizeHint().width());

    auto* cmdDraw = new tcButton("cmdDraw_1", "绘制");
    onClick(cmdDraw, [this] { draw(); });
    grid->addWidget(cmdDraw, 2, 1);
    return grid;
}

QLayout* FormulaBuilder::makeCodeColumn() {
    auto* clear = new tcButton("cmdFytj_3", "清空");
    onClick(clear, [this] {
        for (QLineEdit* box : {txtResalt, first_.txtT, second_.txtT})
            box->clear();
    });
    auto* add = new tcButton("cmdFytj_4", "添加到输入窗");
    onClick(add, [this] { emit codeOffered(txtResalt->text()); });

    auto* grid = new QGridLayout;
    QLabel* caption = makeCodeCaption(1);
    caption->setWordWrap(false);
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(txtResalt, 1, 0, 1, 2);
    grid->addWidget(clear, 2, 0, Qt::AlignLeft);
    grid->addWidget(add, 2, 1, Qt::AlignRight);
    return grid;
}

Formula FormulaBuilder::formula() const {
    return {FormulaKind(optGH->checkedId()), first_.txtT->text(), second_.txtT->text()};
}

void FormulaBuilder::showSample(FormulaKind kind) {
    const Option& option = options[int(kind)];
    first_.lblt->setText(option.firstCaption);
    second_.lblt->setText(option.secondCaption);
    first_.txtT->setText(option.firstSample);
    second_.txtT->setText(option.secondSample);
    sampleElement_->setHidden(kind != FormulaKind::Isotope);
    // A box whose text stays the same sends no signal. Going from the fraction `[3/2]` to the
    // radical sample 3 and 2 changes only the separator, so the code must be rebuilt here.
    showCode();
}

void FormulaBuilder::showCode() {
    txtResalt->setText(bracketCode(formula()));
}

void FormulaBuilder::draw() {
    // A root sign needs something to stand over.
    if (formula().kind == FormulaKind::Radical && second_.txtT->text().isEmpty())
        second_.txtT->setText(" ");
    widgets::attemptCommand([this] { target_.write(formula()); });
}

} // namespace velquin::toolbox

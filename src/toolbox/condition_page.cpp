/*
 * Composes the code of a reaction condition from a text above the connector, the connector's
 * number and a text below it. Typing, picking a candidate or choosing a connector leads to
 * showCode, which rebuilds the result from the widgets' present state. Picked candidates go to the
 * box that last had the focus. The code leaves the page through signals.
 */
#include "toolbox/condition_page.h"

#include "toolbox/controls.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/messages.h"
#include "widgets/named.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace velquin::toolbox {

using namespace widgets;

namespace {

// The numbers serve for the cells' names alone and have gaps; the places in the grid are counted
// separately.
constexpr std::pair<int, const char*> conditions[]{
    {0, "△"},      {1, "加热"},     {2, "点燃"},   {3, "高温"},   {4, "高压"},  {5, "电解"},
    {6, "催化剂"}, {7, "盐酸"},     {8, "浓硫酸"}, {9, "硝酸"},   {10, "放电"}, {11, "光"},
    {13, "MnO2"},  {14, "浓H2SO4"}, {15, "140℃"},  {17, "50~60℃"}};
constexpr int conditionsInRow = 6;

/// The size is not the user's to change.
void chooseLabelFont(QWidget& lblFont, QWidget& box) {
    // Starts from the box's present font and colour. Of the chosen font only families and weight
    // are taken over, which keeps the size. Cancelling changes nothing.
    const auto chosen = chooseFont({box.font(), box.palette().color(QPalette::Text)});
    if (!chosen)
        return;
    QFont font = box.font();
    font.setFamilies(chosen->font.families());
    font.setBold(chosen->font.bold());
    // The label "字体" takes the same look and so previews the choice. The code is built from the
    // plain texts and does not carry it.
    for (QWidget* widget : {&lblFont, &box}) {
        widget->setFont(font);
        setColors(*widget, colors::paper, chosen->color);
    }
}

} // namespace

ConditionPage::ConditionPage()
    : optLJFH(new QButtonGroup(this)), imgTJ(named<QLabel>("imgTJ_0")),
      txtResalt(named<QLineEdit>("txtResalt_0")) {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(gap);
    row->addLayout(makeTexts());
    row->addLayout(makeConnectors());
    row->addLayout(makeConditions());
    row->addLayout(makeCodeColumn());
}

QLayout* ConditionPage::makeTexts() {
    auto* grid = new QGridLayout;
    for (int index = 0; QLineEdit * &box : txtTJ) {
        box = named<QLineEdit>(indexedName("txtTJ", index));
        // textChanged also reports changes made by the program, so that a picked candidate updates
        // the code as typing does.
        connect(box, &QLineEdit::textChanged, this, &ConditionPage::showCode);
        onEvent(*box, QEvent::FocusIn, [this, box] { lastEntered_ = box; });
        auto* lblFont = named<QLabel>(indexedName("lblFont", index), "字体");
        onPress(*lblFont, [lblFont, box](const QMouseEvent&) { chooseLabelFont(*lblFont, *box); });
        // The boxes take rows 0 and 2, which leaves row 1 for the connector between them.
        grid->addWidget(box, 2 * index, 0);
        grid->addWidget(lblFont, 2 * index, 1);
        ++index;
    }
    // Gives a candidate somewhere to go before either box has had the focus.
    lastEntered_ = txtTJ.front();
    grid->addWidget(imgTJ, 1, 0, Qt::AlignCenter);
    return grid;
}

QLayout* ConditionPage::makeConnectors() {
    auto* grid = new QGridLayout;
    for (const QString sign : {"—", "＝", "→", "⇌"}) {
        const int index = grid->count();
        auto* button = new tcButton(indexedName("optLJFH", index), sign);
        button->setCheckable(true);
        // The id, from 1 to 4, is what showCode writes for the connector: "→" is at index 2 and
        // has id 3.
        optLJFH->addButton(button, index + 1);
        onClick(button, [this, sign] {
            imgTJ->setText(sign);
            showCode();
        });
        grid->addWidget(button, index / 2, index % 2);
    }
    // One button must be checked before showCode runs, as checkedId() is -1 without one.
    optLJFH->button(1)->setChecked(true);
    imgTJ->setText(optLJFH->checkedButton()->text());
    return grid;
}

QLayout* ConditionPage::makeConditions() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(named<QLabel>("Label6", "候选条件(按Ctrl可多选)"), 0, 0, 1, conditionsInRow);
    auto* shpFu = new CellFrame("shpFu");
    // Starting at 6 skips row 0, which the caption spans. The 16 candidates take places 6 to 21:
    // "MnO2", at place 18, opens row 3.
    for (int place = conditionsInRow; const auto& [index, text] : conditions) {
        QLabel* lblHXZ = makeCell(indexedName("lblHXZ", index), text);
        shpFu->watch(*lblHXZ);
        onPress(*lblHXZ, [this, lblHXZ](const QMouseEvent& press) {
            // insert() works at the cursor and replaces a selection, while a plain press replaces
            // the whole text. With "催化剂" in the box and the cursor at its end, Ctrl and "加热" give
            // "催化剂加热".
            if (press.modifiers().testFlag(Qt::ControlModifier))
                lastEntered_->insert(lblHXZ->text());
            else
                lastEntered_->setText(lblHXZ->text());
        });
        grid->addWidget(lblHXZ, place / conditionsInRow, place % conditionsInRow);
        ++place;
    }
    return grid;
}

QLayout* ConditionPage::makeCodeColumn() {
    auto* buttons = new QHBoxLayout;
    const auto addButton = [buttons](const QString& caption, auto action) {
        auto* cmdFytj = new tcButton(indexedName("cmdFytj", buttons->count()), caption);
        onClick(cmdFytj, action);
        buttons->addWidget(cmdFytj);
    };
    addButton("清空", [this] {
        for (QLineEdit* box : {txtResalt, txtTJ[0], txtTJ[1]})
            box->clear();
    });
    addButton("添加到输入窗", [this] { emit codeOffered(txtResalt->text()); });
    addButton("输出到word", [this] {
        // The code is offered first, so that a directly connected receiver has it when output is
        // asked for.
        emit codeOffered(txtResalt->text());
        emit outputWanted();
    });

    auto* column = new QVBoxLayout;
    column->addWidget(makeCodeCaption(0));
    column->addWidget(txtResalt);
    column->addLayout(buttons);
    return column;
}

void ConditionPage::showCode() {
    // With "点燃" above, "＝" chosen and nothing below, the result is "<点燃2>". It replaces whatever
    // was typed into the result box.
    txtResalt->setText('<' + txtTJ[0]->text() + QString::number(optLJFH->checkedId()) +
                       txtTJ[1]->text() + '>');
}

} // namespace velquin::toolbox

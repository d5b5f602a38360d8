/*
 * Builds the page from a copy of the settings and keeps that copy in step with the widgets. Each
 * handler stores its one value and then emits the whole copy through `changed`, so there is no
 * separate step to apply. Settings without a widget here go out as they were when the page was
 * made.
 */
#include "inputbar/options_page.h"

#include "inputbar/characters.h"
#include "inputbar/page_parts.h"
#include "widgets/icon_button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velquin::inputbar {

using richtext::Script;
using widgets::indexedName;

OptionsPage::OptionsPage(const store::Settings& options, QWidget* parent)
    : QWidget(parent), options_(options) {
    QLayout* digits = makeChoice("imgSel", "作为上标", "作为下标",
                                 options.imgSel == Script::Superscript, [this](bool raised) {
                                     options_.imgSel =
                                         raised ? Script::Superscript : Script::Subscript;
                                 });
    QLayout* signs = makeChoice("imgFuHao", "跟随上下标", "结束上下标", options.imgFuHao,
                                [this](bool follow) { options_.imgFuHao = follow; });
    auto* page = new QGridLayout(this);
    page->addWidget(framed("字母后的数字（公式模式）", digits), 0, 0);
    page->addWidget(framed("运算符号", signs), 0, 1);
    page->addWidget(framed("符号替换", makeReplacements()), 0, 2);
    page->addWidget(framed("快捷文本", makeQuickTexts()), 1, 0, 1, 3);
}

// Only the first button is connected. Radio buttons under one parent exclude each other, so
// choosing the second switches the first off and calls `chooseFirst` with false. Each pair needs a
// frame of its own, or the pairs would exclude one another.
QLayout* OptionsPage::makeChoice(const char* name, const QString& first, const QString& second,
                                 bool firstIsChosen, const std::function<void(bool)>& chooseFirst) {
    auto* firstButton = named<QRadioButton>(indexedName(name, 0), first);
    // Checked before the connection is made, so that building the page emits nothing.
    auto* secondButton = named<QRadioButton>(indexedName(name, 1), second);
    (firstIsChosen ? firstButton : secondButton)->setChecked(true);
    // The lambda holds its own copy of `chooseFirst`, since the caller's function is gone when the
    // button is clicked.
    connect(firstButton, &QRadioButton::toggled, this, [this, chooseFirst](bool on) {
        chooseFirst(on);
        emit changed(options_);
    });
    auto* column = new QVBoxLayout;
    column->addWidget(firstButton);
    column->addWidget(secondButton);
    return column;
}

QLayout* OptionsPage::makeReplacements() {
    auto* grid = new QGridLayout;
    // The same index serves the setting, the object name and both operator tables, so their orders
    // must agree.
    for (std::size_t index = 0; index < options_.imgTHuan.size(); ++index) {
        const int sign = int(index);
        auto* box = named<QCheckBox>(
            indexedName("imgTHuan", int(index)),
            QString("%1 换成 %2").arg(asciiOperators[sign], fullWidthOperators[sign]));
        box->setChecked(options_.imgTHuan[index]);
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) {
            options_.imgTHuan[index] = on;
            emit changed(options_);
        });
        // Two boxes to a row: index 3 goes to row 1, column 1.
        grid->addWidget(box, sign / 2, sign % 2);
    }
    return grid;
}

QLayout* OptionsPage::makeQuickTexts() {
    constexpr int inRow = 5;
    auto* grid = new QGridLayout;
    for (std::size_t index = 0; index < options_.kjTxt.size(); ++index) {
        auto* txtKJ = named<QLineEdit>(indexedName("txtKJ", int(index)), options_.kjTxt[index]);
        // The width hint is ignored, so a long quick text does not widen the page.
        txtKJ->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(txtKJ, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            options_.kjTxt[index] = text;
            emit changed(options_);
        });
        const int digit = int(index);
        // Each digit takes two columns, label and field: 7 lands in row 1, with its label in
        // column 4 and its field in column 5.
        const int column = digit % inRow * 2;
        grid->addWidget(new QLabel(QString("Ctrl+%1").arg(digit)), digit / inRow, column);
        grid->addWidget(txtKJ, digit / inRow, column + 1);
        // Spare width goes to the fields, not to the labels.
        grid->setColumnStretch(column + 1, 1);
    }
    return grid;
}

} // namespace velquin::inputbar

/*
 * Shows the inputs of one kind of figure at a time, reusing a fixed set of controls. The
 * constructor creates and places them all once; showKind() then fills those that the kind needs
 * and hides the rest. Hidden controls keep their room and the caption columns are sized for all
 * kinds, so switching does not move anything. Visibility also carries meaning: texts() uses it to
 * tell which boxes belong to the kind.
 */
#include "graphs/parameter_panel.h"

#include "graphs/figure_kinds.h"
#include "graphs/formula_view.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace velquin::graphs {
namespace {

constexpr int boxesPerColumn = 3;
constexpr int titlePointSize = 14;

/// A list that typing does not change.
class OptionBox final : public QComboBox {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Printable characters stop here, as the base class would search the list for them.
        // Arrows, Tab and the space bar pass. The test for emptiness comes first because front()
        // needs a character.
        if (event->text().trimmed().isEmpty() || !event->text().front().isPrint())
            QComboBox::keyPressEvent(event);
    }
};

/// Names the control, and lets it keep its room while it is hidden.
template <class Control>
Control* prepared(Control* control, const QString& name) {
    control->setObjectName(name);
    // This is a copy, so it has to be set again after the change.
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return control;
}

QLabel* makeCaption(const QString& name) {
    auto* caption = prepared(new QLabel, name);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

// Measures the captions of all kinds, not just the one shown, so that the result holds for every
// later showKind().
int widestCaption(const QFontMetrics& metrics) {
    int widest = 0;
    for (const FigureKind& kind : figureKinds()) {
        widest = std::max(widest, metrics.horizontalAdvance(kind.options.caption));
        for (const ParameterBox& box : kind.boxes)
            widest = std::max(widest, metrics.horizontalAdvance(box.caption));
    }
    return widest;
}

} // namespace

ParameterPanel::ParameterPanel(QWidget* parent)
    : QGroupBox("绘制参数：", parent), lblTitle(prepared(new QLabel, "lblTitle")),
      imgTxt(prepared(new FormulaView, "imgTxt")), lblXuanXiang(makeCaption("lblXuanXiang")),
      cmbXuanXiang(prepared(new OptionBox, "cmbXuanXiang")) {
    auto* grid = new QGridLayout(this);
    QFont titleFont = font();
    titleFont.setPointSize(titlePointSize);
    // Both titles share one cell across the four columns; showKind() makes just one of them
    // visible.
    for (QWidget* title : std::array<QWidget*, 2>{lblTitle, imgTxt}) {
        title->setFont(titleFont);
        grid->addWidget(title, 0, 0, 1, 4);
    }
    lblTitle->setAlignment(Qt::AlignCenter);
    widgets::setColors(*lblTitle, Qt::transparent, widgets::colors::blue);

    for (int index = 0; index < boxCount; ++index) {
        lbl[index] = makeCaption(widgets::indexedName("lbl", index));
        txt[index] = prepared(new QLineEdit, widgets::indexedName("txt", index));
        txt[index]->setAlignment(Qt::AlignCenter);
        txt[index]->setFixedWidth(fontMetrics().horizontalAdvance("-000.0000"));
        lbl[index]->setBuddy(txt[index]);
        // Captions take the even columns and boxes the odd ones. Index 4 goes to row 2, with its
        // caption in column 2 and its box in column 3.
        const int row = 1 + index % boxesPerColumn;
        const int column = 2 * (index / boxesPerColumn);
        grid->addWidget(lbl[index], row, column);
        grid->addWidget(txt[index], row, column + 1);
    }
    grid->addWidget(lblXuanXiang, 1 + boxesPerColumn, 0);
    grid->addWidget(cmbXuanXiang, 1 + boxesPerColumn, 1, 1, 2);
    for (const int column : {0, 2})
        grid->setColumnMinimumWidth(column, widestCaption(fontMetrics()) + 2);
}

void ParameterPanel::showKind(const FigureKind& kind) {
    lblTitle->setText(kind.title);
    lblTitle->setVisible(kind.formula.isEmpty());
    imgTxt->setFormula(kind.title, kind.formula);
    imgTxt->setVisible(!kind.formula.isEmpty());

    for (int index = 0; index < boxCount; ++index) {
        // A kind uses the first boxes without gaps, so positions in texts() match those in
        // kind.boxes.
        const bool isUsed = index < kind.boxes.size();
        lbl[index]->setVisible(isUsed);
        txt[index]->setVisible(isUsed);
        if (!isUsed)
            continue;
        const ParameterBox& box = kind.boxes[index];
        // Elsewhere "1/2" would look right and be drawn as 1.
        const QRegularExpression admitted(box.takesFraction ? "[-0-9./]*" : "[-0-9.]*");
        // The line edit does not delete a validator that is replaced, so the old ones would pile
        // up as its children. The first time this is null, which delete accepts.
        delete txt[index]->validator();
        // Limits the characters but not their order: "1-2" can be typed, and is left to the code
        // that reads the number.
        txt[index]->setValidator(new QRegularExpressionValidator(admitted, txt[index]));
        txt[index]->setText(box.initial);
        lbl[index]->setText(box.caption);
    }

    cmbXuanXiang->clear();
    cmbXuanXiang->addItems(kind.options.items);
    // Has to follow addItems(), since an index needs its item. With an empty list the index stays
    // -1, and option() returns that.
    cmbXuanXiang->setCurrentIndex(kind.options.initial);
    cmbXuanXiang->setVisible(!kind.options.items.isEmpty());
    lblXuanXiang->setText(kind.options.caption);
    lblXuanXiang->setVisible(!kind.options.items.isEmpty());
}

QStringList ParameterPanel::texts() const {
    QStringList shown;
    for (const QLineEdit* box : txt) {
        // isVisible() would also be false while the window itself is not shown; isHidden()
        // reflects what showKind() set.
        if (!box->isHidden())
            shown.append(box->text());
    }
    return shown;
}

void ParameterPanel::setTexts(const QStringList& texts) {
    // Fewer texts leave the remaining boxes unchanged; at() throws for more than there are boxes.
    for (int index = 0; index < texts.size(); ++index)
        txt.at(index)->setText(texts[index]);
}

int ParameterPanel::option() const {
    return cmbXuanXiang->currentIndex();
}

} // namespace velquin::graphs

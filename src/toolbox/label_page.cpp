/*
 * Sets the character palette beside the other sources of labels and passes a press on any of them
 * to one shared placement. The sources differ in the kind of label and in where its text comes
 * from: the palette's signal, a fixed first label or a box that the user can edit. The mouse
 * button goes along with the text. Failures of the placement are passed on as the page's own
 * signal.
 */
#include "toolbox/label_page.h"

#include "toolbox/character_palette.h"
#include "toolbox/controls.h"
#include "widgets/icon_button.h"
#include "widgets/named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace velquin::toolbox {

using namespace widgets;

LabelPage::LabelPage(DropTarget& target, PaletteVariant variant, const QString& place,
                     QWidget* cmdhelp, QWidget& window)
    : frmInTxt(target) {
    connect(&frmInTxt, &LabelPlacement::failed, this, &LabelPage::failed);
    auto* palette = new CharacterPalette(variant, window);
    connect(palette, &CharacterPalette::pressed, this,
            [this](const QString& character, Qt::MouseButton button) {
                frmInTxt.showDragGhost(LabelKind::Palette, character, button);
            });

    QLayout* buttons = makeDynamicLabels();
    buttons->addWidget(cmdhelp);
    auto* labels = new QGridLayout;
    labels->addLayout(buttons, 0, 0, 1, 2);
    addTypedLabel(*labels, 0, "解析式标注：", "y=ax2+bx+c", place);
    addTypedLabel(*labels, 1, "标注坐标：", "(0,0)", place);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(gap);
    // The palette alone stretches, so it takes the spare width.
    row->addWidget(palette, 1);
    row->addSpacing(gap);
    row->addLayout(labels);
}

QLayout* LabelPage::makeDynamicLabels() {
    auto* row = new QHBoxLayout;
    // A copy that the handler captures in turn, as presses come long after the loop has ended.
    for (const QString first : {"A", "A'", "A1", "0", "a"}) {
        auto* cmdDTZF = new tcButton(indexedName("cmdDTZF", row->count()), first);
        cmdDTZF->setToolTip("动态标注：每单击一次放置一个，单击右键结束");
        cmdDTZF->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Taken as a press rather than a click, so the placement starts while the button is still
        // down and learns which one it is.
        onPress(*cmdDTZF, [this, first](const QMouseEvent& press) {
            frmInTxt.showDragGhost(LabelKind::Dynamic, first, press.button());
        });
        row->addWidget(cmdDTZF);
    }
    return row;
}

void LabelPage::addTypedLabel(QGridLayout& grid, int index, const QString& caption,
                              const QString& sample, const QString& place) {
    QLabel* lblBZ = makeCell(indexedName("lblBZ", index), caption);
    lblBZ->setToolTip("点击我");
    lblBZ->setCursor(Qt::PointingHandCursor);
    auto* txtJxsh = named<QLineEdit>(indexedName("txtJxsh", index), sample);
    txtJxsh->setToolTip(QString("点击左边的文字，然后即可精确定位到%1的任何位置").arg(place));
    lblBZ->setFixedHeight(txtJxsh->sizeHint().height());
    onPress(*lblBZ, [this, txtJxsh](const QMouseEvent& press) {
        // Read at the press, so the label has the text as last edited.
        frmInTxt.showDragGhost(LabelKind::Expression, txtJxsh->text(), press.button());
    });
    // Row 0 holds the dynamic labels, so index 0 goes to row 1.
    grid.addWidget(lblBZ, index + 1, 0);
    grid.addWidget(txtJxsh, index + 1, 1);
}

} // namespace velquin::toolbox

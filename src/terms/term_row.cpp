/*
 * Lays out and paints a row whose columns line up with those of the other rows and of the
 * headings. layOutColumns sets the margins and shares for both, addColumn extends a row on the
 * right, and paintEvent draws rules from the laid-out positions. columns_ must list the controls
 * in the layout's order, as paintEvent uses its indexes for the layout's items.
 */
#include "terms/term_row.h"

#include "store/terms.h"
#include "widgets/icon.h"
#include "widgets/icon_button.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QBoxLayout>
#include <QPainter>

namespace velquin::terms {

using namespace widgets;

namespace {

constexpr int markerWidth = 20;
constexpr int columnGap = 11;
constexpr int textShare = 3; ///< The picture has one.

/// A column's width depends on the window's alone, so that it is the same in every row.
void fixColumn(QWidget& control) {
    // Ignored drops the control's own width hint, leaving the stretch shares to decide. With a
    // third column of share 1, the widths are 3/5, 1/5 and 1/5.
    QSizePolicy policy(QSizePolicy::Ignored, control.sizePolicy().verticalPolicy());
    // Without this, hiding the controls of a vacant row would collapse its columns and shift its
    // rules.
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

} // namespace

TermRow::TermRow(int index)
    : rtfTxtVis(new RichBox(indexedName("rtfTxtVis", index))),
      imgJGSpic(new PictureCell(indexedName("imgJGSpic", index))), columns_{rtfTxtVis, imgJGSpic},
      imgBZ(makeIcon({solid("M8 5 L18 12 8 19 Z", colors::red)})) {
    rtfTxtVis->setFrameShape(QFrame::NoFrame);
    layOutColumns(*this, rtfTxtVis, imgJGSpic);
    // The row's height, too, is left to the layout around it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

QBoxLayout* TermRow::layOutColumns(QWidget& line, QWidget* text, QWidget* picture) {
    auto* row = new QHBoxLayout(&line);
    row->setContentsMargins(markerWidth, 2, columnGap / 2, 3);
    row->setSpacing(columnGap);
    fixColumn(*text);
    fixColumn(*picture);
    row->addWidget(text, textShare);
    row->addWidget(picture, 1);
    return row;
}

void TermRow::addColumn(QWidget* control) {
    fixColumn(*control);
    columns_.append(control);
    // The cast holds because the constructor has installed a QHBoxLayout.
    static_cast<QBoxLayout*>(layout())->addWidget(control, 1);
}

void TermRow::showTerm(const store::Term& term) {
    rtfTxtVis->setContent(term.txtVisible);
    imgJGSpic->setPicture(term.JGSPic);
}

void TermRow::setVacant(bool vacant) {
    for (QWidget* control : columns_)
        control->setHidden(vacant);
}

void TermRow::setMarked(bool marked) {
    marked_ = marked;
    update();
}

void TermRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, height() - 1, width(), 1, colors::border);
    for (int column = 1; column < columns_.size(); ++column) {
        const int left = layout()->itemAt(column)->geometry().left();
        // Centres the rule in the gap of 11: it stands at left - 6, with five pixels free on
        // either side.
        painter.fillRect(left - columnGap / 2 - 1, 0, 1, height(), colors::border);
    }
    if (marked_)
        imgBZ.paint(&painter, 0, (height() - markerWidth) / 2, markerWidth, markerWidth);
}

} // namespace velquin::terms

#include "toolbox/term_page.h"

#include "richtext/failure.h"
#include "toolbox/controls.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/named.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace velquin::toolbox {

using namespace widgets;

namespace {

constexpr int boxesInRow = 3;
constexpr QColor highlightColor(0xc0, 0xff, 0xc0);

RichBox* makeTextBox(int index) {
    auto* box = new RichBox(indexedName("rtfTxtVis", index));
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->setFocusPolicy(Qt::NoFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    box->viewport()->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

TermPage::TermPage(store::Database& cnDB, DropTarget& target, QWidget* cmdhelp)
    : terms_(cnDB), pictureDrag_(*this, target, PictureSource::Toolbox) {
    connect(&pictureDrag_, &TermPictureDrag::failed, this, &TermPage::failed);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(gap);
    row->addLayout(makeButtons(cmdhelp));
    row->addLayout(makeBoxes(), 1);
    NoFnd();
}

QLayout* TermPage::makeButtons(QWidget* cmdhelp) {
    auto* previous = new tcButton("cmdPage_1", commonIcon(CommonIcon::Up), "上一页");
    auto* next = new tcButton("cmdPage_0", commonIcon(CommonIcon::Down), "下一页");
    onClick(previous, [this] { showPreviousPage(); });
    onClick(next, [this] { showNextPage(); });

    chkPic = named<QCheckBox>("chkPic");
    chkPic->setToolTip("显示图片");
    chkPic->setFocusPolicy(Qt::NoFocus);
    connect(chkPic, &QCheckBox::toggled, this, [this](bool pictures) {
        for (const Box& box : boxes_) {
            box.rtfTxtVis->setHidden(pictures);
            box.imgJGSpic->setVisible(pictures);
        }
        showTermPage(pages_);
    });

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (QWidget* button : std::initializer_list<QWidget*>{previous, next, chkPic, cmdhelp})
        column->addWidget(button, 0, Qt::AlignCenter);
    return column;
}

QLayout* TermPage::makeBoxes() {
    auto* grid = new QGridLayout;
    for (int index = 0; Box & box : boxes_) {
        auto* number = named<QLabel>(indexedName("Label1", index), QString("%1.").arg(index + 1));
        number->setStyleSheet("color: " + colors::red.name());
        box = {makeTextBox(index), new PictureCell(indexedName("imgJGSpic", index))};
        box.imgJGSpic->hide();
        connect(box.rtfTxtVis, &RichBox::clicked, this,
                guarded([this, index] { pickCandidate(index); }));
        pictureDrag_.watch(*box.imgJGSpic);

        const int row = index / boxesInRow;
        const int column = index % boxesInRow * 2;
        grid->addWidget(number, row, column);
        grid->addWidget(box.rtfTxtVis, row, column + 1);
        grid->addWidget(box.imgJGSpic, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        grid->setRowStretch(row, 1);
        ++index;
    }
    return grid;
}

void TermPage::reFind(const QString& sTxt) {
    searched_ = sTxt;
    showTermPage({iPageSize});
    if (!rsCandidates.isEmpty())
        emit found();
}

void TermPage::NoFnd() {
    rsCandidates.clear();
    ReadToOle();
    paintHighlight(false);
}

void TermPage::showTermPage(store::PageQuery wanted) {
    // A failure only blanks the list: a message at every key would stop the typing.
    store::Page<store::Term> page{wanted, {}};
    if (searched_)
        attempt([&] { page = terms_.search(*searched_, wanted); });
    pages_ = page.query;
    if (page.rows.isEmpty())
        return NoFnd();
    rsCandidates = page.rows;
    ReadToOle();
    iIMENum = 0;
    paintHighlight(true);
}

/// Fills every box from `rsCandidates`, so that none keeps an earlier term.
void TermPage::ReadToOle() {
    for (int index = 0; const Box& box : boxes_) {
        const store::Term term = rsCandidates.value(index++);
        box.rtfTxtVis->setContent(term.txtVisible);
        box.imgJGSpic->setPicture(term.JGSPic);
    }
}

void TermPage::moveHighlight(int step) {
    iIMENum = (iIMENum + step + iPageSize) % iPageSize;
    paintHighlight(true);
}

void TermPage::paintHighlight(bool shown) {
    for (int index = 0; const Box& box : boxes_) {
        const QColor color = index++ == iIMENum && shown ? highlightColor : colors::paper;
        setColors(*box.rtfTxtVis, color);
        setColors(*box.imgJGSpic, color);
    }
}

void TermPage::pickCandidate(int index) {
    // A copy, since the line's change starts the next search.
    const richtext::RichText term = rsCandidates.value(index).txtVisible;
    // The highlight stays where it is, since Enter still writes that term.
    if (term.plainText().trimmed().isEmpty())
        return;
    iIMENum = index;
    paintHighlight(true);
    emit picked(term);
}

} // namespace velquin::toolbox

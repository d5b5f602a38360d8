/*
 * Shows a run of terms in rows that are created once and refilled. A button or the rows box
 * derives a new ListPaging from a fresh count of the terms, and ReadToOle() reads the terms for
 * it, fills the rows and sets the labels and buttons. Clicking a text emits termPicked. As the
 * user types in a line elsewhere, lineWanted is emitted after most actions to send the keyboard
 * back there.
 */
#include "terms/list_window.h"

#include "store/user_settings.h"
#include "terms/edge_grips.h"
#include "terms/rows_per_page_box.h"
#include "terms/term_row.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

namespace velquin::terms {

using namespace widgets;

namespace {

constexpr QSize leastSize = twipsToPixels(QSize(3000, 3000));
/// The window starts at the corner of a box of this size, centred at the foot of the screen.
constexpr QSize cornerBox = twipsToPixels(QSize(11895, 8280));
constexpr int gapAboveBar = 16;

struct PageButton {
    Turn turn;
    const char* name;
    CommonIcon icon;
    const char* toolTip;
};

// The order here is the order down the column; makeControls() puts the two number labels in front
// of Next.
constexpr PageButton pageButtons[] = {
    {Turn::First, "cmdFirst", CommonIcon::First, "第一页"},
    {Turn::Previous, "cmdPrv", CommonIcon::Up, "上一页"},
    {Turn::Next, "cmdNext", CommonIcon::Down, "下一页"},
    {Turn::Last, "cmdLast", CommonIcon::Last, "最后一页"},
};

QLabel* makeLabel(const char* name, const QColor& background, const QColor& text) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    setColors(*label, background, text);
    return label;
}

/// Two thirds of the screen wide and one third high, in its lower half and clear of the bar.
QRect firstPlace(const QRect& area, int barHeight) {
    const QSize size(area.width() * 2 / 3, area.height() / 3);
    // Positions are relative to the work area until its top left is added at the end.
    const int left = (area.width() - cornerBox.width()) / 2;
    // On a work area 1040 high with a bar of 60, the window is 346 high, and its top is at most
    // 1040 - 60 - 16 - 346 = 618. On a low screen this can fall below 0, which the next line
    // prevents.
    const int top = std::min(area.height() - cornerBox.height() + barHeight,
                             area.height() - barHeight - gapAboveBar - size.height());
    const QPoint corner(std::clamp(left, 0, area.width() - size.width()), std::max(top, 0));
    return {area.topLeft() + corner, size};
}

} // namespace

frmIME::frmIME(store::Database& cnDB, office::WordSession& session, int barHeight)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), terms_(cnDB),
      dropTarget_(session), pictureDrag_(*this, dropTarget_, PictureSource::Library),
      lblCount(makeLabel("lblCount", colors::paleGreen, colors::red)),
      lblNum(makeLabel("lblNum", colors::paleGreen, colors::ink)), chkQD(new QCheckBox) {
    setObjectName("frmIME");
    // The list must not take the keyboard from the input line when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    dragWindow(*this);
    connect(&pictureDrag_, &TermPictureDrag::failed, this, &frmIME::lineWanted);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(makeControls());
    row->addWidget(makeRows(), 1);
    layOutWithGrips(*this, row, leastSize);
    setGeometry(firstPlace(workArea(*this), barHeight));
    // Has to follow makeControls() and makeRows(), since filling the page uses their labels,
    // buttons and rows. A DatabaseError from here leaves the constructor.
    showFirstPage();
}

QWidget* frmIME::makeControls() {
    QLabel* lblT = makeLabel("lblT", colors::paleAmber, colors::green.darker(130));
    lblT->setText("学科输入法");
    lblT->setMargin(3);
    QFont bold = font();
    bold.setBold(true);
    lblT->setFont(bold);

    auto* txtNumPage = new RowsPerPageBox(paging_.iVisCount);
    // The width the box would ask for is ignored, so it does not widen the column.
    txtNumPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(txtNumPage, &RowsPerPageBox::rowsChosen, this,
            guarded([this](int rows) { setRowsPerPage(rows); }));
    connect(txtNumPage, &RowsPerPageBox::keyRefused, this, &frmIME::lineWanted);

    chkQD->setObjectName("chkQD");
    chkQD->setToolTip("自动运行学科输入法");
    chkQD->setFocusPolicy(Qt::NoFocus);

    // Its free parts move the window.
    auto* IMBar = new QWidget;
    IMBar->setObjectName("IMBar");
    IMBar->setToolTip("按住此处可以拖动窗口");
    auto* column = new QVBoxLayout(IMBar);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(lblT);
    column->addWidget(txtNumPage);
    for (const PageButton& entry : pageButtons) {
        if (entry.turn == Turn::Next) {
            column->addWidget(lblCount);
            column->addWidget(lblNum);
        }
        auto* button = new tcButton(entry.name, commonIcon(entry.icon), entry.toolTip);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        onClick(button, [this, way = entry.turn] { turn(way); });
        column->addWidget(button);
        buttons_[entry.turn] = button;
    }
    column->addWidget(chkQD, 0, Qt::AlignHCenter);
    column->addStretch();
    return IMBar;
}

QWidget* frmIME::makeRows() {
    auto* shp = new QFrame;
    shp->setFrameShape(QFrame::StyledPanel);
    setColors(*shp, colors::paper);
    auto* column = new QVBoxLayout(shp);
    column->setContentsMargins({});
    column->setSpacing(0);
    // As many rows as the box can ask for are made at once. ReadToOle() hides those beyond
    // iVisCount, so a change of the page length creates no widgets.
    for (int index = 0; index < RowsPerPageBox::mostRows; ++index) {
        auto* row = new TermRow(index);
        row->setMinimumHeight(row->minimumSizeHint().height());
        RichBox* text = row->rtfTxtVis;
        text->setReadOnly(true);
        // The text is there to be clicked, not selected or edited, and it must not take the focus.
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        text->setFocusPolicy(Qt::NoFocus);
        text->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(text, &QWidget::customContextMenuRequested, this, &frmIME::lineWanted);
        // Otherwise a mouse release that the text leaves unhandled could reach mouseReleaseEvent()
        // of the window and emit lineWanted from there as well.
        text->setAttribute(Qt::WA_NoMousePropagation);
        text->viewport()->setCursor(Qt::PointingHandCursor);
        // The term is handed over before the keyboard is, so the input line already has its new
        // content when it gets the focus.
        connect(text, &RichBox::clicked, this, [this, index, text] {
            selectRow(index);
            emit termPicked(text->content());
            emit lineWanted();
        });
        connect(row->imgJGSpic, &PictureCell::pressed, this, [this, index] { selectRow(index); });
        pictureDrag_.watch(*row->imgJGSpic);
        column->addWidget(row, 1);
        rows_.append(row);
    }
    return shp;
}

void frmIME::followBar(bool minimized) {
    // The title names the window while it is minimised; on show it has no title.
    setWindowTitle(minimized ? "学科输入法" : "");
    if (minimized)
        return showMinimized();
    // Leaves the minimised state first, before the window is put on top.
    setWindowState(Qt::WindowNoState);
    makeTopmost(*this);
}

void frmIME::showFirstPage() {
    selected_ = 0;
    ReadToOle(paging_.recounted(terms_.count()).after(Turn::First));
}

void frmIME::turn(Turn way) {
    selected_ = 0;
    // Terms can be added or deleted between two turns, so they are counted anew and the start is
    // corrected before the step is taken.
    ReadToOle(paging_.recounted(terms_.count()).after(way));
    // From position 6 of 12 with 5 rows, Next leads to 11, where 11 + 5 is more than 12. That
    // counts as stopped, so the button goes grey and the keyboard is not sent back.
    if (!paging_.isStoppedAfter(way))
        emit lineWanted();
}

void frmIME::setRowsPerPage(int rows) {
    // Works on a copy: paging_ takes the new length only once ReadToOle() has read the terms. The
    // page keeps its start unless the list has shrunk below it.
    ListPaging paging = paging_;
    paging.iVisCount = rows;
    const int before = height();
    ReadToOle(paging.recounted(terms_.count()));

    // Where the rows need more room the window grows upwards, as the input bar is below it.
    move(x(), std::max(y() - (height() - before), workArea(*this).top()));
}

void frmIME::ReadToOle(const ListPaging& paging) {
    // Read before anything is changed, so an exception leaves the rows and paging_ on the former
    // page. Positions count from 1 but the slice from 0, hence the - 1.
    const QList<store::Term> rsTermList =
        terms_.slice(store::TermOrder::Time, paging.lngPageStart - 1, paging.iVisCount);
    paging_ = paging;
    for (int index = 0; index < rows_.size(); ++index) {
        TermRow& row = *rows_[index];
        // Past the end of the list value() gives an empty term, which wipes what the row showed
        // before.
        row.showTerm(rsTermList.value(index));
        if (!row.imgJGSpic->hasPicture())
            row.imgJGSpic->clear();
        row.setVacant(index >= rsTermList.size());
        row.setVisible(index < paging.iVisCount);
    }
    // The last page may be short: with two terms on it, a selected row 4 becomes row 1. With no
    // terms the index is -1, which marks no row.
    selectRow(std::min(selected_, static_cast<int>(rsTermList.size()) - 1));

    lblCount->setNum(paging.count);
    // An empty list shows 0 here, although lngPageStart is still 1.
    lblNum->setNum(std::min(paging.lngPageStart, paging.count));
    for (const auto& [way, button] : buttons_) {
        const bool back = way == Turn::First || way == Turn::Previous;
        button->setEnabled(back ? paging.canGoBack : paging.canGoOn);
    }
}

void frmIME::selectRow(int index) {
    selected_ = index;
    for (int row = 0; row < rows_.size(); ++row)
        rows_[row]->setMarked(row == index);
}

void frmIME::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit lineWanted();
}

void frmIME::paintEvent(QPaintEvent*) {
    paintOutline(*this);
}

// The event is left accepted and no result is looked at, so a setting that could not be written is
// no reason to refuse the close.
void frmIME::closeEvent(QCloseEvent*) {
    attempt([this] {
        store::UserSetting{"xksrf", "srf", "fst"}.write(chkQD->isChecked() ? "1" : "0");
    });
}

} // namespace velquin::terms

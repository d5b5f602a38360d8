/*
 * Builds the term library window and wires its controls to the objects that do the work. Page
 * turns and saving go to browser_, adding, deleting and pasting to editing_, and browsing or
 * copying from another file to import_; these share the one grid of rows through browser_ or
 * directly. A double click on a row sends its content to the TermTarget. The save button is
 * enabled here on an edit and disabled again by browser_.
 */
#include "terms/library_window.h"

#include "richtext/failure.h"
#include "terms/add_panel.h"
#include "terms/bottom_bar.h"
#include "terms/edge_grips.h"
#include "terms/term_grid.h"
#include "terms/term_menu.h"
#include "terms/term_target.h"
#include "widgets/guarded.h"
#include "widgets/help_panel.h"
#include "widgets/icon_button.h"
#include "widgets/outcome.h"
#include "widgets/page_list.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QStyle>

namespace velquin::terms {

using namespace widgets;

namespace {

constexpr QSize firstSize = twipsToPixels(QSize(14985, 11010));
constexpr QSize leastSize = twipsToPixels(QSize(3600, 3000));
/// What a small screen keeps free around the window, for its title bar and for the input bar.
constexpr QSize screenReserve(40, 160);
constexpr int tipsWidth = 460;

QList<Tip> tips(const QString& output) {
    return {
        {"输出：", output},
        {"替换：", "要替换原有的学科词条，请在“文字词条”或者“图片词条”内容中点击鼠标右键，"
                   "在弹出的菜单中选择“粘贴并保存”"},
        {"删除：", "如果仅仅删除图片词条，请在“图片词条”内容中点击鼠标右键，"
                   "在弹出的菜单中选择“仅删除图片”"},
        {"添加：", "鼠标点击输入窗口中的“菜单”按钮，在弹出的菜单中选择“添加到学科词条库”，"
                   "也可添加输入窗口中的内容到本“学科词条库”"},
        {"注：", "可拖动word或者网页中的文字、图片到文字词条框中！"},
    };
}

} // namespace

// Members are built in the order of their declaration: the grid and the bar come before browser_,
// which takes references to them, and browser_ comes before editing_ and import_. In the body the
// first page is loaded last, when the rows are laid out and connected.
frmTh::frmTh(store::Database& cnDB, TermTarget& termTarget, DropTarget& dropTarget,
             const QString& outputTip, std::function<bool()> closeOthers)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), shp(new TermGrid),
      fraView(new BottomBar), picToolBar(new AddPanel), m_import(new TermMenu(*this)),
      browser_(cnDB, *shp, *fraView), editing_(cnDB, *shp, browser_),
      import_(cnDB, browser_, std::move(closeOthers)),
      pictureDrag_(*this, dropTarget, PictureSource::Library) {
    setObjectName("frmTh");
    setWindowTitle("学科词条库");
    setAttribute(Qt::WA_AlwaysShowToolTips);
    layoutGrid(outputTip);
    for (LibraryRow* row : shp->rows())
        connectRow(*row, termTarget);
    connectBar();
    connectMenu();
    connect(&pictureDrag_, &TermPictureDrag::failed, this, &frmTh::lineWanted);
    connect(&import_, &TermImport::switched, this, [this](bool browsing) {
        setWindowTitle(browsing ? "学科词条库---浏览---导入的词条库" : "学科词条库---浏览");
        emit fileSwitched(browsing);
    });
    runGuarded([this] { browser_.loadPage(store::TermOrder::Content, 1); });
}

void frmTh::layoutGrid(const QString& outputTip) {
    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->addWidget(shp, 1);
    column->addWidget(fraView);
    column->addWidget(picToolBar);
    layOutWithGrips(*this, column, leastSize);
    // Hidden explicitly, so it stays closed when the window itself is shown; addButton opens it.
    picToolBar->hide();

    auto* fraHelp = new HelpPanel("fraHelp", "小技巧", tips(outputTip), *fraView->cmdHelp, *this);
    fraHelp->setMaximumWidth(tipsWidth);

    const QRect area = workArea(*this);
    // The reserve is taken off before the size is bounded: on a work area of 1280 by 720 the
    // window gets at most 1240 by 560. It is then centred in the whole area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    firstSize.boundedTo(area.size() - screenReserve), area));
}

void frmTh::connectRow(LibraryRow& row, TermTarget& target) {
    pictureDrag_.watch(*row.imgJGSpic);
    connect(&row, &LibraryRow::edited, this, [this] { fraView->cmdSave->setEnabled(true); });
    connect(&row, &LibraryRow::menuWanted, this, [this, &row](Column column) {
        // The mode is read when the menu opens, not when the row is connected, because it changes
        // as the user switches files.
        m_import->popUpFor(row, column, import_.bImportMode());
    });
    connect(&row, &LibraryRow::doubleClicked, this, guarded([&row, &target](Column column) {
        // A blank row would only take away what the user has selected.
        if (!row.term())
            return;
        attemptCommand([&] {
            // Text and shortcut come from the boxes and not from term(), so an edit that is not
            // saved yet is passed on too.
            if (column == Column::Shortcut)
                target.putShortcut(row.txtQk->text(), row.rtfTxtVis->content());
            else
                target.putTerm(row.rtfTxtVis->content());
        });
    }));
}

void frmTh::connectBar() {
    // Turning a page keeps the order, while a new order starts at page 1, since the same page
    // number would hold other terms there. Both go through turnTo(), which settles the edits
    // before the rows are refilled.
    connect(fraView->pageList, &PageList::pageChosen, this,
            guarded([this](int page) { browser_.turnTo(browser_.order(), page); }));
    connect(fraView, &BottomBar::orderChosen, this,
            guarded([this](store::TermOrder order) { browser_.turnTo(order, 1); }));
    connect(fraView->addButton, &tcButton::toggled, this, [this](bool open) {
        picToolBar->setVisible(open);
        if (open)
            picToolBar->setFocus();
    });
    connect(picToolBar, &AddPanel::confirmed, this, guarded([this] { editing_.add(*picToolBar); }));
    onClick(fraView->cmdSave, [this] { browser_.save(); });
    onClick(fraView->deleteButton, [this] { editing_.deleteTerm(); });
}

void frmTh::connectMenu() {
    onClick(m_import->m_import_all, [this] { import_.toggle(); });
    onClick(m_import->m_import_one, [this] {
        // current() must give either null or a row that holds a term, as term() is dereferenced
        // without a further test.
        if (const LibraryRow* row = shp->current())
            import_.copyTerm(row->term()->ysID);
    });
    onClick(m_import->m_PicPaste, [this] { editing_.pastePicture(); });
    onClick(m_import->m_RtfPaste, [this] {
        // The row's text has changed on show, and saving stays on offer as after any change,
        // though the paste is stored already.
        if (editing_.pasteText())
            fraView->cmdSave->setEnabled(true);
    });
    onClick(m_import->m_delJgs, [this] { editing_.deletePicture(); });
}

void frmTh::closeEvent(QCloseEvent* event) {
    // The result of the guarded run decides whether the window closes. Edits are settled first: if
    // saving them throws, abandon() is not reached, and the window stays open with the edits still
    // in its rows.
    event->setAccepted(runGuarded([this] {
        browser_.settleEdits("退出前要保存所作的修改吗？");
        import_.abandon();
    }));
}

} // namespace velquin::terms

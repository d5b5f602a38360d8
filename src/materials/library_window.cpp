/*
 * Puts the window together and joins its parts by signals. The strip and the grid serve both tabs:
 * on the first they are filled from view_, whose signals lead to showItems and showCurrentRecord,
 * and on the other from folderPage_ by showFiles. switchTab hands them over from one source to the
 * other. Slots that may throw are wrapped in `guarded`. Closing the window ends a pick-up that is
 * under way and then secures the entries' unsaved changes.
 */
#include "materials/library_window.h"

#include "materials/category_page.h"
#include "materials/category_tree.h"
#include "materials/folder_page.h"
#include "materials/icons.h"
#include "materials/item_bar.h"
#include "materials/item_grid.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/help_panel.h"
#include "widgets/icon_button.h"
#include "widgets/menu_item.h"
#include "widgets/page_list.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QScreen>
#include <QTabWidget>

namespace velquin::materials {
namespace {

using widgets::CommonIcon;
using widgets::commonIcon;
using widgets::guarded;

constexpr int spacing = 2;
constexpr int arrowSide = 12;

QList<widgets::Tip> tips(const QString& place) {
    return {
        {"素材库特色：", "1.不要以为是“图片库”，形式上是以图片为组织形式，"
                         "实际上是包括了图片、图形、文字、动画等多种形式的“素材库”。"},
        {{},
         QString("2.对于所有的素材都支持使用鼠标拖放即可精确插入%1中的指定位置（精确定位）。")
             .arg(place)},
        {{},
         QString("3.既可以从word中批量添加、导入图片（形）、文字，进行有机管理，"
                 "又可浏览本地磁盘上的图片精确插入%1中指定位置。")
             .arg(place)},
        {{},
         "4.对于从word中导入到“内部素材库”中的内容，仍然保持原有格式，与word完全兼容！"
         "你可以和原来一样进行编辑和组合。"},
        {{},
         "5.灵活运用本素材库，相信你会有很多意想不到的收获，"
         "很多您原来以为难以实现的功能在这里确是如此的简单！"},
        {"目录操作：",
         "使用目录工具栏中的按钮可对目录快速的进行添加、编辑、删除和刷新的操作",
         {commonIcon(CommonIcon::Add), commonIcon(CommonIcon::Edit), icon(Icon::Erase),
          icon(Icon::Refresh)}},
    };
}

} // namespace

// The members are built in the order of their declaration, and some rely on it: editing_ takes
// entries_ and view_, buildOptions reads pickUp_.options while Frame1 is being made, and mouse_
// takes picOle and the tree. The tree is loaded only after connectParts, so that a choice it
// reports meanwhile is not missed.
frmPic::frmPic(store::Database& cnDB, office::WordSession& session, MaterialTarget& target,
               const QString& outputPlace)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      materials_(cnDB), entries_(session), view_(materials_),
      editing_(*this, session, materials_, entries_, view_), pickUp_(*this, target, entries_),
      categoryPage_(new CategoryPage(cnDB)),
      folderPage_(new FolderPage(session.folder().pictureFolder())), sTab(new QTabWidget),
      imgSP(new widgets::tcButton("imgSP_0", commonIcon(CommonIcon::Previous), {})),
      Frame1(new ItemBar(editing_, *buildOptions())), picOle(new ItemGrid),
      mouse_(*picOle, view_, categoryPage_->tree(), pickUp_) {
    setObjectName("frmPic");
    setWindowTitle("素材库");
    // Without this, tool tips would show only while the window is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    layOut(outputPlace);
    connectParts();
    widgets::runGuarded([this] { categoryPage_->reloadTree(); });
}

// The controls outlive the members, and these two report a new selection as they are taken apart.
frmPic::~frmPic() {
    sTab->disconnect(this);
    categoryPage_->tree().disconnect(this);
}

QMenu* frmPic::buildOptions() {
    auto* m_opt = new QMenu(this);
    m_opt->setObjectName("m_opt");
    const auto add = [&](const char* name, const char* caption, bool checked, auto apply) {
        QAction* item = widgets::addItem(*m_opt, name, caption);
        item->setCheckable(true);
        item->setChecked(checked);
        // Connected after setChecked, so that setting the initial tick does not already run
        // `apply`.
        connect(item, &QAction::toggled, this, apply);
    };
    // Ticked from the start, to match the WindowStaysOnTopHint that the constructor passes.
    add("m_opt_first", "总在最前", true,
        [this](bool on) { (on ? widgets::makeTopmost : widgets::undoTopmost)(*this); });
    // This option and the next write straight into pickUp_, which reads them as it goes, so no
    // restart is needed.
    add("m_opt_hide", "自动隐藏", pickUp_.options.autoHide,
        [this](bool on) { pickUp_.options.autoHide = on; });
    add("m_opt_drag", "启用图片的拖放模式", pickUp_.options.dragMode,
        [this](bool on) { pickUp_.options.dragMode = on; });
    return m_opt;
}

void frmPic::layOut(const QString& outputPlace) {
    sTab->setObjectName("sTab");
    sTab->addTab(categoryPage_, "内部素材库");
    sTab->addTab(folderPage_, "外部素材库");
    sTab->setUsesScrollButtons(false);
    // A sixth of the screen, but no less than the tabs need: 320 on a screen 1920 wide, unless
    // their minimum is larger.
    sTab->setFixedWidth(std::max(screen()->size().width() / 6, sTab->minimumSizeHint().width()));
    // The pane's own height hint is ignored, so that the window's first height comes from the rest
    // of the row.
    sTab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    imgSP->setIconSize({arrowSide, arrowSide});
    imgSP->setFixedHeight(4 * arrowSide);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(picOle, 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(spacing);
    row->addWidget(sTab);
    row->addWidget(imgSP);
    row->addLayout(right, 1);
    new widgets::HelpPanel("fraHelp", "小技巧", tips(outputPlace), Frame1->helpButton(), *this);
    resize(sizeHint());
}

void frmPic::connectParts() {
    connect(sTab, &QTabWidget::currentChanged, this, guarded([this] { switchTab(); }));
    widgets::onClick(imgSP, [this] { togglePane(); });
    connect(&categoryPage_->tree(), &CategoryTree::chosen, this,
            guarded([this](const QString& code) {
                // The category on show is not read again, which would go back to its first page
                // and first item.
                if (code != view_.category())
                    view_.show(code);
            }));
    connect(&Frame1->pageList(), &widgets::PageList::pageChosen, this, guarded([this](int page) {
        onFolderTab() ? folderPage_->turnTo(page) : view_.turnTo(page);
    }));
    connect(Frame1, &ItemBar::nameTyped, &view_, &ItemView::setTypedName);

    // `show` emits this after its read, so items() is already that of the new category. Turning a
    // page does not emit it and leaves the commands as they are.
    connect(&view_, &ItemView::categoryShown, this, [this] {
        Frame1->offer(view_.items().isEmpty() ? ItemCommands() : commandsFor(view_.category()));
    });
    connect(&view_, &ItemView::itemsChanged, this, &frmPic::showItems);
    connect(&view_, &ItemView::currentChanged, this, &frmPic::showCurrentRecord);
    connect(folderPage_, &FolderPage::filesChanged, this, guarded([this] { showFiles(); }));

    connect(&mouse_, &CellMouse::menuRequested, this,
            [this] { Frame1->popUpCellMenu(view_.category() == store::category::bin); });
    connect(&mouse_, &CellMouse::droppedOn, this,
            guarded([this](const QString& category) { editing_.dropOn(category); }));
}

bool frmPic::onFolderTab() const {
    return sTab->currentWidget() == folderPage_;
}

void frmPic::switchTab() {
    const bool folders = onFolderTab();
    mouse_.setFolder(folders ? folderPage_ : nullptr);
    Frame1->offer(folders ? ItemCommands() : commandsFor(view_.category()));
    Frame1->setNameEnabled(!folders);
    // Emptied before the other source is read, so that a failure there does not leave cells of the
    // tab that was left.
    picOle->setCells({});
    folders ? folderPage_->refresh() : view_.reload();
}

void frmPic::showItems() {
    QList<CellContent> cells;
    for (const store::Material& item : view_.items()) {
        const QByteArray& preview = item.content.preview;
        // The grid tells the two apart: no value gives an empty cell, while empty bytes would give
        // a placeholder.
        cells.append({preview.isEmpty() ? std::nullopt : std::optional(preview)});
    }
    picOle->setCells(cells);
    Frame1->pageList().setPages(view_.pages());
}

void frmPic::showCurrentRecord() {
    const auto item = view_.current();
    picOle->setCurrent(view_.currentCell());
    // The strip counts from 1, so cell 0 is shown as 1, and 0 means that there is no item.
    Frame1->showItem(item ? item->name : QString(), item ? view_.currentCell() + 1 : 0);
}

void frmPic::showFiles() {
    // The files can change while the other tab is in front, and the grid then belongs to the
    // items. switchTab refreshes the folder page when its turn comes.
    if (!onFolderTab())
        return;
    QList<CellContent> cells;
    // An unreadable file gives empty bytes, which still count as a picture here: its cell shows a
    // placeholder, and the cells stay in step with files().
    for (const QString& path : folderPage_->files())
        cells.append({thumbnailOf(path, picOle->pictureBound()), path});
    picOle->setCells(cells);
    picOle->setCurrent(0);
    Frame1->pageList().setPages(folderPage_->pages());
    Frame1->showItem({}, 0);
}

// The window gives up the pane's room and takes it again, so that the grid stays as it is.
void frmPic::togglePane() {
    const bool unfolds = sTab->isHidden();
    // With a pane of 320, a window of 1000 shrinks to 1000 - (320 + 2) = 678 and later grows back
    // to 1000. This works because the hidden pane keeps its width.
    const int newWidth = width() + (unfolds ? 1 : -1) * (sTab->width() + spacing);
    sTab->setVisible(unfolds);
    imgSP->setIcon(commonIcon(unfolds ? CommonIcon::Previous : CommonIcon::Next));
    // Makes the layout take in the change at once; until then the window's minimum width could
    // still include the pane and stop it from shrinking.
    layout()->activate();
    resize(newWidth, height());
}

// The event is not refused, so the window closes even if the entries cannot be saved.
void frmPic::closeEvent(QCloseEvent*) {
    pickUp_.putBack();
    if (entries_.hasUnsavedChanges())
        widgets::runGuarded([this] { entries_.secure(); });
}

} // namespace velquin::materials

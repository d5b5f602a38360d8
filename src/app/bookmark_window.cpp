/*
 * Shows the stored bookmarks in a list, with two boxes below for the title and address of the
 * selected one. Each change goes to the database first, then reload() reads all rows again and
 * refills the list. rows_ mirrors the list row by row, which is how a selected item is traced back
 * to its bookmark. Selecting a row fills the boxes and enables the buttons that need a selection.
 */
#include "app/bookmark_window.h"

#include "app/web_address.h"
#include "store/database_error.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/messages.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QTreeWidget>

namespace velquin::app {

using namespace widgets;

namespace {

constexpr QSize windowSize(560, 380);
constexpr int titleColumnWidth = 190;

void refuseAddress() {
    showWarning("这不是有效的网址。网址应以 http:// 或 https:// 开头。", "提示");
}

} // namespace

frmUrl::frmUrl(store::Database& cnDB, std::function<bool()> closeLibraries)
    : bookmarks_(cnDB), closeLibraries_(std::move(closeLibraries)), list_(new QTreeWidget),
      title_(new QLineEdit), address_(new QLineEdit) {
    setObjectName("frmUrl");
    setWindowTitle("常用网址收藏");
    resize(windowSize);

    list_->setObjectName("lstUrl");
    list_->setHeaderLabels({"名称", "网址"});
    list_->setColumnWidth(0, titleColumnWidth);
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &frmUrl::showSelected);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, guarded([this] { open(); }));
    title_->setObjectName("txtTitle");
    address_->setObjectName("txtUrl");
    address_->setPlaceholderText("https://");

    auto* form = new QFormLayout;
    form->addRow("名称：", title_);
    form->addRow("网址：", address_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_);
    column->addLayout(form);
    column->addLayout(makeButtons());
    // Has to follow makeButtons(): showSelected() disables the buttons in needSelection_, which is
    // empty until then.
    reload();
    title_->setFocus();
    // Left to the window manager, it may land under the bar, which stays on top and hides its
    // buttons.
    move(workArea(*this).center() - rect().center());
}

QLayout* frmUrl::makeButtons() {
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption, CommonIcon icon,
                            void (frmUrl::*action)()) {
        auto* made = new tcButton(name, caption);
        made->setIcon(commonIcon(icon));
        onClick(made, [this, action] { (this->*action)(); });
        row->addWidget(made);
        return made;
    };
    button("cmdAdd", "添加", CommonIcon::Add, &frmUrl::add);
    // These slots act on the selected bookmark, so showSelected() keeps their buttons disabled
    // while there is none.
    needSelection_ = {button("cmdChange", "修改", CommonIcon::Save, &frmUrl::change),
                      button("cmdDelete", "删除", CommonIcon::Delete, &frmUrl::remove),
                      button("cmdOpen", "打开", CommonIcon::Next, &frmUrl::open)};
    row->addStretch();
    button("cmdImport", "导入...", CommonIcon::Import, &frmUrl::importFile);
    return row;
}

// Reads the rows before clearing, so a failed query leaves the list as it was. rows_ must be
// replaced before items are added, because setCurrentItem() fires showSelected(), which looks up
// rows_. If no row has `selectedId`, no row is made current.
void frmUrl::reload(qint64 selectedId) {
    const QList<store::Bookmark> rows = bookmarks_.all();
    list_->clear();
    rows_ = rows;
    for (const store::Bookmark& bookmark : rows) {
        auto* item = new QTreeWidgetItem(list_, {bookmark.title, bookmark.address});
        if (bookmark.id == selectedId)
            list_->setCurrentItem(item);
    }
    // Needed when no selection signal came, as on the first load: it empties the boxes and
    // disables the buttons.
    showSelected();
}

void frmUrl::showSelected() {
    const auto bookmark = selected();
    title_->setText(bookmark ? bookmark->title : QString());
    address_->setText(bookmark ? bookmark->address : QString());
    for (QWidget* button : needSelection_)
        button->setEnabled(bookmark.has_value());
}

// With nothing selected, value(0) gives a null pointer and the index is -1. The row number fits
// rows_ as long as the list is not sorted by itself.
std::optional<store::Bookmark> frmUrl::selected() const {
    const int row = list_->indexOfTopLevelItem(list_->selectedItems().value(0));
    return row < 0 ? std::nullopt : std::optional(rows_[row]);
}

// A blank title is replaced by the address's host. The id is not filled in here; change() sets it
// from the selection.
std::optional<store::Bookmark> frmUrl::entered() const {
    const auto url = webAddress(address_->text());
    if (!url) {
        refuseAddress();
        return std::nullopt;
    }
    const QString title = title_->text().trimmed();
    return store::Bookmark{.title = title.isEmpty() ? url->host() : title,
                           .address = url->toString()};
}

void frmUrl::add() {
    // add() returns the id by which reload() selects the new row.
    if (const auto bookmark = entered())
        reload(bookmarks_.add(bookmark->title, bookmark->address));
}

void frmUrl::change() {
    if (auto bookmark = entered()) {
        // value() throws without a selection; the disabled button keeps that from happening.
        bookmark->id = selected().value().id;
        bookmarks_.change(*bookmark);
        reload(bookmark->id);
    }
}

void frmUrl::remove() {
    const store::Bookmark bookmark = selected().value();
    if (!askYesNo(QString("确定要删除“%1”吗？").arg(bookmark.title), Answer::No, "提示"))
        return;
    bookmarks_.remove(bookmark.id);
    reload();
}

// Opens the address as stored, not an unsaved edit in the box. The address is checked again before
// it goes to the shell.
void frmUrl::open() {
    const auto bookmark = selected();
    if (!bookmark)
        return;
    const auto url = webAddress(bookmark->address);
    if (!url)
        refuseAddress();
    else if (!openWithShell(*url))
        showWarning("无法打开网址，请检查是否安装了浏览器。", "提示");
}

// The windows are closed before a file is chosen, so cancelling the file dialog leaves them
// closed. An unusable file gets its own message; other exceptions pass on to the caller.
void frmUrl::importFile() {
    if (!askToCloseWindowsForImport() || !closeLibraries_())
        return;
    const auto path = chooseFile({.title = "导入网址", .filter = databaseFileFilter});
    if (!path)
        return;
    try {
        const int added = bookmarks_.importFrom(*path);
        reload();
        showMessage(QString("数据导入成功！新增 %1 个网址。").arg(added), "提示",
                    MessageIcon::Information);
    } catch (const store::UnusableDatabase&) {
        showImportFailure();
    }
}

} // namespace velquin::app

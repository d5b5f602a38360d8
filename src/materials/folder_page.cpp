/*
 * Lets the user pick a local folder in a tree and lists its pictures page by page. A new current
 * folder in the tree leads to CheckFolder(), which lists it and goes on to turnTo(), which
 * recounts the pages and emits filesChanged. files() then gives the slice of lstFilePath for the
 * new page. The disk is not watched, so a change there shows up when the folder is listed again.
 */
#include "materials/folder_page.h"

#include "materials/icons.h"
#include "materials/picture_files.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"

#include <QBoxLayout>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include <utility>

namespace velquin::materials {
namespace {

/// Gives every folder our own icon, as not every desktop has one to offer.
class FolderModel final : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;

    // Asked for often while painting, hence the icon is made once and kept in icon_.
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DecorationRole ? QVariant(icon_) : QFileSystemModel::data(index, role);
    }

private:
    QIcon icon_ = commonIcon(widgets::CommonIcon::Folder);
};

} // namespace

FolderPage::FolderPage(const QString& stockFolder)
    : stockFolder_(stockFolder), folders_(new FolderModel(this)), ExpTree(new QTreeView) {
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // A watched folder cannot be renamed on Windows, nor its drive be ejected.
    folders_->setOption(QFileSystemModel::DontWatchForChanges);
    ExpTree->setObjectName("ExpTree");
    ExpTree->setModel(folders_);
    ExpTree->setHeaderHidden(true);
    for (int column = 1; column < folders_->columnCount(); ++column)
        ExpTree->hideColumn(column);
    ExpTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Connected after setModel(), which gives the tree a new selection model; a connection to an
    // earlier one would be lost.
    connect(ExpTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { CheckFolder(folders_->filePath(index), 1); });

    auto* buttons = new QHBoxLayout;
    const auto add = [&](const char* name, const QIcon& picture, const char* caption, auto show) {
        auto* button = new widgets::tcButton(name, picture, {});
        button->setText(caption);
        widgets::onClick(button, [this, show] { (this->*show)(); });
        buttons->addWidget(button);
    };
    add("cmdAllDir", icon(Icon::AllFolders), "所有目录", &FolderPage::showAllFolders);
    add("cmdAppDir", commonIcon(widgets::CommonIcon::Folder), "素材目录",
        &FolderPage::showStockFolder);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(2);
    column->addLayout(buttons);
    column->addWidget(ExpTree);
}

void FolderPage::choose(const QString& folder) {
    // A path the model does not know gives an invalid index and leaves the current folder.
    if (const QModelIndex index = folders_->index(folder); index.isValid())
        ExpTree->setCurrentIndex(index);
}

void FolderPage::refresh() {
    // As the tab takes the focus, the tree makes its first folder the current one.
    if (!std::exchange(opened_, true))
        showStockFolder();
    // Keeps the page number, where a newly selected folder starts at 1.
    CheckFolder(folders_->filePath(ExpTree->currentIndex()), pages_.page);
}

void FolderPage::turnTo(int page) {
    // Recounted first, as the list may have shrunk and `page` may now lie past its end.
    pages_ = pages_.recounted(static_cast<int>(lstFilePath.size())).at(page);
    emit filesChanged();
}

void FolderPage::showStockFolder() {
    // The root is the parent, so that the stock folder itself shows as a node: for C:/app/pics the
    // tree starts at C:/app.
    ExpTree->setRootIndex(folders_->setRootPath(QFileInfo(stockFolder_).path()));
    choose(stockFolder_);
    ExpTree->expand(ExpTree->currentIndex());
}

void FolderPage::showAllFolders() {
    ExpTree->setRootIndex(folders_->setRootPath({}));
    ExpTree->scrollTo(ExpTree->currentIndex());
}

void FolderPage::CheckFolder(const QString& strPath, int page) {
    lstFilePath = listPictures(strPath).value_or(lstFilePath);
    turnTo(page);
}

} // namespace velquin::materials

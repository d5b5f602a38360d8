#pragma once

#include "materials/rules.h"
#include "store/page_query.h"

#include <QWidget>

class QFileSystemModel;
class QTreeView;

namespace velquin::materials {

/// The tab of local folders: their tree, and the pictures of the chosen one, page by page.
class FolderPage : public QWidget {
    Q_OBJECT

public:
    /// `stockFolder` is the program's own folder of pictures, at which the tree starts.
    explicit FolderPage(const QString& stockFolder);

    const store::PageQuery& pages() const { return pages_; }
    /// The files of the page on show.
    QStringList files() const { return lstFilePath.mid(pages_.offset(), iPageSize); }

    /// Lists the chosen folder again, and stays as near to the page as it can.
    void refresh();
    void turnTo(int page);

signals:
    void filesChanged();

private:
    void choose(const QString& folder);
    void showStockFolder();
    void showAllFolders();
    /// Lists a folder at once, so nothing can come in between. One that cannot be read leaves the
    /// list as it is.
    void CheckFolder(const QString& strPath, int page);

    QString stockFolder_;
    QFileSystemModel* folders_;
    QTreeView* ExpTree;      ///< The folder tree.
    QStringList lstFilePath; ///< The pictures of the folder last listed.
    store::PageQuery pages_{iPageSize};
    bool opened_ = false; ///< Whether the pictures have been on show.
};

} // namespace velquin::materials

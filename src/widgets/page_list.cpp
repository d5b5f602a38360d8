#include "widgets/page_list.h"

#include "widgets/common_icons.h"
#include "widgets/icon_button.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>

namespace velquin::widgets {
namespace {

using store::PageQuery;

struct PageButton {
    CommonIcon icon;
    const char* toolTip;
    PageQuery (PageQuery::*turn)() const;
};

constexpr PageButton pageButtons[] = {
    {CommonIcon::First, "第一页", &PageQuery::first},
    {CommonIcon::Previous, "上一页", &PageQuery::previous},
    {CommonIcon::Next, "下一页", &PageQuery::next},
    {CommonIcon::Last, "最后一页", &PageQuery::last},
};

QString pageName(int page) {
    return QString("第%1页").arg(page);
}

} // namespace

/// Names the pages as they are asked for, so that ten thousand cost no more than ten.
class PageList::Entries final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setCount(int count) {
        if (count == count_)
            return;
        beginResetModel();
        count_ = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? pageName(index.row() + 1) : QVariant();
    }

private:
    int count_ = 0;
};

PageList::PageList(QWidget* parent)
    : QWidget(parent), entries_(new Entries(this)), cmbNumPage(new QComboBox) {
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    cmbNumPage->setObjectName("cmbNumPage");
    cmbNumPage->setView(list);
    cmbNumPage->setModel(entries_);
    cmbNumPage->setPlaceholderText(pageName(1));
    cmbNumPage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNumPage->setMinimumContentsLength(6);
    // A list with a scroll bar, rather than a menu as high as the screen.
    cmbNumPage->setStyleSheet("QComboBox { combobox-popup: 0; }");
    connect(cmbNumPage, &QComboBox::activated, this,
            [this](int index) { turnTo(pages_.at(index + 1)); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (const PageButton& entry : pageButtons) {
        auto* button = new tcButton(indexedName("cmdPage", row->count()), commonIcon(entry.icon),
                                    entry.toolTip);
        connect(button, &tcButton::clicked, this, [this, turn = entry.turn] {
            if (const PageQuery turned = (pages_.*turn)(); turned != pages_)
                turnTo(turned);
        });
        row->addWidget(button);
    }
    row->insertWidget(row->count() / 2, cmbNumPage);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageList::setPages(const PageQuery& pages) {
    pages_ = pages;
    entries_->setCount(pages.pageCount());
    cmbNumPage->setCurrentIndex(pages.page - 1);
}

void PageList::turnTo(const PageQuery& pages) {
    setPages(pages);
    emit pageChosen(pages.page);
}

} // namespace velquin::widgets

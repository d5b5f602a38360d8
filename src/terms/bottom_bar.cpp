#include "terms/bottom_bar.h"

#include "widgets/common_icons.h"
#include "widgets/icon_button.h"
#include "widgets/page_list.h"

#include <QBoxLayout>
#include <QComboBox>

namespace velquin::terms {

using namespace widgets;

namespace {

constexpr int groupGap = 16;

} // namespace

BottomBar::BottomBar()
    : pageList(new PageList),
      addButton(new tcButton("cmdEdit_0", commonIcon(CommonIcon::Add), "添加新词条")),
      cmdSave(new tcButton("cmdSave", commonIcon(CommonIcon::Save), "保存")),
      deleteButton(new tcButton("cmdEdit_1", commonIcon(CommonIcon::Delete), "删除当前词条")),
      cmdHelp(new tcButton("cmdHelp", commonIcon(CommonIcon::Help), "帮助信息")),
      cmbSort(new QComboBox) {
    setObjectName("fraView");
    addButton->setCheckable(true);
    cmdSave->setEnabled(false);
    cmbSort->setObjectName("cmbSort");
    cmbSort->addItems({"按内容排序", "按时间排序"});
    connect(cmbSort, &QComboBox::activated, this,
            [this](int index) { emit orderChosen(static_cast<store::TermOrder>(index)); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addStretch();
    row->addWidget(pageList);
    row->addSpacing(groupGap);
    for (tcButton* button : {addButton, cmdSave, deleteButton, cmdHelp})
        row->addWidget(button);
    row->addSpacing(groupGap);
    row->addWidget(cmbSort);
    row->addStretch();
}

void BottomBar::showPlace(store::TermOrder order, const store::PageQuery& pages) {
    cmbSort->setCurrentIndex(static_cast<int>(order));
    pageList->setPages(pages);
}

} // namespace velquin::terms

/*
 * Holds one menu for the rows of the library and fits it to the clicked cell just before it opens.
 * popUpFor sets texts, visibility and enabling afresh from the row, the column and the mode, save
 * that a shortcut leaves the two paste items as they were.
 */
#include "terms/term_menu.h"

#include "widgets/common_icons.h"
#include "widgets/menu_item.h"
#include "widgets/window_helpers.h"

namespace velquin::terms {

using widgets::addItem;
using widgets::CommonIcon;
using widgets::commonIcon;

TermMenu::TermMenu(QWidget& parent)
    : QMenu(&parent),
      m_import_all(addItem(*this, "m_import_all", "", commonIcon(CommonIcon::Folder))),
      m_import_one(addItem(*this, "m_import_one", "收藏此词条", commonIcon(CommonIcon::Import))),
      m_PicPaste(addItem(*this, "m_PicPaste", "粘贴并保存", commonIcon(CommonIcon::Picture))),
      m_RtfPaste(addItem(*this, "m_RtfPaste", "粘贴并保存", commonIcon(CommonIcon::Edit))),
      m_delJgs(addItem(*this, "m_delJgs", "仅删除图片", commonIcon(CommonIcon::Delete))) {
    setObjectName("m_import");
}

void TermMenu::popUpFor(const LibraryRow& row, Column column, bool bImportMode) {
    const auto& term = row.term();
    m_import_all->setText(bImportMode ? "导入完毕" : "导入更多词条...");
    m_import_one->setVisible(bImportMode);
    // A shortcut has no paste of its own, and offers what was offered last.
    if (column != Column::Shortcut) {
        m_PicPaste->setVisible(column == Column::Picture);
        m_RtfPaste->setVisible(column == Column::Text);
    }
    // Hidden rather than greyed when there is no picture, hence its absence from the loop below.
    m_delJgs->setVisible(column == Column::Picture && term && !term->JGSPic.isEmpty());
    // m_import_all is left out, so that a blank row still offers the way into or out of a
    // colleague's file.
    for (QAction* item : {m_import_one, m_PicPaste, m_RtfPaste})
        item->setEnabled(term.has_value());
    widgets::popUpAtMouse(*this);
}

} // namespace velquin::terms

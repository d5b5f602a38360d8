/*
 * Lays out the row of page list, number, name field and buttons, and builds the cells' menu.
 * Clicks on the command buttons go straight to an ItemEditing method, through member pointers kept
 * in one table. The bar holds no item of its own: showItem() fills in the name and number, offer()
 * enables the buttons, and popUpCellMenu() fits the menu to the view. What the user types goes out
 * as nameTyped.
 */
#include "materials/item_bar.h"

#include "materials/icons.h"
#include "materials/item_editing.h"
#include "widgets/common_icons.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/menu_item.h"
#include "widgets/page_list.h"
#include "widgets/window_helpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace velquin::materials {
namespace {

using widgets::CommonIcon;
using widgets::commonIcon;
using widgets::onClick;
using widgets::tcButton;
using Command = void (ItemEditing::*)();

// One row of the button table. `offered` points to the ItemCommands flag that enables the button,
// so one flag can serve several buttons.
struct ItemButton {
    const char* name;
    QIcon icon;
    const char* toolTip;
    Command command;
    bool ItemCommands::*offered;
};

// Rows are filled by position, in the field order of ItemButton. Their order is also the order on
// the bar.
QList<ItemButton> itemButtons() {
    return {
        {"cmdAddNew", commonIcon(CommonIcon::Add), "新添加空白页", &ItemEditing::addBlanks,
         &ItemCommands::add},
        {"addNewFromWord", commonIcon(CommonIcon::Import), "导入word文档中所有(非嵌入)图形",
         &ItemEditing::importFromWord, &ItemCommands::add},
        {"cmdSave", icon(Icon::Replace), "当前图形替换为word中所选图形", &ItemEditing::replace,
         &ItemCommands::change},
        {"cmdDelTo", icon(Icon::Bin), "删除所选图形到回收站", &ItemEditing::moveToBin,
         &ItemCommands::add},
        {"cmdRestore", icon(Icon::Restore), "还原", &ItemEditing::restore, &ItemCommands::restore},
        {"cmdDel", icon(Icon::Erase), "删除当前所选图形", &ItemEditing::deleteForGood,
         &ItemCommands::change},
    };
}

} // namespace

ItemBar::ItemBar(ItemEditing& editing, QMenu& options)
    : pageList_(new widgets::PageList), lblNum(new QLabel), txtName(new QLineEdit),
      cmdHelp(new tcButton("cmdHelp", commonIcon(CommonIcon::Help), "帮助信息")),
      m_tk_ole(new QMenu(this)) {
    setObjectName("Frame1");
    lblNum->setObjectName("lblNum");
    lblNum->setAlignment(Qt::AlignCenter);
    // Room for three digits, so the row does not shift as the number changes.
    lblNum->setFixedWidth(fontMetrics().horizontalAdvance("000"));
    txtName->setObjectName("txtName");
    txtName->installEventFilter(this);
    // textEdited, unlike textChanged, stays silent on setText(), so showItem() does not come back
    // as typing.
    connect(txtName, &QLineEdit::textEdited, this, &ItemBar::nameTyped);
    auto* cmdOpt = new tcButton("cmdOpt", QString("选项"));
    onClick(cmdOpt, [&options] { widgets::popUpAtMouse(options); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(pageList_);
    row->addWidget(lblNum);
    row->addWidget(txtName, 1);
    for (const ItemButton& entry : itemButtons()) {
        auto* button = new tcButton(entry.name, entry.icon, entry.toolTip);
        // The command is copied, because the table is gone once the loop ends; `editing` is held
        // by reference and must outlive the bar.
        onClick(button, [&editing, command = entry.command] { (editing.*command)(); });
        row->addWidget(button);
        buttons_.append({button, entry.offered});
    }
    row->addWidget(cmdOpt);
    row->addWidget(cmdHelp);
    buildCellMenu(editing);
    offer({});
}

void ItemBar::buildCellMenu(ItemEditing& editing) {
    const auto add = [&](const char* name, const char* caption, Command command) {
        QAction* item = widgets::addItem(*m_tk_ole, name, caption);
        onClick(item, [&editing, command] { (editing.*command)(); });
        return item;
    };
    m_tk_ole->setObjectName("m_tk_ole");
    add("m_addMBPic", "添加模板所选图形", &ItemEditing::replace);
    add("m_saveMB", "保存模板", &ItemEditing::saveTemplate);
    m_tk_ole->addSeparator();
    // Kept, because popUpCellMenu() shows one of these two and hides the other; offer() does not
    // reach the menu.
    m_reStore = add("m_reStore", "还原", &ItemEditing::restore);
    m_delTo = add("m_delTo", "删除所选图形到回收站", &ItemEditing::moveToBin);
    m_tk_ole->addSeparator();
    add("m_saveAll", "保存所有改动", &ItemEditing::saveAll);
}

void ItemBar::offer(ItemCommands commands) {
    for (const auto& [button, offered] : buttons_)
        button->setEnabled(commands.*offered);
}

void ItemBar::showItem(const QString& name, int position) {
    txtName->setText(name);
    // A long name then shows its beginning.
    txtName->setCursorPosition(0);
    lblNum->setNum(position);
}

void ItemBar::setNameEnabled(bool enabled) {
    txtName->setEnabled(enabled);
}

void ItemBar::popUpCellMenu(bool inBin) {
    m_reStore->setVisible(inBin);
    m_delTo->setVisible(!inBin);
    widgets::popUpAtMouse(*m_tk_ole);
}

bool ItemBar::eventFilter(QObject*, QEvent* event) {
    // Later, because the click that brings the focus goes on to place the caret.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonDblClick)
        QTimer::singleShot(0, txtName, &QLineEdit::selectAll);
    // Lets the field handle the event as well.
    return false;
}

} // namespace velquin::materials

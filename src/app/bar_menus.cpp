/*
 * Fills the bar's main menu and the input line's context menu. Editing items call the line
 * directly and the exit item closes the bar, while the remaining items are merely created and
 * exposed as members for others to connect.
 */
#include "app/bar_menus.h"

#include "inputbar/input_line.h"
#include "widgets/guarded.h"
#include "widgets/menu_item.h"

namespace velquin::app {

using widgets::addItem;

BarMenus::BarMenus(QWidget& bar, inputbar::InputLine& line) : main(&bar), m_txt(&bar) {
    m_openByMB = addItem(main, "m_openByMB", "用学科模板打开文档...");
    m_reloadMB = addItem(main, "m_reloadMB", "重新加载学科模板");
    main.addSeparator();
    m_xkIME = addItem(main, "m_xkIME", "学科输入法");
    m_addIME = addItem(main, "m_addIME", "添加到学科词条库");
    m_xkIME_view = addItem(main, "m_xkIME_view", "浏览学科词条库");
    main.addSeparator();
    m_settings = addItem(main, "m_settings", "设置");
    m_help = addItem(main, "m_help", "使用帮助");
    m_about = addItem(main, "m_about", "关于...");
    main.addSeparator();
    widgets::onClick(addItem(main, "m_exit", "退出"), [&bar] { bar.close(); });

    m_xkIME->setCheckable(true);
    m_settings->setCheckable(true);
    // A shortcut in a closed menu needs its action on a widget too, hence addAction() on the bar.
    // Auto-repeat is off so that holding F2 does not keep toggling the input method.
    for (const auto& [item, key] : {std::pair(m_help, Qt::Key_F1), {m_xkIME, Qt::Key_F2}}) {
        item->setShortcut(key);
        item->setAutoRepeat(false);
        bar.addAction(item);
    }
    // Comes after m_xkIME is made, because the context menu takes in that same action; its tick
    // therefore agrees in both menus.
    fillContextMenu(line);
}

void BarMenus::fillContextMenu(inputbar::InputLine& line) {
    const auto add = [&](const char* name, const QString& caption, auto command) {
        QAction* item = addItem(m_txt, name, caption);
        // The line is held by reference and must outlive the menu's use; the member pointer is
        // copied, as `command` is gone once `add` returns.
        widgets::onClick(item, [&line, command] { (line.*command)(); });
        return item;
    };
    using inputbar::InputLine;
    m_txt.setObjectName("m_txt");
    QAction* cut = add("m_txtCut", "剪切", &InputLine::cutSelection);
    QAction* copy = add("m_txtCopy", "复制", &InputLine::copySelection);
    add("m_txtPaste", "粘贴", &InputLine::pasteClipboard);
    add("m_txtPaste_shb", "粘贴（自动识别）", &InputLine::pasteAndReplay);
    m_txt.addSeparator();
    add("m_txtSelectAll", "全选", &InputLine::selectAll);
    QAction* undo = add("m_txtUndo", "撤消", &InputLine::undo);
    m_txt.addSeparator();
    m_txt.addAction(m_xkIME);

    // The states are worked out each time the menu is about to open. The action pointers are
    // copied because these locals end with the function, and the connection ends with the line.
    QObject::connect(&m_txt, &QMenu::aboutToShow, &line, [=, &line] {
        cut->setEnabled(line.selectionLength() > 0);
        copy->setEnabled(line.selectionLength() > 0);
        undo->setEnabled(line.document()->isUndoAvailable());
    });
}

} // namespace velquin::app

/*
 * Builds a row of buttons from a tool table, in the order of the table's keys, and later swaps two
 * of them by visibility alone, without moving either in the layout.
 */
#include "app/tool_strip.h"

#include "widgets/icon_button.h"

#include <QHBoxLayout>

namespace velquin::app {

using widgets::tcButton;

ToolStrip::ToolStrip(const ToolTable& tools, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (const auto& [tool, face] : tools) {
        auto* button = new tcButton(widgets::indexedName("cmdTool", static_cast<int>(tool)),
                                    face.icon, face.toolTip, this);
        connect(button, &tcButton::hoverIn, this, [this, hint = face.hint] { emit hoverIn(hint); });
        connect(button, &tcButton::hoverOut, this, &ToolStrip::hoverOut);
        buttons_[tool] = button;
        // UnloadTemplate has the highest number and so comes last in the map; inserting it at 0
        // puts it beside LoadTemplate at the start of the row, ready to take its place.
        if (tool == Tool::UnloadTemplate) {
            row->insertWidget(0, button);
            button->hide();
        } else {
            row->addWidget(button);
        }
    }
}

void ToolStrip::replace(Tool hidden, Tool shown) {
    cmdTool(hidden)->hide();
    cmdTool(shown)->show();
}

} // namespace velquin::app

#pragma once

#include <QIcon>
#include <QString>

#include <map>

namespace velquin::app {

/// The bar's tool buttons, by their index in `cmdTool`.
enum class Tool {
    LoadTemplate = 0, ///< The slide edition has its Flash button here.
    Toolbox = 1,
    Materials = 2,
    AddTerm = 3,
    Terms = 4,
    LatestVersion = 6,
    Bookmarks = 7,
    About = 8,
    Help = 9,
    UnloadTemplate = 10, ///< Hidden, until it takes the place of LoadTemplate.
};

struct ToolFace {
    QIcon icon;
    QString toolTip;
    QString hint; ///< For the hint line, while the mouse is on the button.
};

using ToolTable = std::map<Tool, ToolFace>;

/// The buttons as the document edition shows them.
ToolTable standardTools();

} // namespace velquin::app

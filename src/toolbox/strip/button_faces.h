#pragma once

#include "toolbox/strip/strip_button.h"
#include "widgets/icon.h"

namespace velquin::toolbox {

struct ButtonFace {
    StripButton button;
    QString toolTip;
    widgets::Drawing drawing;
};

/// Buttons that stand together, from left to right.
using ButtonGroup = std::vector<ButtonFace>;

/// The tool bar for shapes and pictures.
std::vector<ButtonGroup> pictureBarFaces();
/// The tool bar for text, fields and the page.
std::vector<ButtonGroup> commonBarFaces();
/// The buttons at the strip's right end.
ButtonGroup windowFaces();

/// For the buttons that bring the one bar and the other.
widgets::Drawing pictureBarDrawing();
widgets::Drawing commonBarDrawing();

} // namespace velquin::toolbox

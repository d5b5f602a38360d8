#pragma once

// The shape tools that work alike in Word and in PowerPoint. All of them throw Failure.

#include "office/drawing.h"
#include "toolbox/strip/strip_button.h"

namespace velquin::toolbox {

void askForShapes();
void askForTwoShapes();

/// Whether `applyShapeTool` serves the button.
constexpr bool isShapeTool(StripButton button) {
    using enum StripButton;
    return (button >= Ungroup && button <= SendToBack) ||
           (button >= Rotate && button <= NudgeRight && button != CentreOnLine);
}

/// False, once the user has been told, unless `selection` is of the type `shapes`.
template <class Selection, class SelectionType>
bool requireShapeSelection(const Selection& selection, SelectionType shapes) {
    const bool selected = selection.type() == shapes;
    if (!selected)
        askForShapes();
    return selected;
}

template <class ShapeRange>
void groupShapes(const ShapeRange& shapes) {
    if (shapes.count() > 1)
        shapes.group().select();
    else
        askForTwoShapes();
}

/// Makes a move that is finer than the grid of `file`, a document or a presentation.
template <class File, class Move>
void nudgeShapes(const File& file, Move move) {
    attempt([&] { file.setSnapToGrid(false); });
    const Restore snap([&] { file.setSnapToGrid(true); });
    move();
}

template <class ShapeRange, class File>
void applyShapeTool(StripButton button, const ShapeRange& shapes, const File& file) {
    using enum StripButton;
    constexpr double larger = 1.1;
    constexpr double smaller = 0.9;
    constexpr double nudge = 0.75;
    constexpr auto middle = office::ScaleFrom::Middle;
    const auto scale = [&](double factor) {
        attempt([&] { shapes.scaleHeight(factor, middle); });
        shapes.scaleWidth(factor, middle);
    };

    switch (button) {
    case Ungroup: return shapes.ungroup().select();
    case BringToFront: return shapes.zOrder(office::ZOrder::BringToFront);
    case SendToBack: return shapes.zOrder(office::ZOrder::SendToBack);
    case Rotate:
    case TurnClockwise: return shapes.incrementRotation(1);
    case TurnAnticlockwise: return shapes.incrementRotation(-1);
    case TurnLeft: return shapes.incrementRotation(-90);
    case TurnRight: return shapes.incrementRotation(90);
    case FlipHorizontally: return shapes.flip(office::Flip::Horizontal);
    case FlipVertically: return shapes.flip(office::Flip::Vertical);
    case Enlarge: return scale(larger);
    case Reduce: return scale(smaller);
    case Widen: return shapes.scaleWidth(larger, middle);
    case Narrow: return shapes.scaleWidth(smaller, middle);
    case Heighten: return shapes.scaleHeight(larger, middle);
    case Flatten: return shapes.scaleHeight(smaller, middle);
    case NudgeUp: return nudgeShapes(file, [&] { shapes.incrementTop(-nudge); });
    case NudgeDown: return nudgeShapes(file, [&] { shapes.incrementTop(nudge); });
    case NudgeLeft: return nudgeShapes(file, [&] { shapes.incrementLeft(-nudge); });
    case NudgeRight: return nudgeShapes(file, [&] { shapes.incrementLeft(nudge); });
    default: return;
    }
}

} // namespace velquin::toolbox

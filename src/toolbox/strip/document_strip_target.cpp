#include "toolbox/strip/document_strip_target.h"

#include "office/word_session.h"
#include "toolbox/strip/shape_tools.h"

namespace velquin::toolbox {

void DocumentStripTarget::apply(StripButton button) {
    const word::Document document = session_.activeDocument();
    const word::Selection selection = document.application().selection();
    if (button == StripButton::Group)
        groupShapes(selection.shapeRange());
    else if (isShapeTool(button) && requireShapeSelection(selection, word::SelectionType::Shape))
        applyShapeTool(button, selection.shapeRange(), document);
}

} // namespace velquin::toolbox

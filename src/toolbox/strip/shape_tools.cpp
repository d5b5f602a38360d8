#include "toolbox/strip/shape_tools.h"

#include "widgets/messages.h"

namespace velquin::toolbox {

void askForShapes() {
    widgets::showWarning("请选中图形！", "提示");
}

void askForTwoShapes() {
    widgets::showWarning("至少需要选中两个非嵌入式图形！", "提示");
}

} // namespace velquin::toolbox

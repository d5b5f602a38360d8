#include "widgets/guarded.h"

#include "widgets/messages.h"

namespace velquin::widgets {

void reportFailure(const std::exception& failure) {
    showWarning("操作未能完成。\n" + QString::fromUtf8(failure.what()), "提示");
}

} // namespace velquin::widgets

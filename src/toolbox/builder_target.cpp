#include "toolbox/builder_target.h"

#include "office/word_session.h"

namespace velquin::toolbox {

void DocumentBuilderTarget::build(const Builder& builder) {
    builder(session_.activeDocument());
}

} // namespace velquin::toolbox

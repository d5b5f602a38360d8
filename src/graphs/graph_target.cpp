/*
 * Asks the session for the active document at each draw instead of keeping one.
 */
#include "graphs/graph_target.h"

#include "graphs/figure_writer.h"
#include "office/word_session.h"

namespace velquin::graphs {

void DocumentGraphTarget::draw(const Figure& figure) {
    writeFigure(session_.activeDocument(), figure);
}

} // namespace velquin::graphs

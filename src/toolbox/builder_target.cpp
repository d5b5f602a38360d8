/*
 * Forwards formulas and diagrams to Word, asking the session for the active document at each call,
 * so the target follows the user.
 */
#include "toolbox/builder_target.h"

#include "office/word_session.h"
#include "toolbox/atom_diagram.h"
#include "toolbox/formula.h"

namespace velquin::toolbox {

void DocumentBuilderTarget::write(const Formula& formula) {
    writeFormula(session_.activeDocument(), formula);
}

void DocumentBuilderTarget::draw(const Atom& atom) {
    drawAtomStructure(session_.activeDocument(), atom);
}

} // namespace velquin::toolbox

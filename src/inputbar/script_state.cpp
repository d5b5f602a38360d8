/*
 * Keeps the script in two numbers, from which `script` works it out. Superscript is (1, 0),
 * subscript (-1, 1) and normal (0, 0). There is a second normal, (-1, 0), which `toggle` leaves
 * behind on the way out of the subscript.
 */
#include "inputbar/script_state.h"

namespace velquin::inputbar {

using richtext::Script;

Script ScriptState::script() const {
    if (iSuperState == 1)
        return Script::Superscript;
    return iSuperState == 0 || iSubState == 0 ? Script::Normal : Script::Subscript;
}

QString ScriptState::hint() const {
    const char* name = isNormal()                        ? "正常状态"
                       : script() == Script::Superscript ? "上标状态"
                                                         : "下标状态";
    return QString(" 提示： %1！").arg(name);
}

void ScriptState::set(Script script) {
    iSubState = script == Script::Subscript ? 1 : 0;
    iSuperState = script == Script::Superscript ? 1 : -iSubState;
}

void ScriptState::toggle(Script script) {
    if (this->script() != script) {
        set(script);
    } else if (script == Script::Subscript) {
        // From here, Esc leads back to the subscript.
        iSubState = 0;
    } else {
        set(Script::Normal);
    }
}

// From (0, 0) the round is superscript, subscript, normal. From (-1, 0) the first test fails and
// the script is normal, so the subscript comes next.
void ScriptState::step() {
    if (iSuperState == 0)
        set(Script::Superscript);
    else
        set(script() == Script::Subscript ? Script::Normal : Script::Subscript);
}

} // namespace velquin::inputbar

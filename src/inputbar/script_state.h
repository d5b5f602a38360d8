#pragma once

#include "richtext/rich_text.h"

namespace velquin::inputbar {

/// The script that the user has set by hand for the characters to come.
class ScriptState {
public:
    richtext::Script script() const;
    bool isNormal() const { return script() == richtext::Script::Normal; }
    /// What the hint line says of it.
    QString hint() const;

    void set(richtext::Script script);
    /// Up and Down: into the script, or out of it again.
    void toggle(richtext::Script script);
    /// Esc: on to the next of superscript, subscript and normal.
    void step();

private:
    int iSuperState = 0; ///< 1 superscript, 0 normal, -1 as `iSubState` says.
    int iSubState = 0;   ///< 1 subscript, 0 normal.
};

} // namespace velquin::inputbar

#pragma once

// The tools that turn selected text into an EQ field.

#include "toolbox/strip/strip_button.h"

namespace velquin::word {
class Application;
class Selection;
} // namespace velquin::word

namespace velquin::toolbox {

struct FieldTool;

/// Null for a button that builds no field.
const FieldTool* fieldToolOf(StripButton button);
/// Tells the user what to select for the tool.
void askForText(const FieldTool& tool);

/// Makes the selected text the arguments of a field, or says what it lacks. Throws Failure, having
/// put the text back as far as Word allowed.
void wrapSelectionInField(const word::Selection& selection, const word::Application& application,
                          const FieldTool& tool);

} // namespace velquin::toolbox

#pragma once

#include "toolbox/strip/strip_button.h"

namespace velquin::toolbox {

/// What the strip's buttons work on. Those for the menus, the graph window and the toolbox itself
/// are the strip's own business and never arrive here.
class StripTarget {
public:
    virtual ~StripTarget() = default;

    /// Does what the button stands for, if that has a meaning here, or tells the user what to
    /// select first. Throws Failure, of which the strip says nothing.
    virtual void apply(StripButton button) = 0;
    /// Whether formulas come from the toolbox's builders instead of from selected text. The
    /// buttons for fractions and radicals then lead there, as do three that are otherwise hidden.
    virtual bool usesBuilders() const = 0;
};

} // namespace velquin::toolbox

#pragma once

#include "toolbox/strip/strip_target.h"

namespace velquin::slides {

class PowerPointSession;

/// The selection in PowerPoint's active window. The tools that only Word has do nothing here.
class SlideStripTarget final : public toolbox::StripTarget {
public:
    explicit SlideStripTarget(PowerPointSession& powerPoint) : powerPoint_(powerPoint) {}

    void apply(toolbox::StripButton button) override;
    bool usesBuilders() const override { return true; }

private:
    PowerPointSession& powerPoint_;
};

} // namespace velquin::slides

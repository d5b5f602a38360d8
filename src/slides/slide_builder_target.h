#pragma once

#include "toolbox/builder_target.h"

namespace velquin::slides {

class PowerPointSession;

/// Lets Word build, and pastes the result onto the current slide, wherever PowerPoint puts it.
class SlideBuilderTarget final : public toolbox::BuilderTarget {
public:
    SlideBuilderTarget(PowerPointSession& powerPoint, office::WordSession& word)
        : powerPoint_(powerPoint), word_(word) {}

    /// As a picture, like the formulas of the input line: a slide cannot hold Word's fields.
    void write(const toolbox::Formula& formula) override;
    void draw(const toolbox::Atom& atom) override;

private:
    PowerPointSession& powerPoint_;
    office::WordSession& word_;
};

} // namespace velquin::slides

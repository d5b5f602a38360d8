#pragma once

#include "graphs/graph_target.h"

namespace velquin::slides {

class PowerPointSession;

/// Lets Word draw a figure, and moves it onto the current slide. There it has the coordinates that
/// it would have on a page, so that a curve fits the axes that were drawn before it.
class SlideGraphTarget final : public graphs::GraphTarget {
public:
    SlideGraphTarget(PowerPointSession& powerPoint, office::WordSession& word)
        : powerPoint_(powerPoint), word_(word) {}

    void draw(const graphs::Figure& figure) override;

private:
    PowerPointSession& powerPoint_;
    office::WordSession& word_;
};

} // namespace velquin::slides

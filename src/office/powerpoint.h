#pragma once

// PowerPoint's objects, as far as Velquin uses them. Lengths are points.

#include "office/drawing.h"

namespace velquin::ppt {

using office::Collection;
using office::Typed;

class Application : public Typed<"Application"> {
public:
    using Typed::Typed;
    QString name() const { return get<QString>("Name"); }
};

} // namespace velquin::ppt

#pragma once

#include "standin/served_object.h"

namespace velquin::standin {

class Presentation;

/// PowerPoint's DocumentWindow.
Value serveEditor(Presentation& presentation);

} // namespace velquin::standin

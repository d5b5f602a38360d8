#pragma once

#include "office/word.h"
#include "richtext/units.h"

#include <QRect>

namespace velquin::standin {

/// Where Word's window is, in physical pixels on the screen. The defaults are those of a Word that
/// only behaves as if it had one.
struct ScreenPlace {
    QRect frame{100, 60, 1200, 800};
    QRect view{100, 120, 1180, 720}; ///< The part that shows the pages.
    double pixelsPerPoint = richtext::pixelsPerPoint;
    word::WindowState state = word::WindowState::Normal;
};

/// What shows an application. This base shows nothing.
class Display {
public:
    virtual ~Display() = default;

    virtual ScreenPlace place() const { return {}; }
    /// Something that is shown has changed.
    virtual void refresh() {}
    virtual void bringToFront() {}
    virtual void setMaximized(bool) {}
};

} // namespace velquin::standin

#pragma once

#include "richtext/failure.h"

#include <QWidget>
#include <QWindow>

namespace velquin::materials {

/// Shows a hidden window again, where it was, and brings it to the front.
inline void bringBack(QWidget& window) {
    if (window.isHidden()) {
        // A window manager would otherwise choose a new place for it.
        if (QWindow* handle = window.windowHandle())
            handle->setGeometry(window.geometry());
        window.show();
    }
    window.raise();
}

/// Hides the window until the result leaves its scope, so that it covers no box of ours or Word's.
inline auto stepAside(QWidget& window) {
    window.hide();
    return Restore([&window] { bringBack(window); });
}

} // namespace velquin::materials

#pragma once

#include <memory>
#include <string>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's, whose macros clash with Qt.

namespace velquin::bench {

/// Types at an X display without the delay of starting xdotool. What fails here throws.
class QuickTypist {
public:
    explicit QuickTypist(const std::string& displayName);

    /// Presses "x" as soon as a window whose title begins so has the keyboard, and returns when
    /// its program has dealt with the key.
    void typeInto(const std::string& title);

private:
    unsigned long awaitFocus(const std::string& title);
    void ping(unsigned long window);

    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

} // namespace velquin::bench

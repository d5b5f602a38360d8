#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace velquin::app {

/// Holds a window that is made when it is first wanted and destroyed when it is closed.
template <class Window>
class LazyWindow {
public:
    /// `make` returns a new window, with its signals connected.
    explicit LazyWindow(std::function<Window*()> make) : make_(std::move(make)) {}
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;
    ~LazyWindow() { delete window_; }

    /// Null while it is closed.
    Window* loaded() const { return window_; }

    /// Makes it if need be, without showing it. What `make` throws is passed on.
    Window& load() {
        if (!window_) {
            window_ = make_();
            window_->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *window_;
    }

    /// Brings it to the front, also from the task bar.
    void show() {
        Window& window = load();
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        if (!window.testAttribute(Qt::WA_ShowWithoutActivating))
            window.activateWindow();
    }

    /// A window asks about unsaved edits in its `closeEvent`. False if it has ignored that event.
    bool close() {
        if (window_ && !window_->close())
            return false;
        delete window_;
        return true;
    }

private:
    std::function<Window*()> make_;
    QPointer<Window> window_;
};

} // namespace velquin::app

/*
 * Presses a key in another program's window through XTest and waits until that program has dealt
 * with it. Control runs in one line: typeInto waits for the right window to have the focus, sends
 * the key, then sends two pings and waits for the answer to each. All waits go through one polling
 * helper, which throws after a minute, and all requests use the one connection opened by the
 * constructor.
 */
#include "bench/app/quick_typist.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace velquin::bench {
namespace {

using namespace std::chrono_literals;

// The condition is tried before the clock, so one that already holds returns at once. The short
// sleep matters, since it is part of the start times measured through typeInto.
void await(const auto& condition, const std::string& complaint) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    for (; !condition(); std::this_thread::sleep_for(500us)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(complaint);
    }
}

// A window without a title, or one already gone, gives an empty string, so that awaitFocus simply
// asks again.
std::string titleOf(Display* display, Window window) {
    XTextProperty name{};
    if (!XGetTextProperty(display, window, &name, XInternAtom(display, "_NET_WM_NAME", False)))
        return {};
    std::string title(name.value, name.value + name.nitems);
    XFree(name.value);
    return title;
}

} // namespace

QuickTypist::QuickTypist(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str()), XCloseDisplay) {
    if (!display_)
        throw std::runtime_error("cannot open the display " + displayName);
    // A window may be gone by the time that it is asked for its title.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Programs answer a ping with a message to the root window. Without this selection the answer
    // would not arrive here, and ping would wait in vain.
    XSelectInput(display_.get(), XDefaultRootWindow(display_.get()), StructureNotifyMask);
}

void QuickTypist::typeInto(const std::string& title) {
    const Window window = awaitFocus(title);
    for (const bool down : {true, false})
        XTestFakeKeyEvent(display_.get(), XKeysymToKeycode(display_.get(), XK_x), down, 0);
    // Waits until the server has handled the key, so that the pings follow it.
    XSync(display_.get(), False);
    // Qt answers a ping as it fetches its events, and only then delivers those fetched with it.
    ping(window);
    ping(window);
}

Window QuickTypist::awaitFocus(const std::string& title) {
    Window window = None;
    await(
        [&] {
            int revertTo = 0;
            XGetInputFocus(display_.get(), &window, &revertTo);
            return titleOf(display_.get(), window).starts_with(title);
        },
        title + " did not get the keyboard");
    return window;
}

void QuickTypist::ping(Window window) {
    Display* display = display_.get();
    const auto protocol = long(XInternAtom(display, "_NET_WM_PING", False));
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32,
                             .data = {.l = {protocol, CurrentTime, long(window)}}}};
    // With no event mask, the message goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    await(
        [&] {
            while (XCheckTypedEvent(display, ClientMessage, &event)) {
                if (event.xclient.data.l[0] == protocol)
                    return true;
            }
            return false;
        },
        "the window did not answer");
}

} // namespace velquin::bench

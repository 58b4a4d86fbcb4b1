#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

// xcb hands out its replies, events and errors in malloc'd memory.
struct XcbFree {
    void operator()(void *p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// Connects to `display` (empty: the one in DISPLAY) and finds the screen it names. The
// connection is set even when it failed, as xcb wants it disconnected all the same; the screen
// is null when there is none to use.
inline const xcb_screen_t *connectToScreen(const QByteArray &display, xcb_connection_t *&connection,
                                           int &screenNumber)
{
    screenNumber = 0;
    connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection))
        return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    return screens.rem ? screens.data : nullptr;
}

} // namespace platform

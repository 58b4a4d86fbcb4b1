#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

// xcb hands out its replies, events and errors in malloc'd memory.
struct XcbFree {
    void operator()(void *p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// The one CARDINAL a property holds (a window's _NET_WM_PID), 0 when the reply is missing or
// holds none.
inline std::uint32_t cardinalOf(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
        return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
    return value;
}

// Connects to `display` (empty: the one in DISPLAY) and finds the screen it names. The
// connection is set even when it failed, as xcb wants it disconnected all the same; the screen
// is null when there is none to use.
inline const xcb_screen_t *connectToScreen(const QByteArray &display, xcb_connection_t *&connection, int &screenNumber)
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

#include "x11desktop.h"

#include "xcbreply.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {
namespace {

long long overlap(const ScreenRect &a, const ScreenRect &b)
{
    const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

X11Desktop::X11Desktop(const QByteArray &display)
{
    int screenNumber = 0;
    const xcb_screen_t *screen = connectToScreen(display, connection_, screenNumber);
    if (!screen)
        return;
    root_ = screen->root;
    rootRect_ = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
    activeWindowAtom_ = atom("_NET_ACTIVE_WINDOW");
    pidAtom_ = atom("_NET_WM_PID");
    compositorAtom_ = atom(("_NET_WM_CM_S" + std::to_string(screenNumber)).c_str());

    // Monitors as RandR 1.5 lists them, virtual ones included; older servers have only the root.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (randr && randr->present) {
        XcbReply<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
        monitorsAvailable_ = version && (version->major_version > 1 || version->minor_version >= 5);
    }
}

X11Desktop::~X11Desktop()
{
    if (connection_)
        xcb_disconnect(connection_);
}

bool X11Desktop::isConnected() const
{
    return root_ != 0 && xcb_connection_has_error(connection_) == 0;
}

std::uint32_t X11Desktop::atom(const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

std::intptr_t X11Desktop::foregroundWindow()
{
    if (!isConnected() || !activeWindowAtom_)
        return 0;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeWindowAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    xcb_window_t window = 0;
    std::memcpy(&window, xcb_get_property_value(reply.get()), sizeof window);
    return static_cast<std::intptr_t>(window);
}

std::uint32_t X11Desktop::windowProcessId(std::intptr_t window)
{
    if (!isConnected() || !pidAtom_ || window <= 0 || window > 0xFFFFFFFF)
        return 0;
    // A window that is gone answers with an error, which leaves the reply empty.
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window), pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    return cardinalOf(reply.get());
}

std::optional<ScreenRect> X11Desktop::windowRect(std::intptr_t window)
{
    if (!isConnected() || window <= 0 || window > 0xFFFFFFFF)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    // Both asked at once: one round trip.
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection_, id);
    const xcb_translate_coordinates_cookie_t originCookie = xcb_translate_coordinates(connection_, id, root_, 0, 0);
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection_, geometryCookie, nullptr));
    XcbReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection_, originCookie, nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return ScreenRect{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width, origin->dst_y + geometry->height};
}

bool X11Desktop::blendsTransparency()
{
    if (!isConnected() || !compositorAtom_)
        return true;
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, compositorAtom_), nullptr));
    return owner && owner->owner != XCB_NONE;
}

std::vector<X11Desktop::Monitor> X11Desktop::monitors()
{
    std::vector<Monitor> out;
    if (!isConnected())
        return out;
    if (monitorsAvailable_) {
        XcbReply<xcb_randr_get_monitors_reply_t> reply(
            xcb_randr_get_monitors_reply(connection_, xcb_randr_get_monitors(connection_, root_, 1), nullptr));
        if (reply) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t *info = it.data;
                out.push_back({{info->x, info->y, info->x + info->width, info->y + info->height}, info->primary != 0});
            }
        }
    }
    if (out.empty() && isConnected())
        out.push_back({rootRect_, true});
    return out;
}

std::optional<ScreenRect> X11Desktop::monitorRect(std::intptr_t window)
{
    const std::vector<Monitor> all = monitors();
    if (all.empty())
        return std::nullopt;
    const Monitor *chosen = nullptr;
    if (const std::optional<ScreenRect> rect = window ? windowRect(window) : std::nullopt) {
        long long best = 0;
        for (const Monitor &monitor : all) {
            const long long area = overlap(*rect, monitor.rect);
            if (area > best) {
                best = area;
                chosen = &monitor;
            }
        }
    }
    if (!chosen) {
        for (const Monitor &monitor : all)
            if (monitor.primary && !chosen)
                chosen = &monitor;
    }
    return (chosen ? *chosen : all.front()).rect;
}

} // namespace platform

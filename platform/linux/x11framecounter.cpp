#include "x11framecounter.h"

#include "xcbreply.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Seconds. The server stamps a frame when it handles the drawing, and a server busy for a moment
// (a window shown, a shape changed) handles a game's queued frames together: counted over a
// shorter span the figure jumps to twice the game's rate and back.
constexpr double MinimumSpan = 1.0;

} // namespace

X11FrameCounter::X11FrameCounter(const QByteArray &display, Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
    int screenNumber = 0;
    const xcb_screen_t *screen = connectToScreen(display, connection_, screenNumber);
    if (!screen)
        return;
    root_ = screen->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        return;
    // The extension answers nothing before its version is asked.
    XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!version)
        return;
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    const char name[] = "_NET_WM_PID";
    XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
    pidAtom_ = atom ? atom->atom : 0;
    available_ = pidAtom_ != 0;
}

X11FrameCounter::~X11FrameCounter()
{
    if (connection_)
        xcb_disconnect(connection_);
}

bool X11FrameCounter::isAvailable() const
{
    return available_ && xcb_connection_has_error(connection_) == 0;
}

void X11FrameCounter::track(std::uint32_t pid)
{
    if (!isAvailable() || tracked_.count(pid))
        return;
    Tracked &tracked = tracked_[pid];
    tracked.since = clock_();
    watchWindows(pid, tracked);
}

void X11FrameCounter::untrack(std::uint32_t pid)
{
    const auto it = tracked_.find(pid);
    if (it == tracked_.end())
        return;
    forget(it->second);
    tracked_.erase(it);
    xcb_flush(connection_);
}

std::optional<double> X11FrameCounter::fps(std::uint32_t pid)
{
    const auto it = tracked_.find(pid);
    if (it == tracked_.end() || !isAvailable())
        return std::nullopt;
    drain();
    Tracked &tracked = it->second;
    const auto now = clock_();
    if (tracked.damages.empty()) {
        // A game may open its window after it was first followed.
        watchWindows(pid, tracked);
        tracked.since = now;
        tracked.frames = 0;
        tracked.rate.reset();
        return std::nullopt;
    }
    // A count over a moment is mostly the jitter of when the frames were drawn and read: asked
    // sooner, the last figure stands.
    const double seconds = std::chrono::duration<double>(now - tracked.since).count();
    if (seconds < MinimumSpan)
        return tracked.rate;
    tracked.rate = double(tracked.frames) / seconds;
    tracked.frames = 0;
    tracked.since = now;
    return tracked.rate;
}

void X11FrameCounter::drain(const std::vector<std::uint32_t> &settling)
{
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if (event->response_type == 0) {
            // A window that went takes its damage with it: the next look finds its windows anew.
            const auto *error = reinterpret_cast<const xcb_generic_error_t *>(event.get());
            for (auto &[pid, tracked] : tracked_) {
                const bool gone = std::find(tracked.windows.begin(), tracked.windows.end(), error->resource_id)
                                      != tracked.windows.end()
                                  || std::find(tracked.damages.begin(), tracked.damages.end(), error->resource_id)
                                         != tracked.damages.end();
                if (gone)
                    forget(tracked);
            }
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window;
            // The server frees a window's damage objects with it.
            for (auto &[pid, tracked] : tracked_) {
                for (std::size_t i = 0; i < tracked.windows.size();) {
                    if (tracked.windows[i] != window) {
                        ++i;
                        continue;
                    }
                    tracked.windows.erase(tracked.windows.begin() + static_cast<std::ptrdiff_t>(i));
                    tracked.damages.erase(tracked.damages.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            continue;
        }
        if ((event->response_type & 0x7f) != damageEvent_)
            continue;
        const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
        if (std::find(settling.begin(), settling.end(), notify->damage) != settling.end())
            continue;
        for (auto &[pid, tracked] : tracked_) {
            if (std::find(tracked.damages.begin(), tracked.damages.end(), notify->damage) == tracked.damages.end())
                continue;
            // One frame's drawing arrives as several reports stamped with one time.
            if (tracked.lastFrameTime != notify->timestamp) {
                ++tracked.frames;
                tracked.lastFrameTime = notify->timestamp;
            }
        }
    }
}

void X11FrameCounter::watchWindows(std::uint32_t pid, Tracked &tracked)
{
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const std::vector<std::uint32_t> topLevels(children, children + xcb_query_tree_children_length(tree.get()));
    std::vector<std::uint32_t> windows;
    std::vector<std::uint32_t> others;
    const std::vector<std::uint32_t> owners = windowPids(topLevels);
    for (std::size_t i = 0; i < topLevels.size(); ++i)
        (owners[i] == pid ? windows : others).push_back(topLevels[i]);
    // A window manager puts each client's window into a frame of its own. The frames' children
    // are asked for all at once: one round trip, not one per window.
    std::vector<xcb_query_tree_cookie_t> cookies;
    for (const std::uint32_t frame : others)
        cookies.push_back(xcb_query_tree(connection_, frame));
    std::vector<std::uint32_t> inner;
    for (const xcb_query_tree_cookie_t cookie : cookies) {
        XcbReply<xcb_query_tree_reply_t> frame(xcb_query_tree_reply(connection_, cookie, nullptr));
        if (!frame)
            continue;
        const xcb_window_t *grandchildren = xcb_query_tree_children(frame.get());
        inner.insert(inner.end(), grandchildren, grandchildren + xcb_query_tree_children_length(frame.get()));
    }
    const std::vector<std::uint32_t> innerOwners = windowPids(inner);
    for (std::size_t i = 0; i < inner.size(); ++i)
        if (innerOwners[i] == pid)
            windows.push_back(inner[i]);
    for (const std::uint32_t window : windows) {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Told when the window goes; another client's mask on it stays as it is.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        tracked.damages.push_back(damage);
        tracked.windows.push_back(window);
    }
    if (tracked.damages.empty())
        return;
    // A new damage object reports the window's whole contents once, which no frame drew: what
    // it reports up to a round trip later is not counted.
    XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    drain(tracked.damages);
}

void X11FrameCounter::forget(Tracked &tracked)
{
    for (const std::uint32_t damage : tracked.damages)
        xcb_damage_destroy(connection_, damage);
    tracked.damages.clear();
    tracked.windows.clear();
}

std::vector<std::uint32_t> X11FrameCounter::windowPids(const std::vector<std::uint32_t> &windows)
{
    std::vector<xcb_get_property_cookie_t> cookies;
    for (const std::uint32_t window : windows)
        cookies.push_back(xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
    std::vector<std::uint32_t> pids;
    for (const xcb_get_property_cookie_t cookie : cookies)
        pids.push_back(
            cardinalOf(XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(connection_, cookie, nullptr)).get()));
    return pids;
}

} // namespace platform

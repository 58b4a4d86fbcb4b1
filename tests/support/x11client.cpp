/*
 * Drives an X server for tests over a single xcb connection. The constructor connects the socket
 * itself within a time limit, hands it to xcb and picks the root window, which later requests use
 * as parent, drawable or property holder. Methods that change something wait for the server before
 * they return, so other clients can already see the result; methods that ask for something turn a
 * missing reply into a failure value. Events take one path: readEvents drains xcb's queue into
 * configured_ and clockTime_, and configuredGeometries and serverTime hand these out. Nothing here
 * locks, so one object serves one thread at a time.
 */
#include "x11client.h"

#include <QList>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xcbext.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <utility>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands replies, events and errors over as malloc'd blocks that the caller frees, so the
// default delete would be the wrong release.
struct Free {
    void operator()(void *p) const { std::free(p); }
};
// Pointers got from inside a reply, such as children or property values, are valid only while its
// Owned lives.
template <class T>
using Owned = std::unique_ptr<T, Free>;

} // namespace

namespace {

// The display's socket, connected within `timeout`: the abstract name first, then the file, as
// Xlib and xcb look for a local display; -1 when neither answers.
int connectDisplaySocket(const QByteArray &display, std::chrono::milliseconds timeout)
{
    // Only local names pass: ":99" does, "host:0" gives -1.
    if (!display.startsWith(':'))
        return -1;
    bool ok = false;
    // The screen suffix is cut off before parsing: ":99.0" becomes "99.0", then "99", then 99.
    const int number = display.mid(1).split('.').front().toInt(&ok);
    if (!ok)
        return -1;
    // 16 characters and an int's digits, well within sun_path, so the unchecked memcpy below fits.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    for (const bool abstract : {true, false}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        // The zeroed structure supplies both the leading NUL that marks an abstract name and the
        // NUL that ends a file path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        // An abstract name is delimited by this length alone, so passing the size of the whole
        // structure would name a different socket. For ":99" the path has 18 characters: 2 + 1 +
        // 18 = 21 for the abstract name, its leading NUL counted, and 2 + 18 + 1 = 21 for the
        // file, its final NUL counted.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length);
        if (result < 0 && (errno == EINPROGRESS || errno == EAGAIN)) {
            pollfd waiting{fd, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            result = ::poll(&waiting, 1, static_cast<int>(timeout.count())) == 1
                             && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0
                         ? 0
                         : -1;
        }
        // Non-blocking mode served only to bound the connect, so it is cleared before the
        // descriptor goes to the caller, who then owns it. A socket that failed is closed before
        // the next name is tried.
        if (result == 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

} // namespace

// Leaves connection_ non-null even on failure, so the other methods can pass it to xcb unchecked;
// root_ then stays 0, which is how isConnected tells.
X11Client::X11Client(const QByteArray &display)
{
    // Bounded: a server that a loaded machine keeps from answering fails the test that asked
    // instead of hanging it, and a connection whose answer never came is tried once more.
    constexpr auto answerWait = std::chrono::seconds(20);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = connectDisplaySocket(display, answerWait);
        if (fd < 0)
            continue;
        // xcb_connect_to_fd blocks until the server has answered the setup, so it runs on a thread
        // of its own where the wait can be limited. From here on xcb owns fd and closes it.
        auto setup = std::async(std::launch::async, [fd] { return xcb_connect_to_fd(fd, nullptr); });
        const bool answered = setup.wait_for(answerWait) == std::future_status::ready;
        // Without this, get() below would wait for the stuck thread and the time limit would be
        // lost.
        if (!answered)
            ::shutdown(fd, SHUT_RDWR); // the setup's read then ends
        // Set only on the second attempt: the failed connection of the first is released before it
        // is replaced.
        if (connection_)
            xcb_disconnect(connection_);
        connection_ = setup.get();
        // A late answer does not count even if get() returned a connection, since its socket has
        // been shut down.
        if (answered && !xcb_connection_has_error(connection_))
            break;
    }
    // Calls on a connection in error do nothing, as on one xcb_connect failed to make.
    if (!connection_)
        connection_ = xcb_connect_to_fd(-1, nullptr);
    if (xcb_connection_has_error(connection_))
        return;
    int screenNumber = 0;
    // ":99.1" splits into ":99" and "1", giving screen 1; ":99" has a single part and keeps screen
    // 0.
    const QList<QByteArray> parts = display.split('.');
    if (parts.size() > 1)
        screenNumber = parts.back().toInt();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Stops at the last screen, so a number that is too high picks that one and the iterator's
    // data stays valid.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    rootVisual_ = screens.data->root_visual;
}

// Disconnecting also makes the server drop what this client held: its windows, key grabs and
// selections.
X11Client::~X11Client()
{
    if (connection_)
        xcb_disconnect(connection_);
}

// root_ is set only at the end of a successful constructor; the second test catches a connection
// that broke later, as xcb keeps that error for good.
bool X11Client::isConnected() const
{
    return root_ != 0 && xcb_connection_has_error(connection_) == 0;
}

// The 0 passed for only_if_exists makes the server create an unknown name, so 0 comes back only
// when no reply came. Each call is a round trip; nothing is cached.
std::uint32_t X11Client::atom(const char *name)
{
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

void X11Client::sync()
{
    // A round trip: every request before it has been handled by the server.
    Owned<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

// The id is made on the client's side and returned even if the server refuses the window. Position
// and size are narrowed to 16 bits, as the protocol carries them.
std::uint32_t X11Client::createWindow(const QRect &geometry, std::optional<std::uint32_t> pid, std::uint32_t parent)
{
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t values[] = {1}; // override-redirect: placed where asked, window manager or not
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, parent ? parent : root_,
                      static_cast<std::int16_t>(geometry.x()), static_cast<std::int16_t>(geometry.y()),
                      static_cast<std::uint16_t>(geometry.width()), static_cast<std::uint16_t>(geometry.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, rootVisual_, XCB_CW_OVERRIDE_REDIRECT, values);
    // Set before the window is mapped, so a client that reacts to the mapping already finds the
    // process id.
    if (pid) {
        const std::uint32_t value = *pid;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &value);
    }
    xcb_map_window(connection_, window);
    // Requests are buffered until something flushes them; the round trip ensures that other
    // clients can find the window once its id is returned.
    sync();
    return window;
}

void X11Client::destroyWindow(std::uint32_t window)
{
    xcb_destroy_window(connection_, window);
    sync();
}

std::uint32_t X11Client::pixel(int x, int y)
{
    Owned<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(x),
                                          static_cast<std::int16_t>(y), 1, 1, ~0u),
                            nullptr));
    // The mask below clears the top byte of a real colour, so 0xffffffff cannot be mistaken for
    // one.
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return 0xffffffff;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(image.get()), sizeof value);
    return value & 0xffffff;
}

QImage X11Client::image(const QRect &rect)
{
    Owned<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), ~0u),
        nullptr));
    // A screen of depth 24 sends 32 bits a pixel, rows unpadded beyond that.
    const auto length = reply ? static_cast<qsizetype>(xcb_get_image_data_length(reply.get())) : 0;
    // The length is checked before any copying, in qsizetype so that the product does not overflow
    // an int: a 1920 by 60 band needs 1920 * 60 * 4 = 460800 bytes.
    if (rect.isEmpty() || length < qsizetype(rect.width()) * rect.height() * 4)
        return {};
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int row = 0; row < rect.height(); ++row)
        std::memcpy(image.scanLine(row), xcb_get_image_data(reply.get()) + qsizetype(row) * rect.width() * 4,
                    static_cast<std::size_t>(rect.width()) * 4);
    return image;
}

// The 1 by 1 owner window lies outside the screen. Its id is not kept, so the selection lasts
// until the connection closes.
void X11Client::ownSelection(const char *name)
{
    const std::uint32_t window = createWindow(QRect(-10, -10, 1, 1), std::nullopt);
    xcb_set_selection_owner(connection_, window, atom(name), XCB_CURRENT_TIME);
    sync();
}

// The rectangle is in the window's own coordinates and the colour is fixed. The graphics context
// can be freed right after the drawing request because the server handles a client's requests in
// order.
void X11Client::fill(std::uint32_t window, const QRect &rect)
{
    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    const std::uint32_t colour = 0x3fa86b;
    xcb_create_gc(connection_, gc, window, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t area{static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                               static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height())};
    xcb_poly_fill_rectangle(connection_, window, gc, 1, &area);
    xcb_free_gc(connection_, gc);
    sync();
}

void X11Client::setActiveWindow(std::optional<std::uint32_t> window)
{
    // The atom is interned first, as both branches need it.
    const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
    if (window) {
        const std::uint32_t value = *window;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, active, XCB_ATOM_WINDOW, 32, 1, &value);
    } else {
        xcb_delete_property(connection_, root_, active);
    }
    sync();
}

// Asks for one 32-bit item of type WINDOW. A property that is absent or of another type comes back
// with an empty value, which the length check turns into 0.
std::uint32_t X11Client::activeWindow()
{
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
}

// Goes through the root's children from the bottom of the stack up, testing each one before its
// own children, and returns the first match. Only these two levels are searched. A window that
// vanishes during the search yields a null reply and is passed over.
std::uint32_t X11Client::windowOfProcess(std::uint32_t pid, const QByteArray &name)
{
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // Top-level windows, or the client windows inside a window manager's frames.
        std::vector<xcb_window_t> candidates{children[i]};
        Owned<xcb_query_tree_reply_t> inner(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, children[i]), nullptr));
        if (inner)
            for (int k = 0; k < xcb_query_tree_children_length(inner.get()); ++k)
                candidates.push_back(xcb_query_tree_children(inner.get())[k]);
        for (const xcb_window_t window : candidates) {
            Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!reply || xcb_get_property_value_length(reply.get()) < 4
                || *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())) != pid)
                continue;
            if (name.isEmpty())
                return window;
            // The title must match byte for byte. The length counts 4-byte units, so at most 1024
            // bytes are fetched and a longer title is compared cut off.
            Owned<xcb_get_property_reply_t> title(xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr));
            if (title
                && QByteArray(static_cast<const char *>(xcb_get_property_value(title.get())),
                              xcb_get_property_value_length(title.get()))
                       == name)
                return window;
        }
    }
    return 0;
}

// GetGeometry gives a position relative to the parent, which inside a window manager's frame is
// not the place on screen. Translating the window's point (0, 0) to the root gives that place;
// only the size comes from the geometry.
std::optional<QRect> X11Client::windowGeometry(std::uint32_t window)
{
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    Owned<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

std::vector<std::uint32_t> X11Client::stackingOrder()
{
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // Copied out, since children points into the reply that is freed on return.
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

void X11Client::watchTopLevelGeometries()
{
    // Selected on the root, this mask reports changes to its direct children, not to windows
    // deeper down.
    const std::uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, mask);
    sync();
}

std::vector<std::pair<std::uint32_t, QRect>> X11Client::configuredGeometries()
{
    // Every event before the round trip is in by its end.
    sync();
    readEvents();
    // Hands the list over and leaves an empty one, so each change is reported once.
    return std::exchange(configured_, {});
}

// Drains the queue without blocking, so callers make a round trip first to have the events there.
// Other kinds are discarded, including the errors of unchecked requests, which arrive here as type
// 0.
void X11Client::readEvents()
{
    while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        // The top bit marks events sent by another client with SendEvent; masking it off treats
        // them like the server's own.
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CONFIGURE_NOTIFY) {
            const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event.get());
            configured_.emplace_back(configure->window,
                                     QRect(configure->x, configure->y, configure->width, configure->height));
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (property->window == clockWindow_)
                clockTime_ = property->time;
        }
    }
}

// Makes a property change on a private window and reads the stamp from the PropertyNotify it
// causes. Geometry events met on the way are kept in configured_. Returns 0 when no stamp came.
std::uint32_t X11Client::serverTime()
{
    // Created on first use and kept for later calls. It is never mapped, as property events do not
    // need that.
    if (!clockWindow_) {
        clockWindow_ = xcb_generate_id(connection_);
        // xcb reads the values in ascending order of their mask bits: override-redirect first,
        // then the event mask.
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, clockWindow_, root_, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, rootVisual_, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          values);
    }
    // Appending nothing still changes the property, and the server stamps the change.
    clockTime_.reset();
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, clockWindow_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    sync();
    readEvents();
    return clockTime_.value_or(0);
}

// Any stamp other than `time` ends the wait. Each turn is a round trip to the server, which paces
// the loop without a sleep.
bool X11Client::waitForServerTimeAfter(std::uint32_t time)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline)
        if (serverTime() != time)
            return true;
    return false;
}

// Grabs only the first keycode that carries the keysym, and only with exactly these modifiers:
// Shift (1) and Control (4) make 5, and a further lock modifier would not match.
bool X11Client::grabKey(std::uint32_t keysym, std::uint16_t modifiers)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection_);
    Owned<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, keysym));
    xcb_key_symbols_free(symbols);
    if (!codes || *codes == XCB_NO_SYMBOL)
        return false;
    // The checked form waits for the server's verdict; a combination already grabbed by another
    // client comes back as an error.
    Owned<xcb_generic_error_t> error(
        xcb_request_check(connection_, xcb_grab_key_checked(connection_, 1, root_, modifiers, *codes,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
    return !error;
}

// Old monitors are deleted before new ones are set, and there is no way back: on a refusal
// partway, the monitors set so far remain.
bool X11Client::setMonitors(const std::vector<QRect> &monitors)
{
    // Those there now go first, the automatic one of the output included.
    Owned<xcb_randr_get_monitors_reply_t> present(
        xcb_randr_get_monitors_reply(connection_, xcb_randr_get_monitors(connection_, root_, 0), nullptr));
    if (!present)
        return false;
    // Deletion is unchecked, so a refusal does not stop the loop.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(present.get()); it.rem; xcb_randr_monitor_info_next(&it))
        xcb_randr_delete_monitor(connection_, root_, it.data->name);
    // The server lists an output that no monitor of ours claims as a monitor of its own: the
    // first monitor takes the screen's outputs.
    Owned<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        connection_, xcb_randr_get_screen_resources_current(connection_, root_), nullptr));
    std::vector<xcb_randr_output_t> outputs;
    if (resources) {
        const xcb_randr_output_t *first = xcb_randr_get_screen_resources_current_outputs(resources.get());
        outputs.assign(first, first + xcb_randr_get_screen_resources_current_outputs_length(resources.get()));
    }
    int index = 0;
    for (const QRect &rect : monitors) {
        xcb_randr_monitor_info_t info{};
        // For two monitors, TEST-0 gets the whole output list and TEST-1 none.
        const std::vector<xcb_randr_output_t> claimed = index == 0 ? outputs : std::vector<xcb_randr_output_t>{};
        info.nOutput = static_cast<std::uint16_t>(claimed.size());
        const QByteArray name = "TEST-" + QByteArray::number(index);
        info.name = atom(name.constData());
        info.primary = index == 0;
        info.x = static_cast<std::int16_t>(rect.x());
        info.y = static_cast<std::int16_t>(rect.y());
        info.width = static_cast<std::uint16_t>(rect.width());
        info.height = static_cast<std::uint16_t>(rect.height());
        // Four pixels to the millimetre: 1920 by 1080 is announced as 480 by 270 mm, about 102
        // dpi.
        info.width_in_millimeters = static_cast<std::uint32_t>(rect.width() / 4);
        info.height_in_millimeters = static_cast<std::uint32_t>(rect.height() / 4);
        // The request as the protocol lays it out, sent by hand: libxcb 1.15 sizes its own
        // SetMonitor wrongly and the server drops the connection.
        struct {
            std::uint8_t major = 0, minor = 0;
            std::uint16_t length = 0;
            std::uint32_t window = 0;
        } head;
        // Only the window is filled in here; xcb writes the opcodes and the length into head when
        // sending.
        head.window = root_;
        static const xcb_protocol_request_t request{3, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
        // xcb_send_request uses the two entries before the vector it is given, so the first two
        // are left free and parts + 2 is passed. The three used parts follow each other on the
        // wire: with one output, 8 + 24 + 4 = 36 bytes, or 9 units of four. nOutput must agree
        // with the size of the last part.
        iovec parts[5];
        parts[2].iov_base = &head;
        parts[2].iov_len = sizeof head;
        parts[3].iov_base = &info;
        parts[3].iov_len = sizeof info;
        parts[4].iov_base = const_cast<xcb_randr_output_t *>(claimed.data());
        parts[4].iov_len = claimed.size() * sizeof(xcb_randr_output_t);
        xcb_void_cookie_t cookie{xcb_send_request(connection_, XCB_REQUEST_CHECKED, parts + 2, &request)};
        Owned<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        if (error)
            return false;
        ++index;
    }
    sync();
    return isConnected();
}

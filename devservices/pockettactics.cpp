// Pocket Tactics, the stand-in game of the default run: it keeps one TCP connection and one UDP
// flow to its game server and checks that every message comes back, as the demo game servers
// of the local services echo them. Started under the capture library (scripts/demo-game.sh),
// its traffic goes through the client's relay.
//
//   pockettactics [--server ADDRESS] [--port PORT] [--rounds N] [--interval-ms MS] [--window]
//
// With --window it also shows a full-screen window on the X display in DISPLAY, titled
// "Pocket Tactics" and carrying its process id (_NET_WM_PID), as a game in front of the user
// does, and draws 60 frames a second into it; closing the window ends the game.
//
// It prints its sockets' local ports ("tcp port N", "udp port N") and each echo it gets, and
// "tcp connection reset" when its TCP connection was reset.
// One round sends a line over TCP and a datagram over UDP and waits for both echoes (a datagram
// is sent again after a second without answer, five times at most). Without --rounds it plays
// until it is stopped. Exit status 0 when every echo came back, 1 when one did not, 2 on bad
// arguments, sockets that cannot be opened or a window without a display.

#include <xcb/xcb.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

struct Options {
    std::string server = "127.0.131.1";
    int port = 9339;
    long rounds = 0; // 0: until stopped
    long intervalMs = 1000;
    bool window = false;
};

[[noreturn]] void usage(const char *why)
{
    std::fprintf(stderr,
                 "pockettactics: %s\nusage: pockettactics [--server ADDRESS] [--port PORT] [--rounds N] "
                 "[--interval-ms MS] [--window]\n",
                 why);
    std::exit(2);
}

long number(const char *text, long low, long high)
{
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low || value > high)
        usage("not a number in range");
    return value;
}

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--window") {
            options.window = true;
            continue;
        }
        if (i + 1 >= argc)
            usage("missing value");
        const char *value = argv[++i];
        if (name == "--server")
            options.server = value;
        else if (name == "--port")
            options.port = static_cast<int>(number(value, 1, 65535));
        else if (name == "--rounds")
            options.rounds = number(value, 0, 1000000);
        else if (name == "--interval-ms")
            options.intervalMs = number(value, 0, 60000);
        else
            usage("unknown option");
    }
    return options;
}

// The local port of a socket; 0 when it has none yet.
int localPort(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// Waits for `fd` to become readable; false after `timeout`.
bool readable(int fd, std::chrono::milliseconds timeout)
{
    pollfd p{fd, POLLIN, 0};
    int result;
    do
        result = ::poll(&p, 1, static_cast<int>(timeout.count()));
    while (result < 0 && errno == EINTR);
    return result > 0;
}

bool tcpRound(int fd, const std::string &line)
{
    if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return false;
    std::string echo;
    while (echo.size() < line.size()) {
        if (!readable(fd, std::chrono::seconds(10)))
            return false;
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, line.size() - echo.size()), 0);
        if (n <= 0)
            return false;
        echo.append(buffer, static_cast<std::size_t>(n));
    }
    return echo == line;
}

// Datagrams that came back. A thread of its own waits in a blocking receive: the capture
// library hands the client's replies over only to a receive call, never to poll().
class UdpInbox {
public:
    explicit UdpInbox(int fd) : fd_(fd), thread_([this] { run(); }) { thread_.detach(); }

    // True when `text` arrived within `timeout`; other datagrams (late echoes) are dropped.
    bool take(const std::string &text, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            while (!arrived_.empty()) {
                const std::string datagram = std::move(arrived_.front());
                arrived_.pop_front();
                if (datagram == text)
                    return true;
            }
            if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && arrived_.empty())
                return false;
        }
    }

private:
    void run()
    {
        char buffer[2048];
        for (;;) {
            const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, nullptr, nullptr);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return;
            std::lock_guard lock(mutex_);
            arrived_.emplace_back(buffer, static_cast<std::size_t>(n));
            changed_.notify_all();
        }
    }

    int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> arrived_;
    std::thread thread_;
};

bool udpRound(int fd, UdpInbox &inbox, const sockaddr_in &server, const std::string &text)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<const sockaddr *>(&server), sizeof server) < 0)
            return false;
        if (inbox.take(text, std::chrono::seconds(1)))
            return true;
    }
    return false;
}

// The game's window: as large as the screen, at its top-left corner, and asking a window manager
// for full screen. Its events are read on a thread of its own; closing the window ends the game.
class GameWindow {
public:
    // False, with the reason on stderr, when there is no display to show it on.
    bool open()
    {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "pockettactics: no X display for --window (DISPLAY=%s)\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        const xcb_screen_t *screen = screens.data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t values[] = {0x1b2a1e, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        const std::string title = "Pocket Tactics";
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        const char windowClass[] = "pockettactics\0PocketTactics";
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof windowClass, windowClass);
        const std::uint32_t pid = static_cast<std::uint32_t>(::getpid());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                            &pid);
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(std::strlen(host)), host);
        const xcb_atom_t fullscreen = atom("_NET_WM_STATE_FULLSCREEN");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                            &fullscreen);
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, protocols_, XCB_ATOM_ATOM, 32, 1,
                            &deleteWindow_);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
        std::printf("window 0x%x\n", window_);
        std::fflush(stdout);
        std::thread([this] { run(); }).detach();
        std::thread([this, width = screen->width_in_pixels, height = screen->height_in_pixels] {
            draw(width, height);
        }).detach();
        return true;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    void run()
    {
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection_)) {
            const bool closing =
                (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE
                && reinterpret_cast<xcb_client_message_event_t *>(event)->type == protocols_
                && reinterpret_cast<xcb_client_message_event_t *>(event)->data.data32[0] == deleteWindow_;
            std::free(event);
            if (closing) {
                std::printf("window closed\n");
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        // The display went away: the game plays on without its window.
    }

    // Frames at a steady 60 a second, as a game presents them: a marker that crosses the
    // window, so that the server sees each frame's drawing (the overlay's frame rate).
    void draw(std::uint16_t width, std::uint16_t height)
    {
        const xcb_gcontext_t marker = xcb_generate_id(connection_);
        const std::uint32_t colours[] = {0x3fa86b, 0x1b2a1e};
        xcb_create_gc(connection_, marker, window_, XCB_GC_FOREGROUND, &colours[0]);
        const xcb_gcontext_t background = xcb_generate_id(connection_);
        xcb_create_gc(connection_, background, window_, XCB_GC_FOREGROUND, &colours[1]);
        constexpr std::int16_t Side = 24;
        const std::int16_t y = static_cast<std::int16_t>(height / 2 - Side / 2);
        auto next = std::chrono::steady_clock::now();
        for (std::uint32_t frame = 0; !xcb_connection_has_error(connection_); ++frame) {
            const auto x = [&](std::uint32_t n) {
                const std::uint32_t room = std::max<std::uint32_t>(width, Side + 1) - Side;
                return static_cast<std::int16_t>((n * 8) % room);
            };
            const xcb_rectangle_t old{x(frame - 1), y, Side, Side}, now{x(frame), y, Side, Side};
            if (frame)
                xcb_poly_fill_rectangle(connection_, window_, background, 1, &old);
            xcb_poly_fill_rectangle(connection_, window_, marker, 1, &now);
            xcb_flush(connection_);
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t deleteWindow_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(options.port));
    if (::inet_pton(AF_INET, options.server.c_str(), &server.sin_addr) != 1)
        usage("the server is not an IPv4 address");

    std::printf("Pocket Tactics %d playing on %s:%d\n", static_cast<int>(::getpid()), options.server.c_str(),
                options.port);
    std::fflush(stdout);
    GameWindow window;
    if (options.window && !window.open())
        return 2;
    const int tcp = ::socket(AF_INET, SOCK_STREAM, 0);
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (tcp < 0 || udp < 0) {
        std::perror("pockettactics: socket");
        return 2;
    }
    const int on = 1;
    ::setsockopt(tcp, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (::connect(tcp, reinterpret_cast<const sockaddr *>(&server), sizeof server) != 0) {
        std::perror("pockettactics: connect");
        return 1;
    }
    std::printf("tcp port %d\n", localPort(tcp));
    std::fflush(stdout);

    std::unique_ptr<UdpInbox> inbox;
    for (long round = 1; options.rounds == 0 || round <= options.rounds; ++round) {
        if (!inbox) {
            // The capture library learns of a UDP socket at its first datagram: the receiver waits
            // only after it.
            const std::string hello = "pocket-tactics hello";
            ::sendto(udp, hello.data(), hello.size(), 0, reinterpret_cast<const sockaddr *>(&server), sizeof server);
            inbox = std::make_unique<UdpInbox>(udp);
            std::printf("udp port %d\n", localPort(udp));
        }
        const std::string tcpLine = "pocket-tactics move " + std::to_string(round) + "\n";
        errno = 0;
        if (!tcpRound(tcp, tcpLine)) {
            if (errno == ECONNRESET)
                std::printf("tcp connection reset\n");
            std::printf("tcp echo %ld missing\n", round);
            std::fflush(stdout);
            std::_Exit(1);
        }
        std::printf("tcp echo %ld\n", round);
        if (!udpRound(udp, *inbox, server, "pocket-tactics state " + std::to_string(round))) {
            std::printf("udp echo %ld missing\n", round);
            std::fflush(stdout);
            std::_Exit(1);
        }
        std::printf("udp echo %ld\n", round);
        std::fflush(stdout);
        if (options.intervalMs > 0 && (options.rounds == 0 || round < options.rounds))
            std::this_thread::sleep_for(std::chrono::milliseconds(options.intervalMs));
    }
    ::close(tcp);
    std::printf("every echo received\n");
    std::fflush(stdout);
    // The receiving thread stays blocked on the UDP socket: leave without unwinding it.
    std::_Exit(0);
}

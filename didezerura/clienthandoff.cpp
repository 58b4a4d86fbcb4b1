#include "clienthandoff.h"

#include "enginepool.h"
#include "relayedconnection.h"

#include <boost/asio/post.hpp>

#include <utility>

namespace didezerura::detail {

namespace {
// A batch's room is kept for the next when it is this small: a flow of small messages then
// allocates nothing, while the room of a bulk flow's batches goes back at once instead of
// staying with every connection that was busy once.
constexpr std::size_t KeptRoom = 16 * 1024;
} // namespace

ClientHandoff::ClientHandoff(boost::asio::io_context &client, BridgePoolDescriptor descriptor)
    : client_(client), descriptor_(descriptor), generation_(engine_generation()), work_(client.get_executor())
{
}

void ClientHandoff::socket_created(const BridgePoolSocketStartupInfo &info)
{
    Report report;
    report.kind = Kind::SocketCreated;
    report.created = info;
    push(std::move(report));
}

void ClientHandoff::payload(const char *data, std::size_t length)
{
    Report report;
    report.kind = Kind::Payload;
    push(std::move(report), data, length);
}

void ClientHandoff::upstream_state(bool open)
{
    Report report;
    report.kind = Kind::UpstreamState;
    report.open = open;
    push(std::move(report));
}

void ClientHandoff::fin_received()
{
    Report report;
    report.kind = Kind::FinReceived;
    push(std::move(report));
}

void ClientHandoff::game_socket_ended(bool reading, const boost::system::error_code &error)
{
    Report report;
    report.kind = Kind::GameSocketEnded;
    report.open = reading;
    report.error = error;
    push(std::move(report));
}

void ClientHandoff::rtt_measured(std::shared_ptr<BridgePoolSocket> leg, Ping ping)
{
    Report report;
    report.kind = Kind::Rtt;
    report.leg = std::move(leg);
    report.ping = ping;
    push(std::move(report));
}

void ClientHandoff::finished(std::optional<std::string> rejection, std::shared_ptr<BridgePoolSocket> leg,
                             bool by_client)
{
    if (by_client) {
        std::lock_guard lock(mutex_);
        cut_ = true;
        reports_.clear();
        bytes_.clear();
    }
    Report report;
    report.kind = Kind::Finished;
    report.rejection = std::move(rejection);
    report.leg = std::move(leg);
    push(std::move(report));
}

void ClientHandoff::hold(bool held)
{
    std::lock_guard lock(mutex_);
    held_ = held;
    if (!held && !posted_ && (!reports_.empty() || has_held_back_) && !abandoned_) {
        posted_ = true;
        boost::asio::post(client_, [self = shared_from_this()] { self->drain(); });
    }
}

bool ClientHandoff::full()
{
    std::lock_guard lock(mutex_);
    if (bytes_.size() + held_back_bytes_ < FullAt || finished_ || abandoned_)
        return false;
    wants_room_ = true;
    return true;
}

void ClientHandoff::set_room_handler(std::function<void()> handler)
{
    std::lock_guard lock(mutex_);
    room_handler_ = std::move(handler);
}

void ClientHandoff::abandon()
{
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    reports_.clear();
    bytes_.clear();
    room_handler_ = nullptr;
    work_.reset();
}

void ClientHandoff::push(Report report, const char *data, std::size_t length)
{
    {
        std::lock_guard lock(mutex_);
        if (finished_ || abandoned_)
            return;
        if (report.kind == Kind::Finished)
            finished_ = true;
        if (length) {
            // A bulk flow's batch fills at once rather than growing, and copying, read by read.
            if (bytes_.empty() && length >= KeptRoom && bytes_.capacity() < FullAt + length)
                bytes_.reserve(FullAt + length);
            report.offset = bytes_.size();
            report.length = length;
            bytes_.insert(bytes_.end(), data, data + length);
        }
        reports_.push_back(std::move(report));
        if (posted_)
            return;
        posted_ = true;
    }
    // Posted once the lock is free: the client's thread, woken by the post, may run at once and
    // would wait for the lock otherwise. The engine's termination stops the workers before the
    // client's io_context may go, so the post still finds it.
    boost::asio::post(client_, [self = shared_from_this()] { self->drain(); });
}

void ClientHandoff::drain()
{
    std::vector<Report> reports;
    std::vector<char> bytes;
    bool room = false;
    std::function<void()> room_handler;
    {
        std::lock_guard lock(mutex_);
        posted_ = false;
        if (abandoned_ || generation_ != engine_generation()) {
            abandoned_ = true;
            reports_.clear();
            bytes_.clear();
            held_back_bytes_ = 0;
            has_held_back_ = false;
            room_handler_ = nullptr;
            work_.reset();
            held_back_ = {};
            held_back_data_ = {};
            return;
        }
        reports.swap(reports_);
        bytes.swap(bytes_);
        reports_.swap(spare_reports_);
        bytes_.swap(spare_bytes_);
        room = wants_room_;
        wants_room_ = false;
        if (room)
            room_handler = room_handler_;
    }
    // The room is there from now: the connection reads its next batch while this one goes.
    if (room && room_handler)
        room_handler();
    bool last = false;
    bool holding = false;
    if (!held_back_.empty()) {
        run(held_back_, held_back_data_, holding, last);
        if (held_back_.empty())
            held_back_data_.clear();
    }
    if (!last)
        run(reports, bytes, holding, last);
    else
        reports.clear();
    if (!reports.empty()) {
        // Held back: they stay in their batch's bytes, and are copied only behind others held
        // from an earlier batch.
        if (held_back_.empty()) {
            held_back_.swap(reports);
            held_back_data_.swap(bytes);
        } else {
            for (Report &report : reports) {
                if (report.length) {
                    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(report.offset);
                    report.offset = held_back_data_.size();
                    held_back_data_.insert(held_back_data_.end(), from,
                                           from + static_cast<std::ptrdiff_t>(report.length));
                }
                held_back_.push_back(std::move(report));
            }
            reports.clear();
        }
    }
    bytes.clear();
    std::size_t held_bytes = 0;
    for (const Report &report : held_back_)
        held_bytes += report.length;
    std::unique_lock lock(mutex_);
    if (last) {
        room_handler_ = nullptr;
        work_.reset();
        held_back_ = {};
        held_back_data_ = {};
        held_back_bytes_ = 0;
        has_held_back_ = false;
        return;
    }
    held_back_bytes_ = held_bytes;
    has_held_back_ = !held_back_.empty();
    // A finish that came while this drain ran lets what is held back go; it may have found this
    // drain still marked posted.
    if (has_held_back_ && finished_ && !posted_ && !abandoned_) {
        posted_ = true;
        boost::asio::post(client_, [self = shared_from_this()] { self->drain(); });
    }
    if (reports.capacity() * sizeof(Report) <= KeptRoom && spare_reports_.capacity() < reports.capacity())
        spare_reports_.swap(reports);
    if (bytes.capacity() <= KeptRoom && spare_bytes_.capacity() < bytes.capacity())
        spare_bytes_.swap(bytes);
    // The connection found no room while what is held back counted: there is room once it went.
    if (!wants_room_ || bytes_.size() + held_back_bytes_ >= FullAt)
        return;
    wants_room_ = false;
    room_handler = room_handler_;
    lock.unlock();
    if (room_handler)
        room_handler();
}

void ClientHandoff::run(std::vector<Report> &reports, const std::vector<char> &bytes, bool &holding, bool &last)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        Report &report = reports[i];
        if (report.kind != Kind::Finished && cut_)
            continue;
        // Held back: what came from the destination, and, to keep its order, all of it after
        // the first held. A finish in this batch was seen before it began: nothing is held then.
        const bool downstream = report.kind == Kind::Payload || report.kind == Kind::FinReceived;
        if (downstream && (holding || (held_ && !finished_))) {
            holding = true;
            if (kept != i)
                reports[kept] = std::move(report);
            ++kept;
            continue;
        }
        deliver(report, bytes);
        if (report.kind == Kind::Finished) {
            last = true;
            kept = 0;
            break;
        }
    }
    reports.resize(kept);
}

void ClientHandoff::deliver(const Report &report, const std::vector<char> &bytes)
{
    const BridgePoolDescriptor d = descriptor_;
    switch (report.kind) {
    case Kind::SocketCreated:
        if (const auto callback = quorvan_callback_connection_socket_created)
            invoke_client(d, "socket created", [&] { callback(&*report.created); });
        break;
    case Kind::Payload:
        if (const auto callback = quorvan_callback_connection_payload_received)
            invoke_client(d, "payload received", [&] { callback(d, bytes.data() + report.offset, report.length); });
        break;
    case Kind::UpstreamState:
        if (finished_)
            break;
        if (const auto callback = quorvan_callback_connection_upstream_buffer_state_changed)
            invoke_client(d, "upstream buffer state", [&] { callback(d, report.open); });
        break;
    case Kind::FinReceived:
        if (const auto callback = quorvan_callback_connection_tcp_fin_received)
            invoke_client(d, "FIN received", [&] { callback(d); });
        break;
    case Kind::GameSocketEnded:
        if (const auto callback = quorvan_callback_connection_game_socket_ended)
            invoke_client(d, "game socket ended", [&] { callback(d, report.open, report.error); });
        break;
    case Kind::Rtt:
        if (report.leg)
            if (const auto callback = quorvan_callback_connection_socket_rtt_measured)
                invoke_client(d, "socket RTT", [&] { callback(report.leg, report.ping); });
        // The socket's report may have closed the connection.
        if (finished_)
            break;
        if (const auto callback = quorvan_callback_connection_ping_measured)
            invoke_client(d, "ping measured", [&] { callback(d, report.ping); });
        break;
    case Kind::Finished:
        if (report.rejection) {
            if (const auto callback = quorvan_callback_connection_rejected)
                invoke_client(d, "rejected", [&] { callback(d, report.rejection->c_str()); });
        } else if (const auto callback = quorvan_callback_connection_close_initiated) {
            invoke_client(d, "close initiated", [&] { callback(d); });
        }
        if (report.leg && socket_closing(report.leg))
            if (const auto callback = quorvan_callback_connection_socket_closed)
                invoke_client(d, "socket closed", [&] { callback(report.leg); });
        if (const auto callback = quorvan_callback_connection_closed)
            invoke_client(d, "closed", [&] { callback(d); });
        break;
    }
}

} // namespace didezerura::detail

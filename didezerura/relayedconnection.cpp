#include "relayedconnection.h"

#include "bridgepeer.h"
#include "didezerura.h"
#include "relaynetwork.h"
#include "turnlane.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/format.hpp>

#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace didezerura::detail {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

constexpr std::chrono::seconds ConnectTimeout{10};
// A busy leg reads until its socket would block, but at most this many times in a row before
// the other connections of the thread get their turn.
constexpr int ReadsPerTurn = 16;
// A stream leg waits for its socket with a small read into a buffer of its own, and takes what
// follows at once in large pieces into the thread's shared space: each connection, busy or
// quiet, keeps only the small buffer for its life. A datagram leg needs room for the largest
// datagram.
constexpr std::size_t FirstReadSize = 4096;
constexpr std::size_t ReadSize = 65536;
// Small payloads share a chunk of the upstream stream, so one write carries many.
constexpr std::size_t ChunkSize = 65536;
// Datagrams move in batches of this many per system call (recvmmsg, sendmmsg): on a busy flow
// the calls, not the bytes, are what costs.
constexpr std::size_t DatagramBatch = 32;

// Room for one batch of the largest datagrams, shared by every datagram leg of the engine's
// thread: the batch is delivered before the next is read. Left uninitialised, so only the pages
// that datagrams really fill become resident.
char *datagram_batch_space()
{
    thread_local const std::unique_ptr<char[]> space(new char[DatagramBatch * ReadSize]);
    return space.get();
}

// The large reads of every stream leg of the engine's thread: what one read takes is delivered
// or parsed before the next. Left uninitialised, as the datagrams' space.
char *stream_read_space()
{
    thread_local const std::unique_ptr<char[]> space(new char[ReadSize]);
    return space.get();
}

std::string prefix(BridgePoolDescriptor descriptor)
{
    return bridge_pool_prefix(descriptor);
}

template <class Fn>
void invoke(BridgePoolDescriptor descriptor, const char *what, Fn &&fn)
{
    invoke_client(descriptor, what, std::forward<Fn>(fn));
}

struct LiveSockets {
    std::mutex mutex;
    std::uint64_t next = 0;
    // By address; the number orders them by creation.
    std::unordered_map<const BridgePoolSocket *, std::pair<std::uint64_t, std::shared_ptr<BridgePoolSocket>>> sockets;
};

LiveSockets &live_sockets()
{
    static LiveSockets instance;
    return instance;
}

} // namespace

void socket_opened(const std::shared_ptr<BridgePoolSocket> &socket)
{
    if (!socket)
        return;
    std::lock_guard lock(live_sockets().mutex);
    LiveSockets &live = live_sockets();
    live.sockets[socket.get()] = {live.next++, socket};
}

bool socket_closing(const std::shared_ptr<BridgePoolSocket> &socket)
{
    std::lock_guard lock(live_sockets().mutex);
    return live_sockets().sockets.erase(socket.get()) > 0;
}

void close_remaining_sockets()
{
    std::vector<std::pair<std::uint64_t, std::shared_ptr<BridgePoolSocket>>> remaining;
    {
        std::lock_guard lock(live_sockets().mutex);
        for (auto &[address, entry] : live_sockets().sockets)
            remaining.push_back(std::move(entry));
        live_sockets().sockets.clear();
    }
    std::sort(remaining.begin(), remaining.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    if (remaining.empty())
        return;
    engine_log_debug("[BridgePool] The engine stopped: closing " + std::to_string(remaining.size())
                     + " further bridge sockets");
    for (const auto &entry : remaining) {
        const auto callback = quorvan_callback_connection_socket_closed;
        if (!callback)
            return;
        try {
            callback(entry.second);
        } catch (const std::exception &e) {
            engine_log_error(std::string("[BridgePool] The client's socket closed callback failed: ") + e.what());
        } catch (...) {
            engine_log_error("[BridgePool] The client's socket closed callback failed");
        }
    }
}

void forget_sockets()
{
    std::lock_guard lock(live_sockets().mutex);
    live_sockets().sockets.clear();
}

void DatagramQueue::push(const std::uint8_t *data, std::size_t length)
{
    // What was sent is cut off once it is most of the buffer, so that a flow that never empties
    // its queue does not grow it for ever.
    if (head_offset_ > ChunkSize && head_offset_ * 2 > bytes_.size()) {
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(head_offset_));
        sizes_.erase(sizes_.begin(), sizes_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
        head_offset_ = 0;
    }
    bytes_.insert(bytes_.end(), data, data + length);
    sizes_.push_back(static_cast<std::uint32_t>(length));
}

std::size_t DatagramQueue::peek(iovec *vectors, std::size_t most)
{
    std::size_t offset = head_offset_;
    std::size_t count = 0;
    for (std::size_t i = head_; i < sizes_.size() && count < most; ++i, ++count) {
        vectors[count] = {bytes_.data() + offset, sizes_[i]};
        offset += sizes_[i];
    }
    return count;
}

std::size_t DatagramQueue::pop(std::size_t count)
{
    std::size_t bytes = 0;
    for (; count && head_ < sizes_.size(); --count, ++head_)
        bytes += sizes_[head_];
    head_offset_ += bytes;
    if (empty()) {
        // A burst's room is kept for the next one, unless it was a large one.
        if (bytes_.capacity() > (std::size_t(1) << 20)) {
            bytes_ = {};
            sizes_ = {};
        }
        bytes_.clear();
        sizes_.clear();
        head_ = 0;
        head_offset_ = 0;
    }
    return bytes;
}

std::shared_ptr<RelayedConnection> RelayedConnection::make(asio::io_context &io, asio::io_context &client,
                                                           BridgePoolDescriptor descriptor, Target target,
                                                           const EngineSettings &settings)
{
    auto connection = std::make_shared<RelayedConnection>(io, client, descriptor, std::move(target), settings);
    if (connection->handoff_)
        connection->handoff_->set_room_handler([weak = std::weak_ptr<RelayedConnection>(connection), worker = &io] {
            asio::post(*worker, [weak] {
                if (const auto self = weak.lock())
                    self->room_for_client();
            });
        });
    return connection;
}

RelayedConnection::RelayedConnection(asio::io_context &io, asio::io_context &client, BridgePoolDescriptor descriptor,
                                     Target target, const EngineSettings &settings)
    : io_(io), handoff_(&io == &client ? nullptr : std::make_shared<ClientHandoff>(client, descriptor)),
      descriptor_(descriptor), id_text_("bridgepool-" + std::to_string(descriptor)), target_(std::move(target)),
      ping_interval_(settings.connection_ping_interval), full_at_(settings.upstream_full),
      open_at_(std::min(settings.upstream_open, settings.upstream_full)),
      limit_(std::max(settings.upstream_limit, settings.upstream_full)), tcp_(io), udp_(io), connect_timer_(io),
      ping_timer_(io)
{
    if (via_bridge()) {
        bridge::Header header;
        header.transport = static_cast<std::uint8_t>(target_.transport);
        header.address = target_.destination;
        header.port = target_.port;
        const auto bytes = bridge::encode_header(header);
        pending_.emplace_back(bytes.begin(), bytes.end());
        add_buffered(bytes.size());
    }
}

RelayedConnection::~RelayedConnection()
{
    note_held(0, buffered_);
}

std::optional<testing::ConnectionState> RelayedConnection::locked_state() const
{
    const auto lock = guard();
    if (finished())
        return std::nullopt;
    return state();
}

void RelayedConnection::abandon()
{
    const auto lock = guard();
    // The client's count may be gone with the client once the engine terminates.
    if (game_)
        game_->forget_counts();
    if (handoff_)
        handoff_->abandon();
}

testing::ConnectionState RelayedConnection::state() const
{
    testing::ConnectionState s;
    s.descriptor = descriptor_;
    s.transport = target_.transport;
    s.first_bridge = BridgeServerID(target_.bridge_id);
    s.started = phase_ != Phase::Created;
    s.connected = phase_ == Phase::Open && (!via_bridge() || bridge_opened_);
    s.upstream_bytes = upstream_bytes_;
    s.downstream_bytes = downstream_bytes_;
    s.upstream_buffered = buffered_;
    s.suspended = suspended_;
    s.carries_game_socket = game_.has_value();
    s.waiting_for_game = downstream_parked_for_game_;
    return s;
}

int RelayedConnection::start(const void *data, std::size_t length)
{
    const auto lock = guard();
    if (phase_ != Phase::Created)
        return QUORVAN_ERROR_CONNECTION_STATE;
    if (length && !data)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    phase_ = Phase::Opening;
    if (length)
        queue_upstream(data, length);
    asio::post(io_, [self = shared_from_this()] {
        const auto lock = self->guard();
        self->open();
    });
    return QUORVAN_OK;
}

int RelayedConnection::send(const void *data, std::size_t length)
{
    const auto lock = guard();
    if (phase_ == Phase::Created || phase_ == Phase::Finished || fin_requested_)
        return QUORVAN_ERROR_CONNECTION_STATE;
    if (length && !data)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    if (!length)
        return QUORVAN_OK;
    if (target_.transport == ConnectionTransportUdp && length > bridge::MaxFramePayload)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    if (buffered_ + length > limit_)
        return QUORVAN_ERROR_BUFFER_FULL;
    // Past the process's cap a stream takes no more once it holds a little: the client keeps
    // the bytes and reads its game no more until the report of room, which comes once what waits
    // here has left.
    if (stream() && buffered_ > open_at_ && held_over_cap()) {
        note_held_full();
        return QUORVAN_ERROR_BUFFER_FULL;
    }
    if (handoff_ && !stream()) {
        // The worker sends: what the client hands over meanwhile leaves with it.
        queue_upstream(data, length);
        if (phase_ == Phase::Open)
            post_upstream();
        return QUORVAN_OK;
    }
    if (!stream()) {
        // Queued, and sent with the others the relay hands over before the thread comes back.
        queue_upstream(data, length);
        if (phase_ == Phase::Open && !write_busy_ && !flush_posted_) {
            flush_posted_ = true;
            asio::post(io_, [self = shared_from_this()] {
                const auto lock = self->guard();
                self->flush_posted_ = false;
                self->write_upstream();
            });
        }
        return QUORVAN_OK;
    }
    if (phase_ == Phase::Open && !write_busy_ && !upstream_waiting() && !via_bridge()) {
        const std::size_t taken = send_now(data, length);
        if (taken == length)
            return QUORVAN_OK;
        queue_upstream(static_cast<const std::uint8_t *>(data) + taken, length - taken);
        if (handoff_) {
            // The socket is full: these bytes wait for room, which the worker watches for.
            note_buffered();
            post_upstream();
        } else {
            write_upstream();
        }
        return QUORVAN_OK;
    }
    queue_upstream(data, length);
    if (phase_ == Phase::Open && handoff_)
        post_upstream();
    else if (phase_ == Phase::Open)
        write_upstream();
    return QUORVAN_OK;
}

void RelayedConnection::post_upstream()
{
    if (flush_posted_)
        return;
    flush_posted_ = true;
    asio::post(io_, [self = shared_from_this()] {
        const auto lock = self->guard();
        self->flush_posted_ = false;
        if (self->phase_ != Phase::Open)
            return;
        if (self->stream())
            self->write_stream_now();
        if (self->finished())
            return;
        self->write_upstream();
        self->note_buffered();
        if (self->fin_requested_ && !self->write_busy_)
            self->after_upstream_drained();
    });
}

void RelayedConnection::write_stream_now()
{
    // What the socket takes at once leaves in one gathered send, without a completion; only the
    // rest waits for the socket to have room.
    constexpr std::size_t MostBuffers = 16;
    if (!write_busy_ && up_pipe_.held() && !drain_upstream_pipe())
        return;
    while (!write_busy_ && !pending_.empty()) {
        std::array<asio::const_buffer, MostBuffers> buffers;
        std::size_t count = 0;
        std::size_t offered = 0;
        for (auto it = pending_.begin(); it != pending_.end() && count < MostBuffers; ++it, ++count) {
            buffers[count] = asio::buffer(*it);
            offered += it->size();
        }
        error_code ec;
        // The unused entries are empty and add nothing to the send.
        std::size_t sent = tcp_.write_some(buffers, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again)
            return;
        if (ec)
            return end("Cannot send upstream: " + ec.message());
        if (leg_)
            leg_->add_bytes_sent(sent);
        const std::size_t written = sent;
        while (sent && !pending_.empty()) {
            if (pending_.front().size() <= sent) {
                sent -= pending_.front().size();
                pending_.pop_front();
            } else {
                auto &front = pending_.front();
                front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(sent));
                sent = 0;
            }
        }
        release_upstream(written);
        if (written < offered)
            return;
    }
}

int RelayedConnection::fin()
{
    const auto lock = guard();
    if (target_.transport != ConnectionTransportTcp || phase_ == Phase::Created || phase_ == Phase::Finished
        || fin_requested_)
        return QUORVAN_ERROR_CONNECTION_STATE;
    // The engine reads the game's side itself and passes its FIN on.
    if (game_)
        return QUORVAN_ERROR_CONNECTION_STATE;
    fin_requested_ = true;
    queue_fin();
    if (phase_ == Phase::Open && handoff_) {
        post_upstream();
    } else if (phase_ == Phase::Open) {
        write_upstream();
        if (!write_busy_)
            after_upstream_drained();
    }
    return QUORVAN_OK;
}

void RelayedConnection::queue_fin()
{
    if (!via_bridge())
        return;
    std::vector<std::uint8_t> frame;
    bridge::append_frame(frame, bridge::FrameType::Fin, nullptr, 0);
    add_buffered(frame.size());
    pending_.push_back(std::move(frame));
}

int RelayedConnection::take_game_socket(int socket, std::function<void(bool, std::size_t)> counted)
{
    const auto lock = guard();
    // Taken before the start, the side is there before the destination's first byte; taken
    // later, what the destination sent before went to the client as payloads.
    if (target_.transport != ConnectionTransportTcp || phase_ == Phase::Finished || fin_requested_ || game_)
        return QUORVAN_ERROR_CONNECTION_STATE;
    game_.emplace(io_, static_cast<GameSide::Owner &>(*this), std::move(counted));
    if (const int error = game_->assign(socket)) {
        game_.reset();
        return error;
    }
    if (phase_ == Phase::Open)
        asio::post(io_, [self = shared_from_this()] {
            const auto lock = self->guard();
            self->read_game();
        });
    return QUORVAN_OK;
}

void RelayedConnection::read_game()
{
    if (game_ && phase_ == Phase::Open)
        game_->read();
}

std::size_t RelayedConnection::send_now(const void *data, std::size_t length)
{
    // Nothing waits before these bytes: the socket (non-blocking) takes what it has room for now,
    // which saves a copy and a completion, and only the rest is queued. Any error but a full
    // socket shows again on the queued write, which handles it.
    error_code ec;
    const std::size_t sent = tcp_.write_some(asio::buffer(data, length), ec);
    if (ec || !sent)
        return 0;
    upstream_bytes_ += sent;
    if (leg_)
        leg_->add_bytes_sent(sent);
    return sent;
}

void RelayedConnection::game_bytes(const char *data, std::size_t length)
{
    // The destination is gone.
    if (peer_reset_)
        return;
    if (!write_busy_ && !upstream_waiting() && via_bridge())
        return send_frames_now(reinterpret_cast<const std::uint8_t *>(data), length);
    if (!write_busy_ && !upstream_waiting() && !via_bridge()) {
        const std::size_t taken = send_now(data, length);
        if (taken == length)
            return;
        data += taken;
        length -= taken;
    }
    queue_upstream(data, length);
    write_upstream();
}

std::optional<ssize_t> RelayedConnection::game_splice(int game, std::size_t most)
{
    // Copies that wait go first; a bridge leg frames the pipe's bytes as they leave.
    if (target_.transport != ConnectionTransportTcp || phase_ != Phase::Open || peer_reset_ || fin_requested_
        || !pending_.empty() || up_pipe_failed_ || (up_pipe_.held() && up_pipe_.room() < SpliceReadRoom))
        return std::nullopt;
    if (!up_pipe_.is_open() && !up_pipe_.open(SplicePipeSize)) {
        up_pipe_failed_ = true;
        return std::nullopt;
    }
    const ssize_t moved = up_pipe_.fill(game, most);
    if (moved <= 0)
        return moved;
    upstream_bytes_ += static_cast<std::size_t>(moved);
    add_buffered(static_cast<std::size_t>(moved));
    return moved;
}

void RelayedConnection::game_pipe_filled(std::size_t length)
{
    downstream_bytes_ += length;
    if (leg_)
        leg_->add_bytes_received(length);
}

void RelayedConnection::game_spliced()
{
    if (!write_busy_ && !drain_upstream_pipe() && !finished())
        write_upstream();
}

bool RelayedConnection::drain_upstream_pipe()
{
    while (up_pipe_.held()) {
        if (via_bridge() && up_frame_left_ == 0) {
            // A frame of what the pipe holds now: its header leaves before its payload.
            up_frame_left_ = std::min(up_pipe_.held(), bridge::MaxFramePayload);
            up_frame_header_ = {static_cast<std::uint8_t>(bridge::FrameType::Data),
                                static_cast<std::uint8_t>(up_frame_left_ >> 8),
                                static_cast<std::uint8_t>(up_frame_left_ & 0xff)};
            up_header_left_ = up_frame_header_.size();
        }
        if (up_header_left_) {
            const ssize_t sent =
                ::send(tcp_.native_handle(), up_frame_header_.data() + (up_frame_header_.size() - up_header_left_),
                       up_header_left_, MSG_DONTWAIT | MSG_NOSIGNAL | MSG_MORE);
            if (sent < 0) {
                const int code = errno;
                if (code == EINTR)
                    continue;
                if (code == EAGAIN || code == EWOULDBLOCK)
                    return false;
                end("Cannot send upstream: " + error_code(code, boost::system::system_category()).message());
                return false;
            }
            up_header_left_ -= static_cast<std::size_t>(sent);
            if (leg_)
                leg_->add_bytes_sent(static_cast<std::size_t>(sent));
            continue;
        }
        const ssize_t sent = up_pipe_.drain(tcp_.native_handle(), via_bridge() ? up_frame_left_ : up_pipe_.held());
        if (sent <= 0) {
            const int code = errno;
            if (sent == 0 || code == EAGAIN || code == EWOULDBLOCK)
                return false;
            end("Cannot send upstream: " + error_code(code, boost::system::system_category()).message());
            return false;
        }
        if (leg_)
            leg_->add_bytes_sent(static_cast<std::size_t>(sent));
        if (via_bridge())
            up_frame_left_ -= static_cast<std::size_t>(sent);
        release_upstream(static_cast<std::size_t>(sent));
        if (finished())
            return false;
    }
    return true;
}

void RelayedConnection::send_frames_now(const std::uint8_t *data, std::size_t length)
{
    // The frames' headers and the caller's bytes leave in one gathered send; only what the bridge's
    // socket has no room for now is copied into the queue, framed.
    constexpr std::size_t MostFrames = 8;
    std::array<std::array<std::uint8_t, bridge::FrameHeaderSize>, MostFrames> headers;
    std::array<iovec, 2 * MostFrames> vectors;
    upstream_bytes_ += length;
    std::size_t done = 0;
    while (done < length) {
        std::size_t count = 0;
        std::size_t offered = 0;
        std::size_t at = done;
        for (std::size_t frame = 0; frame < MostFrames && at < length; ++frame) {
            const std::size_t part = std::min(length - at, bridge::MaxFramePayload);
            headers[frame] = {static_cast<std::uint8_t>(bridge::FrameType::Data), static_cast<std::uint8_t>(part >> 8),
                              static_cast<std::uint8_t>(part & 0xff)};
            vectors[count++] = {headers[frame].data(), headers[frame].size()};
            vectors[count++] = {const_cast<std::uint8_t *>(data + at), part};
            offered += part + bridge::FrameHeaderSize;
            at += part;
        }
        msghdr message{};
        message.msg_iov = vectors.data();
        message.msg_iovlen = count;
        ssize_t sent = ::sendmsg(tcp_.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // A full socket or an error: the queued write waits for room, or tells the error.
        if (sent < 0)
            sent = 0;
        if (sent > 0 && leg_)
            leg_->add_bytes_sent(static_cast<std::size_t>(sent));
        if (static_cast<std::size_t>(sent) == offered) {
            done = at;
            continue;
        }
        // What did not leave: the rest of the frame the send stopped in as it is, the rest framed.
        std::size_t skip = static_cast<std::size_t>(sent);
        for (std::size_t i = 0; i < count; ++i) {
            if (skip >= vectors[i].iov_len) {
                skip -= vectors[i].iov_len;
                continue;
            }
            queue_framed(static_cast<const std::uint8_t *>(vectors[i].iov_base) + skip, vectors[i].iov_len - skip);
            skip = 0;
        }
        if (at < length)
            queue_frames(data + at, length - at);
        return write_upstream();
    }
}

void RelayedConnection::queue_framed(const std::uint8_t *bytes, std::size_t length)
{
    if (pending_.empty() || pending_.back().size() + length > ChunkSize)
        pending_.emplace_back().reserve(std::max(length, std::min<std::size_t>(ChunkSize, 4096)));
    pending_.back().insert(pending_.back().end(), bytes, bytes + length);
    add_buffered(length);
}

void RelayedConnection::queue_frames(const std::uint8_t *bytes, std::size_t length)
{
    // One frame per datagram; a TCP payload in frames of the largest size.
    std::size_t done = 0;
    do {
        const std::size_t part = std::min(length - done, bridge::MaxFramePayload);
        if (pending_.empty() || pending_.back().size() + part + bridge::FrameHeaderSize > ChunkSize)
            pending_.emplace_back().reserve(part + bridge::FrameHeaderSize);
        bridge::append_frame(pending_.back(), bridge::FrameType::Data, bytes + done, part);
        add_buffered(part + bridge::FrameHeaderSize);
        done += part;
    } while (done < length);
}

void RelayedConnection::game_ended(bool reading, const error_code &ec)
{
    if (handoff_)
        handoff_->game_socket_ended(reading, ec);
    else if (const auto callback = quorvan_callback_connection_game_socket_ended)
        invoke(descriptor_, "game socket ended", [&] { callback(descriptor_, reading, ec); });
    if (finished())
        return;
    if (!reading)
        return end("Cannot write payload to app socket: " + ec.message());
    if (ec == asio::error::eof) {
        fin_requested_ = true;
        queue_fin();
        write_upstream();
        if (!write_busy_)
            after_upstream_drained();
        return;
    }
    if (ec == asio::error::connection_reset) {
        reset_requested_ = true;
        return end("The game reset the connection");
    }
    end("Cannot receive payload from app socket: " + ec.message());
}

void RelayedConnection::game_room(bool fin_sent)
{
    if (fin_sent) {
        peer_fin_sent();
        if (finished())
            return;
    }
    if (downstream_parked_for_game_) {
        downstream_parked_for_game_ = false;
        // A direct leg has nothing more to read after the destination's FIN.
        if (!peer_fin_ || via_bridge())
            read_downstream();
    }
}

int RelayedConnection::rst()
{
    const auto lock = guard();
    if (target_.transport != ConnectionTransportTcp || phase_ == Phase::Created || phase_ == Phase::Finished)
        return QUORVAN_ERROR_CONNECTION_STATE;
    reset_requested_ = true;
    // On a worker the socket is the worker's: the finish has it closed there.
    if (!handoff_)
        close_sockets();
    end("The client reset the connection", true);
    return QUORVAN_OK;
}

int RelayedConnection::suspend(int waiting)
{
    const auto lock = guard();
    if (waiting <= 0)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    if (phase_ == Phase::Finished)
        return QUORVAN_ERROR_CONNECTION_STATE;
    suspended_ = true;
    if (handoff_)
        handoff_->hold(true);
    return QUORVAN_OK;
}

int RelayedConnection::resume()
{
    const auto lock = guard();
    if (phase_ == Phase::Finished)
        return QUORVAN_ERROR_CONNECTION_STATE;
    suspended_ = false;
    if (handoff_)
        handoff_->hold(false);
    if (read_parked_) {
        read_parked_ = false;
        // Posted: the client may resume from inside one of our own callbacks.
        asio::post(io_, [self = shared_from_this()] {
            const auto lock = self->guard();
            if (!self->finished() && !self->suspended_)
                self->read_downstream();
            else if (self->suspended_)
                self->read_parked_ = true;
        });
    }
    return QUORVAN_OK;
}

void RelayedConnection::room_for_client()
{
    const auto lock = guard();
    if (!parked_for_client_)
        return;
    parked_for_client_ = false;
    read_downstream();
}

void RelayedConnection::close(const std::string &reason)
{
    const auto lock = guard();
    end(reason, true);
}

void RelayedConnection::end(const std::string &reason, bool by_client)
{
    if (phase_ == Phase::Finished)
        return;
    engine_log_debug(prefix(descriptor_) + "Closing: " + reason);
    finish(std::nullopt, by_client);
}

void RelayedConnection::reject(const std::string &reason)
{
    if (phase_ == Phase::Finished)
        return;
    engine_log_debug(prefix(descriptor_) + "Rejected: " + reason);
    finish(reason);
}

void RelayedConnection::finish(std::optional<std::string> rejection, bool by_client)
{
    // The engine's table may hold the last reference, and lets go of it below.
    auto self = shared_from_this();
    phase_ = Phase::Finished;
    if (!handoff_ || io_.get_executor().running_in_this_thread()) {
        close_sockets();
    } else {
        asio::post(io_, [self] {
            const auto lock = self->guard();
            self->close_sockets();
        });
    }
    forget_connection(descriptor_);
    if (handoff_) {
        // Told by the caller, not by the thread: the worker's lane runs the connection's bulk
        // turns on a thread of its own, and an end found there is the connection's own.
        handoff_->finished(std::move(rejection), std::move(leg_), by_client);
        return;
    }
    asio::post(io_, [self, rejection = std::move(rejection), leg = std::move(leg_)] {
        const BridgePoolDescriptor d = self->descriptor_;
        if (rejection) {
            if (const auto callback = quorvan_callback_connection_rejected)
                invoke(d, "rejected", [&] { callback(d, rejection->c_str()); });
        } else if (const auto callback = quorvan_callback_connection_close_initiated) {
            invoke(d, "close initiated", [&] { callback(d); });
        }
        if (leg && socket_closing(leg))
            if (const auto callback = quorvan_callback_connection_socket_closed)
                invoke(d, "socket closed", [&] { callback(leg); });
        if (const auto callback = quorvan_callback_connection_closed)
            invoke(d, "closed", [&] { callback(d); });
    });
}

void RelayedConnection::close_sockets()
{
    error_code ignored;
    connect_timer_.cancel();
    ping_timer_.cancel();
    // A zero linger makes the close send a reset instead of a FIN. A bridge leg that ends before
    // the game's bytes left, or with them still in its socket, is reset too: a FIN would have the
    // kernel go on offering them to a bridge that does not read, and the bridge would wait for
    // them, holding its destination.
    bool reset = reset_requested_;
    if (!reset && via_bridge() && !both_finished_ && tcp_.is_open()) {
        int queued = 0;
        reset = buffered_ > 0 || (::ioctl(tcp_.native_handle(), SIOCOUTQ, &queued) == 0 && queued > 0);
    }
    if (reset && tcp_.is_open())
        tcp_.set_option(asio::socket_base::linger(true, 0), ignored);
    tcp_.close(ignored);
    udp_.close(ignored);
    up_pipe_.close();
    if (game_) {
        // A close while the destination's reset waited for the game still resets it.
        if (peer_reset_)
            game_->reset_on_close();
        game_->close();
    }
}

void RelayedConnection::open()
{
    if (phase_ != Phase::Opening)
        return;
    if (!stream()) {
        const asio::ip::udp::endpoint endpoint(target_.destination, target_.port);
        error_code ec;
        udp_.open(endpoint.protocol(), ec);
        if (!ec) {
            ::fcntl(udp_.native_handle(), F_SETFD, FD_CLOEXEC);
            udp_.connect(endpoint, ec);
        }
        if (ec)
            return reject(ec.message());
        return opened(target_.destination.is_v6() ? 6 : 4);
    }

    const asio::ip::tcp::endpoint endpoint =
        via_bridge() ? *target_.bridge : asio::ip::tcp::endpoint(target_.destination, target_.port);
    // Opened here rather than by the connect, so that the client's children never inherit it.
    error_code openError;
    tcp_.open(endpoint.protocol(), openError);
    if (openError)
        return reject(openError.message());
    ::fcntl(tcp_.native_handle(), F_SETFD, FD_CLOEXEC);
    connect_timer_.expires_after(ConnectTimeout);
    connect_timer_.async_wait([self = shared_from_this()](const error_code &ec) {
        const auto lock = self->guard();
        if (!ec && self->phase_ == Phase::Opening) {
            if (self->via_bridge())
                relay_network().refresh_bridges();
            self->reject("Connection timed out");
        }
    });
    tcp_.async_connect(endpoint, [self = shared_from_this(), endpoint](const error_code &ec) {
        const auto lock = self->guard();
        if (self->phase_ != Phase::Opening)
            return;
        self->connect_timer_.cancel();
        if (ec) {
            // A bridge on this machine may have moved while the local services were away.
            if (self->via_bridge())
                relay_network().refresh_bridges();
            return self->reject(ec.message());
        }
        // Nothing, not even the header naming the destination, goes to a listener of another
        // user that took a bridge's port meanwhile.
        if (self->via_bridge()) {
            if (const auto problem = bridge_peer_problem(self->tcp_)) {
                engine_log_warning(prefix(self->descriptor_) + *problem);
                relay_network().refresh_bridges();
                return self->reject(*problem);
            }
        }
        error_code ignored;
        self->tcp_.set_option(asio::ip::tcp::no_delay(true), ignored);
        self->opened(endpoint.address().is_v6() ? 6 : 4);
    });
}

void RelayedConnection::opened(std::uint8_t ip_version)
{
    phase_ = Phase::Open;
    error_code ignored;
    if (stream())
        tcp_.non_blocking(true, ignored);
    else
        udp_.non_blocking(true, ignored);
    leg_ = std::make_shared<BridgePoolSocket>(NetworkInterfaceID(0), BridgeServerID(target_.bridge_id));
    socket_opened(leg_);
    BridgePoolSocketStartupInfo info;
    info.connection_id = descriptor_;
    info.socket = leg_;
    info.route.first_bridge = BridgeServerID(target_.bridge_id);
    info.transport = stream() ? ConnectionTransportTcp : ConnectionTransportUdp;
    info.ip_version = ip_version;
    if (handoff_) {
        handoff_->socket_created(info);
    } else if (const auto callback = quorvan_callback_connection_socket_created) {
        invoke(descriptor_, "socket created", [&] { callback(&info); });
        if (phase_ != Phase::Open)
            return;
    }
    if (stream())
        read_buffer_.resize(FirstReadSize);
    read_downstream();
    write_upstream();
    if (fin_requested_ && !write_busy_)
        after_upstream_drained();
    read_game();
    schedule_ping();
}

void RelayedConnection::queue_upstream(const void *data, std::size_t length)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    upstream_bytes_ += length;
    if (!stream()) {
        datagrams_.push(bytes, length);
        add_buffered(length);
    } else if (via_bridge()) {
        queue_frames(bytes, length);
    } else {
        if (pending_.empty() || pending_.back().size() + length > ChunkSize)
            pending_.emplace_back().reserve(std::max(length, std::min<std::size_t>(ChunkSize, 4096)));
        pending_.back().insert(pending_.back().end(), bytes, bytes + length);
        add_buffered(length);
    }
    // On a worker the buffer is full once the bytes cannot leave (the connection is not open
    // yet, or the socket is full), else when the worker could not hand them to the socket, or
    // when they pile up faster than the worker comes round.
    if (!handoff_ || phase_ != Phase::Open || write_busy_ || buffered_ > 2 * full_at_)
        note_buffered();
}

void RelayedConnection::note_held_full()
{
    if (reported_full_)
        return;
    reported_full_ = true;
    if (handoff_)
        return handoff_->upstream_state(false);
    asio::post(io_, [self = shared_from_this()] {
        if (self->finished())
            return;
        if (const auto callback = quorvan_callback_connection_upstream_buffer_state_changed)
            invoke(self->descriptor_, "upstream buffer state", [&] { callback(self->descriptor_, false); });
    });
}

void RelayedConnection::note_buffered()
{
    // A source is read only while there is room: the client sends nothing to hold back.
    if (game_)
        return;
    if (upstream_full())
        note_held_full();
}

void RelayedConnection::write_upstream()
{
    if (!stream()) {
        if (!write_busy_ && phase_ == Phase::Open)
            flush_datagrams();
        return;
    }
    if (write_busy_ || !upstream_waiting() || phase_ != Phase::Open)
        return;
    write_busy_ = true;
    if (!via_bridge() || up_pipe_.held()) {
        // Bytes wait only behind a full socket, as a bulk upload's do: once it has room they
        // leave in a turn of the lane (turnlane.h), so that a game's ping ready meanwhile goes
        // first, not behind every bulk leg's backlog.
        tcp_.async_wait(asio::socket_base::wait_write, [self = shared_from_this()](const error_code &ec) {
            const auto lock = self->guard();
            if (self->finished())
                return;
            if (ec)
                return self->end("Cannot send upstream: " + ec.message());
            TurnLane::of(self->io_).queue([self] {
                const auto lock = self->guard();
                if (self->finished())
                    return;
                self->write_busy_ = false;
                self->write_stream_now();
                if (self->finished())
                    return;
                if (self->upstream_waiting())
                    return self->write_upstream();
                self->after_upstream_drained();
            });
        });
        return;
    }
    std::vector<asio::const_buffer> buffers;
    while (!pending_.empty() && writing_.size() < 64) {
        writing_.push_back(std::move(pending_.front()));
        pending_.pop_front();
        buffers.emplace_back(asio::buffer(writing_.back()));
    }
    asio::async_write(tcp_, buffers, [self = shared_from_this()](const error_code &ec, std::size_t bytes) {
        const auto lock = self->guard();
        if (self->finished())
            return;
        if (ec)
            return self->end("Cannot send upstream: " + ec.message());
        self->written(bytes);
    });
}

void RelayedConnection::flush_datagrams()
{
    std::array<mmsghdr, DatagramBatch> messages;
    std::array<iovec, DatagramBatch> vectors;
    bool retried = false;
    while (!datagrams_.empty() && phase_ == Phase::Open && !write_busy_) {
        const std::size_t count = datagrams_.peek(vectors.data(), DatagramBatch);
        for (std::size_t i = 0; i < count; ++i) {
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int sent = ::sendmmsg(udp_.native_handle(), messages.data(), static_cast<unsigned>(count), MSG_DONTWAIT);
        if (sent < 0) {
            const int code = errno;
            if (code == EINTR)
                continue;
            if (code == EAGAIN || code == EWOULDBLOCK) {
                write_busy_ = true;
                udp_.async_wait(asio::socket_base::wait_write, [self = shared_from_this()](const error_code &ec) {
                    const auto lock = self->guard();
                    if (self->finished())
                        return;
                    self->write_busy_ = false;
                    if (ec)
                        return self->end("Cannot send upstream: " + ec.message());
                    self->flush_datagrams();
                });
                return;
            }
            // The connected socket tells of an earlier datagram's ICMP answer (a refused port, an
            // unreachable host) on the next send, and that datagram did not leave: it is sent once
            // more. One that fails again cannot leave, and is lost, as on any UDP socket; the flow
            // goes on.
            if (!retried) {
                retried = true;
                continue;
            }
            retried = false;
            engine_log_debug(prefix(descriptor_)
                             + "Datagram not sent: " + error_code(code, boost::system::system_category()).message());
            release_upstream(datagrams_.pop(1));
            continue;
        }
        retried = false;
        const std::size_t bytes = datagrams_.pop(static_cast<std::size_t>(sent));
        if (leg_)
            leg_->add_bytes_sent(bytes);
        release_upstream(bytes);
    }
}

void RelayedConnection::written(std::size_t bytes)
{
    writing_.clear();
    write_busy_ = false;
    if (leg_)
        leg_->add_bytes_sent(bytes);
    release_upstream(bytes);
    if (upstream_waiting())
        return write_upstream();
    after_upstream_drained();
}

void RelayedConnection::release_upstream(std::size_t bytes)
{
    remove_buffered(bytes);
    if (game_) {
        if (buffered_ <= open_at_ && phase_ == Phase::Open)
            game_->room();
        return;
    }
    if (reported_full_ && buffered_ <= open_at_) {
        reported_full_ = false;
        if (handoff_)
            return handoff_->upstream_state(true);
        asio::post(io_, [self = shared_from_this()] {
            if (self->finished())
                return;
            if (const auto callback = quorvan_callback_connection_upstream_buffer_state_changed)
                invoke(self->descriptor_, "upstream buffer state", [&] { callback(self->descriptor_, true); });
        });
    }
}

void RelayedConnection::after_upstream_drained()
{
    if (!fin_requested_ || fin_sent_ || write_busy_ || upstream_waiting() || phase_ != Phase::Open)
        return;
    fin_sent_ = true;
    if (!via_bridge()) {
        error_code ec;
        tcp_.shutdown(asio::socket_base::shutdown_send, ec);
        if (ec)
            return end("Cannot send FIN: " + ec.message());
    }
    check_done();
}

void RelayedConnection::read_downstream()
{
    if (phase_ != Phase::Open || peer_reset_)
        return;
    // Back-pressure: the destination's bytes stay in the kernel (and its window closes) until
    // the client has room for them again.
    if (suspended_) {
        read_parked_ = true;
        return;
    }
    // And for the game's socket when the engine writes it: a read and a little wait at most.
    if (game_full()) {
        if (!downstream_parked_for_game_)
            engine_log_debug(
                (boost::format("[Connection #%1%] Downstream queue is not empty (%2% packets), suspend downstream...")
                 % descriptor_ % game_->waiting_payloads())
                    .str());
        downstream_parked_for_game_ = true;
        return;
    }
    // The same for the handoff to the client's thread: it stays bounded.
    if (handoff_ && handoff_->full()) {
        parked_for_client_ = true;
        return;
    }
    if (!stream()) {
        udp_.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](const error_code &ec) {
            const auto lock = self->guard();
            if (self->finished())
                return;
            if (ec)
                return self->end("Cannot receive downstream: " + ec.message());
            self->receive_datagrams();
        });
        return;
    }
    if (bulk_down_ && splices_downstream()) {
        tcp_.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](const error_code &ec) {
            const auto lock = self->guard();
            if (self->finished())
                return;
            if (ec)
                return self->downstream_failed(ec);
            self->splice_downstream();
        });
        return;
    }
    tcp_.async_read_some(asio::buffer(read_buffer_),
                         [self = shared_from_this()](const error_code &ec, std::size_t count) {
                             const auto lock = self->guard();
                             if (self->finished())
                                 return;
                             if (ec)
                                 return self->downstream_failed(ec);
                             self->on_read(count);
                         });
}

void RelayedConnection::downstream_failed(const error_code &ec)
{
    if (ec == asio::error::eof && !via_bridge())
        return peer_fin();
    if (ec == asio::error::eof) {
        // Both ends of the framing finished: the game's FIN follows the bytes it still takes.
        if (bridge_fin_ && fin_sent_)
            return;
        // The framing ends a stream with its Fin frame: a bridge that goes away without one, or
        // while the game's bytes still go out, cut the stream, and the game must not take it for
        // a whole one.
        engine_log_debug(prefix(descriptor_) + "The bridge closed the connection");
        return peer_reset();
    }
    // A bridge that knows no Reset frame resets its socket in its place.
    if (ec == asio::error::connection_reset)
        return peer_reset();
    end("Cannot receive downstream: " + ec.message());
}

void RelayedConnection::peer_reset()
{
    if (peer_reset_ || finished())
        return;
    peer_reset_ = true;
    engine_log_debug(prefix(descriptor_) + "The destination reset the connection");
    // Without the game's socket the client only hears of the end.
    if (!game_)
        return end("The destination reset the connection");
    game_->send_reset();
}

void RelayedConnection::game_reset_ready()
{
    end("The destination reset the connection");
}

void RelayedConnection::receive_datagrams()
{
    char *space = datagram_batch_space();
    std::array<mmsghdr, DatagramBatch> messages;
    std::array<iovec, DatagramBatch> vectors;
    for (;;) {
        for (std::size_t i = 0; i < DatagramBatch; ++i) {
            vectors[i] = {space + i * ReadSize, ReadSize};
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int received = ::recvmmsg(udp_.native_handle(), messages.data(), DatagramBatch, MSG_DONTWAIT, nullptr);
        if (received < 0) {
            const int code = errno;
            if (code == EAGAIN || code == EWOULDBLOCK)
                break;
            if (code == EINTR)
                continue;
            if (code == ECONNREFUSED) {
                // An ICMP answer to an earlier datagram: the flow goes on, as a game's own would.
                engine_log_debug(prefix(descriptor_) + "The destination refused a datagram");
                continue;
            }
            return end("Cannot receive downstream: " + error_code(code, boost::system::system_category()).message());
        }
        for (int i = 0; i < received; ++i) {
            const std::size_t count = messages[i].msg_len;
            if (leg_)
                leg_->add_bytes_received(count);
            deliver(space + i * ReadSize, count);
            if (finished())
                return;
        }
        // A short batch emptied the socket: waiting costs less than asking again.
        if (static_cast<std::size_t>(received) < DatagramBatch || suspended_ || (handoff_ && handoff_->full()))
            break;
    }
    read_downstream();
}

void RelayedConnection::on_read(std::size_t count)
{
    // Whatever the socket holds is taken now: one completion per readiness, not per buffer.
    const char *data = read_buffer_.data();
    std::size_t room = read_buffer_.size();
    for (int round = 1;; ++round) {
        // A read that did not fill the buffer emptied the socket: asking again would only be told
        // it would block.
        const bool emptied = count < room;
        take_read(data, count);
        if (finished() || peer_reset_ || (peer_fin_ && !via_bridge()))
            return;
        if (suspended_ || emptied || round == ReadsPerTurn || (handoff_ && handoff_->full()) || game_full())
            break;
        if (splices_downstream()) {
            // A full first read: the destination sends in bulk, and the rest goes on in the kernel.
            bulk_down_ = true;
            return splice_downstream();
        }
        error_code ec;
        char *space = stream_read_space();
        count = tcp_.read_some(asio::buffer(space, ReadSize), ec);
        data = space;
        room = ReadSize;
        if (ec == asio::error::would_block || ec == asio::error::try_again)
            break;
        if (ec)
            return downstream_failed(ec);
    }
    read_downstream();
}

// The destination's bulk goes on to the game inside the kernel. On a bridge leg its Data payloads
// do: each frame's header (or a frame other than Data, whole) is read by itself, exactly its
// bytes, so that only the headers pass through the engine.
void RelayedConnection::splice_downstream()
{
    std::size_t moved = 0;
    for (int round = 1;; ++round) {
        if (via_bridge() && !stream_frames_.data_left()) {
            const std::size_t want = std::min(stream_frames_.until_payload(), read_buffer_.size());
            const ssize_t count = ::recv(tcp_.native_handle(), read_buffer_.data(), want, MSG_DONTWAIT);
            if (count < 0) {
                const int code = errno;
                if (code == EINTR)
                    continue;
                if (code == EAGAIN || code == EWOULDBLOCK)
                    break;
                return downstream_failed(error_code(code, boost::system::system_category()));
            }
            if (count == 0)
                return downstream_failed(asio::error::eof);
            take_read(read_buffer_.data(), static_cast<std::size_t>(count));
        } else {
            // Two reads' worth at a time: what waits for a game that does not read stays within
            // what copies would hold (its mark and one splice).
            const std::size_t most = via_bridge() ? std::min(stream_frames_.data_left(), 2 * ReadSize) : 2 * ReadSize;
            const std::optional<ssize_t> count = game_->splice_from(tcp_.native_handle(), most);
            if (!count) {
                // Copies wait for the game: the next read copies too, behind them.
                bulk_down_ = false;
                break;
            }
            if (*count < 0) {
                const int code = errno;
                if (code == EAGAIN || code == EWOULDBLOCK)
                    break;
                return downstream_failed(error_code(code, boost::system::system_category()));
            }
            if (*count == 0)
                return downstream_failed(asio::error::eof);
            const auto length = static_cast<std::size_t>(*count);
            if (via_bridge())
                stream_frames_.skip_data(length);
            moved += length;
        }
        if (finished() || peer_reset_)
            return;
        if (suspended_ || round == ReadsPerTurn || game_full() || (handoff_ && handoff_->full()))
            break;
    }
    // A turn of a few small messages: the destination's bulk is over, and its reads copy again.
    if (moved && moved < FirstReadSize)
        bulk_down_ = false;
    read_downstream();
}

void RelayedConnection::take_read(const char *data, std::size_t count)
{
    if (leg_)
        leg_->add_bytes_received(count);
    if (!via_bridge()) {
        deliver(data, count);
    } else if (target_.transport == ConnectionTransportTcp) {
        stream_frames_.feed(reinterpret_cast<const std::uint8_t *>(data), count);
        handle_stream_frames();
    } else {
        frames_.feed(reinterpret_cast<const std::uint8_t *>(data), count);
        handle_frames();
    }
}

void RelayedConnection::handle_frames()
{
    bridge::Frame frame;
    while (!finished()) {
        const bridge::ParseResult result = frames_.next(frame);
        if (result == bridge::ParseResult::Incomplete)
            return;
        if (result == bridge::ParseResult::Bad)
            return end("The bridge broke the framing");
        if (!take_frame(frame.type, frame.payload.data(), frame.payload.size(), true))
            return;
    }
}

// A stream's Data payloads go on to the game as they arrive: between reads a connection holds no
// part of a frame beyond its header.
void RelayedConnection::handle_stream_frames()
{
    bridge::StreamFrameReader::Piece piece;
    while (!finished()) {
        const bridge::ParseResult result = stream_frames_.next(piece);
        if (result == bridge::ParseResult::Incomplete)
            return;
        if (result == bridge::ParseResult::Bad)
            return end("The bridge broke the framing");
        if (!take_frame(piece.type, piece.data, piece.size, piece.first))
            return;
    }
}

bool RelayedConnection::take_frame(bridge::FrameType type, const std::uint8_t *data, std::size_t size, bool first)
{
    switch (type) {
    case bridge::FrameType::Data:
        if (first && (peer_fin_ || (game_ && game_->fin_waiting()))) {
            end("The bridge sent data after its FIN");
            return false;
        }
        if (target_.transport == ConnectionTransportUdp || size)
            deliver(reinterpret_cast<const char *>(data), size);
        return true;
    case bridge::FrameType::Opened: bridge_opened_ = true; return true;
    case bridge::FrameType::Refused: reject(std::string(data, data + size)); return false;
    case bridge::FrameType::Reset: peer_reset(); return false;
    case bridge::FrameType::Fin:
        bridge_fin_ = true;
        if (!peer_fin_ && !(game_ && game_->fin_waiting()))
            peer_fin();
        return true;
    case bridge::FrameType::Pong:
        if (ping_outstanding_ && size == sizeof(std::int64_t)) {
            std::int64_t sent = 0;
            std::memcpy(&sent, data, sizeof sent);
            if (sent == ping_sent_.time_since_epoch().count()) {
                ping_outstanding_ = false;
                report_rtt(std::chrono::steady_clock::now() - ping_sent_);
            }
        }
        return true;
    case bridge::FrameType::Ping: return true;
    }
    return true;
}

void RelayedConnection::deliver(const char *data, std::size_t length)
{
    downstream_bytes_ += length;
    if (game_)
        return game_->write(data, length);
    if (handoff_)
        return handoff_->payload(data, length);
    if (const auto callback = quorvan_callback_connection_payload_received)
        invoke(descriptor_, "payload received", [&] { callback(descriptor_, data, length); });
}

void RelayedConnection::peer_fin()
{
    // The game gets the FIN after every byte before it.
    if (game_ && !game_->send_fin())
        return;
    peer_fin_sent();
}

void RelayedConnection::peer_fin_sent()
{
    peer_fin_ = true;
    if (handoff_)
        handoff_->fin_received();
    else if (const auto callback = quorvan_callback_connection_tcp_fin_received)
        invoke(descriptor_, "FIN received", [&] { callback(descriptor_); });
    check_done();
}

void RelayedConnection::check_done()
{
    if (!finished() && fin_sent_ && peer_fin_) {
        both_finished_ = true;
        end("Both sides finished");
    }
}

void RelayedConnection::schedule_ping()
{
    if (ping_interval_.count() <= 0 || !stream() || finished())
        return;
    ping_timer_.expires_after(ping_interval_);
    ping_timer_.async_wait([self = shared_from_this()](const error_code &ec) {
        const auto lock = self->guard();
        if (ec || self->finished())
            return;
        self->measure();
        self->schedule_ping();
    });
}

void RelayedConnection::measure()
{
    if (via_bridge()) {
        if (ping_outstanding_)
            return; // the last one is still on its way; a lost answer ends with the connection
        ping_sent_ = std::chrono::steady_clock::now();
        ping_outstanding_ = true;
        const std::int64_t stamp = ping_sent_.time_since_epoch().count();
        std::vector<std::uint8_t> frame;
        bridge::append_frame(frame, bridge::FrameType::Ping, &stamp, sizeof stamp);
        add_buffered(frame.size());
        pending_.push_back(std::move(frame));
        write_upstream();
        return;
    }
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(tcp_.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_rtt == 0)
        return;
    report_rtt(std::chrono::microseconds(info.tcpi_rtt));
}

void RelayedConnection::report_rtt(std::chrono::nanoseconds rtt)
{
    // Whole milliseconds, rounded up: a loopback round trip is still one.
    const auto ms = static_cast<Ping>(std::clamp<std::int64_t>((rtt.count() + 999999) / 1000000, 1, 0xffff));
    if (handoff_)
        return handoff_->rtt_measured(leg_, ms);
    if (leg_)
        if (const auto callback = quorvan_callback_connection_socket_rtt_measured)
            invoke(descriptor_, "socket RTT", [&] { callback(leg_, ms); });
    if (finished())
        return;
    if (const auto callback = quorvan_callback_connection_ping_measured)
        invoke(descriptor_, "ping measured", [&] { callback(descriptor_, ms); });
}

} // namespace didezerura::detail

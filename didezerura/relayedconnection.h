#pragma once

// One relayed connection: a socket straight to the destination (TCP with no-delay, or connected
// UDP), or a TCP connection to a bridge stand-in that carries the connection in frames
// (bridgeframing.h). Its sockets and timers live on one io_context for its life: the client's,
// where every member runs on the client's thread and callbacks fire directly, or an engine
// worker's (enginepool.h), where the client's calls and the worker's handlers take turns under
// the connection's lock, the client's calls leave every socket operation to the worker, and
// the reports reach the client through a ClientHandoff.

#include "bridgeframing.h"
#include "bridgepool.h"
#include "clienthandoff.h"
#include "connectionapi.h"
#include "enginesettings.h"
#include "gameside.h"
#include "pagedmemory.h"
#include "splicepipe.h"
#include "testing.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct iovec;

namespace didezerura::detail {

// Datagrams waiting to leave, end to end in one buffer that keeps its room: a busy flow queues
// and sends without an allocation per datagram.
class DatagramQueue {
public:
    bool empty() const { return head_ == sizes_.size(); }
    void push(const std::uint8_t *data, std::size_t length);
    // The first datagrams, at most `most`, as vectors for one sendmmsg; how many.
    std::size_t peek(struct iovec *vectors, std::size_t most);
    // Forgets the first `count` datagrams; their bytes.
    std::size_t pop(std::size_t count);

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint32_t> sizes_;
    std::size_t head_ = 0;
    std::size_t head_offset_ = 0;
};

class RelayedConnection : public std::enable_shared_from_this<RelayedConnection>, private GameSide::Owner {
public:
    struct Target {
        std::uint32_t transport = ConnectionTransportTcp;
        boost::asio::ip::address destination;
        std::uint16_t port = 0;
        // Set when the connection goes through a bridge stand-in.
        std::optional<boost::asio::ip::tcp::endpoint> bridge;
        std::int32_t bridge_id = 0;
    };

    // On `io`, reporting to the client on `client` (the same io_context, or the client's when
    // `io` is a worker's).
    static std::shared_ptr<RelayedConnection> make(boost::asio::io_context &io, boost::asio::io_context &client,
                                                   BridgePoolDescriptor descriptor, Target target,
                                                   const EngineSettings &settings);
    RelayedConnection(boost::asio::io_context &io, boost::asio::io_context &client, BridgePoolDescriptor descriptor,
                      Target target, const EngineSettings &settings);
    ~RelayedConnection();
    RelayedConnection(const RelayedConnection &) = delete;
    RelayedConnection &operator=(const RelayedConnection &) = delete;

    BridgePoolDescriptor descriptor() const { return descriptor_; }
    const std::string &id_text() const { return id_text_; }
    const Target &target() const { return target_; }

    int start(const void *data, std::size_t length);
    int send(const void *data, std::size_t length);
    // The connection carries the game's side through a duplicate of `socket`, on its own
    // io_context (quorvan_take_game_socket).
    int take_game_socket(int socket, std::function<void(bool, std::size_t)> counted);
    int fin();
    int rst();
    // Stops reading the destination's side until resume(): the client's queue towards the game
    // is full. What is already read is still delivered.
    int suspend(int waiting);
    int resume();
    // Ends the connection: close-initiated, then closed, both posted. Nothing after a finish.
    void close(const std::string &reason);
    // On the connection's own thread, or under its lock.
    bool finished() const { return phase_ == Phase::Finished; }
    // Whether the connection lives on a worker, not on the client's io_context.
    bool on_worker() const { return handoff_ != nullptr; }
    // The engine terminates: the client hears nothing more of the connection.
    void abandon();

    testing::ConnectionState state() const;
    // The state under the connection's lock; empty once finished. For a connection on a worker.
    std::optional<testing::ConnectionState> locked_state() const;

private:
    enum class Phase { Created, Opening, Open, Finished };

    // Held by every entry point of a connection on a worker; empty (no lock) on the client's
    // io_context, where a callback may call the engine back within a handler.
    std::unique_lock<std::mutex> guard() const
    {
        return handoff_ ? std::unique_lock<std::mutex>(mutex_) : std::unique_lock<std::mutex>();
    }
    // The worker's part of a client's call: runs what waits upstream once, later, on the worker.
    void post_upstream();
    void close_sockets();
    void room_for_client();
    // `by_client`: inside the client's close or reset, after which the client hears nothing but
    // the close reports. Any other end (on the worker's thread or its lane's) delivers first
    // what the connection read.
    void end(const std::string &reason, bool by_client = false);

    bool via_bridge() const { return target_.bridge.has_value(); }
    bool stream() const { return via_bridge() || target_.transport == ConnectionTransportTcp; }

    void open();
    void opened(std::uint8_t ip_version);
    void reject(const std::string &reason);
    void finish(std::optional<std::string> rejection, bool by_client = false);

    // The bridge's FIN frame after what waits; a direct leg's FIN is the socket's shutdown.
    void queue_fin();
    void queue_upstream(const void *data, std::size_t length);
    // What waits upstream, counted for the process too (pagedmemory.h).
    void add_buffered(std::size_t bytes)
    {
        buffered_ += bytes;
        note_held(bytes, 0);
    }
    void remove_buffered(std::size_t bytes)
    {
        buffered_ -= bytes;
        note_held(0, bytes);
    }
    void write_upstream();
    void write_stream_now();
    void note_buffered();
    // The client is told there is no room, as when the buffer passes its mark.
    void note_held_full();
    void flush_datagrams();
    void written(std::size_t bytes);
    void release_upstream(std::size_t bytes);
    void after_upstream_drained();
    // The game's side (take_game_socket), heard through its upstream bytes and its end.
    std::shared_ptr<void> keep_alive() override { return shared_from_this(); }
    std::unique_lock<std::mutex> hold_lock() const override { return guard(); }
    bool gone() const override { return finished(); }
    // The source is read no more: past the connection's own mark, or past a little of it while
    // the process holds more than its cap for games.
    bool upstream_full() const override
    {
        return buffered_ > full_at_ || (buffered_ > open_at_ && held_over_cap()) || pipe_full();
    }
    // The pipe has no room for another read, and a read of copies behind it would pass the
    // connection's mark: the pipe alone is the buffer. With a larger mark the game's next
    // bytes are copied behind the pipe's until it is empty.
    bool pipe_full() const
    {
        return up_pipe_.held() && up_pipe_.room() < SpliceReadRoom && buffered_ + SpliceReadRoom > full_at_;
    }
    void game_bytes(const char *data, std::size_t length) override;
    std::optional<ssize_t> game_splice(int game, std::size_t most) override;
    void game_spliced() override;
    void game_pipe_filled(std::size_t length) override;
    // The upstream pipe's bytes to the destination: false when some still wait for room, or the
    // send failed (the connection ended).
    bool drain_upstream_pipe();
    // Bytes wait upstream, copied or in the pipe.
    bool upstream_waiting() const { return !pending_.empty() || up_pipe_.held(); }
    // Whether the destination's bytes may go on to the game inside the kernel: a bridge leg's Data
    // payloads too, between the frames' headers, which are read on their own.
    bool splices_downstream() const { return game_ && target_.transport == ConnectionTransportTcp; }
    void splice_downstream();
    static constexpr std::size_t SpliceReadRoom = 64 * 1024;
    void game_ended(bool reading, const boost::system::error_code &ec) override;
    void game_room(bool fin_sent) override;
    void game_reset_ready() override;
    void read_game();
    // The destination's reading waits for the game's socket.
    bool game_full() const { return game_ && game_->full(); }
    // Of bytes nothing waits before, what the destination's socket takes at once, counted.
    std::size_t send_now(const void *data, std::size_t length);
    // The same for a bridge leg: framed on the way out, the rest queued.
    void send_frames_now(const std::uint8_t *data, std::size_t length);
    // Appends bytes framed already, or frames them, to what waits upstream.
    void queue_framed(const std::uint8_t *bytes, std::size_t length);
    void queue_frames(const std::uint8_t *bytes, std::size_t length);
    void read_downstream();
    void receive_datagrams();
    void on_read(std::size_t count);
    void take_read(const char *data, std::size_t count);
    void downstream_failed(const boost::system::error_code &ec);
    void handle_frames();
    void handle_stream_frames();
    // One frame, or a piece of a Data frame's payload (`first`: the one with its header); false
    // when this read's frames end here (the connection was refused, reset or ended).
    bool take_frame(bridge::FrameType type, const std::uint8_t *data, std::size_t size, bool first);
    void deliver(const char *data, std::size_t length);
    void peer_fin();
    // The destination reset the connection: the game gets every byte before it, then a reset.
    void peer_reset();
    // The destination's FIN reached the game's side: reported, and the connection may be done.
    void peer_fin_sent();
    void check_done();
    void schedule_ping();
    void measure();
    void report_rtt(std::chrono::nanoseconds rtt);

    boost::asio::io_context &io_;
    std::shared_ptr<ClientHandoff> handoff_;
    mutable std::mutex mutex_;
    BridgePoolDescriptor descriptor_;
    std::string id_text_;
    Target target_;
    std::chrono::milliseconds ping_interval_;
    std::size_t full_at_;
    std::size_t open_at_;
    std::size_t limit_;

    Phase phase_ = Phase::Created;
    boost::asio::ip::tcp::socket tcp_;
    boost::asio::ip::udp::socket udp_;
    boost::asio::steady_timer connect_timer_;
    boost::asio::steady_timer ping_timer_;
    std::shared_ptr<BridgePoolSocket> leg_;

    // Upstream: a byte stream (TCP and bridge legs) in chunks, or datagrams (UDP).
    std::deque<std::vector<std::uint8_t>> pending_;
    DatagramQueue datagrams_;
    std::vector<std::vector<std::uint8_t>> writing_;
    // A direct leg's bulk upload moves inside the kernel: its bytes wait here before any copied
    // ones in pending_ (which queue only behind them).
    SplicePipe up_pipe_;
    bool up_pipe_failed_ = false;
    // On a bridge leg the pipe's bytes leave in Data frames: the header of the frame in progress,
    // how much of it is still to go, and how much of its payload.
    std::array<std::uint8_t, bridge::FrameHeaderSize> up_frame_header_{};
    std::size_t up_header_left_ = 0;
    std::size_t up_frame_left_ = 0;
    bool write_busy_ = false;
    // A flush of the queued datagrams is posted: the datagrams a relay hands over in one go
    // leave in one system call.
    bool flush_posted_ = false;
    std::size_t buffered_ = 0;
    bool reported_full_ = false;
    bool fin_requested_ = false;
    bool fin_sent_ = false;
    bool reset_requested_ = false;
    // Both FINs went their way: the connection ended as it should.
    bool both_finished_ = false;

    // The game's side when the engine carries it, and whether the destination's reading waits
    // for the game's socket to take what it was given.
    std::optional<GameSide> game_;
    bool downstream_parked_for_game_ = false;
    // The destination sends in bulk: its next bytes go on to the game inside the kernel.
    bool bulk_down_ = false;

    // Downstream.
    PagedBytes read_buffer_;
    bridge::FrameReader frames_;
    bridge::StreamFrameReader stream_frames_;
    bool bridge_opened_ = false;
    bool peer_fin_ = false;
    bool peer_reset_ = false;
    // The bridge's Fin frame came (the game may still be taking the bytes before it).
    bool bridge_fin_ = false;
    bool suspended_ = false;
    // No read is outstanding because of the suspension: resume() starts one.
    bool read_parked_ = false;
    // No read is outstanding because the handoff to the client is full.
    bool parked_for_client_ = false;

    std::uint64_t upstream_bytes_ = 0;
    std::uint64_t downstream_bytes_ = 0;
    std::chrono::steady_clock::time_point ping_sent_{};
    bool ping_outstanding_ = false;
};

// Takes a finished connection out of the engine's table (connectionapi.cpp).
void forget_connection(BridgePoolDescriptor descriptor);
// Closes every live connection (its callbacks fire): at once on `io`'s thread, else posted.
void close_all_connections(boost::asio::io_context *io, const char *reason);
// Forgets every connection and bridge socket without a word (the engine terminates).
void drop_all_connections();

// The bridge sockets reported created and not yet reported closed, so that a stop can report
// each of them closed, once. Both run on the io_context's thread: `socket_opened` before the
// creation report, `socket_closing` before the close report, false when the socket was no longer
// live (a stop reported it already).
void socket_opened(const std::shared_ptr<BridgePoolSocket> &socket);
bool socket_closing(const std::shared_ptr<BridgePoolSocket> &socket);
// Reports every live bridge socket closed, in the order they were created.
void close_remaining_sockets();
void forget_sockets();
void reset_send_counts();

} // namespace didezerura::detail

#pragma once

// The game's end of a relayed TCP connection, carried by the engine: a duplicate of the relay's
// accepted socket, read and written on the connection's io_context. What it reads goes to its
// connection as upstream bytes, and its connection hears of its end (the game's FIN, a reset, a
// failed read or write); what the destination sends is written to it, and what the game's
// socket has no room for waits here, counted as held for games, while the connection stops
// reading the destination.

#include "pagedmemory.h"
#include "splicepipe.h"
#include "turnlane.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace didezerura::detail {

class GameSide {
public:
    // The connection that holds the side. Every call comes on the connection's io_context, under
    // its lock.
    class Owner {
    public:
        // Held by the side's outstanding handlers.
        virtual std::shared_ptr<void> keep_alive() = 0;
        virtual std::unique_lock<std::mutex> hold_lock() const = 0;
        virtual bool gone() const = 0;
        // The upstream buffer has no room: the game's bytes stay in its socket.
        virtual bool upstream_full() const = 0;
        virtual void game_bytes(const char *data, std::size_t length) = 0;
        // Takes at most `most` of what the game's socket `game` holds into the owner's pipe
        // inside the kernel, counted as game_bytes() counts them: the count as recv() gives it,
        // or nothing when the owner takes them as copies now (game_bytes()). They go on to the
        // destination with game_spliced(), after the client's count, as copies do.
        virtual std::optional<ssize_t> game_splice(int game, std::size_t most)
        {
            (void)game;
            (void)most;
            return std::nullopt;
        }
        virtual void game_spliced() {}
        // `length` bytes from splice_from() came into the game's pipe: counted here, before the
        // client's count and before the game may read them, as a copy is counted before it is
        // written.
        virtual void game_pipe_filled(std::size_t length) { (void)length; }
        // The read (`reading`) or the write of the game's socket ended with `error`: eof is the
        // game's FIN. The side reads no more after a read's end.
        virtual void game_ended(bool reading, const boost::system::error_code &error) = 0;
        // The game's socket took enough that the destination may be read again (full() is
        // false), or everything (`fin_sent`: a FIN that waited behind it was sent too).
        virtual void game_room(bool fin_sent) = 0;
        // Every byte before the destination's reset reached the game (or the game took nothing
        // for so long that the rest is dropped): the socket resets once it closes.
        virtual void game_reset_ready() = 0;

    protected:
        ~Owner() = default;
    };
    // Counts the bytes read from the game (true) and written to it (false) for the client.
    using Counted = std::function<void(bool upstream, std::size_t bytes)>;

    GameSide(boost::asio::io_context &io, Owner &owner, Counted counted);
    ~GameSide();
    GameSide(const GameSide &) = delete;
    GameSide &operator=(const GameSide &) = delete;

    // Carries a duplicate of `socket`; an engine error code, 0 on success.
    int assign(int socket);
    // Reads the game while the owner has room upstream; a read already waiting goes on.
    void read();
    // The owner's upstream buffer has room again.
    void room();
    void write(const char *data, std::size_t length);
    // Moves at most `most` of what the destination's socket `from` holds on to the game inside
    // the kernel, behind what waits already: the count as recv() gives it, or nothing when
    // copies wait for the game (they go first) or no pipe could be had. What the game's socket
    // has no room for waits in the pipe, as a backlog.
    std::optional<ssize_t> splice_from(int from, std::size_t most);
    // Shuts the game's receiving side down after every byte before it: false when bytes still
    // wait, and then the FIN goes once they left (game_room(true)).
    bool send_fin();
    bool fin_waiting() const { return fin_pending_; }
    // The destination reset the connection: once every byte before it reached the game's end,
    // the socket is set to reset at its close (game_reset_ready()). Nothing is read any more.
    void send_reset();
    // The socket resets at its close, whatever still waits for the game.
    void reset_on_close();
    bool backlog() const { return out_offset_ < out_.size() || pipe_.held(); }
    // So much waits for the game that the destination is read no more: below it, the next read
    // comes while the game's socket still takes the last bytes of the one before.
    bool full() const { return out_.size() - out_offset_ + pipe_.held() >= FullAt; }
    static constexpr std::size_t FullAt = 32 * 1024;
    // The payloads handed over since bytes began to wait for the game, while some still wait.
    std::size_t waiting_payloads() const { return backlog() ? waiting_payloads_ : 0; }
    bool read_done() const { return read_done_; }
    void close();
    // The client's count may be gone with the client.
    void forget_counts() { counted_ = nullptr; }

private:
    // A turn from the lane: the game is read as after a post.
    void take_turn();
    void pump();
    void read_failed(const boost::system::error_code &error);
    // What the game's socket takes now: 0 when it is full, or with `error` set when it failed.
    std::size_t send_some(const char *data, std::size_t length, boost::system::error_code &error);
    void wait_for_room();
    void flush();
    // The pipe's bytes go to the game: false when some still wait for room, or the write failed
    // (the owner heard of it).
    bool drain_pipe();
    // Waits until the game's end has taken what the kernel still holds for it.
    void watch_reset();

    boost::asio::io_context &io_;
    TurnLane &lane_;
    Owner &owner_;
    boost::asio::posix::stream_descriptor socket_;
    Counted counted_;
    // A readiness wait or a posted read is outstanding, the owner had no room, the stream ended.
    bool read_waiting_ = false;
    bool read_parked_ = false;
    bool read_done_ = false;
    // The last read found the socket empty. Until it does, what the socket still holds (a turn's
    // reads ran out, or the upstream buffer filled) is read on the thread's next turn without a
    // wait for readiness, which costs a system call more each time.
    bool drained_ = false;
    // The last turn moved a bulk upload's worth: the game's next turn waits in the lane
    // (turnlane.h), also when it comes by readiness, so that the games with little to send go
    // first.
    bool bulk_ = false;
    // The game uploads in bulk: its bytes go on inside the kernel (game_splice()). Set by a bulk
    // turn, and kept over the turns that find the socket empty (the relay caught up with the
    // game), until a turn moves no more than a game's message.
    bool splicing_ = false;
    // What the game's socket has not taken yet (from the offset), whether a wait for room is
    // outstanding, and whether the destination's FIN waits behind it.
    PagedBytes out_;
    // Bytes moved in the kernel wait here before any in out_ (copies wait only behind them).
    SplicePipe pipe_;
    bool pipe_failed_ = false;
    std::size_t out_offset_ = 0;
    std::size_t waiting_payloads_ = 0;
    // Of those, the bytes counted as held for games (pagedmemory.h).
    std::size_t held_ = 0;
    bool write_waiting_ = false;
    bool fin_pending_ = false;
    bool reset_pending_ = false;
    boost::asio::steady_timer reset_timer_;
    std::chrono::milliseconds reset_poll_{1};
    // While the kernel's count of bytes for the game shrinks, the reset waits for them.
    long long reset_unsent_ = -1;
    std::chrono::steady_clock::time_point reset_progress_{};
};

} // namespace didezerura::detail

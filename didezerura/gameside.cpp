#include "gameside.h"

#include "didezerura.h"

#include <boost/asio/post.hpp>

#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace didezerura::detail {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

// The game is read in pieces as large as a bulk upload's, one a turn: on the client's thread a
// game's ping beside bulk uploads waits for at most the turn in progress (turnlane.h), which a
// second read would double (p50 1.1 against 0.7 ms beside 16 uploads, before the workers' lanes
// had threads of their own), for no more throughput.
constexpr std::size_t GameReadSize = 256 * 1024;
constexpr int GameReadsPerTurn = 1;
// A turn that moved this much was a bulk transfer's: a game's ping or a frame of its state is a
// few hundred bytes, a burst of them a few KiB.
constexpr std::size_t BulkTurn = 64 * 1024;
// And one that moved less than this carried a game's message: the upload is over.
constexpr std::size_t MessageTurn = 4 * 1024;
// A read's size while the relay and the engine hold more for games than the process's cap.
constexpr std::size_t CappedReadSize = 16 * 1024;
// A backlog's room, taken at its start in one size so that the relay's page cache serves it again
// (pagedmemory.h), and given back as soon as the game took it all: a connection holds room only
// while bytes wait in it, so the room stays near what the one cap counts.
constexpr std::size_t BacklogRoom = GameSide::FullAt + 64 * 1024;
// A reset waits for the bytes before it while the game takes some within this time; a game that
// takes nothing for so long loses the rest with the reset.
constexpr std::chrono::seconds ResetPatience{10};
constexpr std::chrono::milliseconds ResetPollMost{50};

// Every piece read is sent or queued before the next read, so all the games of a thread share
// the space.
char *game_read_space()
{
    thread_local const std::unique_ptr<char[]> space(new char[GameReadSize]);
    return space.get();
}

} // namespace

GameSide::GameSide(asio::io_context &io, Owner &owner, Counted counted)
    : io_(io), lane_(TurnLane::of(io)), owner_(owner), socket_(io), counted_(std::move(counted)), reset_timer_(io)
{
}

int GameSide::assign(int socket)
{
    const int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    error_code ec;
    socket_.assign(copy, ec);
    if (ec) {
        ::close(copy);
        return QUORVAN_ERROR_INTERNAL;
    }
    return QUORVAN_OK;
}

void GameSide::read()
{
    if (read_waiting_ || read_done_ || reset_pending_ || !socket_.is_open())
        return;
    // Back-pressure: the game's bytes stay in its socket, and its window closes, until the
    // destination has taken enough of what waits.
    if (owner_.upstream_full()) {
        read_parked_ = true;
        return;
    }
    read_waiting_ = true;
    if (!drained_) {
        // The thread's other connections get their turn first: the ones with little to send
        // before the next bulk turn.
        return lane_.queue([this, keep = owner_.keep_alive()] { take_turn(); });
    }
    socket_.async_wait(asio::posix::descriptor_base::wait_read,
                       [this, keep = owner_.keep_alive()](const error_code &ec) {
                           const auto lock = owner_.hold_lock();
                           if (owner_.gone() || read_done_ || reset_pending_ || ec == asio::error::operation_aborted) {
                               read_waiting_ = false;
                               return;
                           }
                           if (ec) {
                               read_waiting_ = false;
                               return read_failed(ec);
                           }
                           if (bulk_) {
                               // Still waiting: the turn comes from the lane.
                               lane_.queue([this, keep = owner_.keep_alive()] { take_turn(); });
                               return;
                           }
                           read_waiting_ = false;
                           pump();
                       });
}

void GameSide::take_turn()
{
    const auto lock = owner_.hold_lock();
    read_waiting_ = false;
    if (!owner_.gone() && !read_done_ && !reset_pending_)
        pump();
}

void GameSide::room()
{
    if (!read_parked_)
        return;
    read_parked_ = false;
    read();
}

void GameSide::pump()
{
    char *space = game_read_space();
    std::size_t moved = 0;
    bool spliced_turn = false;
    for (int round = 1;; ++round) {
        // Past the process's cap, small steps: what one read takes stays held until it leaves.
        const std::size_t want = held_over_cap() ? CappedReadSize : GameReadSize;
        // A bulk upload's bytes go on inside the kernel where the owner can take them so; a
        // game's small messages, and the first read of an upload, are copied as before.
        const std::optional<ssize_t> spliced =
            splicing_ ? owner_.game_splice(socket_.native_handle(), want) : std::optional<ssize_t>();
        spliced_turn = spliced_turn || spliced.has_value();
        const ssize_t count = spliced ? *spliced : ::recv(socket_.native_handle(), space, want, MSG_DONTWAIT);
        if (count < 0) {
            const int code = errno;
            if (code == EINTR)
                continue;
            if (code == EAGAIN || code == EWOULDBLOCK) {
                drained_ = true;
                break;
            }
            return read_failed(error_code(code, boost::system::system_category()));
        }
        if (count == 0)
            return read_failed(asio::error::eof);
        const auto length = static_cast<std::size_t>(count);
        moved += length;
        // A read that did not fill the space emptied the socket; a splice may stop at the pipe's
        // room first, so only its "would block" tells.
        drained_ = !spliced && length < want;
        if (counted_)
            counted_(true, length);
        if (spliced)
            owner_.game_spliced();
        else
            owner_.game_bytes(space, length);
        if (owner_.gone())
            return;
        if (drained_ || round == GameReadsPerTurn || owner_.upstream_full())
            break;
    }
    if (moved >= BulkTurn)
        splicing_ = true;
    else if (moved && moved < MessageTurn)
        splicing_ = false;
    // A splice stops at the pipe's room, and finds the socket empty only in a turn of its own that
    // moves little or nothing: those turns are still the upload's, and its next one, also by
    // readiness, waits in the lane as a copied bulk turn's does.
    bulk_ = moved >= BulkTurn || (spliced_turn && splicing_);
    read();
}

void GameSide::read_failed(const error_code &error)
{
    // After its FIN the game may still read: the descriptor stays open for the downstream.
    read_done_ = true;
    owner_.game_ended(true, error);
}

std::size_t GameSide::send_some(const char *data, std::size_t length, error_code &error)
{
    error.clear();
    for (;;) {
        const ssize_t sent = ::send(socket_.native_handle(), data, length, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0)
            return static_cast<std::size_t>(sent);
        const int code = errno;
        if (code == EINTR)
            continue;
        if (code != EAGAIN && code != EWOULDBLOCK)
            error = error_code(code, boost::system::system_category());
        return 0;
    }
}

void GameSide::write(const char *data, std::size_t length)
{
    if (counted_)
        counted_(false, length);
    if (!backlog()) {
        // Nothing waits before these bytes: the socket takes what it has room for now.
        error_code ec;
        const std::size_t taken = send_some(data, length, ec);
        if (ec)
            return owner_.game_ended(false, ec);
        if (taken == length)
            return;
        data += taken;
        length -= taken;
        waiting_payloads_ = 0;
    }
    if (out_offset_ >= out_.size()) {
        // The first copies to wait (behind the pipe's bytes, or nothing).
        out_.clear();
        out_offset_ = 0;
        out_.reserve(std::max(BacklogRoom, length));
    } else if (out_offset_ >= out_.size() - out_offset_) {
        // What the game took goes before more is added, once it is at least what still waits:
        // the room follows what waits, not all that passed since the backlog began.
        out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(out_offset_));
        out_offset_ = 0;
    }
    out_.insert(out_.end(), data, data + length);
    ++waiting_payloads_;
    note_held(length, 0);
    held_ += length;
    wait_for_room();
}

void GameSide::wait_for_room()
{
    if (write_waiting_)
        return;
    write_waiting_ = true;
    socket_.async_wait(asio::posix::descriptor_base::wait_write,
                       [this, keep = owner_.keep_alive()](const error_code &ec) {
                           const auto lock = owner_.hold_lock();
                           write_waiting_ = false;
                           if (owner_.gone() || ec == asio::error::operation_aborted)
                               return;
                           if (ec)
                               return owner_.game_ended(false, ec);
                           flush();
                       });
}

std::optional<ssize_t> GameSide::splice_from(int from, std::size_t most)
{
    if (out_offset_ < out_.size() || pipe_failed_ || reset_pending_ || !socket_.is_open())
        return std::nullopt;
    if (!pipe_.is_open() && !pipe_.open(SplicePipeSize)) {
        pipe_failed_ = true;
        return std::nullopt;
    }
    const ssize_t moved = pipe_.fill(from, most);
    if (moved <= 0)
        return moved;
    const auto length = static_cast<std::size_t>(moved);
    owner_.game_pipe_filled(length);
    if (counted_)
        counted_(false, length);
    if (pipe_.held() == length)
        waiting_payloads_ = 0;
    ++waiting_payloads_;
    // Held for the game until its socket took them, as copies are.
    note_held(length, 0);
    held_ += length;
    if (!write_waiting_)
        drain_pipe();
    return moved;
}

bool GameSide::drain_pipe()
{
    while (pipe_.held()) {
        const bool was_full = full();
        const ssize_t sent = pipe_.drain(socket_.native_handle());
        if (sent <= 0) {
            const int code = errno;
            if (sent == 0 || code == EAGAIN || code == EWOULDBLOCK) {
                wait_for_room();
                return false;
            }
            owner_.game_ended(false, error_code(code, boost::system::system_category()));
            return false;
        }
        const std::size_t left = std::min(static_cast<std::size_t>(sent), held_);
        note_held(0, left);
        held_ -= left;
        if (was_full && !full() && backlog()) {
            owner_.game_room(false);
            if (owner_.gone())
                return false;
        }
    }
    return true;
}

void GameSide::flush()
{
    // The pipe's bytes came before any copies that wait.
    if (!drain_pipe())
        return;
    while (backlog()) {
        error_code ec;
        const std::size_t sent = send_some(out_.data() + out_offset_, out_.size() - out_offset_, ec);
        if (ec)
            return owner_.game_ended(false, ec);
        if (sent == 0)
            return wait_for_room();
        const bool was_full = full();
        out_offset_ += sent;
        const std::size_t left = std::min(sent, held_);
        note_held(0, left);
        held_ -= left;
        if (was_full && !full() && backlog()) {
            owner_.game_room(false);
            if (owner_.gone())
                return;
        }
    }
    out_ = {};
    out_offset_ = 0;
    // A reset's watch looks after the rest.
    if (reset_pending_)
        return;
    const bool fin = fin_pending_;
    if (fin) {
        fin_pending_ = false;
        ::shutdown(socket_.native_handle(), SHUT_WR);
    }
    owner_.game_room(fin);
}

bool GameSide::send_fin()
{
    // The game gets the FIN after every byte before it.
    if (backlog()) {
        fin_pending_ = true;
        return false;
    }
    ::shutdown(socket_.native_handle(), SHUT_WR);
    return true;
}

void GameSide::send_reset()
{
    if (reset_pending_)
        return;
    reset_pending_ = true;
    fin_pending_ = false;
    reset_progress_ = std::chrono::steady_clock::now();
    watch_reset();
}

void GameSide::watch_reset()
{
    // A reset drops what the game's end has not received yet: what waits here (flush() writes
    // it on) and what the kernel still holds for it must have left first. Nothing tells when the
    // kernel's did, so the count is looked at in growing steps.
    int queued = 0;
    if (::ioctl(socket_.native_handle(), SIOCOUTQ, &queued) != 0)
        queued = 0;
    const auto unsent = static_cast<long long>(std::max(queued, 0)) + static_cast<long long>(out_.size() - out_offset_)
                        + static_cast<long long>(pipe_.held());
    const auto now = std::chrono::steady_clock::now();
    if (reset_unsent_ < 0 || unsent < reset_unsent_) {
        reset_progress_ = now;
        reset_poll_ = std::chrono::milliseconds(1);
    }
    reset_unsent_ = unsent;
    if (unsent == 0 || now - reset_progress_ >= ResetPatience) {
        reset_on_close();
        return owner_.game_reset_ready();
    }
    reset_timer_.expires_after(reset_poll_);
    reset_poll_ = std::min(reset_poll_ * 2, ResetPollMost);
    reset_timer_.async_wait([this, keep = owner_.keep_alive()](const error_code &ec) {
        const auto lock = owner_.hold_lock();
        if (ec || owner_.gone())
            return;
        watch_reset();
    });
}

void GameSide::reset_on_close()
{
    if (!socket_.is_open())
        return;
    const ::linger zero{1, 0};
    ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
}

GameSide::~GameSide()
{
    note_held(0, held_);
}

void GameSide::close()
{
    note_held(0, held_);
    held_ = 0;
    out_ = {};
    out_offset_ = 0;
    pipe_.close();
    error_code ignored;
    reset_timer_.cancel();
    // The game's socket closes once the client's descriptor of it closes too.
    socket_.close(ignored);
    counted_ = nullptr;
}

} // namespace didezerura::detail

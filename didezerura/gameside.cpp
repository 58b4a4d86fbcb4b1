#include "gameside.h"

#include "didezerura.h"

#include <boost/asio/post.hpp>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace didezerura::detail {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

// The game is read in pieces as large as a bulk upload's, a few a turn, so that a game's ping
// beside bulk uploads on the same thread does not wait behind many of them.
constexpr std::size_t GameReadSize = 256 * 1024;
constexpr int GameReadsPerTurn = 2;
// A read's size while the relay and the engine hold more for games than the process's cap.
constexpr std::size_t CappedReadSize = 16 * 1024;
// A backlog's room beyond this goes back once the game took it.
constexpr std::size_t KeptBacklogRoom = 128 * 1024;

// Every piece read is sent or queued before the next read, so all the games of a thread share
// the space.
char *game_read_space()
{
    thread_local const std::unique_ptr<char[]> space(new char[GameReadSize]);
    return space.get();
}

} // namespace

GameSide::GameSide(asio::io_context &io, Owner &owner, Counted counted)
    : io_(io), owner_(owner), socket_(io), counted_(std::move(counted))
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
    if (read_waiting_ || read_done_ || !socket_.is_open())
        return;
    // Back-pressure: the game's bytes stay in its socket, and its window closes, until the
    // destination has taken enough of what waits.
    if (owner_.upstream_full()) {
        read_parked_ = true;
        return;
    }
    read_waiting_ = true;
    if (!drained_) {
        // Posted: the thread's other connections get their turn first.
        asio::post(io_, [this, keep = owner_.keep_alive()] {
            const auto lock = owner_.hold_lock();
            read_waiting_ = false;
            if (!owner_.gone() && !read_done_)
                pump();
        });
        return;
    }
    socket_.async_wait(asio::posix::descriptor_base::wait_read,
                       [this, keep = owner_.keep_alive()](const error_code &ec) {
                           const auto lock = owner_.hold_lock();
                           read_waiting_ = false;
                           if (owner_.gone() || read_done_ || ec == asio::error::operation_aborted)
                               return;
                           if (ec)
                               return read_failed(ec);
                           pump();
                       });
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
    for (int round = 1;; ++round) {
        // Past the process's cap, small steps: what one read takes stays held until it leaves.
        const std::size_t want = held_over_cap() ? CappedReadSize : GameReadSize;
        const ssize_t count = ::recv(socket_.native_handle(), space, want, MSG_DONTWAIT);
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
        // A read that did not fill the space emptied the socket.
        drained_ = length < want;
        if (counted_)
            counted_(true, length);
        owner_.game_bytes(space, length);
        if (owner_.gone())
            return;
        if (drained_ || round == GameReadsPerTurn || owner_.upstream_full())
            break;
    }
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
        out_.clear();
        out_offset_ = 0;
    }
    out_.insert(out_.end(), data, data + length);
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

void GameSide::flush()
{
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
    if (out_.capacity() > KeptBacklogRoom)
        out_ = {};
    out_.clear();
    out_offset_ = 0;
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
    error_code ignored;
    // The game's socket closes once the client's descriptor of it closes too.
    socket_.close(ignored);
    counted_ = nullptr;
}

} // namespace didezerura::detail

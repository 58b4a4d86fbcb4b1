#include "bridgestandin.h"

#include "didezerura/bridgeframing.h"
#include "didezerura/bridgepeer.h"
#include "platform/openfiles.h"

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace devservices {

namespace asio = boost::asio;
namespace frame = didezerura::bridge;
using boost::system::error_code;

namespace {

constexpr std::chrono::seconds HeaderTimeout{10};
// Past this many bytes waiting for one side, the other side is not read.
constexpr std::size_t QueueLimit = 1024 * 1024;
// Room for the engine's bytes: any whole frame fits once the bytes before it were taken.
constexpr std::size_t ReadRoom = 128 * 1024;
// A busy connection reads at most this many times in a row before the thread's others.
constexpr int ReadsPerTurn = 16;
// A Data frame with at least this much of its payload still to come goes through the pipe, which
// holds at most so much.
constexpr std::size_t SpliceFrom = 16 * 1024;
constexpr std::size_t PipeLimit = 256 * 1024;

// Bytes waiting for one socket, written one batch at a time.
struct Outbox {
    std::deque<std::vector<std::uint8_t>> queued;
    std::vector<std::vector<std::uint8_t>> writing;
    std::size_t bytes = 0;
    bool busy = false;
};

} // namespace

class BridgeStandIn::Session : public std::enable_shared_from_this<Session> {
public:
    Session(BridgeStandIn &owner, asio::ip::tcp::socket bridge)
        : owner_(owner), bridge_(std::move(bridge)), tcp_(bridge_.get_executor()), udp_(bridge_.get_executor()),
          timer_(bridge_.get_executor()), patience_timer_(bridge_.get_executor())
    {
        ++owner_.sessions_;
    }
    ~Session()
    {
        for (const int end : pipe_)
            if (end >= 0)
                ::close(end);
        for (const int end : down_pipe_)
            if (end >= 0)
                ::close(end);
        owner_.session_ended();
    }

    // Ends the session, from any thread: the session's own thread does it.
    void close()
    {
        asio::post(bridge_.get_executor(), [self = shared_from_this()] { self->end(false); });
    }

    void start()
    {
        header_.resize(frame::HeaderSize);
        timer_.expires_after(HeaderTimeout);
        timer_.async_wait([self = shared_from_this()](const error_code &ec) {
            if (!ec && !self->opened_)
                self->turn_away();
        });
        asio::async_read(bridge_, asio::buffer(header_),
                         [self = shared_from_this()](const error_code &ec, std::size_t) {
                             if (ec)
                                 return self->end(false);
                             self->on_header();
                         });
    }

private:
    bool udp() const { return header_info_.transport == 4; }

    void turn_away()
    {
        ++owner_.turned_away_;
        end(false);
    }

    void on_header()
    {
        if (frame::parse_header(header_.data(), header_.size(), header_info_) != frame::ParseResult::Ok
            || !didezerura::detail::is_loopback(header_info_.address))
            return turn_away();
        if (udp()) {
            const asio::ip::udp::endpoint endpoint(header_info_.address, header_info_.port);
            error_code ec;
            udp_.open(endpoint.protocol(), ec);
            if (!ec)
                udp_.connect(endpoint, ec);
            if (ec)
                return refuse(ec.message());
            return on_opened();
        }
        tcp_.async_connect({header_info_.address, header_info_.port},
                           [self = shared_from_this()](const error_code &ec) {
                               if (self->ended_)
                                   return;
                               if (ec)
                                   return self->refuse(ec.message());
                               error_code ignored;
                               self->tcp_.set_option(asio::ip::tcp::no_delay(true), ignored);
                               self->on_opened();
                           });
    }

    void refuse(const std::string &reason)
    {
        opened_ = true;
        timer_.cancel();
        std::vector<std::uint8_t> bytes;
        frame::append_frame(bytes, frame::FrameType::Refused, reason.data(),
                            std::min(reason.size(), frame::MaxFramePayload));
        auto buffer = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
        asio::async_write(bridge_, asio::buffer(*buffer),
                          [self = shared_from_this(), buffer](const error_code &, std::size_t) { self->end(false); });
    }

    void on_opened()
    {
        opened_ = true;
        ++owner_.opened_;
        timer_.cancel();
        error_code ignored;
        bridge_.non_blocking(true, ignored);
        if (!udp())
            tcp_.non_blocking(true, ignored);
        in_.resize(ReadRoom);
        watch_bridge();
        to_bridge(frame::FrameType::Opened, nullptr, 0);
        take_bridge();
        read_destination();
    }

    // The engine's reset ends both sides at once, also while its socket is not read because the
    // destination takes nothing: a game that gave up holds no destination here.
    void watch_bridge()
    {
        bridge_.async_wait(asio::socket_base::wait_error, [self = shared_from_this()](const error_code &ec) {
            if (self->ended_ || ec == asio::error::operation_aborted)
                return;
            self->end(true);
        });
    }

    // The destination reset the connection: the engine gets what it sent before, then a Reset
    // frame; what the engine still sends is dropped until it closes.
    void destination_reset()
    {
        if (ended_ || resetting_)
            return;
        // The engine closed already: nobody to tell.
        if (bridge_done_)
            return end(false);
        resetting_ = true;
        destination_done_ = true;
        to_destination_.queued.clear();
        to_destination_.bytes = 0;
        to_bridge(frame::FrameType::Reset, nullptr, 0);
        if (bridge_parked_) {
            bridge_parked_ = false;
            take_bridge();
        }
    }

    // Reads the engine's socket to its end and drops what comes.
    void discard_bridge()
    {
        const int fd = bridge_.native_handle();
        for (int round = 0; round < ReadsPerTurn; ++round) {
            const ssize_t n = ::recv(fd, in_.data(), in_.size(), MSG_DONTWAIT);
            if (n > 0)
                continue;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return wait_bridge();
            return end(false);
        }
        asio::post(bridge_.get_executor(), [self = shared_from_this()] {
            if (!self->ended_)
                self->discard_bridge();
        });
    }

    // Engine side. Frames are cut in place; a Data frame's payload goes to the destination as it
    // comes, so a frame split across reads costs no wait for its end. Once a connection carries a
    // large frame, its Data payloads go from the engine's socket to the destination's through a
    // pipe (splice) and never pass through this process; its reads then stop at frame boundaries
    // so that no payload lands in the buffer.
    void read_bridge()
    {
        if (bridge_parked_) {
            bridge_parked_ = false;
            take_bridge();
        }
    }

    void wait_bridge()
    {
        bridge_.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](const error_code &ec) {
            if (self->ended_)
                return;
            if (ec)
                return self->end(true);
            self->take_bridge();
        });
    }

    void take_bridge()
    {
        const int fd = bridge_.native_handle();
        for (int round = 0; round < ReadsPerTurn; ++round) {
            if (resetting_ && !ended_)
                return discard_bridge();
            if (ended_ || bridge_done_)
                return;
            if (to_destination_.bytes > QueueLimit || piped_ >= PipeLimit) {
                bridge_parked_ = true;
                return watch_abandon();
            }
            if (payload_left_ && pipe_[1] >= 0) {
                const ssize_t n = ::splice(fd, nullptr, pipe_[1], nullptr, std::min(payload_left_, PipeLimit - piped_),
                                           SPLICE_F_NONBLOCK | SPLICE_F_MOVE);
                if (n > 0) {
                    payload_left_ -= std::size_t(n);
                    piped_ += std::size_t(n);
                    write_destination();
                    continue;
                }
                if (n == 0)
                    return bridge_eof();
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    return end(true);
                // Either the socket is empty or the pipe is full: an empty pipe tells which.
                if (piped_ == 0)
                    return wait_bridge();
                write_destination();
                if (ended_)
                    return;
                if (piped_ == 0)
                    continue;
                // The destination's room brings the reading back.
                bridge_parked_ = true;
                return watch_abandon();
            }
            if (in_at_ == in_end_)
                in_at_ = in_end_ = 0;
            else if (in_at_ && in_.size() - in_at_ < frame::FrameHeaderSize + frame::MaxFramePayload) {
                std::memmove(in_.data(), in_.data() + in_at_, in_end_ - in_at_);
                in_end_ -= in_at_;
                in_at_ = 0;
            }
            const std::size_t want = read_size();
            const ssize_t n = ::recv(fd, in_.data() + in_end_, want, MSG_DONTWAIT);
            if (n > 0) {
                in_end_ += std::size_t(n);
                if (!take_frames())
                    return;
                write_destination();
                continue;
            }
            if (n == 0)
                return bridge_eof();
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return wait_bridge();
            return end(true); // a reset by the engine resets the destination
        }
        // Other connections of the thread get their turn.
        asio::post(bridge_.get_executor(), [self = shared_from_this()] { self->take_bridge(); });
    }

    // How much the next read of the engine's socket may take.
    std::size_t read_size() const
    {
        const std::size_t room = in_.size() - in_end_;
        if (payload_left_)
            return std::min(room, payload_left_);
        if (!streaming_)
            return room;
        // Exactly the rest of the next frame's header, or of a frame that is not Data.
        const std::size_t have = in_end_ - in_at_;
        if (have < frame::FrameHeaderSize)
            return frame::FrameHeaderSize - have;
        const std::size_t length = (std::size_t(in_[in_at_ + 1]) << 8) | in_[in_at_ + 2];
        return std::min(room, frame::FrameHeaderSize + length - have);
    }

    // The engine closed: the destination gets what is queued, then the end.
    void bridge_eof()
    {
        bridge_done_ = true;
        write_destination();
        if (!ended_)
            watch_abandon();
    }

    // Bytes wait for the destination: here, or, once the engine's side is done, still in its
    // socket, unread or unacknowledged (a FIN sent counts until the destination takes it).
    bool destination_owed()
    {
        return to_destination_.busy || !to_destination_.queued.empty() || piped_ || destination_waiting_
               || bridge_parked_ || (bridge_done_ && destination_progress().second > 0);
    }

    // The engine's side has ended: read to its end, or a FIN (or reset) behind bytes not read yet,
    // since its socket is not read while the destination is full.
    bool engine_gone()
    {
        if (bridge_done_)
            return true;
        pollfd hangup{bridge_.native_handle(), POLLRDHUP, 0};
        return ::poll(&hangup, 1, 0) > 0 && (hangup.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    // What the destination's side shows of its progress: the bytes written to its socket and those
    // the socket still holds. Neither moves while the destination takes nothing.
    std::pair<std::uint64_t, int> destination_progress()
    {
        int unsent = 0;
        if (udp() || ::ioctl(tcp_.native_handle(), SIOCOUTQ, &unsent) != 0)
            unsent = 0;
        return {written_, unsent};
    }

    // A game that gave up leaves its engine connection closed, maybe with a FIN that waits behind
    // bytes this side does not read while its destination takes nothing: the destination keeps what
    // it takes, as a kernel keeps an orphaned socket's bytes for a reader, but one that takes
    // nothing for the patience after the engine is gone is reset, and nothing is held for it.
    void watch_abandon()
    {
        if (watching_ || ended_ || resetting_)
            return;
        watching_ = true;
        progress_ = destination_progress();
        patience_timer_.expires_after(std::chrono::milliseconds(owner_.patience_ms_.load()));
        patience_timer_.async_wait([self = shared_from_this()](const error_code &ec) {
            self->watching_ = false;
            if (ec || self->ended_ || self->resetting_)
                return;
            if (!self->destination_owed())
                return self->maybe_end();
            if (self->engine_gone() && self->destination_progress() == self->progress_) {
                ++self->owner_.abandoned_;
                return self->end(true);
            }
            self->watch_abandon();
        });
    }

    // Takes the whole frames the buffer holds, and the payload of a Data frame as it comes; false
    // when the session ended.
    bool take_frames()
    {
        for (;;) {
            if (payload_left_) {
                const std::size_t part = std::min(payload_left_, in_end_ - in_at_);
                if (!part)
                    return true;
                queue_destination(in_.data() + in_at_, part);
                in_at_ += part;
                payload_left_ -= part;
                if (payload_left_)
                    return true;
            }
            const std::size_t have = in_end_ - in_at_;
            if (have < frame::FrameHeaderSize)
                return true;
            const std::uint8_t *at = in_.data() + in_at_;
            const auto type = static_cast<frame::FrameType>(at[0]);
            const std::size_t length = (std::size_t(at[1]) << 8) | at[2];
            bool good = false;
            switch (type) {
            case frame::FrameType::Data: good = !engine_fin_; break;
            case frame::FrameType::Ping: good = length <= frame::MaxPingPayload; break;
            case frame::FrameType::Fin: good = length == 0; break;
            default: break; // only the stand-in sends the others
            }
            if (!good) {
                end(false);
                return false;
            }
            if (type == frame::FrameType::Data && !udp()) {
                in_at_ += frame::FrameHeaderSize;
                payload_left_ = length;
                if (!streaming_ && length - std::min(length, have - frame::FrameHeaderSize) >= SpliceFrom)
                    streaming_ = open_pipe();
                continue;
            }
            if (have < frame::FrameHeaderSize + length)
                return true;
            in_at_ += frame::FrameHeaderSize + length;
            if (type == frame::FrameType::Fin) {
                engine_fin_ = true;
            } else if (type == frame::FrameType::Ping) {
                ++owner_.pings_;
                to_bridge(frame::FrameType::Pong, at + frame::FrameHeaderSize, length);
            } else {
                auto datagram = std::make_shared<std::vector<std::uint8_t>>(at + frame::FrameHeaderSize,
                                                                            at + frame::FrameHeaderSize + length);
                udp_.async_send(asio::buffer(*datagram), [datagram](const error_code &, std::size_t) {});
            }
            if (ended_)
                return false;
        }
    }

    bool open_pipe()
    {
        if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
            pipe_[0] = pipe_[1] = -1;
            return false; // the payloads are copied instead
        }
        // Room for a few frames; a smaller pipe only means more turns.
        ::fcntl(pipe_[1], F_SETPIPE_SZ, int(PipeLimit));
        return true;
    }

    void queue_destination(const std::uint8_t *data, std::size_t size)
    {
        auto &queued = to_destination_.queued;
        if (queued.empty() || queued.back().size() + size > 65536)
            queued.emplace_back().reserve(std::max<std::size_t>(size, 4096));
        queued.back().insert(queued.back().end(), data, data + size);
        to_destination_.bytes += size;
    }

    // What the engine sent, in its order: the queue, then the pipe, then its FIN.
    void write_destination()
    {
        if (resetting_)
            return;
        if (udp()) {
            if (bridge_done_)
                end(false);
            return;
        }
        if (to_destination_.busy || destination_waiting_ || ended_)
            return;
        if (!to_destination_.queued.empty()) {
            return write_batch(to_destination_, tcp_, [](Session &self) {
                self.write_destination();
                self.read_bridge();
            });
        }
        if (piped_ && !drain_pipe())
            return;
        if (engine_fin_ && !destination_fin_sent_) {
            destination_fin_sent_ = true;
            error_code ignored;
            tcp_.shutdown(asio::socket_base::shutdown_send, ignored);
        }
        maybe_end();
    }

    // The pipe into the destination's socket: true once it is empty; false while the socket has
    // no room (its room brings the writing back) or when the session ended.
    bool drain_pipe()
    {
        while (piped_) {
            const ssize_t n =
                ::splice(pipe_[0], nullptr, tcp_.native_handle(), nullptr, piped_, SPLICE_F_NONBLOCK | SPLICE_F_MOVE);
            if (n > 0) {
                piped_ -= std::size_t(n);
                written_ += std::uint64_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                destination_waiting_ = true;
                tcp_.async_wait(asio::socket_base::wait_write, [self = shared_from_this()](const error_code &ec) {
                    self->destination_waiting_ = false;
                    if (self->ended_ || self->resetting_)
                        return;
                    if (ec)
                        return self->destination_reset();
                    self->write_destination();
                    self->read_bridge();
                });
                return false;
            }
            // The destination's socket takes no more: it was reset (or broke).
            destination_reset();
            return false;
        }
        return true;
    }

    // Destination side. A stream whose destination sends in bulk (a read filled the buffer) goes
    // on through a pipe of its own: each frame's payload is what one splice took from the
    // destination, behind its header, and never passes through this process.
    void read_destination()
    {
        if (ended_ || destination_reading_ || destination_done_ || to_bridge_.bytes > QueueLimit)
            return;
        if (down_pipe_[0] >= 0)
            return splice_destination();
        destination_reading_ = true;
        const auto done = [self = shared_from_this()](const error_code &ec, std::size_t n) {
            self->destination_reading_ = false;
            if (self->ended_)
                return;
            if (ec == asio::error::connection_refused && self->udp())
                return self->read_destination();
            if (ec == asio::error::eof && !self->udp()) {
                self->destination_done_ = true;
                self->to_bridge(frame::FrameType::Fin, nullptr, 0);
                return;
            }
            if (ec && !self->udp())
                return self->destination_reset();
            if (ec)
                return self->end(true);
            for (std::size_t at = 0; at < n || (self->udp() && n == 0 && at == 0);) {
                const std::size_t part = std::min(n - at, frame::MaxFramePayload);
                self->to_bridge(frame::FrameType::Data, self->destination_buffer_.data() + at, part);
                at += part;
                if (part == 0)
                    break;
            }
            if (!self->udp() && n == self->destination_buffer_.size())
                self->open_down_pipe();
            self->read_destination();
        };
        if (udp())
            udp_.async_receive(asio::buffer(destination_buffer_), done);
        else
            tcp_.async_read_some(asio::buffer(destination_buffer_), done);
    }

    void open_down_pipe()
    {
        if (down_pipe_[0] >= 0 || ::pipe2(down_pipe_, O_NONBLOCK | O_CLOEXEC) == 0)
            return;
        down_pipe_[0] = down_pipe_[1] = -1; // the payloads are copied instead
    }

    void splice_destination()
    {
        // Frames queued before go first: their writing brings the reading back.
        if (to_bridge_.busy || !to_bridge_.queued.empty() || !send_down_frame())
            return;
        const int fd = tcp_.native_handle();
        for (int round = 0; round < ReadsPerTurn; ++round) {
            const ssize_t n = ::splice(fd, nullptr, down_pipe_[1], nullptr, frame::MaxFramePayload,
                                       SPLICE_F_NONBLOCK | SPLICE_F_MOVE);
            if (n > 0) {
                down_header_ = {std::uint8_t(frame::FrameType::Data), std::uint8_t(n >> 8), std::uint8_t(n & 0xff)};
                down_header_sent_ = 0;
                down_piped_ = std::size_t(n);
                if (!send_down_frame())
                    return;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0) {
                destination_done_ = true;
                return to_bridge(frame::FrameType::Fin, nullptr, 0);
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                destination_reading_ = true;
                tcp_.async_wait(asio::socket_base::wait_read, [self = shared_from_this()](const error_code &ec) {
                    self->destination_reading_ = false;
                    if (self->ended_)
                        return;
                    if (ec)
                        return self->destination_reset();
                    self->read_destination();
                });
                return;
            }
            return destination_reset();
        }
        asio::post(bridge_.get_executor(), [self = shared_from_this()] {
            if (!self->ended_)
                self->read_destination();
        });
    }

    // The spliced frame under way, its header and then its payload, into the engine's socket:
    // true once it has gone; false while the socket has no room (its room brings the rest) or
    // when the session ended.
    bool send_down_frame()
    {
        const int fd = bridge_.native_handle();
        while (down_header_sent_ < down_header_.size() || down_piped_) {
            if (bridge_waiting_ || ended_)
                return false;
            ssize_t n;
            if (down_header_sent_ < down_header_.size())
                n = ::send(fd, down_header_.data() + down_header_sent_, down_header_.size() - down_header_sent_,
                           MSG_DONTWAIT | MSG_NOSIGNAL | MSG_MORE);
            else
                n = ::splice(down_pipe_[0], nullptr, fd, nullptr, down_piped_, SPLICE_F_NONBLOCK | SPLICE_F_MOVE);
            if (n > 0) {
                if (down_header_sent_ < down_header_.size())
                    down_header_sent_ += std::size_t(n);
                else
                    down_piped_ -= std::size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                bridge_waiting_ = true;
                bridge_.async_wait(asio::socket_base::wait_write, [self = shared_from_this()](const error_code &ec) {
                    self->bridge_waiting_ = false;
                    if (self->ended_)
                        return;
                    if (ec)
                        return self->end(true);
                    if (!self->send_down_frame())
                        return;
                    self->write_bridge();
                    self->read_destination();
                });
                return false;
            }
            end(true);
            return false;
        }
        return true;
    }

    bool down_frame_pending() const { return down_header_sent_ < down_header_.size() || down_piped_; }

    void to_bridge(frame::FrameType type, const void *data, std::size_t size)
    {
        if (to_bridge_.queued.empty() || to_bridge_.queued.back().size() > 65536)
            to_bridge_.queued.emplace_back();
        frame::append_frame(to_bridge_.queued.back(), type, data, size);
        to_bridge_.bytes += size + frame::FrameHeaderSize;
        write_bridge();
    }

    void write_bridge()
    {
        // A spliced frame under way goes whole first.
        if (to_bridge_.busy || ended_ || down_frame_pending())
            return;
        if (to_bridge_.queued.empty())
            return maybe_end();
        write_batch(to_bridge_, bridge_, [](Session &self) {
            self.write_bridge();
            self.read_destination();
        });
    }

    // Writes all that the box holds to the socket at once; `next` runs once it left, unless the
    // session ended meanwhile (a failed write ends it).
    template <class Socket, class Next>
    void write_batch(Outbox &box, Socket &socket, Next next)
    {
        const bool toDestination = &box == &to_destination_;
        std::vector<asio::const_buffer> buffers;
        while (!box.queued.empty()) {
            box.writing.push_back(std::move(box.queued.front()));
            box.queued.pop_front();
            buffers.emplace_back(asio::buffer(box.writing.back()));
        }
        box.busy = true;
        asio::async_write(socket, buffers,
                          [self = shared_from_this(), &box, next, toDestination](const error_code &ec, std::size_t n) {
                              box.busy = false;
                              box.writing.clear();
                              box.bytes -= std::min(box.bytes, n);
                              if (toDestination)
                                  self->written_ += n;
                              if (self->ended_ || (toDestination && self->resetting_))
                                  return;
                              if (ec && toDestination)
                                  return self->destination_reset();
                              if (ec)
                                  return self->end(true);
                              next(*self);
                          });
    }

    // The engine closed its side and everything queued for the destination left: done.
    void maybe_end()
    {
        // After a reset the engine's close ends the session.
        if (ended_ || resetting_ || !bridge_done_ || to_destination_.busy || !to_destination_.queued.empty() || piped_
            || destination_waiting_)
            return;
        // A stream closed with bytes its destination has not taken would end in a FIN behind them,
        // which a destination that never reads holds open: it ends once they are taken, and is
        // reset like an abandoned one when they are not.
        if (!udp() && destination_owed())
            return watch_abandon();
        end(false);
    }

    void end(bool reset)
    {
        if (ended_)
            return;
        ended_ = true;
        error_code ignored;
        timer_.cancel();
        patience_timer_.cancel();
        if (reset) {
            tcp_.set_option(asio::socket_base::linger(true, 0), ignored);
            bridge_.set_option(asio::socket_base::linger(true, 0), ignored);
        }
        tcp_.close(ignored);
        udp_.close(ignored);
        bridge_.close(ignored);
        for (int *ends : {pipe_, down_pipe_})
            for (int i = 0; i < 2; ++i)
                if (ends[i] >= 0) {
                    ::close(ends[i]);
                    ends[i] = -1;
                }
    }

    BridgeStandIn &owner_;
    asio::ip::tcp::socket bridge_;
    asio::ip::tcp::socket tcp_;
    asio::ip::udp::socket udp_;
    asio::steady_timer timer_;
    // Watches a destination that owes the engine's bytes a reader (watch_abandon).
    asio::steady_timer patience_timer_;
    bool watching_ = false;
    std::pair<std::uint64_t, int> progress_;
    std::uint64_t written_ = 0;
    std::vector<std::uint8_t> header_;
    frame::Header header_info_;
    // The engine's bytes not yet taken, from in_at_ to in_end_.
    std::vector<std::uint8_t> in_;
    std::size_t in_at_ = 0;
    std::size_t in_end_ = 0;
    // Of the Data frame being taken, the payload bytes still in the engine's socket.
    std::size_t payload_left_ = 0;
    // A pipe of Data payloads towards the destination, and the bytes it holds.
    int pipe_[2] = {-1, -1};
    std::size_t piped_ = 0;
    bool streaming_ = false;
    // A pipe of the destination's bytes towards the engine, the header of the frame whose payload
    // it holds, how much of that header has gone, and the payload bytes still in the pipe.
    int down_pipe_[2] = {-1, -1};
    std::array<std::uint8_t, frame::FrameHeaderSize> down_header_{};
    std::size_t down_header_sent_ = frame::FrameHeaderSize;
    std::size_t down_piped_ = 0;
    bool bridge_waiting_ = false;
    std::array<std::uint8_t, 65536> destination_buffer_{};
    Outbox to_destination_;
    Outbox to_bridge_;
    bool opened_ = false;
    bool ended_ = false;
    // The engine's socket is read no more until the destination's side has room.
    bool bridge_parked_ = false;
    bool destination_waiting_ = false;
    bool destination_reading_ = false;
    bool bridge_done_ = false;
    bool destination_done_ = false;
    bool engine_fin_ = false;
    bool destination_fin_sent_ = false;
    // The destination reset: a Reset frame goes to the engine after what came before it.
    bool resetting_ = false;
};

BridgeThreads::BridgeThreads(std::size_t count)
{
    if (count == 0) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        const int cores = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                              ? CPU_COUNT(&allowed)
                              : int(std::thread::hardware_concurrency());
        count = std::clamp<std::size_t>(std::size_t(std::max(cores, 0)), 2, 8);
    }
    for (std::size_t i = 0; i < count; ++i) {
        contexts_.push_back(std::make_unique<asio::io_context>(1));
        guards_.emplace_back(asio::make_work_guard(*contexts_.back()));
    }
    for (const auto &context : contexts_)
        threads_.emplace_back([io = context.get()] {
            // A splice into a destination that was reset raises SIGPIPE, which would end the
            // process: blocked here, the failed call tells it alone.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            // Named, so that a profile or a bench can tell its work from the engine's.
            ::pthread_setname_np(::pthread_self(), "bridge carrier");
            io->run();
        });
}

BridgeThreads::~BridgeThreads()
{
    guards_.clear();
    for (auto &thread : threads_)
        thread.join();
}

asio::io_context &BridgeThreads::next()
{
    return *contexts_[next_.fetch_add(1, std::memory_order_relaxed) % contexts_.size()];
}

BridgeStandIn::BridgeStandIn(std::shared_ptr<BridgeThreads> threads)
    : threads_(threads ? std::move(threads) : std::make_shared<BridgeThreads>())
{
}

BridgeStandIn::~BridgeStandIn()
{
    stop();
}

void BridgeStandIn::session_ended()
{
    std::lock_guard lock(ended_mutex_);
    --sessions_;
    ended_.notify_all();
}

bool BridgeStandIn::listen(const asio::ip::address &address, std::uint16_t port)
{
    if (acceptor_)
        return false;
    error_code ec;
    acceptor_.emplace(io_);
    const asio::ip::tcp::endpoint endpoint(address, port);
    acceptor_->open(endpoint.protocol(), ec);
    // The previous run's connections may still linger on a kept port; another listener there
    // still keeps this one out.
    if (!ec)
        acceptor_->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor_->bind(endpoint, ec);
    if (!ec)
        acceptor_->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor_.reset();
        return false;
    }
    port_ = acceptor_->local_endpoint(ec).port();
    accept();
    thread_ = std::thread([this] { io_.run(); });
    return true;
}

void BridgeStandIn::accept()
{
    asio::io_context &carrier = threads_->next();
    acceptor_->async_accept(carrier, [this, &carrier, stopping = stopping_](const error_code &ec,
                                                                            asio::ip::tcp::socket socket) {
        if (*stopping || !acceptor_ || !acceptor_->is_open())
            return;
        if (!ec) {
            ++accepted_;
            error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto session = std::make_shared<Session>(*this, std::move(socket));
            live_.erase(std::remove_if(live_.begin(), live_.end(), [](const auto &s) { return s.expired(); }),
                        live_.end());
            live_.push_back(session);
            // The session's own thread runs it from the start.
            asio::post(carrier, [session] { session->start(); });
        }
        // An accept error (too many open files, a reset before accept) ends no more than that
        // one; a shortage of descriptors is told once, until a connection is taken again.
        const std::string shortage = ec ? platform::descriptorShortage(ec.value()) : std::string();
        if (!shortage.empty() && !shortage_told_.exchange(true))
            std::fprintf(stderr, "Bridge on port %u cannot take a connection: %s\n", unsigned(port_), shortage.c_str());
        else if (!ec)
            shortage_told_ = false;
        accept();
    });
}

void BridgeStandIn::stop()
{
    if (!thread_.joinable())
        return;
    // The listener closes on the accepting thread, each session on its own; the accepting
    // thread's run then ends for want of work.
    asio::post(io_, [this] {
        *stopping_ = true;
        error_code ignored;
        acceptor_->close(ignored);
        for (const auto &weak : live_)
            if (const auto session = weak.lock())
                session->close();
        live_.clear();
    });
    thread_.join();
    acceptor_.reset();
    // Sessions refer to this object until they end.
    std::unique_lock lock(ended_mutex_);
    ended_.wait(lock, [this] { return sessions_.load() == 0; });
}

} // namespace devservices

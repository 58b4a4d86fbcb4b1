#pragma once

// Bulk turns of one io_context, served one at a time. A connection with more to move than one
// turn takes (a bulk upload's game still holding bytes) queues its next turn here instead of
// posting it: posted, every bulk connection's turn sits in the io_context's queue at once, and a
// game's ping that becomes ready waits behind all of them, reads and sends of a quarter of a MiB
// each. The lane keeps one turn in the queue at a time and posts the next after it ran, so that
// the reactor's look for ready sockets, and every small read and write it finds, comes between
// two bulk turns. The bulk connections still take their turns in order, as fast as before: a
// turn is the same work, and the look between two costs a system call that finds nothing.

#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace didezerura::detail {

class TurnLane : public boost::asio::execution_context::service {
public:
    using key_type = TurnLane;
    static inline boost::asio::execution_context::id id;

    explicit TurnLane(boost::asio::execution_context &context)
        : boost::asio::execution_context::service(context), io_(static_cast<boost::asio::io_context &>(context))
    {
    }

    static TurnLane &of(boost::asio::io_context &io) { return boost::asio::use_service<TurnLane>(io); }

    // `turn` runs on the io_context after the turns queued before it, each followed by whatever
    // became ready meanwhile. It holds what it needs alive itself.
    void queue(std::function<void()> turn)
    {
        const std::lock_guard lock(mutex_);
        turns_.push_back(std::move(turn));
        if (!posted_) {
            posted_ = true;
            boost::asio::post(io_, [this] { run_one(); });
        }
    }

private:
    void run_one()
    {
        std::function<void()> turn;
        {
            const std::lock_guard lock(mutex_);
            if (turns_.empty()) {
                posted_ = false;
                return;
            }
            turn = std::move(turns_.front());
            turns_.pop_front();
        }
        // The next turn is posted after this one ran, also when it threw: what the turn posted
        // and what the reactor finds ready meanwhile run before it.
        struct Next {
            TurnLane *lane;
            ~Next() { lane->post_next(); }
        } next{this};
        turn();
    }

    void post_next()
    {
        const std::lock_guard lock(mutex_);
        if (turns_.empty())
            posted_ = false;
        else
            boost::asio::post(io_, [this] { run_one(); });
    }

    // The io_context ends: the turns that never ran let go of what they held.
    void shutdown() override
    {
        std::deque<std::function<void()>> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(turns_);
        }
    }

    boost::asio::io_context &io_;
    std::mutex mutex_;
    std::deque<std::function<void()>> turns_;
    bool posted_ = false;
};

} // namespace didezerura::detail
